/*
 * Passes pool key 0 to the volume and keeps the given scene and arena.
 */
#include "framework/levels/VolumeTrigger.h"

namespace ilfw
{
IL_DEFINE_RTTI(VolumeTrigger, "VolumeTrigger", Volume)

VolumeTrigger::VolumeTrigger(il::ContextPool& pool, WorldScene* scene, Arena* arena)
    : Volume(pool, 0), m_pScene(scene), m_pArena(arena)
{
}
} // namespace ilfw
