/*
 * Keeps a fullness count from 0 to MAX_FULLNESS and shows it by holding frame 0 of the matching
 * "Stage" sequence, which is held again after every change. Drawing, showing and hiding are passed
 * on to each animation in the bowl's owned list, and the destructor deletes those animations.
 */
#include "game/activities/a4/A4Bowl.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "game/activities/a4/A4Shared.h"

#include <string>

namespace game
{
namespace
{
using a4::BOWL_DEPTH;
} // namespace

A4Bowl::A4Bowl(il::AnimDataMap& map) : il::TileAnimation(map.GetAnimData("A4_Bowl")), m_uFullness(0)
{
    SetAnchor(il::HashLiteral("Origin"));
    SetLoop(false);
    SetDepth(BOWL_DEPTH);
    // Stage1 is held before the bowl is hidden, so the first Show displays the empty bowl.
    UpdateDisplay();
    Hide();
}

A4Bowl::~A4Bowl()
{
    // The bowl owns these animations, so each one is deleted here.
    for (il::TileAnimation* animation : m_ownedAnimations)
        delete animation;
}

void A4Bowl::Draw()
{
    il::TileAnimation::Draw();
    for (il::TileAnimation* animation : m_ownedAnimations)
        animation->Draw();
}

void A4Bowl::Show()
{
    SetVisible(true);
    for (il::TileAnimation* animation : m_ownedAnimations)
        animation->SetVisible(true);
}

void A4Bowl::Hide()
{
    SetVisible(false);
    for (il::TileAnimation* animation : m_ownedAnimations)
        animation->SetVisible(false);
}

void A4Bowl::IncrementFullness()
{
    if (m_uFullness < MAX_FULLNESS)
        ++m_uFullness;
    UpdateDisplay();
}

void A4Bowl::DecrementFullness()
{
    if (m_uFullness > 0)
        --m_uFullness;
    UpdateDisplay();
}

void A4Bowl::UpdateDisplay()
{
    // The sequence number is one above the count: fullness 0 holds "Stage1" and fullness 4 holds
    // "Stage5".
    const std::string name = "Stage" + std::to_string(m_uFullness + 1);
    Hold(il::HashString(name), 0, GetHFlip(), GetVFlip());
}

il::Vector2 A4Bowl::GetNextIngredientPosition() const
{
    const il::Vector3 point = GetPoint(il::HashLiteral("Destination"), -1, il::HashLiteral("CurrentSequence"));
    return il::Vector2(point.x, point.y);
}
} // namespace game
