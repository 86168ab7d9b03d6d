#pragma once
// The base of the game's cut-scenes (the licensor logo, the title card, the
// activities' intros and outros): a cut-scene on one animation set that clicks when
// skipped and when a button that does nothing in a cut-scene is pressed. The game
// scene manager creates each by scene id and decides whether it can be skipped.
#include "framework/scenes/NisScene.h"

namespace game
{
class GameNisScene : public ilfw::NisScene
{
public:
    explicit GameNisScene(const char* animationSetName);

    void Skip() override;
    bool HandleInput(ilfw::NisView& view) override;

protected:
    // Empties the time-line if needed; the time-lines are queued behind it.
    void StartTimeline();
    // The intros' and outros' time-line: the sequence starts and the scene completes.
    void PlayAndComplete(const char* sequence);
};
} // namespace game
