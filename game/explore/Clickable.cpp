/*
 * Builds and drives one room object. The constructor creates the main animation and a hidden
 * winter lip-flap, chooses the opening pose (bone, sparkle, Active or idle) and counts the
 * numbered click sequences. CheckAnim runs each frame: it ends a finished or stopped response,
 * runs down a door's sparkle countdown and turns SoundFX markers into lines or effects. All
 * objects share the gate bRunning and s_pLastTriggered. The constructor resets both, while the
 * destructor and EndResponse release them only when this object is the recorded one. The room, its
 * sequencer and the heroine are looked up through RoomServices on every call.
 */
#include "game/explore/Clickable.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/RoomServices.h"
#include "game/explore/StoryWalker.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

#include <cstring>
#include <map>

namespace game
{
bool bRunning = false;
Clickable* Clickable::s_pLastTriggered = nullptr;

namespace
{
const il::u32 SOUND_FX = il::HashLiteral("SoundFX");
const il::Fixed SPARKLE_SECONDS = il::Fixed(10);
const il::Fixed BACK_DEPTH = il::Fixed(24);
const il::Fixed OBJECT_DEPTH = il::Fixed(23);
const il::u32 BONES_FOR_BADGE = 10;
const il::u32 TEN_TREATS_BADGE = 2;

bool Is(const std::string& name, const char* other) { return name == other; }

// "Plant1" and "Window" stand behind the other objects.
il::Fixed DepthOf(const std::string& name)
{
    return Is(name, "Plant1") || Is(name, "Window") ? BACK_DEPTH : OBJECT_DEPTH;
}

bool IsBoneName(const std::string& name)
{
    // Only exact matches count, so "Bone7" or "bone1" is not a bone and gets the default response.
    static const char* const BONES[] = {"Bone1", "Bone2", "Bone3", "Bone4", "Bone5", "Bone6"};
    for (const char* bone : BONES)
        if (name == bone)
            return true;
    return false;
}

// The numbered highlight of these three counts the taps of a two-step cycle.
bool HasTwoStepHighlight(const std::string& name)
{
    return Is(name, "ToyChest") || Is(name, "Plant1") || Is(name, "Plant2");
}

const char* FindVo(il::u32 hash)
{
    // Filled on the first lookup from VOs. A name that appears twice hashes to the same key and
    // only overwrites its own entry.
    static std::map<il::u32, const char*> hash2name;
    if (hash2name.empty())
        for (const char* name : VOs)
            hash2name[il::HashString(name)] = name;
    const auto it = hash2name.find(hash);
    return it != hash2name.end() ? it->second : nullptr;
}
} // namespace

Clickable::Clickable(const char* name, const char* library, il::AnimDataMap& animDataMap, il::AnimationEngine& engine,
                     bool interruptible, int activity, int clickId)
    : m_name(name), m_engine(engine), m_animDataMap(animDataMap), m_bInterruptible(interruptible),
      m_iActivity(activity), m_iClickId(clickId), m_sparkleCountdown(SPARKLE_SECONDS)
{
    // DepthOf reads m_name, which the initializer list has already set.
    anim = NewAnim(library, DepthOf(m_name), explore::SCREEN_CENTRE);
    // A sparkling door loops its sparkle sequence; every other object's first sequence is set not
    // to loop.
    const bool sparkling = Sparkles();
    anim->SetLoop(sparkling);
    // Must come before StartFirstSequence, which holds a bone on the sequence named after it.
    m_bIsBone = IsBoneName(m_name);
    StartFirstSequence(sparkling);
    CountClickSequences();
    // Stays hidden until the icicles' fourth tap or the snowball response shows it.
    m_pWinterLipFlap = NewAnim("Quilla_LipFlap_Winter", OBJECT_DEPTH, explore::QUILLA_REST);
    m_pWinterLipFlap->SetVisible(false);
    // A new room's objects start with the gate open.
    bRunning = false;
    s_pLastTriggered = nullptr;
}

Clickable::~Clickable()
{
    // DestroyAnim ignores null, so a response animation that was never created needs no check.
    DestroyAnim(anim);
    DestroyAnim(m_pWinterLipFlap);
    DestroyAnim(m_pResponseAnim);
    // Nothing may point at a deleted object; its response is over with it.
    if (s_pLastTriggered == this)
    {
        s_pLastTriggered = nullptr;
        bRunning = false;
    }
}

il::TileAnimation* Clickable::NewAnim(const char* library, il::Fixed depth, const il::Vector2& position)
{
    // Every animation is registered with the engine here and must leave through DestroyAnim, which
    // removes it before deleting it.
    il::TileAnimation* animation = new il::TileAnimation(m_animDataMap.GetAnimData(library));
    m_engine.AddAnimation(animation);
    animation->SetDepth(depth);
    animation->SetAnchor(explore::ORIGIN);
    animation->SetPosition(position);
    return animation;
}

void Clickable::DestroyAnim(il::TileAnimation*& animation)
{
    if (animation == nullptr)
        return;
    m_engine.RemoveAnimation(animation);
    delete animation;
    // Nulling the caller's pointer means a second destroy, or a later ReplaceResponseAnim, finds
    // nothing to free.
    animation = nullptr;
}

void Clickable::ReplaceResponseAnim(const char* library, il::Fixed depth, const il::Vector2& position)
{
    // Each scripted response builds a fresh animation, and the previous one is removed and deleted
    // first.
    DestroyAnim(m_pResponseAnim);
    m_pResponseAnim = NewAnim(library, depth, position);
}

// A door sparkles until it was taken once, and only after the save's first morning.
bool Clickable::Sparkles() const
{
    // Applies only to doors (activity above zero) and only with a save. For example, activity 3
    // sparkles while story counter 3 is still 0 and the first morning is done.
    if (m_iActivity <= 0 || explore::SaveOrNull() == nullptr)
        return false;
    return explore::SaveOrNull()->GetData_StoryCounters(m_iActivity) == 0 &&
           explore::SaveOrNull()->GetData_FirstMorningDone();
}

void Clickable::StartFirstSequence(bool sparkling)
{
    // The current flips are kept for the first hold.
    const bool h = anim->GetHFlip();
    const bool v = anim->GetVFlip();
    if (m_bIsBone)
        anim->Hold(il::HashString(m_name.c_str()), 0, h, v);
    else if (sparkling)
        anim->Play(Suffixed("_Sparkle"), 0);
    else if (Is(m_name, "Active"))
        anim->Hold(il::HashLiteral("Active"), 0, h, v);
    else
        anim->Hold(Suffixed("_Idle"), 0, h, v);
}

// Click sequences count from 1 up to the first one the animation lacks.
void Clickable::CountClickSequences()
{
    il::u32 n = 1;
    // For example, with name_Click1 and name_Click2 but no name_Click3, the loop stops at n = 3
    // and the count is 2. With no click sequences it is 0.
    while (anim->HasSequence(Numbered("_Click", n)))
        ++n;
    m_uClickSequenceCount = n - 1;
}

// Sequence hashes are built from the object's name, so a library must name its sequences after the
// object.
il::u32 Clickable::Suffixed(const char* suffix) const { return il::HashString((m_name + suffix).c_str()); }

il::u32 Clickable::Numbered(const char* suffix, il::u32 n) const
{
    return il::HashString((m_name + suffix + std::to_string(n)).c_str());
}

void Clickable::CheckAnim()
{
    EndResponse();
    StepSparkle();
    // Both the main animation and a response animation may carry SoundFX markers.
    ReadMarkers(anim);
    if (m_pResponseAnim != nullptr)
        ReadMarkers(m_pResponseAnim);
}

// An ended (or never started) response leaves the object on the last frame it played.
void Clickable::EndResponse()
{
    // An ordinary object (activity 0) ends when its animation has ended or stands at zero speed. A
    // door ends only when m_bStopRequested is set. Otherwise the method returns at once.
    const bool still = anim->GetPlaybackSpeed() == 0;
    if (!m_bStopRequested && !(m_iActivity == 0 && (anim->IsAnimEnded() || still)))
        return;
    const il::u16 count = anim->GetTotalFrames();
    // An animation with no frames gives frame 0 instead of -1; for example, 12 frames hold frame
    // 11.
    const il::s32 last = count > 0 ? count - 1 : 0;
    // Holding again what already stands there would only re-resolve the sequence.
    if (!still || anim->GetCurrentFrame() != last || anim->GetHFlip() || anim->GetVFlip())
        anim->Hold(anim->GetLastSequenceHash(), last, false, false);
    // Cleared whether or not the hold happened, so one stop request ends one response.
    m_bStopRequested = false;
    // Only the recorded object opens the gate. An object that another tap cut short is no longer
    // recorded, so it leaves the gate alone.
    if (s_pLastTriggered == this)
    {
        s_pLastTriggered = nullptr;
        bRunning = false;
    }
}

void Clickable::StepSparkle()
{
    // Runs only for doors and only while the countdown is positive. Once it reaches zero or below
    // it stays there, so the switch to idle happens once.
    if (m_iActivity <= 0 || m_sparkleCountdown <= il::Fixed())
        return;
    // The last frame's length in seconds.
    if (il::GameHost::s_pGameHost != nullptr)
        m_sparkleCountdown = m_sparkleCountdown - il::GameHost::s_pGameHost->GetFrameSeconds();
    // For example, ten seconds at 60 frames a second is about 600 frames. After that the sparkle
    // stops looping and the door holds its idle sequence at frame 0.
    if (m_sparkleCountdown > il::Fixed())
        return;
    anim->SetLoop(false);
    anim->Hold(Suffixed("_Idle"), 0, anim->GetHFlip(), anim->GetVFlip());
}

void Clickable::ReadMarkers(il::TileAnimation* animation)
{
    // A zero value means no marker is pending. The marker is cleared before it is handled, so one
    // marker plays once.
    const il::u32 value = animation->GetCallback(SOUND_FX);
    if (value == 0)
        return;
    animation->ClearPendingCallback(SOUND_FX);
    OnSoundFXCallback(value);
}

// Marker values come from animation files that downloaded packages may replace: only
// the names of the fixed table are ever played.
void Clickable::OnSoundFXCallback(il::u32 hash)
{
    // Names not starting with 'Q' play as sound effects. "QUQU0118" plays as a plain voice sound
    // instead of through her PlayVo. Every other 'Q' name goes to SayClip.
    const char* name = FindVo(hash);
    if (name == nullptr)
    {
        il::AutomationPrintf("Fatal error: Could not find VO with hash %u\n", hash);
        return;
    }
    if (name[0] != 'Q')
        explore::PlayCopy(name, explore::EFFECT_CATEGORY);
    else if (std::strcmp(name, "QUQU0118") == 0)
        explore::PlayCopy(name, explore::VOICE_CATEGORY);
    else
        SayClip(name);
}

// A heroine line from a marker: dropped while she walks; it cuts her current line
// short, except for the two that wait behind it.
void Clickable::SayClip(const char* clip)
{
    // The heroine is checked first. If the simple room is absent, GetQuillaCharacter found her in
    // the living room, so livingRoom is non-null below.
    GameSimpleNavScene* room = GetSimpleScene();
    GameScrollerNavScene* livingRoom = GetScrollerScene();
    ExplorationQuilla* quilla = GetQuillaCharacter();
    if (quilla == nullptr)
    {
        il::AutomationPrintf("Clickable::OnSoundFXCallback: no heroine here, %s skipped\n", clip);
        return;
    }
    if (room != nullptr ? !room->IsQuillaStopped() : !livingRoom->IsQuillaStopped())
        return;
    if (std::strcmp(clip, "QUQU0104") != 0 && std::strcmp(clip, "QUQU0101") != 0)
        quilla->CancelVo(false);
    quilla->PlayVo(clip, true);
    // The line starts in this frame.
    quilla->GetSeq()->Update(0);
}

void Clickable::Highlight(bool on)
{
    // Every branch below assigns sequence before HasSequence reads it.
    il::u32 sequence;
    il::s32 frame = 0;
    if (Is(m_name, "Active"))
        sequence = il::HashLiteral(on ? "Select" : "Active");
    else if (on)
        sequence = HighlightOn();
    else
        HighlightOff(sequence, frame);
    // A missing sequence is skipped, so an object without a highlight keeps its current look.
    if (anim->HasSequence(sequence))
        anim->Play(sequence, frame, false, false);
}

il::u32 Clickable::HighlightOn() const
{
    // A single unnumbered highlight wins; otherwise the numbered highlight follows the click
    // count.
    const il::u32 plain = Suffixed("_Highlight");
    if (anim->HasSequence(plain))
        return plain;
    il::u32 c = m_uClickCount;
    // For the two-step objects, counts 0 and 2 give Highlight1 and count 1 gives Highlight2. For
    // another object with 3 click sequences, count 2 gives Highlight3 and count 4 wraps to
    // Highlight1. A missing numbered highlight falls back to Highlight1.
    if (HasTwoStepHighlight(m_name) ? (c == 0 || c == 2) : c > m_uClickSequenceCount)
        c = 0;
    const il::u32 numbered = Numbered("_Highlight", c + 1);
    return anim->HasSequence(numbered) ? numbered : Numbered("_Highlight", 1);
}

// Back to the look the object's last tap left.
void Clickable::HighlightOff(il::u32& sequence, il::s32& frame) const
{
    // With no tap yet, the object shows its idle sequence at frame 0.
    sequence = Suffixed("_Idle");
    if (m_uClickCount == 0)
        return;
    const il::u32 own = il::HashString(m_name.c_str());
    const il::u32 click = Numbered("_Click", m_uClickCount);
    // A sequence named exactly after the object, as bones use, wins. Otherwise the last-played
    // click sequence is used, with frame -1.
    if (anim->HasSequence(own))
        sequence = own;
    else if (anim->HasSequence(click))
    {
        sequence = click;
        frame = -1;
    }
}

// These two hold the gate until their click animation ends, not until their response's
// last queued step, although they may be interrupted.
bool Clickable::HoldsGateToTheEnd() const { return Is(m_name, "Book") || Is(m_name, "Slippers"); }

void Clickable::SetFinished()
{
    // Book and Slippers leave the gate closed here, and EndResponse opens it when their click
    // animation ends.
    if (!HoldsGateToTheEnd())
        bRunning = false;
}

void Clickable::DisableInput()
{
    // Input is cut at once, but EnableInput queues the re-enable. Input therefore returns only
    // after the steps queued before it.
    if (GameSimpleNavScene* room = GetSimpleScene())
        room->DisableInput();
    else if (GameScrollerNavScene* livingRoom = GetScrollerScene())
        livingRoom->DisableInput();
    else
        il::AutomationPrintf("Clickable::DisableInput: no room\n");
}

void Clickable::EnableInput()
{
    if (GameSimpleNavScene* room = GetSimpleScene())
        Queue(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<GameSimpleNavScene, &GameSimpleNavScene::EnableInput>, room));
    else if (GameScrollerNavScene* livingRoom = GetScrollerScene())
        Queue(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<GameScrollerNavScene, &GameScrollerNavScene::EnableInput>,
                                         livingRoom));
}

