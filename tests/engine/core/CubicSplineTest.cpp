/*
 * Tests a cubic spline built from the corners of a 10-by-10 square. Initialize turns a point list
 * into segments, either open or closed. GetSample evaluates the spline at a parameter whose whole
 * part picks the segment. Draw renders the curve, the points and the tangents, and the test checks
 * the GL call counts. Initialize takes effect only on a spline with no segments, so a second set
 * of points needs Reset first.
 */
#include "engine/core/CubicSpline.h"

#include "Kesto/KestoOpenGLConfig.h"
#include "StandInDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>

using il::Fixed;
using il::Vector3;

namespace
{
const Vector3 SQUARE[] = {
    Vector3(Fixed(0), Fixed(0), Fixed(0)),
    Vector3(Fixed(10), Fixed(0), Fixed(0)),
    Vector3(Fixed(10), Fixed(10), Fixed(0)),
    Vector3(Fixed(0), Fixed(10), Fixed(0)),
};

void ExpectNear(Fixed actual, double expected)
{
    // Passes when the raw values differ by at most 4, about 0.00006. The curve's middle comes out
    // of fixed-point arithmetic and Fixed(expected) truncates, so an exact match cannot be
    // required.
    EXPECT_LE(std::abs(actual.GetRaw() - Fixed(expected).GetRaw()), 4) << actual.ToFloat() << " vs " << expected;
}

TEST(CubicSpline, ClosedSplinePassesThroughItsPointsAndWraps)
{
    il::CubicSpline spline;
    spline.Initialize(SQUARE, 4, true);
    EXPECT_EQ(spline.GetSegmentCount(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(spline.GetSample(Fixed(i)), SQUARE[i]);
    EXPECT_EQ(spline.GetSample(Fixed(4)), SQUARE[0]);
    // Parameters past the last segment wrap: with four segments, 5.5 lands on the same place as
    // 1.5.
    EXPECT_EQ(spline.GetSample(Fixed(5.5)), spline.GetSample(Fixed(1.5)));

    // Tangents (p1 - p3)/3 and (p2 - p0)/3 bow the first edge outwards: its middle
    // lies at (5, -5/6).
    const Vector3 middle = spline.GetSample(Fixed(0.5));
    ExpectNear(middle.x, 5.0);
    // In Hermite form the middle is half of p0 + p1 plus (t0 - t1)/8, which gives (5, 0) + (0,
    // -20/3)/8 = (5, -5/6).
    ExpectNear(middle.y, -5.0 / 6.0);
    EXPECT_EQ(spline.GetSegments()[0].b, (SQUARE[1] - SQUARE[3]) / Fixed(3));
}

TEST(CubicSpline, OpenSplineEndsAtItsLastPointAndInitialisesOnceUntilReset)
{
    il::CubicSpline spline;
    spline.Initialize(SQUARE, 4, false);
    EXPECT_EQ(spline.GetSegmentCount(), 3u);
    EXPECT_EQ(spline.GetSample(Fixed(3)), SQUARE[3]);
    EXPECT_EQ(spline.GetSegments()[0].b, (SQUARE[1] - SQUARE[0]) / Fixed(3));
    // An open spline keeps one more entry after its last segment. Index 3 holds the end tangent,
    // taken from the last two points, with c and d both zero.
    EXPECT_EQ(spline.GetSegments()[3].b, (SQUARE[3] - SQUARE[2]) / Fixed(3));
    EXPECT_EQ(spline.GetSegments()[3].c, Vector3());
    EXPECT_EQ(spline.GetSegments()[3].d, Vector3());

    spline.Initialize(SQUARE + 1, 3, true); // ignored while segments exist
    EXPECT_EQ(spline.GetSegmentCount(), 3u);
    spline.Reset();
    spline.Initialize(SQUARE + 1, 3, true);
    // Three points on a closed spline give three segments, the third one closing back to the first
    // point.
    EXPECT_EQ(spline.GetSegmentCount(), 3u);
    EXPECT_EQ(spline.GetSample(Fixed(0)), SQUARE[1]);
}

TEST(CubicSpline, DrawsTheCurveThePointsAndTheTangents)
{
    Vantrel::Kesto::KestoOpenGLConfig display(2, 14);
    ASSERT_TRUE(display.IsReady());
    il::CubicSpline spline;
    spline.Draw(3); // nothing without segments
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u);

    spline.Initialize(SQUARE, 4, false);
    spline.Draw(3); // 4 samples per segment and the end
    spline.Draw(0); // one sample per point
    const auto counts = standin::GetGLCallCounts();
    // The counts cover both Draw calls, each making three draws: curve, points, then tangents at
    // two vertices per point. The curve takes segments × (samples + 1) + 1 vertices, so Draw(3)
    // gives 3 × 4 + 1 = 13 and Draw(0) gives 3 × 1 + 1 = 4.
    const std::vector<uint32_t> expected = {13, 4, 8, 4, 4, 8};
    EXPECT_EQ(counts.drawArraysVertices, expected);
}
} // namespace
