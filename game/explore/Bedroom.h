#pragma once
// The heroine's room, where each story day starts: its Enter at the bedroom step does
// the day start (day counter, daily resets, the day's hidden dress-up items, the
// backyard draw) and moves the day on. On the first morning of a save it only shows
// the flashing left arrow to the bathroom; otherwise it builds its objects, the
// ambience, the cat mat, a bone, the small dressed heroine of the last photo and its
// own hint rotation.
//
// The day start, set-up, frame and taps are in Bedroom.cpp; the hints, the first
// entry's blink and the cat comment in BedroomHints.cpp.
#include "game/explore/GameSimpleNavScene.h"

namespace game
{
class A2Quilla;

class Bedroom : public GameSimpleNavScene
{
public:
    // The day counter's value that earns its achievement.
    static constexpr il::u32 DAYS_FOR_ACHIEVEMENT = 20;
    static constexpr il::u32 DAYS_ACHIEVEMENT = 10;
    // The ambience plays once the timer passes the period; it starts short of it.
    static constexpr il::u32 AMBIENCE_PERIOD_MS = 20000;
    static constexpr il::u32 AMBIENCE_START_MS = 15000;
    // The hint items' id.
    static constexpr il::u32 HINT_ID = 100;

    Bedroom(bool firstVisit, const char* background, bool leftArrow, bool rightArrow);
    ~Bedroom() override;

    void Update(il::u32 ms) override;
    void Enter() override;
    void PressedHint() override;
    void SetMoggaQueried() override { m_bMoggaQueried = true; }
    bool StylusDownR(il::Vector2 point) override;

    void ResetHint();
    void FirstEntrySequence();
    void QueryMogga();
    void SetHighlightClickables(bool on);
    // The daily backyard word: 6, 5, 7 or 3 with odds 1/2, 1/4, 1/8, 1/8.
    static void SetupBackyard();
    void ClearTutorialReminder() { m_bHintActive = false; }

    // Set once FirstEntrySequence has run in this program run.
    static bool s_FirstEntryThisPowerOn;

    Clickable* mirror = nullptr;
    Clickable* toyChest = nullptr;
    Clickable* window = nullptr;
    Clickable* poster = nullptr;
    Clickable* rug = nullptr;
    Clickable* bed = nullptr;
    Clickable* doll = nullptr;
    Clickable* bone = nullptr;
    A2Quilla* dressedQuilla = nullptr;
    il::TileAnimation* ambience = nullptr;
    il::TileAnimation* catMat = nullptr;
    il::u32 ambienceTimer = AMBIENCE_START_MS;
    il::u32 hintCounter = 0;
    bool m_bMoggaQueried = false;
    il::u32 savedMirrorSequence = 0;
    bool m_bHintActive = false;

private:
    void StartDay();
    void FirstMorning();
    void SetUpRoom();
    Clickable* NewObject(const char* name, bool interruptible, int activity, int clickId, bool listed);
    il::TileAnimation* NewHeld(const char* library, const il::Vector2& position);
    bool TapObjects(const il::Vector2& point);
    void Remind();
    void QueueHintEnd();
    void ObjectsHint();
    void ArrowsHint();
    void MirrorHint();
    void BoneHint();
    // The base's arrow flashing as the bedroom's own calls, for queued items.
    void FlashLeft(bool on) { FlashLeftArrow(on); }
    void FlashRight(bool on) { FlashRightArrow(on); }
    void QueueWait(il::u32 ms, il::u32 id);
    template <void (Bedroom::*F)(bool)>
    void QueueCall(bool value, il::u32 id);
};
} // namespace game
