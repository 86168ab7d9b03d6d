/*
 * Loads a tracing figure's guide points, splits them into strokes and drives them through the
 * stylus and the clock. The constructor picks the animation name, with a random variant for the
 * lines and the squiggle, holds its Idle sequence and then reads the points from that sequence.
 * Stylus events reach the current stroke only in the right state: a press while Waiting, a hold or
 * lift while Tracing. The stroke reports back through FinishedPoint, FinishedStroke, LiftedStylus
 * and the error methods, which move the progress frame, the tracing sound, the start spot and the
 * owner. SetState(Complete) is the one place the owner hears that the figure is done.
 */
#include "game/activities/a5/A5Figure.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/QuestionManager.h"
#include "game/activities/a5/A5FigureOwner.h"
#include "game/activities/a5/A5Settings.h"
#include "game/activities/a5/A5Shared.h"

#include <cstdio>
#include <cstdlib>

namespace game
{
namespace
{
const il::Fixed FIGURE_DEPTH = 60;
using a5::CURRENT;
using a5::SKIPPABLE;

// A5FigureVariantName indexes VARIANT_NAMES by the figure's own value for each figure up to
// SquigglyLine, then takes entry variant & 3 of that row.
const char* const LINE_NAMES[] = {"A5_Figure_Line", "A5_Figure_Line_Diagonal_Down_Left",
                                  "A5_Figure_Line_Diagonal_Down_Right", "A5_Figure_Line_Vertical"};
const char* const CROSSING_NAMES[] = {"A5_Figure_IntersectingLine", "A5_Figure_IntersectingLine_X",
                                      "A5_Figure_IntersectingLine_X_Short_Left",
                                      "A5_Figure_IntersectingLine_X_Short_Right"};
const char* const SQUIGGLE_NAMES[] = {"A5_Figure_SquigglyLine", "A5_Figure_SquigglyLine_Diagonal_Down_Left",
                                      "A5_Figure_SquigglyLine_Diagonal_Down_Right", "A5_Figure_SquigglyLine_Vertical"};
const char* const* const VARIANT_NAMES[] = {LINE_NAMES, CROSSING_NAMES, SQUIGGLE_NAMES};
// Indexed by figure minus Circle for the figures after Digit9.
const char* const SHAPE_NAMES[] = {"A5_Figure_Circle",  "A5_Figure_Square",    "A5_Figure_Pentagon",
                                   "A5_Figure_Hexagon", "A5_Figure_Diamond",   "A5_Figure_Oval",
                                   "A5_Figure_Star",    "A5_Figure_Rectangle", "A5_Figure_Triangle"};

// Zero-pads to three digits: 1 gives "N001", 12 gives "N012", 1234 gives "N1234"; 16 bytes hold
// any 32-bit number.
std::string PointName(il::u32 number)
{
    char name[16];
    std::snprintf(name, sizeof(name), "N%03u", static_cast<unsigned>(number));
    return name;
}

il::Vector2 PositionOf(const A5Point& point) { return il::Vector2(point.x, point.y); }
} // namespace

// Most rows are {0}: 0 < 0 fails, so all points form one unbounded stroke. Row {0, 5}: stroke 0
// takes N001 to N005, then stroke 1 (5 < 0 fails) takes the rest.
const il::s8 A5FigureData[A5Figures::Count][8] = {
    {0}, {0, 5}, {0}, {0}, {0}, {0}, {0, 9}, {0, 13}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0}, {0},
};

std::string A5FigureString(A5Figures::eA5Figures figure)
{
    // The variant is drawn only for the line figures; the rest pass 0, which their branch ignores.
    return A5FigureVariantName(figure, figure <= A5Figures::SquigglyLine ? std::rand() % 4 : 0);
}

std::string A5FigureVariantName(A5Figures::eA5Figures figure, int variant)
{
    if (figure <= A5Figures::SquigglyLine)
        return VARIANT_NAMES[figure][variant & 3];
    // Digit1 maps to "A5_Figure_1" and Digit9 to "A5_Figure_9".
    if (figure <= A5Figures::Digit9)
        return "A5_Figure_" + std::to_string(figure - A5Figures::Digit1 + 1);
    if (figure < A5Figures::Count)
        return SHAPE_NAMES[figure - A5Figures::Circle];
    return "Unknown";
}

