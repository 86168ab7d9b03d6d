// The skating activity's placeholder figures as a player reads them: every guide
// point of every figure in every variant shows as a disc of its own, with ice between
// it and the next, and the start spot's arrow leaves every number readable.
#include "game/activities/a5/A5Types.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace skating_art_test
{
using placeholder::ScreenPoint;

// Ice a player needs between two discs to tell them apart, and between the start
// spot's arrow and a disc it does not point at, in pixels.
const double MIN_GAP = 4, ARROW_GAP = 2;

struct Shown
{
    int figure, variant;
    std::vector<ScreenPoint> points;
    std::string Name(size_t i) const
    {
        return "figure " + std::to_string(figure) + " variant " + std::to_string(variant) + " point " +
               std::to_string(i + 1) + " (" + std::to_string(points[i].x) + ", " + std::to_string(points[i].y) + ")";
    }
};

std::vector<Shown> EveryFigure()
{
    std::vector<Shown> all;
    for (int figure = 0; figure < placeholder::A5_FIGURES; ++figure)
        for (int variant = 0; variant < (figure < 3 ? 4 : 1); ++variant)
            all.push_back({figure, variant, placeholder::A5FigurePoints(figure, variant)});
    return all;
}

struct Offset
{
    double x, y;
};

// The middles of the start spot's inked pixels in a frame, from the point it stands at.
std::vector<Offset> ArrowInk(uint32_t frame)
{
    const placeholder::StoredPicture arrow = placeholder::A5StartSpotPicture(frame);
    EXPECT_EQ(arrow.width * arrow.height, arrow.rgba.size());
    std::vector<Offset> inked;
    for (uint32_t y = 0; y < arrow.height && arrow.width * arrow.height == arrow.rgba.size(); ++y)
        for (uint32_t x = 0; x < arrow.width; ++x)
            if ((arrow.rgba[y * arrow.width + x] & 0xFFu) != 0)
                inked.push_back({placeholder::A5_START_SPOT_TOP_LEFT.x + static_cast<int>(x) + 0.5,
                                 placeholder::A5_START_SPOT_TOP_LEFT.y + static_cast<int>(y) + 0.5});
    return inked;
}

// A disc touching another reads as one blot (the crossing lines' middle, a shape
// closing on its start), and one over another hides its number.
TEST(SkatingArt, GuidePointsStandApartWithIceBetweenTheirDiscs)
{
    const double apart = 2 * placeholder::A5_GUIDE_POINT_RADIUS + MIN_GAP;
    for (const Shown& shown : EveryFigure())
    {
        ASSERT_GE(shown.points.size(), 3u) << shown.Name(0);
        for (size_t i = 0; i < shown.points.size(); ++i)
            for (size_t j = i + 1; j < shown.points.size(); ++j)
                EXPECT_GE(std::hypot(shown.points[i].x - shown.points[j].x, shown.points[i].y - shown.points[j].y),
                          apart)
                    << shown.Name(i) << " and " << shown.Name(j);
    }
}

// The arrow shows where a stroke starts or goes on, standing on that point's middle: in
// either of its blinking frames it points at the disc from close beside it, and no
// pixel of it lies on the disc, so the number there stays whole.
TEST(SkatingArt, TheStartSpotsArrowPointsAtANumberWithoutCoveringIt)
{
    const double r = placeholder::A5_GUIDE_POINT_RADIUS;
    for (uint32_t frame = 0; frame < 2; ++frame)
    {
        const std::vector<Offset> inked = ArrowInk(frame);
        int onTheDisc = 0;
        double nearest = 1e9;
        for (const Offset& pixel : inked)
        {
            const double d = std::hypot(pixel.x, pixel.y);
            onTheDisc += d < r ? 1 : 0;
            nearest = std::min(nearest, d);
        }
        EXPECT_GT(inked.size(), 40u) << "frame " << frame << " draws no arrow";
        EXPECT_EQ(onTheDisc, 0) << "frame " << frame << " covers the number";
        EXPECT_LT(nearest, r + 6) << "frame " << frame << ": the arrow's tip is far from the disc";
    }
}

// Whether each point shows a number: a stroke's first point has none (she stands
// there, or the child begins the stroke on its next point).
std::vector<bool> NumberedPoints(int figure)
{
    std::vector<bool> numbered;
    for (int points : placeholder::A5FigureStrokes(figure))
        for (int i = 0; i < points; ++i)
            numbered.push_back(i > 0);
    return numbered;
}

// The arrow may stand at any point of a figure (her place at the start, the point to
// go on from after a lift or a restart): wherever it stands, in either frame, it keeps
// off every numbered point's disc with a little ice between, so the numbers stay
// whole and read apart from it.
TEST(SkatingArt, TheStartSpotsArrowKeepsOffEveryOtherNumber)
{
    const double clear = placeholder::A5_GUIDE_POINT_RADIUS + ARROW_GAP;
    for (uint32_t frame = 0; frame < 2; ++frame)
    {
        const std::vector<Offset> inked = ArrowInk(frame);
        for (const Shown& shown : EveryFigure())
        {
            const std::vector<bool> numbered = NumberedPoints(shown.figure);
            ASSERT_EQ(numbered.size(), shown.points.size()) << shown.Name(0);
            for (size_t at = 0; at < shown.points.size(); ++at)
                for (size_t other = 0; other < shown.points.size(); ++other)
                {
                    if (!numbered[other])
                        continue;
                    double nearest = 1e9;
                    for (const Offset& pixel : inked)
                        nearest = std::min(nearest, std::hypot(shown.points[at].x + pixel.x - shown.points[other].x,
                                                               shown.points[at].y + pixel.y - shown.points[other].y));
                    EXPECT_TRUE(other == at || nearest >= clear)
                        << "frame " << frame << ": the arrow at " << shown.Name(at) << " touches point " << other + 1
                        << " (" << shown.points[other].x << ", " << shown.points[other].y << ")";
                }
        }
    }
}

// Where a figure starts at her feet, the arrow points at her, and a child touches where
// it points or the arrow itself: anywhere from her place to the arrow's tip starts the
// stroke, which the game counts within its distance of point one.
TEST(SkatingArt, ATouchWhereTheArrowPointsStartsAFigureAtHerFeet)
{
    const double reach = game::A5_STROKE_SEPERATION_THRESHOLD.ToFloat();
    for (uint32_t frame = 0; frame < 2; ++frame)
    {
        const std::vector<Offset> inked = ArrowInk(frame);
        // The tip: the arrow's pixel nearest the point it marks.
        Offset tip = inked.front();
        for (const Offset& pixel : inked)
            if (std::hypot(pixel.x, pixel.y) < std::hypot(tip.x, tip.y))
                tip = pixel;
        for (const Shown& shown : EveryFigure())
        {
            const auto figure = static_cast<game::A5Figures::eA5Figures>(shown.figure);
            if (figure == game::A5Figures::IntersectingLine || figure >= game::A5Figures::Circle)
                continue;
            const ScreenPoint her = shown.points[0], one = shown.points[1];
            EXPECT_LT(std::hypot(one.x - her.x, one.y - her.y), reach) << shown.Name(1);
            EXPECT_LT(std::hypot(one.x - (her.x + tip.x), one.y - (her.y + tip.y)), reach)
                << "frame " << frame << ": the arrow's tip at " << shown.Name(0);
        }
    }
}

// The middles of the pixels a sequence inks in any of its frames, from its origin.
std::vector<Offset> InkOf(const placeholder::Sequence& sequence)
{
    ScreenPoint origin = {0, 0};
    for (const placeholder::Point& point : sequence.points)
        if (std::string(point.name) == "Origin")
            origin = {point.x, point.y};
    std::vector<Offset> inked;
    for (uint32_t frame = 0; frame < sequence.frames; ++frame)
    {
        const std::vector<uint32_t> pixels = placeholder::StoredFrame(sequence, frame);
        for (size_t i = 0; i < pixels.size(); ++i)
            if ((pixels[i] & 0xFFu) != 0)
                inked.push_back({sequence.left - origin.x + static_cast<double>(i % sequence.width) + 0.5,
                                 sequence.top - origin.y + static_cast<double>(i / sequence.width) + 0.5});
    }
    return inked;
}

// The game puts her on a figure's first point as each figure starts (she skates there
// for the round's first) and leaves her there while it is traced: a bad start, a lift
// or a restart moves only the arrow. Resting or talking there, she shows no number's
// disc under any pixel of her, and the point she stands on shows none at all.
TEST(SkatingArt, NoNumberStandsUnderHerWhereEachFigureStarts)
{
    const std::vector<placeholder::Animation> animations = placeholder::SkatingAnimations();
    std::vector<Offset> her =
        InkOf(*placeholder::FindSequence(animations, "Quilla_Skating_Movement", "Quilla_Facing_Down_Idle"));
    for (const placeholder::Animation& animation : animations)
        if (animation.name == "Quilla_Skating_LipFlap")
            for (const placeholder::Sequence& talk : animation.sequences)
            {
                const std::vector<Offset> ink = InkOf(talk);
                her.insert(her.end(), ink.begin(), ink.end());
            }
    ASSERT_GT(her.size(), 200u);
    for (const Shown& shown : EveryFigure())
    {
        const std::vector<bool> numbered = NumberedPoints(shown.figure);
        ASSERT_EQ(numbered.size(), shown.points.size()) << shown.Name(0);
        EXPECT_FALSE(numbered[0]) << shown.Name(0) << " shows a number under her feet";
        const ScreenPoint feet = shown.points[0];
        for (size_t i = 1; i < shown.points.size(); ++i)
        {
            if (!numbered[i])
                continue;
            double nearest = 1e9;
            for (const Offset& pixel : her)
                nearest = std::min(
                    nearest, std::hypot(feet.x + pixel.x - shown.points[i].x, feet.y + pixel.y - shown.points[i].y));
            EXPECT_GE(nearest, placeholder::A5_GUIDE_POINT_RADIUS) << shown.Name(i) << " stands under her";
        }
    }
}

// A number wider or taller than its disc spills onto the ice ("10" and on): every pixel
// a figure's numbers ink (what its guide shows over the same guide without them) has its
// middle inside the disc of the point it numbers, and every numbered point shows one.
TEST(SkatingArt, EveryNumberFitsInsideItsDisc)
{
    const std::vector<placeholder::Animation> animations = placeholder::SkatingAnimations();
    for (const Shown& shown : EveryFigure())
    {
        const std::string name = placeholder::A5FigureAnimation(shown.figure, shown.variant);
        const placeholder::Sequence* numbers = placeholder::FindSequence(animations, name, "Idle");
        const placeholder::Sequence* guide = placeholder::FindSequence(animations, name, "StrokeOrder");
        ASSERT_TRUE(numbers != nullptr && guide != nullptr) << name;
        ASSERT_TRUE(numbers->left == guide->left && numbers->top == guide->top && numbers->width == guide->width &&
                    numbers->height == guide->height)
            << name;
        const std::vector<bool> numbered = NumberedPoints(shown.figure);
        // The guide's second frame draws the points without their numbers.
        const std::vector<uint32_t> with = placeholder::StoredFrame(*numbers, 0);
        const std::vector<uint32_t> without = placeholder::StoredFrame(*guide, 1);
        std::vector<int> inked(shown.points.size(), 0);
        int astray = 0;
        for (size_t i = 0; i < with.size(); ++i)
        {
            if (with[i] == without[i])
                continue;
            const double x = numbers->left + static_cast<double>(i % numbers->width) + 0.5;
            const double y = numbers->top + static_cast<double>(i / numbers->width) + 0.5;
            size_t at = 0;
            for (size_t p = 1; p < shown.points.size(); ++p)
                if (std::hypot(shown.points[p].x - x, shown.points[p].y - y) <
                    std::hypot(shown.points[at].x - x, shown.points[at].y - y))
                    at = p;
            ++inked[at];
            if (!numbered[at] ||
                std::hypot(shown.points[at].x - x, shown.points[at].y - y) >= placeholder::A5_GUIDE_POINT_RADIUS)
                ++astray;
        }
        EXPECT_EQ(astray, 0) << name << ": pixels of its numbers outside their discs";
        for (size_t p = 0; p < shown.points.size(); ++p)
            EXPECT_TRUE(!numbered[p] || inked[p] > 10) << shown.Name(p) << " shows no number";
    }
}
} // namespace skating_art_test