void Clickable::CheckForTenBones()
{
    if (explore::SaveOrNull() == nullptr)
        return;
    // Story counter 0 counts bones. The badge comes only on exactly the tenth: 9 stored becomes 10
    // and awards it, while 10 becomes 11 and does not.
    const il::u32 bones = explore::SaveOrNull()->GetData_StoryCounters(0) + 1;
    explore::SaveOrNull()->SetData_StoryCounters(0, bones);
    if (bones == BONES_FOR_BADGE && GameSceneManager::Get() != nullptr)
        GameSceneManager::Get()->AwardBadge(TEN_TREATS_BADGE);
}

void Clickable::SendQuillaLeft()
{
    if (GameScrollerNavScene* livingRoom = GetScrollerScene())
        livingRoom->MoveQuillaTo(livingRoom->pan0Point.x);
    else
        il::AutomationPrintf("Clickable::SendQuillaLeft: not in the living room\n");
}

void Clickable::SwapQuillaAnimWithLipSync()
{
    // Shows the winter lip-flap in place of the response animation; SwapLipSyncWithAnim reverses
    // this.
    m_pWinterLipFlap->SetVisible(true);
    if (m_pResponseAnim != nullptr)
        m_pResponseAnim->SetVisible(false);
}

void Clickable::SwapLipSyncWithAnim(il::TileAnimation* shown)
{
    // shown is null when there is no heroine, and then only the lip-flap is hidden.
    if (shown != nullptr)
        shown->SetVisible(true);
    m_pWinterLipFlap->SetVisible(false);
}