A5Figure::A5Figure(A5FigureOwner* owner, il::AnimDataMap* data, il::AnimationEngine* engine,
                   A5Figures::eA5Figures figure)
    : m_eFigure(figure), m_uCurrentStroke(0), m_pAnimation(nullptr), m_pAnimDataMap(data), m_pAnimationEngine(engine),
      m_pOwner(owner), m_eState(A5FigureStates::NotStarted), m_bProgressShown(false), m_tracingSound(this),
      m_bAutoCompleted(false), m_bFirstSegmentTraced(false)
{
    m_strAnimationName = A5FigureString(figure);
    // The animation must exist before LoadPointData, which reads its points.
    m_pAnimation = new il::TileAnimation(m_pAnimDataMap->GetAnimData(m_strAnimationName));
    // Idle is held first because the points are read from the current sequence, so they come from
    // Idle.
    m_pAnimation->Hold(il::HashLiteral("Idle"), 0, m_pAnimation->GetHFlip(), m_pAnimation->GetVFlip());
    m_pAnimation->SetVisible(true);
    m_pAnimation->SetDepth(FIGURE_DEPTH);
    m_pAnimationEngine->AddAnimation(m_pAnimation);
    LoadPointData();
}

A5Figure::~A5Figure()
{
    m_pAnimationEngine->RemoveAnimation(m_pAnimation);
    delete m_pAnimation;
    m_tracingSound.Stop();
}

bool A5Figure::HasNamedPoint(il::u32 number) const
{
    return m_pAnimation->HasPoint(il::HashString(PointName(number)), -1, CURRENT);
}

// Reads N001, N002, ... in order, skipping a single missing number, and splits them
// into strokes by the figure's row of the split table. Empty strokes are dropped, so
// every stroke kept has a point to start from.
void A5Figure::LoadPointData()
{
    // A figure outside the table gets row 0, that is, one unbounded stroke.
    const il::s8* row = m_eFigure < A5Figures::Count ? A5FigureData[m_eFigure] : A5FigureData[0];
    il::u16 i = 0;
    // Strokes formed so far, the dropped empty ones included: the row is read by it.
    il::u32 k = 0;
    // Trace: with N001 to N003 and N005 present, N004 missing and N005 present skips N004; at i =
    // 5 N006 is missing and N007 too, so morePoints turns false and reading ends. Two missing
    // numbers in a row end the figure.
    bool morePoints = true;
    while (morePoints)
    {
        A5Stroke stroke(this);
        // Inside the row: stroke k reads byte k + 1, which exists for k < 7 only.
        const bool bounded = k < 7 && row[k] < row[k + 1];
        for (;;)
        {
            if (bounded && i >= row[k + 1])
                break;
            if (!morePoints)
                break;
            const std::string name = PointName(i + 1u);
            const il::u32 hash = il::HashString(name);
            if (m_pAnimation->HasPoint(hash, -1, CURRENT))
            {
                const il::Vector3 at = m_pAnimation->GetPoint(hash, -1, CURRENT);
                stroke.AddPoint(A5Point{at.x, at.y, hash});
            }
            else
            {
                // Only the next number is checked, so a single gap is skipped and a double gap
                // ends the reading.
                morePoints = HasNamedPoint(i + 2u);
            }
            ++i;
        }
        if (!stroke.IsEmpty())
            m_strokes.push_back(stroke);
        ++k;
    }
    if (m_strokes.empty())
        il::AutomationPrintf("A5Figure: %s has no guide points; it completes at once\n", m_strAnimationName.c_str());
    m_uCurrentStroke = 0;
}

A5Stroke* A5Figure::CurrentStroke()
{
    // Null once every stroke is finished, which FinishedStroke and AutoComplete reach.
    return m_uCurrentStroke < m_strokes.size() ? &m_strokes[m_uCurrentStroke] : nullptr;
}

const A5Stroke* A5Figure::CurrentStroke() const
{
    return m_uCurrentStroke < m_strokes.size() ? &m_strokes[m_uCurrentStroke] : nullptr;
}

bool A5Figure::StartsAtHeroine() const
{
    return m_eFigure != A5Figures::IntersectingLine && m_eFigure < A5Figures::Circle;
}

void A5Figure::StartStroke()
{
    if (A5Stroke* stroke = CurrentStroke())
        stroke->Start();
}

void A5Figure::Start()
{
    if (m_strokes.empty())
    {
        // Nothing to trace: done as if the child had failed it, so the round goes on.
        m_bAutoCompleted = true;
        SetState(A5FigureStates::Complete);
        m_pOwner->HideStartSpot();
        return;
    }
    StartStroke();
    // Strokes of one or two points end with their own start.
    if (m_eState == A5FigureStates::Complete)
        return;
    m_pOwner->ShowStartSpot(StartsAtHeroine() ? m_pOwner->GetHeroinePosition() : GetCurrentPosition());
    // Waiting is the only state in which StylusDown reaches the stroke.
    Resume();
}

