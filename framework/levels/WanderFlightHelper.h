#pragma once
// Flies a level character about its area: it turns at walls, at the area's limits and
// at obstacles its probes see ahead, keeps clear of platforms below, picks a
// horizontal direction at random when standing still, and alternates level flight
// (5 s) with rising or sinking (3 s) on its timer. The scene defines the "Platform"
// collision pool its ground probe looks at.
#include "engine/core/Timer.h"
#include "framework/levels/BasicGroundMover.h"

namespace il
{
class CollisionPool;
class CollisionPoolMap;
} // namespace il

namespace ilfw
{
class WanderFlightHelper : public BasicGroundMover
{
public:
    static const il::s32 GROUND_PROBE_PIXELS = 40;

    // Speeds per axis while level, rising and sinking; the level y holds the height
    // against gravity. pools is the character's scene's collision pool map.
    WanderFlightHelper(PlatformerCharacter& character, SurfaceDetector* surface, const il::Vector3& levelSpeed,
                       const il::Vector3& risingSpeed, const il::Vector3& sinkingSpeed, il::CollisionPoolMap* pools);

    void Update(unsigned long ms) override;
    void ClearQueryData() override;
    void ProcessData() override;
    void DerivedProcess() override;
    virtual void OnTimerFire(unsigned long) { m_bTimerFired = true; }

    void ChangeDir();
    void CollisionCheck();
    void BoundsCheck(il::Vector3& position);
    // True when the probe below is blocked.
    bool SightCheck(il::Vector3& position, il::CollisionPool* pool);
    void RandomVerticalChange();
    il::Vector3 GetMoveVelocity() const;

    void SetNoObstacleChecks(bool off) { m_bNoObstacleChecks = off; }
    const il::Timer& GetTimer() const { return m_timer; }

private:
    static void TimerCallback(void* helper, il::u32 id);
    void Block(il::Fixed& side, int towards, bool& request);
    void RestartTimer();

    il::CollisionPoolMap* m_pPools;
    il::Vector3 m_levelSpeed;
    il::Vector3 m_risingSpeed;
    il::Vector3 m_sinkingSpeed;
    il::Timer m_timer;
    il::Fixed m_lastVertical;
    bool m_bTimerFired;
    bool m_bChangeX;
    bool m_bChangeY;
    bool m_bNoObstacleChecks;
};
} // namespace ilfw
