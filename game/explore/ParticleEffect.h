#pragma once
#include "engine/core/Agent.h"
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector3.h"
#include "game/explore/EffectPools.h"

#include <vector>

namespace game
{
// A radial burst on the same pools as the snow: particles leave the origin (or a disc
// around it) in a drawn direction, turn, scale and fade over their life and are
// recycled when it is over. The owner sets the tuning fields and calls SpawnParticles
// and Update itself; the effect is in no agent container. The game builds no burst
// today: it is kept beside the snow, which shares its machinery.
class ParticleEffect : public il::Agent
{
public:
    struct ParticleData
    {
        il::u32 lifetime;   // ms
        il::u32 elapsed;    // ms since birth
        il::Fixed rotation; // degrees about z
        il::Fixed spin;     // degrees per second
    };

    ParticleEffect(il::ContextPool& pool, il::TileAnimData* data, unsigned int count);
    ~ParticleEffect() override;

    void SpawnParticles(il::Vector3 origin);
    void Update(il::u32 ms) override;

    size_t GetLiveCount() const { return m_data.size(); }
    const ParticleData& GetData(size_t index) const { return m_data[index]; }
    EffectPools& GetPools() { return m_pools; }

    il::Fixed m_fSpawnRadius;
    il::u32 m_uSpawnPerCall;
    // Added to every live particle's acceleration in each Update.
    il::Vector3 m_vAcceleration;
    il::Fixed m_fAngleMin, m_fAngleMax;
    il::Fixed m_fSpeedMin, m_fSpeedMax;
    il::Fixed m_fRotationMin, m_fRotationMax;
    il::Fixed m_fSpinMin, m_fSpinMax;
    il::u32 m_uLifetimeMin, m_uLifetimeMax;
    il::Fixed m_fScaleStart, m_fScaleEnd;
    il::Fixed m_fAlphaStart, m_fAlphaEnd;

private:
    void SpawnOne(const il::Vector3& origin);
    // Moves the particle's animation, turn, alpha and scale to its point in life.
    void Follow(size_t index, il::Fixed seconds);

    EffectPools m_pools;
    std::vector<ParticleData> m_data;
};
} // namespace game
