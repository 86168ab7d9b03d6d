/*
 * Forwards the idle state's sound markers to its owner's sound callback when the owner is a
 * StoryWalker; any other owner gets nothing.
 */
#include "game/explore/StoryWalkerIdleState.h"

#include "game/explore/StoryWalker.h"

namespace game
{
IL_DEFINE_RTTI(StoryWalkerIdleState, "StoryWalkerIdleState", ilfw::PlatformerCharacterState)

void StoryWalkerIdleState::OnSoundCallback(il::u32 value)
{
    il::RTTIBase& owner = GetOwner();
    if (il::IsKindOf<StoryWalker>(&owner))
        static_cast<StoryWalker&>(owner).OnSoundFXCallback(value);
}
} // namespace game
