/*
 * Manages the activity's animals in up to MAX_ANIMALS slots: their tile animations, their answers,
 * and their slides on and off screen. AddAnimal fills the next slot, placing the animal one view
 * width left of a named point on the background and recording its on and off targets with random
 * delays. MoveAnimalsOn and MoveAnimalsOff queue slides to those targets, and the off slide ends
 * by clearing every slot. PlayAnimalTrick queues reward animations and one sound, and GetAnswer
 * maps a point to the answer of the animal under it. The set owns each slot's animation and
 * answer.
 */
#include "game/activities/a1/A1AnimalSet.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/Window.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "game/activities/a1/A1Answer.h"
#include "game/activities/a1/A1Shared.h"
#include "game/explore/CompositeSeqItem.h"
#include "game/shell/GameSeqItems.h"

#include <string>

namespace game
{
namespace
{
using a1::EFFECTS;
using a1::PRIORITY;
const il::u32 ANIMAL_SLIDE_MS = 1500;
// Start delays below 400 ms (16.16).
const il::u32 MAX_DELAY_RAW = 0x1900000;
const il::Fixed BASE_DEPTH = 400;
const il::Fixed DEPTH_DIVISOR = 10;
const il::Fixed FLY_START_RISE = 75;
const il::Fixed SWIM_START_DROP = 20;
const il::Fixed SWIM_EXIT_DROP = 25;

using a1::Random;

il::Fixed RandomDelay() { return il::Fixed::FromRaw(static_cast<il::s32>(Random(MAX_DELAY_RAW))); }

// Every add and remove goes through this one engine reached from the pool.
il::AnimationEngine* Engine(const il::ContextPool* pool) { return pool->m_pAnimationContext->m_pAnimationEngine; }

std::string Sfx(A1Animals::Animals animal, il::u32 variant)
{
    // Example: variant 2 gives "SFX_", then the animal string, then "2".
    return "SFX_" + A1Animals::GetAnimalString(animal) + std::to_string(variant);
}
} // namespace

A1AnimalSet::A1AnimalSet(il::ContextPool* pool, il::TileAnimation* background)
    : m_pPool(pool), m_uCount(0), m_pAnimals(), m_pBackground(background), m_pAnswers(), m_kinds()
{
    // One anim data per kind, looked up once; AddAnimal indexes this table by kind.
    for (il::u32 kind = 0; kind < A1Animals::ANIMAL_COUNT; ++kind)
        m_pData[kind] = pool->m_pAnimationContext->m_pAnimDataMap->GetAnimData(
            A1Animals::GetAnimalAssetName(static_cast<A1Animals::Animals>(kind)));
}

A1AnimalSet::~A1AnimalSet()
{
    // Queued moves and tricks point at the animals.
    m_sequencer.Empty();
    for (il::u16 slot = 0; slot < MAX_ANIMALS; ++slot)
        RemoveAnimal(slot);
}

void A1AnimalSet::RemoveAnimal(il::u16 slot)
{
    // Detached from the engine before deletion so the engine holds no freed animation; an empty
    // slot skips this, and deleting null does nothing.
    if (m_pAnimals[slot] != nullptr)
        Engine(m_pPool)->RemoveAnimation(m_pAnimals[slot]);
    delete m_pAnimals[slot];
    m_pAnimals[slot] = nullptr;
    // The answer is owned by its slot and deleted with it.
    delete m_pAnswers[slot];
    m_pAnswers[slot] = nullptr;
}

il::Vector2 A1AnimalSet::PlacementPoint(A1Animals::Animals animal, il::u16 number) const
{
    // Names pair the movement kind with a 1-based slot number, so a flyer in slot 0 uses "Fly1".
    const std::string name = (A1Animals::Flies(animal) ? "Fly" : "Swim") + std::to_string(number);
    const il::Vector3 point = m_pBackground->GetPoint(il::HashString(name), -1, il::AnimFile::CURRENT_SEQUENCE);
    return il::Vector2(point.x, point.y);
}

il::Fixed A1AnimalSet::ViewWidth() const
{
    il::Scene* scene = m_pPool->m_pScene;
    il::Window* view = scene != nullptr ? scene->GetView(0) : nullptr;
    // Falls back to 320 when the pool has no scene or the scene has no first view.
    return view != nullptr ? view->GetSize().x : il::Fixed(320);
}

void A1AnimalSet::AddAnimal(A1Animals::Animals animal, A1Answer* answer)
{
    // The set owns the answer from this call on, so a refused answer is deleted here.
    if (m_uCount >= MAX_ANIMALS)
    {
        il::AutomationPrintf("A1AnimalSet: an eleventh animal is refused\n");
        delete answer;
        return;
    }
    const il::u16 slot = m_uCount;
    // Clears any leftover animation or answer before the slot is reused.
    RemoveAnimal(slot);
    // Out-of-range kinds borrow the sea turtle's anim data, which keeps the table index valid.
    const A1Animals::Animals kind = animal < A1Animals::ANIMAL_COUNT ? animal : A1Animals::SeaTurtle;
    il::TileAnimation* animation = new il::TileAnimation(m_pData[kind]);
    animation->SetAnchor(il::HashLiteral("Origin"));
    Engine(m_pPool)->AddAnimation(animation);
    m_pAnswers[slot] = answer;
    m_kinds[slot] = animal;

    const il::Vector2 place = PlacementPoint(animal, static_cast<il::u16>(slot + 1));
    const il::Fixed width = ViewWidth();
    const bool flies = A1Animals::Flies(animal);
    // Example: with place (200, 120) and width 320, a flyer starts at (-120, 45) and exits at
    // (520, 120); a swimmer starts at (-120, 140) and exits at (520, 145).
    const il::Vector2 start(place.x - width, flies ? place.y - FLY_START_RISE : place.y + SWIM_START_DROP);
    const il::Vector2 exit(place.x + width, flies ? place.y : place.y + SWIM_EXIT_DROP);
    animation->SetPosition(start);
    m_moveOn[animation] = {place, RandomDelay()};
    m_moveOff[animation] = {exit, RandomDelay()};
    // Lower points of a row are nearer the viewer.
    const il::Vector2 first = PlacementPoint(animal, 1);
    // Measured from the row's first point: a first point at y 100 and a place at y 150 give 400 +
    // (100 - 150) / 10 = 395.
    animation->SetDepth(BASE_DEPTH + (first.y - place.y) / DEPTH_DIVISOR);

    animation->SetVisible(true);
    animation->SetLoop(true);
    const il::u32 idle = il::HashString(A1Animals::GetAnimalString(animal) + "_Idle");
    animation->Play(idle, 0);
    // A random phase, so that animals of one kind do not move in step; an idle of one
    // frame (or none) has no other phase.
    const il::u16 frames = animation->GetTotalFrames();
    if (frames > 1)
        animation->Play(idle, static_cast<il::s32>(animation->GetCurrentFrame() + Random(frames - 1u)));
    animation->SetScale(A1Animals::GetAnimalScale(animal));
    m_pAnimals[slot] = animation;
    // The count rises only after the slot is complete, and slots fill in order, so every slot
    // below the count holds an animal.
    ++m_uCount;
}

void A1AnimalSet::MoveAnimalsOn()
{
    // The sound plays at once, outside the sequencer, as the slide is queued.
    PlayAnAnimalSfx();
    // An eased slide to the on targets over ANIMAL_SLIDE_MS, followed by a zero-length linear move
    // to the same targets.
    m_sequencer.AppendItem(new MoveAnimsSeqItem(m_moveOn, ANIMAL_SLIDE_MS, MoveAnimsSeqItem::eEasingOut, 0));
    m_sequencer.AppendItem(new MoveAnimsSeqItem(m_moveOn, 0, MoveAnimsSeqItem::eEasingLinear, 0));
}

void A1AnimalSet::MoveAnimalsOff()
{
    m_sequencer.AppendItem(new MoveAnimsSeqItem(m_moveOff, ANIMAL_SLIDE_MS, MoveAnimsSeqItem::eEasingIn, 0));
    m_sequencer.AppendItem(new MoveAnimsSeqItem(m_moveOff, 0, MoveAnimsSeqItem::eEasingLinear, 0));
    // Queued after the slide, so slots are emptied only once the animals have left; ClearAnimals
    // also drops the move targets.
    m_sequencer.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A1AnimalSet, &A1AnimalSet::ClearAnimals>, this, 0));
}

