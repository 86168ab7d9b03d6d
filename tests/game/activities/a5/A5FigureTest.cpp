// The tracing judgement: one row per situation on a five-point guide along a line,
// each boundary on both sides; then how points split into strokes, the digit 4's
// shortcut, and a figure without points.
#include "tests/game/activities/a5/A5FigureFixture.h"

#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/support/TestSupport.h"

#include <algorithm>

namespace
{
using a5test::At;
using a5test::FigureFixture;
using game::A5Figure;
using game::A5Figures;
using game::A5FigureStates;

// The meaning of x and y depends on kind: W passes x as the milliseconds to Update, T uses x alone
// as where to stop, and R and S use neither. Any kind not handled in Run, S included, falls
// through to Resume.
struct Step
{
    char kind; // D down, H held, U up, T trace along y = 100 to x by 5 px, W wait ms, R reset, S resume
    double x, y;
};

// A row expects these reports in this order, then this figure state and this current index on
// stroke 0, the only stroke a line guide gives.
struct TraceRow
{
    const char* situation;
    std::vector<Step> steps;
    std::vector<std::string> reports;
    A5FigureStates::eA5FigureStates state;
    il::u16 index; // of the current stroke's current point
};

// After Start point 0 (N001) is covered: the stroke waits at N002 (80, 100) and its
// target is N003 (120, 100).
const TraceRow TRACE_ROWS[] = {
    {"a touch 29.99 from the start starts", {{'D', 109.99, 100}}, {}, A5FigureStates::Tracing, 1},
    {"a touch 30 from the start is a first bad start", {{'D', 110, 100}}, {"BadStart(1)"}, A5FigureStates::Waiting, 1},
    {"30 from the target does not reach it", {{'D', 80, 100}, {'H', 90, 100}}, {}, A5FigureStates::Tracing, 1},
    {"29.99 from the target reaches it", {{'D', 80, 100}, {'H', 90.01, 100}}, {}, A5FigureStates::Tracing, 2},
    {"back by the tolerance is a bad trace",
     {{'D', 80, 100}, {'H', 85, 100}, {'H', 55, 100}},
     {"BadTrace"},
     A5FigureStates::Tracing,
     1},
    {"back by less than the tolerance is tolerated",
     {{'D', 80, 100}, {'H', 85, 100}, {'H', 55.01, 100}},
     {},
     A5FigureStates::Tracing,
     1},
    {"an equal distance is neither progress nor error",
     {{'D', 80, 100}, {'H', 120, 140}, {'H', 80, 100}, {'H', 120, 140}},
     {},
     A5FigureStates::Tracing,
     1},
    {"a lift of 249 ms continues the stroke",
     {{'D', 80, 100}, {'U', 80, 100}, {'W', 249, 0}, {'T', 95, 100}},
     {},
     A5FigureStates::Tracing,
     2},
    {"a lift of 250 ms is a bad lift",
     {{'D', 80, 100}, {'U', 80, 100}, {'W', 250, 0}},
     {"BadLift"},
     A5FigureStates::Tracing,
     1},
    {"the first move after a bad lift is never a bad trace",
     {{'D', 80, 100}, {'U', 80, 100}, {'W', 250, 0}, {'H', 0, 100}},
     {"BadLift"},
     A5FigureStates::Tracing,
     1},
    {"a bad start after a reset is not a first start",
     {{'R', 0, 0}, {'D', 200, 200}},
     {"BadStart(0)"},
     A5FigureStates::Waiting,
     0},
    {"a bad start after a traced segment is not a first start",
     {{'D', 80, 100}, {'T', 95, 100}, {'S', 0, 0}, {'D', 200, 200}},
     {"BadStart(0)"},
     A5FigureStates::Waiting,
     2},
    {"after a reset the child starts at point 0",
     {{'R', 0, 0}, {'D', 40, 100}, {'T', 55, 100}},
     {},
     A5FigureStates::Tracing,
     1},
    {"tracing to the last point completes the figure",
     {{'D', 80, 100}, {'T', 200, 100}},
     {"Completed(0)"},
     A5FigureStates::Complete,
     4},
    {"touches after completion are ignored",
     {{'D', 80, 100}, {'T', 200, 100}, {'D', 80, 100}, {'H', 0, 0}},
     {"Completed(0)"},
     A5FigureStates::Complete,
     4},
};

class TracingTest : public FigureFixture
{
protected:
    // x remembers the last x given to StylusDown or StylusHeld, so a T step goes on from there; U,
    // W, R and S leave it as it was.
    void Run(A5Figure& figure, const std::vector<Step>& steps)
    {
        double x = 0;
        for (const Step& step : steps)
            switch (step.kind)
            {
            case 'D':
                figure.StylusDown(At(step.x, step.y));
                x = step.x;
                break;
            case 'H':
                figure.StylusHeld(At(step.x, step.y));
                x = step.x;
                break;
            case 'U':
                figure.StylusUp(At(step.x, step.y));
                break;
            case 'T':
                // From D at 80, a T to 95 holds at 85, 90 and 95, then stops with x at 100.
                for (x += 5; x <= step.x; x += 5)
                    figure.StylusHeld(At(x, 100));
                // This brings x back to the last x held: 100 becomes 95, so a later T starts at
                // 100.
                x -= 5;
                break;
            case 'W':
                figure.Update(static_cast<il::u32>(step.x));
                break;
            case 'R':
                figure.Reset();
                break;
            default:
                figure.Resume();
                break;
            }
    }
};

// Each row gets a new figure from MakeLine, so no row sees another row's stroke or state.
TEST_F(TracingTest, JudgesEachSituation)
{
    for (const TraceRow& row : TRACE_ROWS)
    {
        SCOPED_TRACE(row.situation);
        A5Figure& figure = MakeLine();
        // The owner lives on across Make, so the earlier rows' reports are cleared here. Anything
        // Start reports is still checked.
        m_owner.m_reports.clear();
        figure.Start();
        Run(figure, row.steps);
        EXPECT_EQ(row.reports, m_owner.m_reports);
        EXPECT_EQ(row.state, figure.GetState());
        // If this fails, the whole test returns and the later rows do not run. It guards the [0]
        // on the next line.
        ASSERT_EQ(1u, figure.GetStrokes().size());
        EXPECT_EQ(row.index, figure.GetStrokes()[0].GetCurrentIndex());
    }
}

// The spot first shows at N002 (80, 100), where the stroke waits. At 95 the pen is 25 from N003
// (120, 100), which is under 30, so the stroke moves on and the lift shows N003.
TEST_F(TracingTest, StartSpotMarksWhereTheChildGoesOn)
{
    A5Figure& figure = MakeLine();
    figure.Start();
    EXPECT_TRUE(m_owner.m_bSpotShown);
    EXPECT_EQ(At(80, 100), m_owner.m_spot);
    figure.StylusDown(At(80, 100));
    EXPECT_FALSE(m_owner.m_bSpotShown);
    figure.StylusHeld(At(95, 100));
    figure.StylusUp(At(95, 100));
    // A lift shows the segment's start again; a line or digit starts at the heroine.
    EXPECT_EQ(At(120, 100), m_owner.m_spot);
    // With a Line figure the spot is RecordingOwner's heroine position, (10, 10).
    MakeLine(A5Figures::Line).Start();
    EXPECT_EQ(At(10, 10), m_owner.m_spot);
}

TEST_F(TracingTest, QueriesAreZeroOnceEveryStrokeIsDone)
{
    A5Figure& figure = MakeLine();
    figure.Start();
    EXPECT_EQ(At(40, 100), figure.GetStartPosition());
    EXPECT_EQ(At(120, 100), figure.GetNextPosition());
    figure.StylusDown(At(80, 100));
    EXPECT_EQ(il::Fixed(70), figure.GetAllowedRadius()); // 40 to the target + 30
    // Held in 5 px steps, the pen comes within 30 of each point in turn, and the hold at 200
    // (N005) completes the only stroke.
    for (int x = 85; x <= 200; x += 5)
        figure.StylusHeld(At(x, 100));
    EXPECT_EQ(A5FigureStates::Complete, figure.GetState());
    // Once complete, the position queries return (0, 0), but GetPoints still holds all five guide
    // points.
    EXPECT_EQ(At(0, 0), figure.GetStartPosition());
    EXPECT_EQ(At(0, 0), figure.GetCurrentPosition());
    EXPECT_EQ(At(0, 0), figure.GetNextPosition());
    EXPECT_EQ(il::Fixed(0), figure.GetAllowedRadius());
    EXPECT_EQ(5u, figure.GetPoints().size());
}

// --- Points into strokes ----------------------------------------------------------------

struct SplitRow
{
    const char* situation;
    A5Figures::eA5Figures figure;
    std::vector<int> numbers; // the points present
    std::vector<size_t> strokeSizes;
};

// The range includes both ends. It is empty when from is greater than to.
std::vector<int> Range(int from, int to)
{
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n)
        numbers.push_back(n);
    return numbers;
}