void A5Figure::StylusDown(il::Vector2 p)
{
    // An auto-completed figure ignores new touches.
    if (m_eState != A5FigureStates::Waiting || m_bAutoCompleted)
        return;
    if (A5Stroke* stroke = CurrentStroke())
        stroke->TouchDown(p);
}

void A5Figure::StylusHeld(il::Vector2 p)
{
    if (m_eState != A5FigureStates::Tracing)
        return;
    // Each hold reported while tracing stops the lift timer, so contact that resumes within the
    // tolerance is not an error.
    m_liftTimer.Stop();
    if (A5Stroke* stroke = CurrentStroke())
        stroke->TouchMoved(p);
}

void A5Figure::StylusUp(il::Vector2 p)
{
    if (m_eState != A5FigureStates::Tracing)
        return;
    if (A5Stroke* stroke = CurrentStroke())
        stroke->TouchUp(p);
}

void A5Figure::Update(il::u32 ms)
{
    A5Stroke* stroke = CurrentStroke();
    // The sound plays only while a stroke is actually progressing; in every other frame it is
    // stopped.
    if (m_eState == A5FigureStates::Tracing && stroke != nullptr && stroke->IsMakingProgress())
    {
        m_tracingSound.Play();
        m_pOwner->HideStartSpot();
    }
    else
    {
        m_tracingSound.Stop();
    }
    if (stroke != nullptr)
        stroke->Update(ms);
    m_liftTimer.Update(ms);
    // With the default 250 ms, a lift followed by no hold for 250 ms reports a bad lift. The timer
    // is stopped first, so that happens once per lift.
    if (m_liftTimer.m_bRunning && m_liftTimer.m_uElapsedMs >= A5SettingU16("Trace Lift Tolerance", 250))
    {
        m_liftTimer.Stop();
        BadLiftOfStylus();
    }
}

void A5Figure::SetState(A5FigureStates::eA5FigureStates state)
{
    m_eState = state;
    // Every entry into Complete notifies the owner, with whether the figure was completed for the
    // child.
    if (state == A5FigureStates::Complete)
        m_pOwner->CompletedFigure(m_bAutoCompleted);
}

void A5Figure::SeqSetState(A5FigureStates::eA5FigureStates state)
{
    // Queued on the owner's timeline, so the state changes only after the items queued before it,
    // such as AutoComplete's animations.
    m_pOwner->GetTimeLine().SeqSequenceItem(new ilfw::ClassFuncSeqItemWithParam<A5FigureStates::eA5FigureStates>(
        &ilfw::ClassFuncWithParam<A5Figure, A5FigureStates::eA5FigureStates, &A5Figure::SetState>, this, state, 0));
}

void A5Figure::UpdateProgress(A5Point point)
{
    // Each point's hash also names a guide sequence, and playing it shows the figure traced up to
    // that point.
    m_pAnimation->Play(point.name, 0);
    m_bProgressShown = true;
}

void A5Figure::FinishedPoint()
{
    if (A5Stroke* stroke = CurrentStroke())
        UpdateProgress(stroke->GetPreviousPointCovered());
}

void A5Figure::FinishedStroke()
{
    // Called by the current stroke, so m_uCurrentStroke is still in range here.
    UpdateProgress(m_strokes[m_uCurrentStroke].GetLastPoint());
    m_tracingSound.Stop();
    ++m_uCurrentStroke;
    if (m_uCurrentStroke >= m_strokes.size())
    {
        SetState(A5FigureStates::Complete);
        m_pOwner->HideStartSpot();
        return;
    }
    SetState(A5FigureStates::Waiting);
    StartStroke();
    // StartStroke can finish a short stroke at once and move on, even past the last stroke, so the
    // stroke is looked up again before showing the spot.
    if (CurrentStroke() != nullptr)
        m_pOwner->ShowStartSpot(GetCurrentPosition());
}

void A5Figure::LiftedStylus()
{
    // Update reports a bad lift once the tolerance passes unless StylusHeld stops the timer first.
    m_liftTimer.Start();
    m_pOwner->ShowStartSpot(GetCurrentPosition());
}

void A5Figure::StartedTracing()
{
    SetState(A5FigureStates::Tracing);
    m_pOwner->HideStartSpot();
}

void A5Figure::StartedOutside(bool firstStart)
{
    m_tracingSound.Stop();
    m_pOwner->BadStart(firstStart);
}

void A5Figure::TracedOutside()
{
    m_tracingSound.Stop();
    m_pOwner->BadTrace();
}

