#pragma once
// A named position in an arena: level designers place spawn points, and scenes ask
// the arena for the position of the one with a given spawn id (or the first). The
// SpawnPointFactory builds them from a level's "SpawnPoint" agent records; the arena
// that loads them owns them.
#include "engine/core/AgentFactory.h"
#include "engine/world/Entity.h"

namespace ilfw
{
class SpawnPoint : public il::Entity
{
    IL_DECLARE_RTTI
public:
    static const il::u32 SPAWN_ID_KEY = 0x760076C6u;

    explicit SpawnPoint(il::ContextPool& pool) : il::Entity(pool), m_uSpawnId(0) {}

    void Update(il::u32) override {}
    // The spawn id key; every other key goes to the entity.
    bool HandleAction(il::u32 key, il::u32 value) override;
    void SetPosition(const il::Vector3& position) override { m_position = position; }
    il::Vector3 GetPosition() const override { return m_position; }
    il::u32 GetSpawnId() const { return m_uSpawnId; }

private:
    il::u32 m_uSpawnId;
    il::Vector3 m_position;
};

class SpawnPointFactory : public il::AgentFactory
{
public:
    // At the entry's position, parented to the arena whose container the entry
    // names, the style's pairs first and then the record's own (which win), then
    // initialised. Null (logged) when the entry's scene has no context pool.
    il::Agent* CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                           const il::AttributeList& attributes) override;
    il::u32 GetElementTypeId() const override { return SpawnPoint::typeInfo.id; }
};
} // namespace ilfw
