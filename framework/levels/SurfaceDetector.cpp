/*
 * Collects contact directions from two hulls through notifiers hooked into them. OnCollision ORs
 * the signs of each contact normal into four flags, and OnEdgeCollision clears the edge-clear
 * flag. ClearData resets all flags between steps, and Update compares the x positions of the two
 * hulls' particles to say which side of the body the feeler is on.
 */
#include "framework/levels/SurfaceDetector.h"

#include "engine/physics/Particle.h"

namespace ilfw
{
SurfaceDetector::SurfaceDetector(il::RectangleHull* hull, il::RectangleHull* edgeHull)
    : m_pHull(hull),
      m_pEdgeHull(edgeHull), m_notifier{this, il::HullCallback<SurfaceDetector, &SurfaceDetector::OnCollision>,
                                        nullptr},
      m_edgeNotifier{this, il::HullCallback<SurfaceDetector, &SurfaceDetector::OnEdgeCollision>, nullptr}
{
    // The flags are reset before any notifier is hooked, so none is read uninitialised.
    ClearData();
    if (m_pHull != nullptr)
        m_pHull->AddNotifier(&m_notifier);
    if (m_pEdgeHull != nullptr)
        m_pEdgeHull->AddNotifier(&m_edgeNotifier);
}

SurfaceDetector::~SurfaceDetector()
{
    if (m_pHull != nullptr)
        m_pHull->RemoveNotifier(&m_notifier);
    if (m_pEdgeHull != nullptr)
        m_pEdgeHull->RemoveNotifier(&m_edgeNotifier);
}

void SurfaceDetector::Initialize(il::RectangleHull* hull, il::RectangleHull* edgeHull)
{
    m_pHull = hull;
    m_pHull->AddNotifier(&m_notifier);
    if (edgeHull == nullptr)
        return;
    m_pEdgeHull = edgeHull;
    m_pEdgeHull->AddNotifier(&m_edgeNotifier);
}

void SurfaceDetector::ClearData()
{
    m_bNormalYNegative = m_bNormalYPositive = m_bNormalXNegative = m_bNormalXPositive = false;
    // Edge clear starts true and only a feeler contact clears it, so a step with no feeler contact
    // reads as a ledge ahead.
    m_bEdgeClear = true;
    m_bEdgeNegativeX = m_bEdgePositiveX = false;
}

void SurfaceDetector::Update(unsigned long)
{
    if (m_pHull == nullptr || m_pEdgeHull == nullptr)
        return;
    const il::Fixed offset = m_pHull->GetParticle()->m_vPosition.x - m_pEdgeHull->GetParticle()->m_vPosition.x;
    // The offset is body x minus feeler x: a body at 10 and a feeler at 6 give 4, so the feeler is
    // on the negative x side.
    m_bEdgeNegativeX = offset > 0;
    m_bEdgePositiveX = !m_bEdgeNegativeX;
}

void SurfaceDetector::OnCollision(const il::CollisionInfo& info)
{
    // Set only: several contacts of one step add up.
    m_bNormalXPositive |= info.m_vNormal.x > 0;
    m_bNormalXNegative |= info.m_vNormal.x < 0;
    m_bNormalYPositive |= info.m_vNormal.y > 0;
    m_bNormalYNegative |= info.m_vNormal.y < 0;
}

void SurfaceDetector::OnEdgeCollision(const il::CollisionInfo&) { m_bEdgeClear = false; }
} // namespace ilfw
