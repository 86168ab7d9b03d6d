/*
 * Builds reference points for level entries. The factory places each point at the entry's
 * position, applies the style if there is one and then the attributes, and initialises the point
 * last.
 */
#include "engine/world/RefPoint.h"

#include "engine/core/Scene.h"

#include <cassert>

namespace il
{
IL_DEFINE_RTTI(RefPoint, "RefPoint", Entity)

Agent* RefPointFactory::CreateAgent(AgentEntry* entry, const AgentStyle* style, const AttributeList& attributes)
{
    ContextPool* pool = entry->m_pScene->GetContextPool();
    // Only scenes with agents register factories.
    assert(pool != nullptr);
    // The position is also given to the constructor.
    RefPoint* point = new RefPoint(*pool, entry->m_position);
    point->SetPosition(entry->m_position);
    if (style != nullptr)
        style->Apply(point);
    attributes.Apply(point);
    point->Init();
    return point;
}

u32 RefPointFactory::GetElementTypeId() const { return HashLiteral("RefPoint"); }
} // namespace il
