/*
 * Runs the mover's per-frame step and its small vector helpers. Update, while enabled, clears the
 * frame's blocked side, then runs ProcessData, then the derived DerivedProcess, so each frame's
 * checks start from a cleared state.
 */
#include "framework/levels/BasicGroundMover.h"

namespace ilfw
{
namespace
{
// Gives 1, -1 or the default Fixed, which the header's clamping rule treats as 0.
il::Fixed Sign(il::Fixed value)
{
    if (value > 0)
        return il::Fixed(1);
    if (value < 0)
        return il::Fixed(-1);
    return il::Fixed();
}
} // namespace

BasicGroundMover::BasicGroundMover(PlatformerCharacter& character, SurfaceDetector* surface)
    : m_pCharacter(&character), m_pSurface(surface), m_pSight(nullptr), m_bIgnoreLedges(false), m_bEnabled(true),
      m_bTurn(false)
{
}

// A disabled mover skips all three steps, so the blocked side from its last enabled frame stays
// readable.
void BasicGroundMover::Update(unsigned long)
{
    if (!m_bEnabled)
        return;
    ClearQueryData();
    ProcessData();
    DerivedProcess();
}

void BasicGroundMover::SetupSightDetecting(SightHelper* sight, il::Fixed probeLength)
{
    m_pSight = sight;
    m_probeLength = probeLength;
}

void BasicGroundMover::SetArea(il::Fixed minX, il::Fixed minY, il::Fixed maxX, il::Fixed maxY)
{
    m_areaMinX = minX;
    m_areaMinY = minY;
    m_areaMaxX = maxX;
    m_areaMaxY = maxY;
}

void BasicGroundMover::ClampToDirValues(il::Vector3& v) { v = il::Vector3(Sign(v.x), Sign(v.y), Sign(v.z)); }

// The boundary counts as equal, so with a tolerance of 0 only vectors with no separation pass.
bool BasicGroundMover::TolerablyEqual(const il::Vector3& a, const il::Vector3& b, il::Fixed tolerance)
{
    return a.separation(b) <= tolerance;
}
} // namespace ilfw