// Each missing number must be in the list, because what find returns is erased without a check.
std::vector<int> Without(std::vector<int> numbers, std::vector<int> missing)
{
    for (int n : missing)
        numbers.erase(std::find(numbers.begin(), numbers.end(), n));
    return numbers;
}

// One missing number keeps the stroke going: Circle without N005 gives one stroke of 7. Two
// missing numbers in a row drop the rest: without N005 and N006 it stops at 4. With N005 missing,
// the crossing lines give N001–N004 and N006–N008.
const SplitRow SPLIT_ROWS[] = {
    {"crossing lines split after N005", A5Figures::IntersectingLine, Range(1, 12), {5, 7}},
    {"digit 4 splits after N009", A5Figures::Digit4, Range(1, 13), {9, 4}},
    {"digit 5 splits after N013", A5Figures::Digit5, Range(1, 16), {13, 3}},
    {"one missing number is skipped", A5Figures::Circle, Without(Range(1, 8), {5}), {7}},
    {"two missing numbers end the figure", A5Figures::Circle, Without(Range(1, 8), {5, 6}), {4}},
    {"points ending on the split leave no empty stroke", A5Figures::IntersectingLine, Range(1, 5), {5}},
    {"a gap across the split", A5Figures::IntersectingLine, Without(Range(1, 8), {5}), {4, 3}},
    {"no points, no strokes", A5Figures::Star, {}, {}},
    {"no N001 and N002, no strokes", A5Figures::Star, Range(3, 6), {}},
};

