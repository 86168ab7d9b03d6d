#pragma once
// Turns the contacts of a character's body hull into one flag per contact direction,
// and those of a feeler hull ahead of it into "the edge is clear" (a ledge ahead).
// The owner clears it before each physics step and reads it after Update; it does
// not own the hulls, and unhooks from them when destroyed.
#include "engine/physics/CollisionInfo.h"
#include "engine/physics/RectangleHull.h"

namespace ilfw
{
class SurfaceDetector
{
public:
    // Either hull may be null; a given one is hooked at once.
    SurfaceDetector(il::RectangleHull* hull, il::RectangleHull* edgeHull);
    ~SurfaceDetector();
    SurfaceDetector(const SurfaceDetector&) = delete;
    SurfaceDetector& operator=(const SurfaceDetector&) = delete;

    // hull must not be null; a null edgeHull keeps the edge hull there was.
    void Initialize(il::RectangleHull* hull, il::RectangleHull* edgeHull);
    void ClearData();
    // Which side of the body the feeler is on; level counts as the +x side.
    void Update(unsigned long ms);
    void OnCollision(const il::CollisionInfo& info);
    void OnEdgeCollision(const il::CollisionInfo& info);

    bool HasContactNormalYNegative() const { return m_bNormalYNegative; }
    bool HasContactNormalYPositive() const { return m_bNormalYPositive; }
    bool HasContactNormalXNegative() const { return m_bNormalXNegative; }
    bool HasContactNormalXPositive() const { return m_bNormalXPositive; }
    bool IsEdgeClear() const { return m_bEdgeClear; }
    bool IsEdgeOnNegativeX() const { return m_bEdgeNegativeX; }
    bool IsEdgeOnPositiveX() const { return m_bEdgePositiveX; }
    bool HasHull() const { return m_pHull != nullptr; }
    bool HasEdgeHull() const { return m_pEdgeHull != nullptr; }

private:
    il::RectangleHull* m_pHull;
    il::RectangleHull* m_pEdgeHull;
    il::CollisionNotifier m_notifier;
    il::CollisionNotifier m_edgeNotifier;
    bool m_bNormalYNegative;
    bool m_bNormalYPositive;
    bool m_bNormalXNegative;
    bool m_bNormalXPositive;
    bool m_bEdgeClear;
    bool m_bEdgeNegativeX;
    bool m_bEdgePositiveX;
};
} // namespace ilfw
