/*
 * Steers a flying character on top of the base ground mover. ProcessData gathers requests to turn
 * on x or y from several sources: a ground probe, a timer that alternates level and vertical
 * flight, four sight probes, body contacts and the area bounds. Each request goes through Block,
 * which records the blocked side. ChangeDir then sets each requested direction to the opposite of
 * that side. GetMoveVelocity turns the direction into a velocity, using a separate speed for
 * rising, sinking or level flight, and ClearQueryData resets the requests between steps.
 */
#include "framework/levels/WanderFlightHelper.h"

#include "engine/core/GameHost.h"
#include "engine/physics/CollisionPoolMap.h"
#include "framework/levels/PlatformerCharacter.h"
#include "framework/levels/SightHelper.h"
#include "framework/levels/SurfaceDetector.h"

namespace ilfw
{
namespace
{
const il::Fixed LEVEL_SECONDS = il::Fixed(5);
const il::Fixed VERTICAL_SECONDS = il::Fixed(3);

il::Fixed Product(il::Fixed a, il::Fixed b) { return a * b; }

// Without a game host the result is always 0.
il::u32 Random2() { return il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetRandomU32(2) : 0; }
} // namespace

WanderFlightHelper::WanderFlightHelper(PlatformerCharacter& character, SurfaceDetector* surface,
                                       const il::Vector3& levelSpeed, const il::Vector3& risingSpeed,
                                       const il::Vector3& sinkingSpeed, il::CollisionPoolMap* pools)
    : BasicGroundMover(character, surface), m_pPools(pools), m_levelSpeed(levelSpeed), m_risingSpeed(risingSpeed),
      m_sinkingSpeed(sinkingSpeed), m_timer(LEVEL_SECONDS, false, &WanderFlightHelper::TimerCallback, this, 0, true),
      m_bTimerFired(false), m_bChangeX(false), m_bChangeY(false), m_bNoObstacleChecks(false)
{
}

void WanderFlightHelper::TimerCallback(void* helper, il::u32 id)
{
    static_cast<WanderFlightHelper*>(helper)->OnTimerFire(id);
}

void WanderFlightHelper::Update(unsigned long ms)
{
    if (!m_bEnabled)
        return;
    // The timer advances before the base update.
    m_timer.Update(static_cast<il::u32>(ms));
    BasicGroundMover::Update(ms);
}

void WanderFlightHelper::ClearQueryData()
{
    m_bChangeX = m_bChangeY = false;
    BasicGroundMover::ClearQueryData();
}

void WanderFlightHelper::Block(il::Fixed& side, int towards, bool& request)
{
    // Records the blocked side as -1 or 1 and asks for a turn; ChangeDir moves the other way, so a
    // side of 1 gives a direction of -1.
    side = il::Fixed(towards);
    request = true;
}

void WanderFlightHelper::RestartTimer()
{
    // Starts the timer's current duration over from the full length.
    m_timer.SetRemaining(m_timer.GetDuration());
    m_timer.SetRunning(true);
}

void WanderFlightHelper::ProcessData()
{
    il::CollisionPool* platforms = m_pPools != nullptr ? m_pPools->GetPool(il::HashString("Platform")) : nullptr;
    il::Vector3 position = m_pCharacter->GetPosition();
    if (m_bTimerFired)
    {
        m_bTimerFired = false;
        RandomVerticalChange();
    }
    // A larger y lies below; a platform hit within the probe marks the lower side as blocked, so
    // the character rises.
    il::Vector3 below(position.x, position.y + il::Fixed(GROUND_PROBE_PIXELS), position.z);
    if (!SightHelper::InstantRayCheck(position, below, platforms, nullptr, nullptr))
        Block(m_blockedSide.y, 1, m_bChangeY);
    if (m_pCharacter->GetMoveDirection().x == 0)
        Block(m_blockedSide.x, Random2() == 1 ? -1 : 1, m_bChangeX);
    if (!m_bNoObstacleChecks)
    {
        SightCheck(position, platforms);
        CollisionCheck();
    }
    // The bounds come last, so they override the probes and contacts on the same axis.
    BoundsCheck(position);
    // Any vertical turn, from any check, restarts the timer, so the current flight mode gets its
    // full time again.
    if (m_bChangeY)
        RestartTimer();
    // The character's vertical direction is kept here for the next RandomVerticalChange.
    m_lastVertical = m_pCharacter->GetMoveDirection().y;
}

void WanderFlightHelper::RandomVerticalChange()
{
    const il::u32 r = Random2();
    // Level flight turns vertical for 3 seconds, up or down at random, and vertical flight turns
    // level for 5; any other value changes nothing.
    if (m_lastVertical == 0)
    {
        m_timer.SetDuration(VERTICAL_SECONDS);
        m_blockedSide.y = il::Fixed(r == 1 ? 1 : -1);
    }
    else if (m_lastVertical == il::Fixed(1) || m_lastVertical == il::Fixed(-1))
    {
        m_timer.SetDuration(LEVEL_SECONDS);
        m_blockedSide.y = il::Fixed();
    }
    else
        return;
    m_bChangeY = true;
    RestartTimer();
}

bool WanderFlightHelper::SightCheck(il::Vector3& position, il::CollisionPool* pool)
{
    if (m_pSight == nullptr)
        return false;
    const il::Fixed d = m_probeLength;
    il::Vector3 left(position.x - d, position.y, position.z), right(position.x + d, position.y, position.z);
    il::Vector3 up(position.x, position.y - d, position.z), down(position.x, position.y + d, position.z);
    const bool leftClear = SightHelper::InstantRayCheck(position, left, pool, nullptr, nullptr);
    const bool rightClear = SightHelper::InstantRayCheck(position, right, pool, nullptr, nullptr);
    const bool upClear = SightHelper::InstantRayCheck(position, up, pool, nullptr, nullptr);
    const bool downClear = SightHelper::InstantRayCheck(position, down, pool, nullptr, nullptr);
    // Blocked on both sides: the side is noted as 0 but no turn is asked for.
    if (!leftClear && rightClear)
        Block(m_blockedSide.x, -1, m_bChangeX);
    else if (!leftClear)
        m_blockedSide.x = il::Fixed();
    else if (!rightClear)
        Block(m_blockedSide.x, 1, m_bChangeX);
    if (!upClear && downClear)
        Block(m_blockedSide.y, -1, m_bChangeY);
    else if (!upClear)
        m_blockedSide.y = il::Fixed();
    else if (!downClear)
        Block(m_blockedSide.y, 1, m_bChangeY);
    // True when the downward probe hits something.
    return !downClear;
}

void WanderFlightHelper::CollisionCheck()
{
    if (m_pSurface == nullptr || !m_pSurface->HasHull())
        return;
    if (m_pSurface->HasContactNormalYPositive())
        Block(m_blockedSide.y, 1, m_bChangeY);
    if (m_pSurface->HasContactNormalYNegative())
        Block(m_blockedSide.y, -1, m_bChangeY);
    if (m_pSurface->HasContactNormalXNegative())
        Block(m_blockedSide.x, -1, m_bChangeX);
    if (m_pSurface->HasContactNormalXPositive())
        Block(m_blockedSide.x, 1, m_bChangeX);
}

// Points on a limit are inside.
void WanderFlightHelper::BoundsCheck(il::Vector3& position)
{
    // A position below the minimum marks the low side as blocked, which turns the character back
    // inside.
    if (position.x < m_areaMinX)
        Block(m_blockedSide.x, -1, m_bChangeX);
    else if (position.x > m_areaMaxX)
        Block(m_blockedSide.x, 1, m_bChangeX);
    if (position.y < m_areaMinY)
        Block(m_blockedSide.y, -1, m_bChangeY);
    else if (position.y > m_areaMaxY)
        Block(m_blockedSide.y, 1, m_bChangeY);
}

void WanderFlightHelper::DerivedProcess()
{
    if (m_bChangeX || m_bChangeY)
        ChangeDir();
}

void WanderFlightHelper::ChangeDir()
{
    if (m_bChangeX)
        m_moveDirection.x = -m_blockedSide.x;
    if (m_bChangeY)
        m_moveDirection.y = -m_blockedSide.y;
}

il::Vector3 WanderFlightHelper::GetMoveVelocity() const
{
    const il::Vector3& d = m_moveDirection;
    // A negative y means rising and a positive y sinking; level flight uses the level speed.
    const il::Vector3& speed = d.y < 0 ? m_risingSpeed : d.y > 0 ? m_sinkingSpeed : m_levelSpeed;
    il::Vector3 velocity(Product(speed.x, d.x), Product(speed.y, d.y), Product(speed.z, d.z));
    if (d.y != 0)
        return velocity;
    // Level flight holds the height against gravity.
    const il::Fixed gravity = m_pCharacter->IsGravityOff() ? il::Fixed() : m_pCharacter->GetGravityY();
    // With gravity off or zero, level flight gets no y speed; gravity 10 and a level speed y of 2
    // give -2.
    velocity.y = gravity < 0 ? m_levelSpeed.y : gravity > 0 ? -m_levelSpeed.y : il::Fixed();
    return velocity;
}
} // namespace ilfw