TEST_F(FigureFixture, SplitsPointsIntoStrokes)
{
    for (const SplitRow& row : SPLIT_ROWS)
    {
        SCOPED_TRACE(row.situation);
        std::vector<a5test::GuidePoint> points;
        for (int n : row.numbers)
            points.push_back({n, 20 + 10 * n, 120});
        A5Figure& figure = Make(row.figure, points);
        std::vector<size_t> sizes;
        for (const game::A5Stroke& stroke : figure.GetStrokes())
            sizes.push_back(stroke.GetPoints().size());
        EXPECT_EQ(row.strokeSizes, sizes);
    }
}

TEST_F(FigureFixture, SecondStrokeStartsAtItsSecondPoint)
{
    std::vector<a5test::GuidePoint> points;
    for (int n = 1; n <= 12; ++n)
        points.push_back({n, 40 * n, 100});
    // Twelve points 40 px apart. Tracing from N002 to 200 covers the first stroke, N001–N005.
    A5Figure& figure = Make(A5Figures::IntersectingLine, points);
    figure.Start();
    figure.StylusDown(At(80, 100));
    for (int x = 85; x <= 200; x += 5)
        figure.StylusHeld(At(x, 100));
    // The first stroke is done; the second waits at N007, its point 0 (N006) covered.
    EXPECT_EQ(1u, figure.GetCurrentStrokeIndex());
    EXPECT_EQ(A5FigureStates::Waiting, figure.GetState());
    // N007 lies at 40 × 7 = 280, the point the second stroke waits on.
    EXPECT_EQ(At(280, 100), m_owner.m_spot);
    EXPECT_EQ(At(280, 100), figure.GetCurrentPosition());
}

