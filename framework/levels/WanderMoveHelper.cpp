/*
 * Decides when a walking character turns around. ProcessData reads the surface detector's wall
 * contacts and its edge feeler, then sets m_bTurn and records the blocked side in m_blockedSide.
 * DerivedProcess then points the horizontal move direction away from that side. A turn is only
 * requested while the character is standing.
 */
#include "framework/levels/WanderMoveHelper.h"

#include "framework/levels/SurfaceDetector.h"

namespace ilfw
{
void WanderMoveHelper::ClearQueryData()
{
    m_bTurn = false;
    BasicGroundMover::ClearQueryData();
}

void WanderMoveHelper::ProcessData()
{
    const SurfaceDetector& surface = *m_pSurface;
    // Without a hull there are no contacts to read, so no turn is requested and the blocked side
    // keeps its old value.
    if (!surface.HasHull())
        return;
    const bool standing = surface.HasContactNormalYPositive();
    // A wall on the + side is handled last and wins over one on the - side.
    if (standing && surface.HasContactNormalXNegative())
    {
        m_blockedSide.x = il::Fixed(-1);
        m_bTurn = true;
    }
    if (standing && surface.HasContactNormalXPositive())
    {
        m_blockedSide.x = il::Fixed(1);
        m_bTurn = true;
    }
    // A ledge turns the character only if all of these hold: there is an edge feeler, ledges are
    // not ignored, the feeler touches nothing, and the character is standing.
    if (!surface.HasEdgeHull() || m_bIgnoreLedges || !surface.IsEdgeClear() || !standing)
        return;
    m_bTurn = true;
    if (surface.IsEdgeOnNegativeX())
        m_blockedSide.x = il::Fixed(-1);
    else if (surface.IsEdgeOnPositiveX())
        m_blockedSide.x = il::Fixed(1);
}

void WanderMoveHelper::DerivedProcess()
{
    // A blocked side of +1 gives a direction x of -1, so the character heads away from the wall or
    // ledge.
    if (m_bTurn)
        m_moveDirection.x = -m_blockedSide.x;
}
} // namespace ilfw
