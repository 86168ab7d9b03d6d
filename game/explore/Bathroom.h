#pragma once
// The bathroom (location 0): ten objects (the bathtub is the door to A1), a bone to
// collect, the sink at which she brushes her teeth and combs her ears in turn, two
// ambience loops and a three-step hint cycle. At time of day 1 it runs the first
// morning's routine: only sink taps count, an instruction is repeated after 12 s of
// silence, and the end moves the story to time of day 3.
#include "game/explore/GameSimpleNavScene.h"

namespace game
{
class Ambient;

// The routine's current instruction, kept for the program run.
extern const char* sLastInstructionalVO;
// The effects the heroine's animation may name by markers during the routine.
extern const char* BathroomVOs[11];

class Bathroom : public GameSimpleNavScene
{
public:
    // The hint items that a new hint cancels.
    static constexpr il::u32 HINT_ID = 537;
    // Silence before the routine repeats its instruction (strictly more than this).
    static constexpr il::u32 REMINDER_AFTER_MS = 11999;

    Bathroom(bool firstVisit, const char* background, bool leftArrow, bool rightArrow);
    ~Bathroom() override;

    void Update(il::u32 ms) override;
    void Enter() override;
    void Leave() override;
    void Pause() override;
    void Resume() override;
    void PressedHint() override;
    bool StylusDownR(il::Vector2 point) override;

    void ResetInactivityCounter();
    void SetOtherLastInstructionalVO();
    void ClearClick1() { m_bFirstClick = false; }
    void ClearClick2() { m_bSecondClick = false; }
    void SetSinkFlashing(bool on) { m_bSinkFlashing = on; }
    bool IsSinkClickedOnce() { return m_bFirstClick; }
    bool IsSinkClickedTwice() { return m_bSecondClick; }
    // Inside the animation's "Hotspot0" of the current frame, edges included.
    static bool ClickedOn(il::TileAnimation* animation, il::Vector2 point);
    void SetHighlightClickables(bool on);
    void PlayQuillaFront();
    void Progress2MorningExplore();
    void ResetHint();
    void DoFlashSink(il::u32 ms);
    void ClickedOnSink();
    void OnSoundFXCallback(il::u32 hash);

    il::u32 GetHintStep() const { return m_uHintStep; }
    Clickable* GetBathtub() const { return m_pBathtub; }
    Clickable* GetBone() const { return m_pBone; }
    il::TileAnimation* GetSinkAnim() const { return m_pSinkAnim; }
    il::TileAnimation* GetBrushes() const { return m_pBrushes; }
    static il::u32 GetInactivityCounter();

private:
    Clickable* AddClickable(const char* name, bool interruptible, int activity, int clickId, bool listed);
    void QueueRoutine();
    // She turns to the stool, climbs on, does the action and climbs off; the brushes
    // leave the sink meanwhile.
    void QueueStoolAction(const char* action);
    void QueueHeroine(const char* sequence, bool noWait, il::u32 id = 0);
    void QueueBrushesVisible(bool visible);
    void StepReminder(il::u32 ms);
    void ReadHeroineMarkers();
    void HintStep0();
    void HintStep1();

    // The objects in table order: bathtub, sink, mirror, toilet, towel, tissue box,
    // toilet paper, picture, floss, slippers.
    Clickable* m_pBathtub = nullptr;
    Clickable* m_pSink = nullptr;
    std::vector<Clickable*> m_objects;
    Clickable* m_pBone = nullptr;
    Ambient* m_pAmbience1 = nullptr;
    Ambient* m_pAmbience2 = nullptr;
    il::TileAnimation* m_pStool = nullptr;
    il::TileAnimation* m_pSinkAnim = nullptr;
    il::TileAnimation* m_pBrushes = nullptr;
    il::TileAnimation* m_pQuillaAnim = nullptr;
    bool m_bFirstClick = false;
    bool m_bSecondClick = false;
    bool m_bSinkFlashing = false;
    il::u32 m_uHintStep = 0;
};
} // namespace game
