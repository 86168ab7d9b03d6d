/*
 * Builds and drives one HUD paint pot: a pot animation, a cue animation for dot counts and a text
 * surface for digits, all placed at the same point. The owner sets the value, group and type;
 * SetupAnswer then picks cue or text, and SetVisible shows only the one chosen. Every look is
 * played through LookHash, which picks the second-look and group-painted variants where the
 * animation has them. m_pLook keeps the last look so that SetupAnswer can repaint it in the
 * group's paint.
 */
#include "game/activities/a3/A3PaintPot.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "game/activities/a3/A3Shared.h"

#include <string>

namespace game
{
namespace
{
const il::Fixed POT_DEPTH = 200;
using a3::CUE_DEPTH;
} // namespace

A3PaintPot::A3PaintPot()
    : m_pPot(nullptr), m_pCue(nullptr), m_pLook("Idle"), m_bSecondLooks(false), m_bShowCue(false), m_bShowText(false),
      m_bExhausted(false)
{
    // The text surface and its font exist from construction on, before any animation is set up.
    m_text.Initialise();
}

A3PaintPot::~A3PaintPot()
{
    delete m_pPot;
    delete m_pCue;
}

void A3PaintPot::SetupAnimations(il::AnimDataMap& data, il::Vector2 position, int index)
{
    // Places 1 and 3 are odd, so they take the "2" looks.
    m_bSecondLooks = (index % 2) == 1;
    m_pPot = new il::TileAnimation(data.GetAnimData("A3_PaintPot"));
    m_pPot->SetAnchor(il::HashLiteral("Origin"));
    m_pPot->SetPosition(position);
    m_pPot->SetDepth(POT_DEPTH);
    m_pPot->Hold(LookHash("Idle"));
    m_pCue = new il::TileAnimation(data.GetAnimData("A3_VisualCues"));
    m_pCue->SetAnchor(il::HashLiteral("Origin"));
    m_pCue->SetPosition(position);
    m_pCue->SetDepth(CUE_DEPTH);
    m_pCue->Hold(il::HashLiteral("NoDots"));
    // The text keeps its own depth and takes the pot's x and y.
    m_text.m_surface.SetPosition(il::Vector3(position, m_text.m_surface.GetPosition().z));
}

void A3PaintPot::SetupAnswer()
{
    // The group came with the value: the pot now shows the paint of its group.
    if (m_pPot != nullptr)
        m_pPot->Hold(LookHash(m_pLook));
    if (m_visualType != A3Painting::eDots)
    {
        m_text.Show(std::to_string(m_uValue));
        m_bShowText = true;
        m_bShowCue = false;
        return;
    }
    if (m_pCue != nullptr)
        m_pCue->Hold(il::HashString("Dot" + std::to_string(m_uValue)));
    m_bShowText = false;
    m_bShowCue = true;
}

void A3PaintPot::SetVisible(bool visible)
{
    if (m_pPot != nullptr)
        m_pPot->SetVisible(visible);
    if (m_pCue != nullptr)
        m_pCue->SetVisible(visible && m_bShowCue);
    m_text.m_surface.SetVisible(visible && m_bShowText);
}

void A3PaintPot::AddToAnimationEngine(il::AnimationEngine& engine)
{
    engine.AddAnimation(m_pPot);
    engine.AddAnimation(m_pCue);
    engine.AddAnimation(&m_text.m_surface);
}

void A3PaintPot::RemoveFromAnimationEngine(il::AnimationEngine& engine)
{
    engine.RemoveAnimation(m_pPot);
    engine.RemoveAnimation(m_pCue);
    engine.RemoveAnimation(&m_text.m_surface);
}

il::u32 A3PaintPot::LookHash(const char* look) const
{
    il::u32 hash = il::HashString(look);
    // Extending the hash by one character gives the hash of the longer name.
    if (m_bSecondLooks)
        hash = il::HashAppend(hash, '2');
    // The look in the paint of the pot's group ("Idle2Paint3"), where the title has it.
    const il::u32 painted = il::HashAppend(il::HashAppend(hash, "Paint"), static_cast<char>('0' + m_uGroup % 10));
    // Falls back to the plain look when the animation has no painted one.
    return m_pPot->HasSequence(painted) ? painted : hash;
}

void A3PaintPot::PlayLook(const char* look)
{
    if (m_pPot == nullptr)
        return;
    // Stored so that SetupAnswer can hold the same look again in a new group's paint.
    m_pLook = look;
    m_pPot->Play(LookHash(look), 0);
}

void A3PaintPot::Select() { PlayLook("Selected"); }

void A3PaintPot::Highlight() { PlayLook("Selected"); }

void A3PaintPot::Deselect()
{
    // Only Exhausted sets the flag and no method here clears it, so an exhausted pot never returns
    // to idle.
    if (m_bExhausted)
        Exhausted();
    else
        PlayLook("Idle");
}

void A3PaintPot::Exhausted()
{
    m_bExhausted = true;
    PlayLook("Exhausted");
}

bool A3PaintPot::IsPressed(il::Vector2 point)
{
    if (m_pPot == nullptr)
        return false;
    // Uses the hotspot of whichever sequence is playing now.
    const il::Rectangle rect = m_pPot->GetRect(il::HashLiteral("Hotspot0"), -1, il::HashLiteral("CurrentSequence"));
    return rect.left <= point.x && point.x <= rect.right && rect.top <= point.y && point.y <= rect.bottom;
}

il::Vector2 A3PaintPot::GetPosition()
{
    // Before SetupAnimations the position is the zero vector.
    if (m_pPot == nullptr)
        return il::Vector2();
    const il::Vector3 point = m_pPot->GetPoint(il::HashLiteral("Origin"), -1, il::HashLiteral("CurrentSequence"));
    return il::Vector2(point.x, point.y);
}
} // namespace game
