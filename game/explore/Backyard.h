#pragma once
// The backyard (location 5): winter, with snow falling over the whole screen and the
// heroine in winter clothes who catches a snowflake when left alone; nine objects (the
// pond is the door to A5), a bone to collect, two ambience animations on timers, a
// greeting once per program run and a three-step hint cycle.
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/SnowEffect.h"

namespace game
{
// Time without a snowflake catch (or a tap on the snowball or icicles) before she
// catches one.
extern il::u32 SNOWFLAKE_IDLE_DELAY;

class Backyard : public GameSimpleNavScene
{
public:
    static constexpr unsigned int SNOW_FLAKES = 20;
    static constexpr il::u32 AMBIENCE1_PERIOD_MS = 30000;
    static constexpr il::u32 AMBIENCE1_START_MS = 25000;
    static constexpr il::u32 AMBIENCE2_PERIOD_MS = 4000;

    // Set by the first greeting; the greeting plays once per program run.
    static bool s_FirstEntryThisPowerOn;

    Backyard(bool firstVisit, const char* background, bool leftArrow, bool rightArrow);
    ~Backyard() override;

    void Update(il::u32 ms) override;
    void Enter() override;
    void Leave() override;
    void Pause() override;
    void Resume() override;
    void PressedHint() override;
    bool StylusDownR(il::Vector2 point) override;
    bool IsOutside() override { return true; }
    std::vector<il::u32> GetQuillaIdleSequences() override;

    void FirstEntrySequence();
    void SetHighlightClickables(bool on);

    const SnowEffect& GetSnow() const { return m_snow; }
    Clickable* GetPond() const { return m_pPond; }
    Clickable* GetBone() const { return m_pBone; }
    il::u32 GetSnowIdleTime() const { return m_uSnowIdleTime; }
    il::u32 GetHintStep() const { return m_uHintStep; }
    il::TileAnimation* GetAmbience(int n) const { return n == 1 ? m_pAmbience1 : m_pAmbience2; }

private:
    Clickable* AddClickable(const char* name, bool interruptible, int activity, int clickId);
    void SetUpSnow();
    void StepSnowIdle(il::u32 ms);
    void StepAmbience(il::u32 ms);
    void HintStep0();
    void HintStep1();

    SnowEffect m_snow;
    Clickable* m_pPond = nullptr;
    Clickable* m_pSnowball = nullptr;
    Clickable* m_pIcicles = nullptr;
    // Snowball, snowman, the three windows, trash can, icicles, squirrel.
    std::vector<Clickable*> m_objects;
    Clickable* m_pBone = nullptr;
    il::TileAnimation* m_pAmbience1 = nullptr;
    il::TileAnimation* m_pAmbience2 = nullptr;
    il::u32 m_uAmbienceTimer1 = AMBIENCE1_START_MS;
    il::u32 m_uAmbienceTimer2 = 0;
    il::u32 m_uSnowIdleTime = 0;
    il::u32 m_uHintStep = 0;
};
} // namespace game