void A5Figure::BadLiftOfStylus()
{
    m_tracingSound.Stop();
    if (A5Stroke* stroke = CurrentStroke())
        stroke->BadLiftOfStylus();
    m_pOwner->BadLiftOfStylus();
}

il::u32 A5Figure::GuideSequence() const
{
    const il::u32 strokeOrder = il::HashLiteral("StrokeOrder");
    // Falls back to Idle when the animation has no StrokeOrder sequence.
    return m_pAnimation->HasSequence(strokeOrder) ? strokeOrder : il::HashLiteral("Idle");
}

void A5Figure::HoldOnEndOfGuide()
{
    const il::u32 guide = GuideSequence();
    il::TileAnimData* data = m_pAnimation->GetTileAnimData();
    const il::u16 frames = data->GetSequenceFrameCount(data->GetSequenceIndexByName(guide));
    // Shows the guide's last frame, with the whole figure drawn; a sequence with no frames uses
    // frame 0.
    m_pAnimation->Play(guide, frames > 0 ? frames - 1 : 0);
}

void A5Figure::PlayStrokeOrderAnimation()
{
    ilfw::QuestionManager& timeLine = m_pOwner->GetTimeLine();
    // Skippable demonstration, followed by ShowTracedSoFar once it is over or skipped.
    timeLine.SeqAnim(m_pAnimation, GuideSequence(), SKIPPABLE, false);
    timeLine.SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Figure, &A5Figure::ShowTracedSoFar>, this, 0));
}

// Chosen when the demonstration is over, not when it is queued: the child may have
// traced on while it ran (a touch cuts it, and counts), and that progress stays shown.
void A5Figure::ShowTracedSoFar()
{
    const A5Stroke* stroke = CurrentStroke();
    if (m_bProgressShown && stroke != nullptr)
        UpdateProgress(stroke->GetPreviousPointCovered());
    else
        HoldOnEndOfGuide();
}

void A5Figure::IntroAnim()
{
    m_pAnimation->SetVisible(true);
    PlayStrokeOrderAnimation();
}

void A5Figure::Hide() { m_pAnimation->SetVisible(false); }

void A5Figure::Reset()
{
    for (A5Stroke& stroke : m_strokes)
        stroke.Reset();
    m_uCurrentStroke = 0;
    m_bProgressShown = false;
    // Every stroke starts over, so the guide's end frame replaces any progress shown.
    HoldOnEndOfGuide();
    Resume();
}

void A5Figure::AutoComplete()
{
    SetState(A5FigureStates::AutoCompleting);
    ilfw::QuestionManager& timeLine = m_pOwner->GetTimeLine();
    // Queues every remaining point's sequence, across the current stroke and all later ones. This
    // leaves m_uCurrentStroke at the stroke count, so the position getters then return zero.
    for (; m_uCurrentStroke < m_strokes.size(); ++m_uCurrentStroke)
        for (const A5Point& point : m_strokes[m_uCurrentStroke].GetRemainingPoints())
            timeLine.SeqAnim(m_pAnimation, point.name, false);
    // Set before the queued Complete runs, so the owner receives true.
    m_bAutoCompleted = true;
    SeqSetState(A5FigureStates::Complete);
}

il::Vector2 A5Figure::GetStartPosition() const
{
    const A5Stroke* stroke = CurrentStroke();
    // The first point of the current stroke; GetCurrentPosition below gives the start of the
    // segment being traced.
    return stroke != nullptr ? PositionOf(stroke->GetFirstPoint()) : il::Vector2(0, 0);
}

il::Vector2 A5Figure::GetCurrentPosition() const
{
    const A5Stroke* stroke = CurrentStroke();
    return stroke != nullptr ? PositionOf(stroke->GetStartOfSegment()) : il::Vector2(0, 0);
}

il::Vector2 A5Figure::GetNextPosition() const
{
    const A5Stroke* stroke = CurrentStroke();
    return stroke != nullptr ? PositionOf(stroke->GetNextPoint()) : il::Vector2(0, 0);
}

il::Fixed A5Figure::GetAllowedRadius() const
{
    const A5Stroke* stroke = CurrentStroke();
    return stroke != nullptr ? stroke->GetAllowedRadius() : il::Fixed(0);
}

std::vector<il::Vector2> A5Figure::GetPoints() const
{
    // All points of every stroke in order, positions only, without the stroke boundaries.
    std::vector<il::Vector2> points;
    for (const A5Stroke& stroke : m_strokes)
        for (const A5Point& point : stroke.GetPoints())
            points.push_back(PositionOf(point));
    return points;
}
} // namespace game
