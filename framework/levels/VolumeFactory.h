#pragma once
// The agent factories of the volume family, registered by a scene whose levels hold
// "Volume", "VolumeTrigger" or "Widget" records. A widget record makes no agent: its
// factory answers null and the arena skips the record.
#include "engine/core/AgentFactory.h"
#include "engine/core/Hash.h"

namespace ilfw
{
class VolumeFactory : public il::AgentFactory
{
public:
    il::Agent* CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                           const il::AttributeList& attributes) override;
    il::u32 GetElementTypeId() const override { return il::HashLiteral("Volume"); }
};

class VolumeTriggerFactory : public il::AgentFactory
{
public:
    il::Agent* CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                           const il::AttributeList& attributes) override;
    il::u32 GetElementTypeId() const override { return il::HashLiteral("VolumeTrigger"); }
};

class WidgetFactory : public il::AgentFactory
{
public:
    il::Agent* CreateAgent(il::AgentEntry*, const il::AgentStyle*, const il::AttributeList&) override
    {
        return nullptr;
    }
    il::u32 GetElementTypeId() const override { return il::HashLiteral("Widget"); }
};
} // namespace ilfw
