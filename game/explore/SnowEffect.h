#pragma once
#include "engine/core/Agent.h"
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector3.h"
#include "game/explore/EffectPools.h"

#include <vector>

namespace game
{
// Falling snow: flakes spawned in a band a screen wide, falling at a drawn speed,
// fading a little over their life and recycled when their life is over or they have
// fallen below the screen. The owning room sets the tuning fields, steps its physics
// and calls Update and SpawnSnow itself; the effect is in no agent container.
class SnowEffect : public il::Agent
{
public:
    struct ParticleData
    {
        il::u32 lifetime; // ms
        il::u32 elapsed;  // ms since birth
    };

    SnowEffect(il::ContextPool& pool, il::TileAnimData* data, unsigned int count);
    ~SnowEffect() override;

    // Spawns up to the spawn count of flakes, never more than the capacity holds, in
    // x from origin.x over one screen width and y from origin.y over spread pixels.
    void SpawnSnow(il::Vector3 origin, unsigned long spread);
    // Ages, moves and recycles the live flakes; neither steps physics nor spawns.
    void Update(il::u32 ms) override;

    size_t GetLiveCount() const { return m_data.size(); }
    const ParticleData& GetData(size_t index) const { return m_data[index]; }
    const EffectPools& GetPools() const { return m_pools; }
    EffectPools& GetPools() { return m_pools; }

    // Set by the owner before the first spawn.
    il::u32 m_uSpawnPerCall;
    il::Fixed m_fSpeedMin;
    il::Fixed m_fSpeedMax;
    il::u32 m_uLifetimeMin;
    il::u32 m_uLifetimeMax;
    il::Fixed m_fAlphaStart;
    il::Fixed m_fAlphaEnd;

private:
    void SpawnOne(const il::Vector3& origin, unsigned long spread);

    EffectPools m_pools;
    std::vector<ParticleData> m_data;
};
} // namespace game
