/*
 * Registers the state base's runtime type under il::StateBase.
 */
#include "framework/levels/PlatformerCharacterState.h"

namespace ilfw
{
IL_DEFINE_RTTI(PlatformerCharacterState, "PlatformerCharacterState", il::StateBase)
} // namespace ilfw
