#pragma once
// The walking heroine's only state: it does nothing but pass the animation's sound
// markers on to the walker.
#include "game/explore/StoryPlayerState.h"

namespace game
{
class StoryWalkerIdleState : public StoryPlayerState
{
    IL_DECLARE_RTTI
public:
    StoryWalkerIdleState(il::RTTIBase& owner, il::u32 id) : StoryPlayerState(owner, id) {}
    ~StoryWalkerIdleState() override = default;

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate(il::u32) override {}
    void OnAnimEnd() override {}
    void HandleInput(il::Controller&) override {}
    void OnSoundCallback(il::u32 value) override;
};
} // namespace game
