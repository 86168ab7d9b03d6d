#pragma once
// The short full-screen animation that turns the night into the next morning between
// the bedtime and the morning cut-scenes. Its Enter already moves the day on to the
// morning, so that however it ends (by itself, a tap or the home button) the next
// story scene is the morning cut-scene.
#include "game/explore/GameSimpleNavScene.h"

namespace game
{
class NightToDay : public GameSimpleNavScene
{
public:
    NightToDay(bool firstVisit, const char* animation, bool leftArrow, bool rightArrow);
    ~NightToDay() override;

    void Update(il::u32 ms) override;
    void Enter() override;

    il::TileAnimation* GetTransition() const { return m_pTransition; }

private:
    il::TileAnimation* m_pTransition = nullptr;
    bool m_bExitRequested = false;
};
} // namespace game
