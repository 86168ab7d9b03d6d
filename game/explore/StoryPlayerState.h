#pragma once
// The state layer of the walking heroine: state markers and input do nothing. No type
// record of its own.
#include "framework/levels/PlatformerCharacterState.h"

namespace il
{
class Controller;
}

namespace game
{
class StoryPlayerState : public ilfw::PlatformerCharacterState
{
public:
    StoryPlayerState(il::RTTIBase& owner, il::u32 id) : ilfw::PlatformerCharacterState(owner, id) {}

    void OnStateMarker(il::u32) override {}
    virtual void HandleInput(il::Controller&) {}
};
} // namespace game
