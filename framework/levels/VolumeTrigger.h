#pragma once
// A volume that a derived trigger gives its behaviour: the framework keeps the scene
// and arena it was made for and ignores every key, so it stays a 1 x 1 box in no
// pool. Made by the "VolumeTrigger" factory.
#include "engine/core/Event.h"
#include "framework/levels/Volume.h"

#include <string>

namespace ilfw
{
class Arena;
class WorldScene;

class VolumeTrigger : public Volume, public il::EventSource<VolumeTrigger>
{
    IL_DECLARE_RTTI
public:
    VolumeTrigger(il::ContextPool& pool, WorldScene* scene, Arena* arena);

    bool HandleAction(il::u32, il::u32) override { return false; }
    void OnCollision(const il::CollisionInfo&) override {}
    void Update(il::u32) override {}
    virtual void ParseScript(std::string) {}

    WorldScene* GetScene() const { return m_pScene; }
    Arena* GetArena() const { return m_pArena; }

private:
    WorldScene* m_pScene;
    Arena* m_pArena;
};
} // namespace ilfw
