/*
 * Builds and runs one family member or pet of a story room. The constructor sorts the member by
 * name into a kind. Talking members get their animations from the base class in Init. Every other
 * kind gets a tile animation built and added to the engine here, which the destructor removes and
 * deletes after dropping the queued steps. Update drives the base for talking members or moves a
 * pet on through its idle cycle, then plays any "SoundFX" marker and, for the dog, runs the bark
 * clock. ClickedOn routes a tap to the base's click handling or to the pet's own reaction.
 */
#include "game/explore/FamilyMember.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/RoomServices.h"
#include "game/explore/StoryWalker.h"

#include <cstring>
#include <map>
#include <string>

namespace game
{
namespace
{
// Non-talking members draw at this depth. Talking members get it through SetDepth in Init.
const il::Fixed MEMBER_DEPTH = il::Fixed(21);
const il::Fixed CAT_DEPTH = il::Fixed(0);
// Every member stands on this y and only x comes from the caller, so x 200 places it at (200,
// 120).
const il::Fixed STANDING_Y = il::Fixed(120);
const il::u32 EFFECTS_CATEGORY = 10;
const il::u32 EFFECTS_PRIORITY = 100;
} // namespace

// OnSoundFXCallback builds its lookup from these names, so a marker naming any other sound is only
// logged.
const char* const SFXs[3] = {"QURU0009", "SFX_DobboTrick", "SFX_DobboChew"};

// An exact, case-sensitive strcmp match against the table. Any unlisted name falls to eOther,
// which gets its own animation like the pets but no tap reaction.
FamilyMember::Kind FamilyMember::KindOf(const char* name)
{
    static const struct
    {
        const char* name;
        Kind kind;
    } KINDS[] = {{"Mum", eTalking}, {"Dad", eTalking}, {"Bram", eTalking},
                 {"Mogga", eCat},   {"Dobbo", eDog},   {"Baby_Rudwick", eBaby}};
    for (const auto& row : KINDS)
        if (std::strcmp(row.name, name) == 0)
            return row.kind;
    return eOther;
}

FamilyMember::FamilyMember(const char* name, const char* firstSequence, il::ContextPool& pool,
                           ilfw::Sequencer& sceneSequencer, unsigned long x)
    : ExplorationCharacter(pool, &sceneSequencer), m_pName(name), m_kind(KindOf(name)),
      m_pEngine(pool.m_pAnimationContext != nullptr ? pool.m_pAnimationContext->m_pAnimationEngine : nullptr),
      m_depth(MEMBER_DEPTH), m_position(il::Fixed(static_cast<long>(x)), STANDING_Y)
{
    // Talking members build nothing here, so m_pOwnAnim stays null until Init.
    if (m_kind == eTalking)
        return;
    m_pOwnAnim = new il::TileAnimation(pool.m_pAnimationContext->m_pAnimDataMap->GetAnimData(name));
    m_pEngine->AddAnimation(m_pOwnAnim);
    m_pOwnAnim->SetDepth(MEMBER_DEPTH);
    // The cat overrides the depth just set, on both the member and its animation.
    if (m_kind == eCat)
    {
        m_depth = CAT_DEPTH;
        m_pOwnAnim->SetDepth(CAT_DEPTH);
    }
    // The anchor makes SetPosition place the animation's "Origin" point at m_position.
    m_pOwnAnim->SetAnchor(il::HashLiteral("Origin"));
    m_pOwnAnim->SetPosition(m_position);
    // When this sequence ends, Update hands over to NextAnim.
    m_pOwnAnim->Play(il::HashString(firstSequence), 0);
}

FamilyMember::~FamilyMember()
{
    // Queued steps play on the own animation and call this member: they go first.
    DropQueued();
    // A talking member's animation belongs to the base, so only a built one is removed and
    // deleted.
    if (m_kind == eTalking || m_pOwnAnim == nullptr)
        return;
    m_pEngine->RemoveAnimation(m_pOwnAnim);
    delete m_pOwnAnim;
}

bool FamilyMember::IsExplorationCharacter() const { return m_kind == eTalking; }

// Mum and Dad pick their own scripts, and any other talking name gets the brother's. Depth and
// position are applied after the script has set up the base, and m_pOwnAnim then borrows the
// base's idle animation without owning it.
void FamilyMember::Init()
{
    if (m_kind != eTalking)
        return;
    if (std::strcmp(m_pName, "Mum") == 0)
        InitMum();
    else if (std::strcmp(m_pName, "Dad") == 0)
        InitDad();
    else
        InitBram();
    ExplorationCharacter::SetDepth(m_depth);
    ExplorationCharacter::SetPosition(m_position);
    m_pOwnAnim = GetIdleAnim();
}

void FamilyMember::Update(il::u32 ms)
{
    if (m_kind == eTalking)
        ExplorationCharacter::Update(ms);
    else if (m_pOwnAnim->IsAnimEnded())
        NextAnim();
    // Checked for every kind, but a talking member still has a null animation before Init, so it
    // reads no marker then.
    const il::u32 marker = m_pOwnAnim != nullptr ? m_pOwnAnim->GetCallback(il::HashLiteral("SoundFX")) : 0;
    if (marker != 0)
    {
        // Clearing the callback before playing keeps the same marker from playing again on the
        // next frame.
        m_pOwnAnim->ClearPendingCallback(il::HashLiteral("SoundFX"));
        OnSoundFXCallback(marker);
    }
    if (m_kind == eDog)
        StepBarkClock(ms);
}

void FamilyMember::OnSoundFXCallback(il::u32 hash)
{
    // The map is static, so it is filled once, on the first marker of any member, and then shared
    // by all.
    static std::map<il::u32, std::string> hash2name;
    if (hash2name.empty())
        for (const char* name : SFXs)
            hash2name[il::HashString(name)] = name;
    const auto found = hash2name.find(hash);
    if (found == hash2name.end())
    {
        il::AutomationPrintf("Fatal error: Could not find VO with hash %u\n", static_cast<unsigned>(hash));
        return;
    }
    if (il::SoundManager::sm_pInstance == nullptr)
        return;
    // The sound lives only until the function returns, and the manager is given its address to
    // play.
    il::StreamingSound sound(found->second, true);
    il::SoundManager::sm_pInstance->Play(&sound, EFFECTS_CATEGORY, true);
}

bool FamilyMember::TakesTap(const il::Vector2& point) const
{
    // The hotspot is the "Hotspot0" rect of the current sequence. A hidden animation, or bRunning
    // being set, refuses the tap even inside that rect.
    const il::Rectangle hotspot = m_pOwnAnim->GetRect(il::HashLiteral("Hotspot0"), -1, il::AnimFile::CURRENT_SEQUENCE);
    return hotspot.Contains(point.x, point.y) && m_pOwnAnim->IsVisible() && !bRunning;
}

bool FamilyMember::ClickedOn(il::Vector2 point)
{
    // Only a talking member can be null here, and only before Init; GetIdleAnim may still give
    // null then.
    if (m_pOwnAnim == nullptr)
        m_pOwnAnim = GetIdleAnim();
    // Talking members answer whatever their visibility or a running room object
    // (once Init has built them).
    if (m_kind == eTalking)
        return m_pOwnAnim != nullptr && HandleClick(point);
    if (!TakesTap(point))
        return false;
    switch (m_kind)
    {
    case eCat:
        TapCat();
        break;
    case eDog:
        TapDog();
        break;
    case eBaby:
        TapBaby();
        break;
    // eOther members still return true, so the room treats the tap as taken even though nothing
    // happens.
    default:
        break;
    }
    return true;
}

GameSimpleNavScene* FamilyMember::GetSimpleScene() { return RoomServices::GetSimpleRoom(); }

GameScrollerNavScene* FamilyMember::GetScrollerScene() { return RoomServices::GetScrollerRoom(); }

ExplorationQuilla* FamilyMember::GetQuillaCharacter()
{
    // The simple room wins when both could answer; the living room is tried only without one.
    if (GameSimpleNavScene* room = GetSimpleScene())
        return room->quilla;
    GameScrollerNavScene* livingRoom = GetScrollerScene();
    return livingRoom != nullptr ? livingRoom->quilla : nullptr;
}

il::TileAnimation* FamilyMember::GetQuilla()
{
    ExplorationQuilla* quilla = GetQuillaCharacter();
    return quilla != nullptr ? quilla->GetIdleAnim() : nullptr;
}

void FamilyMember::QueueTagged(ilfw::SequencerItem* item, il::u32 id)
{
    // Passing the id through NewComposite is what lets TerminateItemID cancel the whole group, as
    // Excite does with EXCITED_ID.
    CompositeSeqItem* group = NewComposite(id);
    group->AddItem(item);
    Queue(group);
}

void FamilyMember::QueueOwnSequence(const char* sequence, il::u32 id)
{
    QueueTagged(new ilfw::PlayAnimSequenceSeqItem(m_pOwnAnim, il::HashString(sequence), 0, false), id);
}

void FamilyMember::QueueSound(const char* clip, il::u32 category, il::u32 id, bool fireAndForget)
{
    // Every queued sound uses the effects priority, whatever category it plays in.
    QueueTagged(new ilfw::PlayStreamingSoundSeqItem(clip, category, 0, fireAndForget, EFFECTS_PRIORITY), id);
}
} // namespace game
