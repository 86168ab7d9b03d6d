#pragma once
// A bare positioned marker placed by levels: spawn places, path targets and the like
// that scene code looks up by name. No animation, no physics. RefPointFactory makes
// them from level entries of the element type "RefPoint" for a scene that registers
// it (this game registers none).
#include "engine/core/AgentFactory.h"
#include "engine/world/Entity.h"

namespace il
{
class RefPoint : public Entity
{
    IL_DECLARE_RTTI

public:
    RefPoint(ContextPool& pool, Vector3 position) : Entity(pool), m_position(position) {}

    void Update(u32 /*ms*/) override {}
    void SetPosition(const Vector3& position) override { m_position = position; }
    Vector3 GetPosition() const override { return m_position; }

private:
    Vector3 m_position;
};

class RefPointFactory : public AgentFactory
{
public:
    // Places a reference point at the entry's position in the entry's scene, styled,
    // configured and initialised.
    Agent* CreateAgent(AgentEntry* entry, const AgentStyle* style, const AttributeList& attributes) override;
    u32 GetElementTypeId() const override;
};
} // namespace il
