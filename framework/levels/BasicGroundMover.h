#pragma once
// The base of the helpers that steer a level character by direction: each frame, when
// enabled, it clears the frame's requests, runs its checks (which note on which side
// of an axis something blocks and ask for a turn) and then turns the requested axes
// away from the blocked side. The owner reads the move direction and moves the
// character; the helper never moves it. Links to the character and its detectors
// are not owned.
#include "engine/core/Vector3.h"

namespace ilfw
{
class PlatformerCharacter;
class SightHelper;
class SurfaceDetector;

class BasicGroundMover
{
public:
    BasicGroundMover(PlatformerCharacter& character, SurfaceDetector* surface);
    virtual ~BasicGroundMover() = default;
    BasicGroundMover(const BasicGroundMover&) = delete;
    BasicGroundMover& operator=(const BasicGroundMover&) = delete;

    virtual void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    virtual void Update(unsigned long ms);
    virtual void DerivedProcess() = 0;
    virtual void ProcessData() {}
    virtual void ClearQueryData() { m_blockedSide = il::Vector3(); }

    void SetupSightDetecting(SightHelper* sight, il::Fixed probeLength);
    void SetArea(il::Fixed minX, il::Fixed minY, il::Fixed maxX, il::Fixed maxY);
    void SetIgnoreLedges(bool ignore) { m_bIgnoreLedges = ignore; }
    void SetMoveDirection(const il::Vector3& direction) { m_moveDirection = direction; }
    const il::Vector3& GetMoveDirection() const { return m_moveDirection; }
    const il::Vector3& GetBlockedSide() const { return m_blockedSide; }

    // Each component to 1.0, -1.0 or 0 by its sign.
    static void ClampToDirValues(il::Vector3& v);
    static bool TolerablyEqual(const il::Vector3& a, const il::Vector3& b, il::Fixed tolerance);

protected:
    il::Vector3 m_moveDirection;
    il::Vector3 m_blockedSide;
    il::Fixed m_areaMinX;
    il::Fixed m_areaMinY;
    il::Fixed m_areaMaxX;
    il::Fixed m_areaMaxY;
    il::Fixed m_probeLength;
    PlatformerCharacter* m_pCharacter;
    SurfaceDetector* m_pSurface;
    SightHelper* m_pSight;
    bool m_bIgnoreLedges;
    bool m_bEnabled;
    bool m_bTurn;
};
} // namespace ilfw
