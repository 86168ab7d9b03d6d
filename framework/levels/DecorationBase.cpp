/*
 * Registers the decoration's type record under the entity's and starts its state machine from the
 * first listed state.
 */
#include "framework/levels/DecorationBase.h"

#include "engine/core/Debug.h"
#include "framework/levels/DecorationState.h"

namespace ilfw
{
IL_DEFINE_RTTI(DecorationBase, "DecorationBase", il::Entity)

DecorationBase::DecorationBase(il::ContextPool& pool, il::TileAnimData*) : il::Entity(pool), m_ppStates(nullptr) {}

void DecorationBase::Initialize()
{
    // Both an unset list and an empty first slot are refused, so InitStateMachine never receives
    // null.
    if (m_ppStates == nullptr || m_ppStates[0] == nullptr)
    {
        il::AutomationPrintf("DecorationBase: no states to start from\n");
        return;
    }
    m_stateMachine.InitStateMachine(m_ppStates[0]);
}
} // namespace ilfw