TEST_F(FigureFixture, DigitFourSkipsItsSegmentFromPointSevenToEight)
{
    std::vector<a5test::GuidePoint> points;
    // N001–N009 lie 20 px apart on y = 60, from (20, 60) to (180, 60). N010–N012 are on y = 200.
    for (int n = 1; n <= 9; ++n)
        points.push_back({n, 20 * n, 60});
    points.push_back({10, 40, 200});
    points.push_back({11, 80, 200});
    points.push_back({12, 120, 200});
    A5Figure& figure = Make(A5Figures::Digit4, points);
    figure.Start();
    figure.StylusDown(At(40, 60));
    // Reaching N008 (index 7) finishes the first stroke at once: N009 is never needed.
    int x = 40;
    // Steps are 2 px, capped at 170 so the loop ends even if the stroke never changes.
    while (figure.GetCurrentStrokeIndex() == 0 && x < 170)
        figure.StylusHeld(At(x += 2, 60));
    // N008 sits at 160, so it is reached once x passes 130; the stroke changes at about x = 132.
    // Needing N009 at 180 would take x past 150.
    EXPECT_LT(x, 150);
    EXPECT_EQ(1u, figure.GetCurrentStrokeIndex());
    // Skipping N009 is not judged a bad trace. Finishing the first stroke reports nothing.
    EXPECT_TRUE(m_owner.m_reports.empty());
}

TEST_F(FigureFixture, FigureWithoutPointsCompletesAtOnceAsAutoCompleted)
{
    // The log is cleared so that LogContains below sees only the lines of this figure.
    standin::ClearDebugLines();
    A5Figure& figure = Make(A5Figures::Star, {});
    figure.Start();
    EXPECT_EQ(std::vector<std::string>{"Completed(1)"}, m_owner.m_reports);
    EXPECT_EQ(A5FigureStates::Complete, figure.GetState());
    EXPECT_TRUE(testsupport::LogContains("has no guide points"));
    // After completion, touches and a 1000 ms update add nothing to the one Completed(1).
    figure.StylusDown(At(40, 100));
    figure.StylusHeld(At(60, 100));
    figure.Update(1000);
    EXPECT_EQ(1u, m_owner.m_reports.size());
}

// The question's stroke-order demonstration runs while the child may already trace: a
// touch cuts it and traces on, and the guide then shows what was traced, not the whole
// figure again.
TEST_F(FigureFixture, ADemonstrationCutByATraceEndsOnTheProgressMade)
{
    A5Figure& figure = MakeLine();
    figure.Start();
    // This queues the demonstration on the owner's time line. The touch next to it and the end of
    // item 1 stand in for the child cutting it.
    figure.IntroAnim();
    figure.StylusDown(At(80, 100));
    m_owner.GetSequencer().TerminateItemID(1, true);
    // Holding up to 120 reaches N003, so the trace gets past the start of the stroke while the
    // demonstration is cut.
    for (double x = 85; x <= 120; x += 5)
        figure.StylusHeld(At(x, 100));
    for (int frame = 0; frame < 5; ++frame)
    {
        // The engine plays the animations and the owner runs the queue. Five 100 ms frames of both
        // let the cut demonstration finish.
        m_engine.Update(100);
        m_owner.Update(100);
    }
    EXPECT_TRUE(m_owner.GetSequencer().IsEmpty());
    il::TileAnimation* animation = figure.GetAnimation();
    // The guide is left on the sequence named N002, not on one showing the whole figure.
    EXPECT_EQ(animation->GetTileAnimData()->GetSequenceIndexByName(il::HashString("N002")),
              animation->GetCurrentSequenceIndex());
}

TEST_F(FigureFixture, AutoCompleteFillsTheRestOfTheGuideThenCompletes)
{
    A5Figure& figure = MakeLine();
    figure.Start();
    figure.StylusDown(At(80, 100));
    // Auto-completion is queued, not done at once: the state changes, but Completed comes only
    // once the frames below run.
    figure.AutoComplete();
    EXPECT_EQ(A5FigureStates::AutoCompleting, figure.GetState());
    EXPECT_TRUE(m_owner.m_reports.empty());
    // The touch is ignored once auto-completing, even back in state 1.
    figure.Resume();
    figure.StylusDown(At(80, 100));
    EXPECT_EQ(A5FigureStates::Waiting, figure.GetState());
    // Up to 60 frames of 100 ms, stopping at the first report. Exactly one Completed(1) is
    // expected, none for the touch.
    for (int frame = 0; frame < 60 && m_owner.m_reports.empty(); ++frame)
    {
        m_engine.Update(100);
        m_owner.Update(100);
    }
    EXPECT_EQ(std::vector<std::string>{"Completed(1)"}, m_owner.m_reports);
}
} // namespace
