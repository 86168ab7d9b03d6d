/*
 * Moves a character first to a path's start, then along the path. Each Update steps the target
 * toward the start by at most the speed. Once the start is within one step, Follow runs in that
 * same update. Each Follow call interpolates the path at a parameter built from the distance
 * covered so far, then records the displacement and the new target. The parameter is held at 1
 * after the end is reached.
 */
#include "framework/levels/PathMoveHelper.h"

#include "engine/core/GameHost.h"
#include "framework/levels/PlatformerCharacter.h"

namespace ilfw
{
namespace
{
// A sixtieth of a second in 16.16.
const il::Fixed FRAME_SECONDS = il::Fixed::FromRaw(1092);
} // namespace

PathMoveHelper::PathMoveHelper(PlatformerCharacter& character) : m_pCharacter(&character), m_pPath(nullptr) { Reset(); }

void PathMoveHelper::Reset()
{
    const il::Vector3 at = m_pCharacter->GetPosition();
    m_elapsed = il::Fixed();
    m_targetPosition = il::Vector3();
    m_bApproaching = true;
    m_pathPosition = il::Vector2(at.x, at.y);
    // Facing is -1 or 1, so the starting tangent is a unit vector along x in the facing direction.
    m_pathTangent = il::Vector2(il::Fixed(static_cast<int>(m_pCharacter->GetFacing())), il::Fixed());
    m_pathValue = m_pathDistance = il::Fixed();
    m_bEndReached = false;
    m_pPath = nullptr;
    m_pathStart = il::Vector2();
}

bool PathMoveHelper::Approach()
{
    m_pathStart = m_pPath->Interpolate(il::Fixed());
    const il::Vector3 at = m_pCharacter->GetPosition();
    // The offset is subtracted, so the target becomes the path point minus the offset.
    const il::Vector2 toward = m_pathStart - il::Vector2(at.x, at.y) - m_offset;
    if (toward.magnitude() <= m_speed)
        return true;
    const il::Vector2 step = toward.normalize() * m_speed;
    m_targetPosition = at + il::Vector3(step.x, step.y, il::Fixed());
    return false;
}

void PathMoveHelper::Update(unsigned long)
{
    if (m_bApproaching)
    {
        if (!Approach())
            return;
        m_bApproaching = false;
    }
    Follow();
}

void PathMoveHelper::Follow()
{
    const il::u8 multiplier =
        il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetFrameMultiplier() : 1;
    m_elapsed += il::Fixed(multiplier) * FRAME_SECONDS;
    // Once the end is reached the parameter stays at 1, so the character is held at the path's
    // end.
    const il::Fixed u = m_bEndReached ? il::Fixed(1) : GetCurveParameter();
    const il::Vector2 before = m_pathPosition;
    m_pPath->Interpolate(u, m_pathPosition, m_pathTangent, m_pathValue, m_pathDistance);
    // The displacement is this update's movement along the path.
    m_displacement = m_pathPosition - before;
    const il::Vector2 target = m_pathPosition - m_offset;
    m_targetPosition = il::Vector3(target.x, target.y, il::Fixed());
    if (u >= il::Fixed(1))
        m_bEndReached = true;
}

// A quarter of the speed where the value is 0, all of it where its magnitude is 90.
il::Fixed PathMoveHelper::GetCurveParameter()
{
    // For example, with speed 4, a value of 0 advances 1 unit, 45 advances 2.5 and 90 advances 4;
    // at distance 10 on an arc of 100, a value of 0 gives u = 0.11.
    const il::Fixed value = m_pathValue < 0 ? -m_pathValue : m_pathValue;
    const il::Fixed scaled = m_speed * il::Fixed(3) / il::Fixed(4);
    const il::Fixed advance = m_speed / il::Fixed(4) + scaled * (value / il::Fixed(90));
    return (m_pathDistance + advance) / m_pPath->GetArcLength();
}
} // namespace ilfw
