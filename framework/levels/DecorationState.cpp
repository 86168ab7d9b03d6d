/*
 * Builds the decoration states, narrowing ids to 32 bits, and lets a playing state switch its
 * animation.
 */
#include "framework/levels/DecorationState.h"

#include "framework/levels/DecorationBase.h"

namespace ilfw
{
DecorationState::DecorationState(DecorationBase& decoration, unsigned long stateId)
    : il::StateBase(decoration, static_cast<il::u32>(stateId)), m_decoration(decoration)
{
}

DecorationPlayingState::DecorationPlayingState(DecorationBase& decoration, unsigned long stateId)
    : DecorationState(decoration, stateId), m_uAnimationId(static_cast<il::u32>(stateId)), m_bHorizontalFlip(false)
{
}

void DecorationPlayingState::SetAnimation(unsigned long animationId)
{
    m_uAnimationId = static_cast<il::u32>(animationId);
    // Calling OnEnter lets a derived state restart with the new id; the framework's own OnEnter
    // does nothing.
    OnEnter();
}
} // namespace ilfw
