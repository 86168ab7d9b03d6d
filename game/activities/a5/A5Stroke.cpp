/*
 * Tracks progress along one stroke's guide points. m_uCurrentIndex is the last point covered and
 * the point after it is the target. Stylus events come in through TouchDown, TouchMoved and
 * TouchUp, and each reports to the owning figure. TouchMoved keeps the last and the smallest
 * distance to the target. FinishCurrentPoint advances the index and measures the distances again
 * to the new target.
 */
#include "game/activities/a5/A5Stroke.h"

#include "game/activities/a5/A5Figure.h"
#include "game/activities/a5/A5Settings.h"

namespace game
{
A5Stroke::A5Stroke(A5Figure* owner) : m_pOwner(owner), m_bMakingProgress(false) { Reset(); }

void A5Stroke::Reset()
{
    m_uCurrentIndex = 0;
    m_fLastDistance = 0;
    m_fMinimumDistance = 0;
}

void A5Stroke::BadLiftOfStylus()
{
    m_fLastDistance = 0;
    m_fMinimumDistance = 0;
}

il::Fixed A5Stroke::DistanceTo(il::Vector2 p, il::u16 index) const
{
    const A5Point& point = m_points[index];
    return p.separation(il::Vector2(point.x, point.y));
}

// The distances set here are measured from (0,0). TouchDown replaces them with the real touch.
void A5Stroke::Start() { FinishCurrentPoint(il::Vector2(0, 0)); }

void A5Stroke::TouchDown(il::Vector2 p)
{
    // The empty check must come first: on an empty stroke LastIndex wraps to 65535.
    if (m_points.empty() || m_uCurrentIndex >= LastIndex())
        return;
    if (DistanceTo(p, m_uCurrentIndex) < A5_STROKE_SEPERATION_THRESHOLD)
        m_pOwner->StartedTracing();
    else
        m_pOwner->StartedOutside(!m_pOwner->IsFirstSegmentTraced() && m_uCurrentIndex == 1);
    // The report may have reset the stroke: measure to whatever is the target now.
    if (m_uCurrentIndex < LastIndex())
        m_fMinimumDistance = m_fLastDistance = DistanceTo(p, static_cast<il::u16>(m_uCurrentIndex + 1));
}

void A5Stroke::TouchMoved(il::Vector2 p)
{
    if (m_points.empty() || m_uCurrentIndex >= LastIndex())
        return;
    const il::Fixed d = DistanceTo(p, static_cast<il::u16>(m_uCurrentIndex + 1));
    // Any sample closer than the last one counts as progress and may lower the best distance.
    if (d < m_fLastDistance)
    {
        if (d < m_fMinimumDistance)
            m_fMinimumDistance = d;
        m_bMakingProgress = true;
    }
    else if (m_fLastDistance != 0 && d != m_fLastDistance && d >= m_fMinimumDistance + A5BackwardsTolerance())
    {
        // The owner resets or finishes the figure: nothing of this stroke is kept.
        m_pOwner->TracedOutside();
        return;
    }
    m_fLastDistance = d;
    // The target is reached. The stylus position is passed on so that the next target's distance
    // is measured from where the child is.
    if (d < A5_STROKE_SEPERATION_THRESHOLD)
        FinishCurrentPoint(p);
}

void A5Stroke::TouchUp(il::Vector2) { m_pOwner->LiftedStylus(); }

void A5Stroke::FinishCurrentPoint(il::Vector2 p)
{
    // Leaving index 1 means the child has traced from point 1 to point 2, the first segment that
    // Start does not cover.
    if (m_uCurrentIndex == 1)
        m_pOwner->SetFirstSegmentTraced();
    ++m_uCurrentIndex;
    m_pOwner->FinishedPoint();
    if (m_uCurrentIndex < LastIndex())
        m_fMinimumDistance = m_fLastDistance = DistanceTo(p, static_cast<il::u16>(m_uCurrentIndex + 1));
    else
        m_pOwner->FinishedStroke();
    HandleShapeMagic();
}

void A5Stroke::HandleShapeMagic()
{
    // Only while the stroke still runs: a stroke of eight points has ended at index 7.
    if (m_pOwner->GetType() != A5Figures::Digit4 || m_uCurrentIndex != 7 || m_uCurrentIndex >= LastIndex())
        return;
    const A5Point& point = m_points[7];
    // Finishing from point 7's own position moves the index to 8 at once. The nested call then
    // returns, because the index is no longer 7.
    FinishCurrentPoint(il::Vector2(point.x, point.y));
}

const A5Point& A5Stroke::GetStartOfSegment() const
{
    // Past the end, both getters fall back to the last point; back() needs at least one point.
    return m_uCurrentIndex < m_points.size() ? m_points[m_uCurrentIndex] : m_points.back();
}

const A5Point& A5Stroke::GetNextPoint() const
{
    return m_uCurrentIndex + 1u < m_points.size() ? m_points[m_uCurrentIndex + 1u] : m_points.back();
}

const A5Point& A5Stroke::GetPreviousPointCovered() const
{
    return m_uCurrentIndex == 0 ? m_points[0] : m_points[m_uCurrentIndex - 1u];
}

std::vector<A5Point> A5Stroke::GetRemainingPoints() const
{
    if (m_uCurrentIndex >= m_points.size())
        return std::vector<A5Point>();
    return std::vector<A5Point>(m_points.begin() + m_uCurrentIndex, m_points.end());
}

// The same limit TouchMoved fails on. Example: a best distance of 12 and a tolerance of 30 give a
// radius of 42.
il::Fixed A5Stroke::GetAllowedRadius() const { return m_fMinimumDistance + A5BackwardsTolerance(); }
} // namespace game