void A1AnimalSet::PlayAnimalTrick()
{
    if (m_uCount == 0)
        return;
    CompositeSeqItem* tricks = new CompositeSeqItem(0);
    // One slot is picked to voice its trick. Its sound item is queued before the composite that
    // plays every animal's trick.
    const il::u32 voiced = Random(m_uCount);
    for (il::u16 slot = 0; slot < m_uCount; ++slot)
    {
        const il::u32 variant = Random(2) + 1;
        il::TileAnimation* animation = m_pAnimals[slot];
        const std::string trick = A1Animals::GetAnimalString(m_kinds[slot]) + "_Reward" + std::to_string(variant);
        // The sound matches the trick of the animal that makes it.
        if (slot == voiced)
            m_sequencer.AppendItem(
                new ilfw::PlayStreamingSoundSeqItem(Sfx(m_kinds[slot], variant).c_str(), EFFECTS, 0, true, PRIORITY));
        tricks->AddItem(
            new ActAndIdleSeqItem(animation, il::HashString(trick), animation->GetLastSequenceHash(), true));
    }
    m_sequencer.AppendItem(tricks);
}

void A1AnimalSet::PlayAnAnimalSfx()
{
    if (m_uCount == 0 || il::SoundManager::sm_pInstance == nullptr)
        return;
    // Plays at once through the sound manager instead of the sequencer; with no animals or no
    // sound manager, nothing plays.
    const il::u32 slot = Random(m_uCount);
    const il::u32 variant = Random(2) + 1;
    il::StreamingSound sound(Sfx(m_kinds[slot], variant), true);
    il::SoundManager::sm_pInstance->Play(&sound, EFFECTS, true);
}

A1Answer* A1AnimalSet::GetAnswer(il::Vector2 point)
{
    // Scans every slot, skipping empty and hidden ones; the hotspot includes its edges, and the
    // lowest matching slot wins.
    for (il::u16 slot = 0; slot < MAX_ANIMALS; ++slot)
    {
        il::TileAnimation* animation = m_pAnimals[slot];
        if (animation == nullptr || !animation->IsVisible())
            continue;
        const il::Rectangle rect = animation->GetRect(il::HashLiteral("Hotspot0"), -1, il::AnimFile::CURRENT_SEQUENCE);
        if (point.x >= rect.left && point.x <= rect.right && point.y >= rect.top && point.y <= rect.bottom)
            return m_pAnswers[slot];
    }
    return nullptr;
}

void A1AnimalSet::ClearAnimals()
{
    for (il::u16 slot = 0; slot < MAX_ANIMALS; ++slot)
        RemoveAnimal(slot);
    // Resetting the count makes the next AddAnimal start at slot 0.
    m_uCount = 0;
    m_moveOn.clear();
    m_moveOff.clear();
}
} // namespace game