GameSimpleNavScene* Clickable::GetSimpleScene() { return RoomServices::GetSimpleRoom(); }

GameScrollerNavScene* Clickable::GetScrollerScene() { return RoomServices::GetScrollerRoom(); }

// The simple room is asked before the living room.
ilfw::Sequencer* Clickable::GetSequencer()
{
    if (GameSimpleNavScene* room = GetSimpleScene())
        return &room->sequencer;
    if (GameScrollerNavScene* livingRoom = GetScrollerScene())
        return &livingRoom->sequencer;
    return nullptr;
}

ExplorationQuilla* Clickable::GetQuillaCharacter()
{
    if (GameSimpleNavScene* room = GetSimpleScene())
        return room->quilla;
    GameScrollerNavScene* livingRoom = GetScrollerScene();
    if (livingRoom == nullptr || livingRoom->quilla == nullptr)
        return nullptr;
    // A static_cast, so there is no runtime check that the living room's heroine is an
    // ExplorationQuilla.
    return static_cast<ExplorationQuilla*>(livingRoom->quilla);
}

il::TileAnimation* Clickable::GetQuilla()
{
    ExplorationQuilla* quilla = GetQuillaCharacter();
    return quilla != nullptr ? quilla->GetIdleAnim() : nullptr;
}

Clickable* Clickable::GetLastTriggered() { return s_pLastTriggered; }
} // namespace game
