#pragma once
// One stroke of a figure: a run of guide points traced in one movement. It judges each
// stylus event against its target point (the point after the current one): a touch
// must start near the current point, a movement may come closer or drift back by less
// than the backwards tolerance, and reaching the target moves the target on. Owned by
// its figure, which it reports to.
#include "game/activities/a5/A5Types.h"

#include "engine/core/Vector2.h"

#include <vector>

namespace game
{
class A5Figure;

class A5Stroke
{
public:
    explicit A5Stroke(A5Figure* owner);
    virtual ~A5Stroke() = default;

    void AddPoint(const A5Point& point) { m_points.push_back(point); }

    // Covers point 0: the child starts at point 1.
    void Start();
    void TouchDown(il::Vector2 p);
    void TouchMoved(il::Vector2 p);
    void TouchUp(il::Vector2 p);
    void FinishCurrentPoint(il::Vector2 p);
    // The digit 4's shortcut: its segment from point 7 to point 8 is never traced.
    void HandleShapeMagic();

    void Update(il::u32) { m_bMakingProgress = false; }
    bool IsMakingProgress() const { return m_bMakingProgress; }
    void Reset();
    // After a long lift the next movement is not judged against the old distances.
    void BadLiftOfStylus();

    const A5Point& GetFirstPoint() const { return m_points.front(); }
    const A5Point& GetLastPoint() const { return m_points.back(); }
    const A5Point& GetStartOfSegment() const;
    const A5Point& GetNextPoint() const;
    const A5Point& GetPreviousPointCovered() const;
    std::vector<A5Point> GetPoints() const { return m_points; }
    std::vector<A5Point> GetRemainingPoints() const;
    il::Fixed GetAllowedRadius() const;

    il::u16 GetCurrentIndex() const { return m_uCurrentIndex; }
    il::Fixed GetLastDistance() const { return m_fLastDistance; }
    il::Fixed GetMinimumDistance() const { return m_fMinimumDistance; }
    bool IsEmpty() const { return m_points.empty(); }

private:
    // Index of the last point: the stroke is done once the current index reaches it.
    il::u16 LastIndex() const { return static_cast<il::u16>(m_points.size() - 1); }
    il::Fixed DistanceTo(il::Vector2 p, il::u16 index) const;

    std::vector<A5Point> m_points;
    il::u16 m_uCurrentIndex;
    il::Fixed m_fLastDistance;
    il::Fixed m_fMinimumDistance;
    A5Figure* m_pOwner;
    bool m_bMakingProgress;
};
} // namespace game
