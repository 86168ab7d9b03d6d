#pragma once
// Watches a character's hull touch the hulls of a ladder pool: whether and at which
// end the character can mount, and whether a mounted character is still on the
// ladder. The owner clears it before each physics step, decides on mounting from
// CanMount and GetMountPosition, and reports it back with SetMounted.
#include "engine/core/Vector2.h"
#include "engine/physics/CollisionInfo.h"
#include "engine/physics/RectangleHull.h"

namespace il
{
class CollisionPool;
}

namespace ilfw
{
class LadderDetector
{
public:
    enum eMountPosition
    {
        eTop = 0,
        eBottom = 1,
        eBetween = 2,
    };

    LadderDetector();
    ~LadderDetector() { SetEnabled(false); }
    LadderDetector(const LadderDetector&) = delete;
    LadderDetector& operator=(const LadderDetector&) = delete;

    // Hooks the hull and enables.
    void Initialise(il::RectangleHull* hull, il::CollisionPool* ladderPool);
    void SetEnabled(bool enabled);
    void SetMounted(bool mounted);
    void ClearData();
    void Update(unsigned long) {}
    il::Vector2 GetLadderCenter() const;
    il::Fixed GetLadderHorizontalCenter() const;
    il::Fixed GetLadderVerticalCenter() const;
    void OnLadderCollision(const il::CollisionInfo& info);

    bool CanMount() const { return m_bCanMount; }
    int GetMountPosition() const { return m_iMountPosition; }
    int GetPositionAtMount() const { return m_iPositionAtMount; }
    bool IsMounted() const { return m_bMounted; }
    bool IsBeyondEnd() const { return m_bBeyondEnd; }
    bool IsTouching() const { return m_bTouching; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetGrabAnywhere(bool grab) { m_bGrabAnywhere = grab; }

private:
    void MountedContact();
    void UnmountedContact();

    il::CollisionNotifier m_notifier;
    il::RectangleHull* m_pHull;
    il::CollisionPool* m_pLadderPool;
    il::Fixed m_ladderLeft;
    il::Fixed m_ladderRight;
    il::Fixed m_ladderTop;
    il::Fixed m_ladderBottom;
    il::Fixed m_verticalTolerance;
    il::Fixed m_mountedMargin;
    il::Fixed m_horizontalTolerance;
    int m_iMountPosition;
    int m_iPositionAtMount;
    bool m_bMounted;
    bool m_bCanMount;
    bool m_bBeyondEnd;
    bool m_bEnabled;
    bool m_bTouching;
    bool m_bGrabAnywhere;
};
} // namespace ilfw
