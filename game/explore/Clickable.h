#pragma once
// Room objects that answer a tap: furniture and toys, an activity door, a dog bone or
// one of the room's arrows. Each owns one tile animation of its room's clickables
// library, records every tap that hits it in the save record, plays its next click
// sequence or queues a scripted response on the room's sequencer, turns the "SoundFX"
// markers of its animations into the heroine's lines or sound effects, and shows its
// highlight when the room blinks it.
//
// The rooms create, update (CheckAnim every frame), ask (ClickedOn, in an order of
// their own) and delete their objects. An object never keeps its room: it finds the
// current room, the room's sequencer and the heroine through the scene manager each
// time, and skips a step with a log line when there is none. A room empties its
// sequencer before it deletes its objects, since queued steps point at them.
//
// One response runs at a time across all objects: the gate bRunning (with the object
// whose click sequence started last) refuses taps until the response is over.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "engine/sound/Sound.h"

#include <string>

namespace il
{
class AnimDataMap;
class AnimationEngine;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Sequencer;
class SequencerItem;
} // namespace ilfw

namespace game
{
class ExplorationQuilla;
class GameScrollerNavScene;
class GameSimpleNavScene;

// Set while a room object's click response runs: every other object, and the family
// members, refuse taps until it clears.
extern bool bRunning;

// Every clip or sound name that a "SoundFX" marker of a room object (or of a family
// member) can stand for; markers carry the name's hash. Three names stand twice.
constexpr il::u32 VO_COUNT = 102;
extern const char* const VOs[VO_COUNT];

// The heroine's line as each activity's door opens, A1 to A5.
constexpr il::u32 DOOR_COUNT = 5;
extern const char* const DOOR_LINES[DOOR_COUNT];

class Clickable
{
public:
    // The explorer ids of the forty objects (bones count as one, doors and arrows not).
    static constexpr int FIRST_EXPLORER_ID = 1;
    static constexpr int LAST_EXPLORER_ID = 40;
    // Taps on room objects above this earn the tap achievement.
    static constexpr il::u32 TAPS_FOR_ACHIEVEMENT = 200;

    // activity: 0 for an ordinary object, 1 to 5 for the door of A1 to A5.
    Clickable(const char* name, const char* library, il::AnimDataMap& animDataMap, il::AnimationEngine& engine,
              bool interruptible, int activity, int clickId);
    ~Clickable();
    Clickable(const Clickable&) = delete;
    Clickable& operator=(const Clickable&) = delete;

    // True when this object took the tap (the room asks no further object).
    bool ClickedOn(const il::Vector2& point);
    // Once per frame, after the room's sequencer update or before its engine update:
    // holding an ended animation clears its ended flag, which queued waits must see.
    void CheckAnim();
    void Highlight(bool on);
    void OnSoundFXCallback(il::u32 hash);

    // Steps of the responses, queued on the room's sequencer.
    void SetFinished();
    void DisableInput();
    void EnableInput();
    void CheckForTenBones();
    void SendQuillaLeft();
    void SwapQuillaAnimWithLipSync();
    void SwapLipSyncWithAnim(il::TileAnimation* shown);

    // The current room and what it holds; null outside a room.
    static GameSimpleNavScene* GetSimpleScene();
    static GameScrollerNavScene* GetScrollerScene();
    static ilfw::Sequencer* GetSequencer();
    static ExplorationQuilla* GetQuillaCharacter();
    static il::TileAnimation* GetQuilla();
    // The object whose default click sequence started last, or null.
    static Clickable* GetLastTriggered();

    const std::string& GetName() const { return m_name; }
    il::u32 GetClickCount() const { return m_uClickCount; }
    il::u32 GetClickSequenceCount() const { return m_uClickSequenceCount; }
    int GetClickId() const { return m_iClickId; }
    bool IsBone() const { return m_bIsBone; }
    il::TileAnimation* GetResponseAnim() const { return m_pResponseAnim; }
    il::TileAnimation* GetWinterLipFlap() const { return m_pWinterLipFlap; }
    il::StreamingSound& GetPianoSound() { return m_pianoSound; }

    // Owned; the rooms hit-test, place, re-depth and blink it directly.
    il::TileAnimation* anim = nullptr;

private:
    typedef bool (Clickable::*Response)();
    struct NamedResponse
    {
        const char* name;
        Response response;
    };
    static const NamedResponse RESPONSES[];
    // The object whose default click sequence started last (its end opens the gate).
    static Clickable* s_pLastTriggered;

    il::TileAnimation* NewAnim(const char* library, il::Fixed depth, const il::Vector2& position);
    void DestroyAnim(il::TileAnimation*& animation);
    void ReplaceResponseAnim(const char* library, il::Fixed depth, const il::Vector2& position);
    bool Sparkles() const;
    bool HoldsGateToTheEnd() const;
    void StartFirstSequence(bool sparkling);
    void CountClickSequences();
    il::u32 Numbered(const char* suffix, il::u32 n) const;
    il::u32 Suffixed(const char* suffix) const;

    // CheckAnim's three steps.
    void EndResponse();
    void StepSparkle();
    void ReadMarkers(il::TileAnimation* animation);
    void SayClip(const char* clip);
    void HighlightOff(il::u32& sequence, il::s32& frame) const;
    il::u32 HighlightOn() const;

    // ClickedOn and its responses.
    bool Hits(const il::Vector2& point) const;
    void Record() const;
    bool OpenDoor();
    bool Respond();
    bool DefaultResponse();
    bool ToyChestResponse();
    bool IciclesResponse();
    bool SnowballResponse();
    bool PianoResponse();
    bool SofaResponse();
    bool DollResponse();
    bool BoneResponse();

    // Queueing on the room's sequencer; without a room the item is dropped with a line.
    void Queue(ilfw::SequencerItem* item) const;
    void QueuePlay(il::TileAnimation* animation, const char* sequence, bool noWait = false) const;
    void QueueVisible(il::TileAnimation* animation, bool visible) const;
    void QueueWaitUntilStands() const;
    void QueueFinish();
    static void PlaceMogga(bool enableInputAfter);
    static void Say(const char* clip, bool speech, bool catVariant);
    static void QuietHeroine();

    std::string m_name;
    il::AnimationEngine& m_engine;
    il::AnimDataMap& m_animDataMap;
    bool m_bInterruptible;
    bool m_bStopRequested = false;
    int m_iActivity;
    il::u32 m_uClickCount = 0;
    il::u32 m_uClickSequenceCount = 0;
    bool m_bIsBone = false;
    il::TileAnimation* m_pResponseAnim = nullptr;
    il::StreamingSound m_pianoSound;
    il::TileAnimation* m_pWinterLipFlap = nullptr;
    int m_iClickId;
    il::Fixed m_sparkleCountdown;
};
} // namespace game
