/*
 * Steers a character through a queue of points. DerivedProcess drops the front point once the
 * character is within REACHED_PIXELS of it, then aims the move direction at the new front point.
 * GetMoveVelocity scales that direction by the fixed speed on every axis.
 */
#include "framework/levels/WayPointHelper.h"

#include "framework/levels/PlatformerCharacter.h"

namespace ilfw
{
// The surface detector is null because following way points reads no contacts.
WayPointHelper::WayPointHelper(PlatformerCharacter& character, il::Fixed speed)
    : BasicGroundMover(character, nullptr), m_speed(speed), m_bFinished(false), m_uHold(0)
{
}

void WayPointHelper::Reset()
{
    m_wayPoints.clear();
    m_bFinished = false;
    m_uHold = 0;
    m_moveDirection = il::Vector3();
}

void WayPointHelper::DerivedProcess()
{
    // While a hold is set, the last move direction is left unchanged rather than zeroed.
    if (m_uHold != 0 || m_wayPoints.empty())
        return;
    if (TolerablyEqual(m_pCharacter->GetPosition(), m_wayPoints.front(), il::Fixed(REACHED_PIXELS)))
    {
        m_wayPoints.pop_front();
        if (m_wayPoints.empty())
        {
            // The direction is zeroed on finishing, so GetMoveVelocity then returns a zero vector.
            m_bFinished = true;
            m_moveDirection = il::Vector3();
            return;
        }
    }
    il::Vector3 toward = m_wayPoints.front() - m_pCharacter->GetPosition();
    ClampToDirValues(toward);
    m_moveDirection = toward;
}

il::Vector3 WayPointHelper::GetMoveVelocity() const
{
    return il::Vector3(m_speed * m_moveDirection.x, m_speed * m_moveDirection.y, m_speed * m_moveDirection.z);
}
} // namespace ilfw
