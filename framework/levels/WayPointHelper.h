#pragma once
// Heads a level character for a queue of points, one after the other; a point
// counts as reached within 2 pixels. Finished once the last point is reached.
#include "framework/levels/BasicGroundMover.h"

#include <cstddef>
#include <deque>

namespace ilfw
{
class WayPointHelper : public BasicGroundMover
{
public:
    static const il::s32 REACHED_PIXELS = 2;

    WayPointHelper(PlatformerCharacter& character, il::Fixed speed);

    void Reset();
    void DerivedProcess() override;
    il::Vector3 GetMoveVelocity() const;

    void AddWayPoint(const il::Vector3& point) { m_wayPoints.push_back(point); }
    bool IsFinished() const { return m_bFinished; }
    void SetHold(il::u32 hold) { m_uHold = hold; }
    size_t GetWayPointCount() const { return m_wayPoints.size(); }

private:
    std::deque<il::Vector3> m_wayPoints;
    il::Fixed m_speed;
    bool m_bFinished;
    il::u32 m_uHold;
};
} // namespace ilfw
