#pragma once
// Base of a platformer character's states: besides the state base's enter, exit and
// update, a state hears of its animation's end and of the sound and state markers
// the animation passes, and of physics contacts the character forwards. All four
// hooks do nothing here. The character's state machine holds the states.
#include "engine/core/StateBase.h"
#include "engine/physics/CollisionInfo.h"

namespace ilfw
{
class PlatformerCharacterState : public il::StateBase
{
    IL_DECLARE_RTTI
public:
    PlatformerCharacterState(il::RTTIBase& owner, il::u32 id) : il::StateBase(owner, id) {}

    virtual void OnAnimEnd() {}
    virtual void OnStateMarker(il::u32) {}
    virtual void OnSoundCallback(il::u32) {}
    virtual void OnPhysicsCallback(il::u32, const il::CollisionInfo&, int) {}
};
} // namespace ilfw
