// The skater's arithmetic: the facing sector of a travel angle, the hysteresis that
// keeps her facing, the movement sequence names, and how her path lays, caps and
// drains its points.
#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/physics/Particle.h"
#include "game/activities/a5/A5QuillaPath.h"
#include "game/activities/a5/A5QuillaSkater.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace
{
using game::A5QuillaPath;
using game::A5QuillaSkater;

const struct
{
    double angle;
    il::u32 sector;
} SECTOR_ROWS[] = {
    {22.5, 5},   {22.49, 3},  {-22.5, 3},  {-22.51, 7},  {157.5, 2}, {157.49, 4}, {-157.51, 2},
    {-157.5, 6}, {180, 2},    {-180, 2},   {67.5, 1},    {67.49, 5}, {112.5, 4},  {112.49, 1},
    {-67.5, 7},  {-67.51, 0}, {-112.5, 0}, {-112.51, 6}, {0, 3},     {90, 1},     {-90, 0},
};

TEST(A5Skater, SectorOfEachTravelAngle)
{
    for (const auto& row : SECTOR_ROWS)
        EXPECT_EQ(row.sector, A5QuillaSkater::SectorOf(il::Fixed(row.angle))) << row.angle;
}

const struct
{
    const char* situation;
    il::u32 direction, lastRaw;
    double angle;
    bool force;
    il::u32 expected;
} TURN_ROWS[] = {
    {"within 45 of the reference: a first look keeps her facing", 3, 3, 60, false, 3},
    {"the same new sector twice turns her", 3, 5, 60, false, 5},
    {"more than 45 from the reference turns her at once", 3, 3, 95, false, 1},
    {"exactly 45 from the reference keeps her facing", 3, 3, 90, false, 3},
    {"forced, every update turns her", 3, 3, 60, true, 5},
    {"no wrap around 180: -170 is far from down-left's 180", 4, 4, -170, false, 2},
};

TEST(A5Skater, HysteresisKeepsHerFacing)
{
    for (const auto& row : TURN_ROWS)
    {
        const il::Fixed a(row.angle);
        EXPECT_EQ(row.expected,
                  A5QuillaSkater::NextDirection(row.direction, row.lastRaw, A5QuillaSkater::SectorOf(a), a, row.force))
            << row.situation;
    }
}

const struct
{
    il::u32 direction;
    A5QuillaSkater::eSkateStates state;
    bool spin;
    const char* name;
} SEQUENCE_ROWS[] = {
    {1, A5QuillaSkater::eAtRest, false, "Quilla_Facing_Down_Idle"},
    {5, A5QuillaSkater::eGliding, true, "Quilla_Right_3q_Glide"},
    {6, A5QuillaSkater::eStopping, false, "Quilla_Left_Up_3q_Stop"},
    {0, A5QuillaSkater::ePushingOff, false, "Quilla_Facing_Up_Push_Off"},
    {0, A5QuillaSkater::eStopping, true, "Quilla_Spin_Up"},
    {4, A5QuillaSkater::eStopping, true, "Quilla_Spin_Left_Down_3q"},
    {3, A5QuillaSkater::eStopping, true, "Quilla_Spin_Right"},
    {7, A5QuillaSkater::eStopping, true, "Quilla_Spin_Right_Up_3q"},
};

TEST(A5Skater, SequenceNames)
{
    for (const auto& row : SEQUENCE_ROWS)
        EXPECT_EQ(il::HashString(row.name), A5QuillaSkater::SequenceFor(row.direction, row.state, row.spin))
            << row.name;
}

// Laid points carry the fixed-point rounding of the direction: compared to a tenth.
double Tenths(il::Fixed value) { return std::round(static_cast<float>(value) * 10) / 10; }

class A5PathTest : public ::testing::Test
{
protected:
    A5PathTest() : m_path(&m_particle, m_pool) { m_particle.m_vPosition = il::Vector3(100, 100, 0); }

    std::vector<double> Xs() const
    {
        std::vector<double> xs;
        for (const game::A5GuidePoint& point : m_path.GetPoints())
            xs.push_back(Tenths(point.position.x));
        return xs;
    }
    std::vector<bool> Visible() const
    {
        std::vector<bool> visible;
        for (const game::A5GuidePoint& point : m_path.GetPoints())
            visible.push_back(point.visible);
        return visible;
    }

    il::Particle m_particle;
    il::ContextPool m_pool;
    A5QuillaPath m_path;
};

TEST_F(A5PathTest, LaysPointsAtMostTenApartAndMarksEverySixteen)
{
    m_path.AddPoint(il::Vector2(125, 100));
    EXPECT_EQ((std::vector<double>{110, 120, 125}), Xs());
    // The countdown started at 0: the first point is a mark, the next after 16 px.
    EXPECT_EQ((std::vector<bool>{true, false, false}), Visible());
    EXPECT_EQ(25, Tenths(m_path.GetBufferedDistance()));
    m_path.AddPoint(il::Vector2(129, 100)); // within 5 px: dropped
    EXPECT_EQ(3u, m_path.GetPoints().size());
    m_path.AddPoint(m_path.GetPoints().back().position + il::Vector2(20, 0));
    EXPECT_EQ((std::vector<bool>{true, false, false, true, false}), Visible());
}

TEST_F(A5PathTest, PoppingKeepsTheBufferedDistance)
{
    m_path.AddPoint(il::Vector2(125, 100));
    m_path.PopNextPoint();
    EXPECT_EQ(15, Tenths(m_path.GetBufferedDistance()));
    m_path.Clear();
    EXPECT_TRUE(m_path.IsEmpty());
    EXPECT_EQ(il::Fixed(0), m_path.GetBufferedDistance());
    // Clear keeps the countdown: 25 px laid from a mark at 10 leaves 1 px to the next.
    EXPECT_EQ(1, Tenths(m_path.GetSpacingCountdown()));
}

TEST_F(A5PathTest, DrawnPathIsCappedAtTheLineLength)
{
    m_path.SetDraw(true);
    m_path.AddPoint(il::Vector2(400, 100));
    m_path.AddPoint(il::Vector2(420, 100));
    // 320 px laid: the oldest points go until at most 300 are buffered (the last
    // pop may land a hair under a whole step, by the rounding of the laid points).
    EXPECT_LE(m_path.GetBufferedDistance(), il::Fixed(300));
    EXPECT_GE(m_path.GetBufferedDistance(), il::Fixed(289));
    EXPECT_EQ(420, Tenths(m_path.GetPoints().back().position.x));
    EXPECT_GE(Tenths(m_path.GetPoints().front().position.x), 130);
}

TEST_F(A5PathTest, FinaleDrainsAboutOneStepAFrame)
{
    m_path.AddPoint(il::Vector2(160, 100));
    m_path.SetDrain(true);
    m_path.Update(100);
    // Speed 5 outside the free skate: one 10 px gap spends it.
    EXPECT_EQ((std::vector<double>{120, 130, 140, 150, 160}), Xs());
    EXPECT_EQ(il::Fixed(0), m_path.GetBufferedDistance());
    for (int frame = 0; frame < 5; ++frame)
        m_path.Update(100);
    EXPECT_TRUE(m_path.IsEmpty());
}
} // namespace
