#pragma once
// One figure to trace on the ice: its guide animation with the ordered points N001,
// N002, ..., split into strokes by a fixed table, the lift timer and the tracing
// sound. It passes the stylus to the current stroke, shows the progress by playing
// the guide sequence of the point last covered, and reports starts, tracing errors,
// lifts and completion to its owner (the question manager), which chooses the
// feedback. Built by the question manager for each question and deleted at the next.
#include "game/activities/a5/A5Stroke.h"
#include "game/activities/a5/A5TracingSound.h"
#include "game/activities/a5/A5Types.h"

#include "engine/core/StopWatch.h"
#include "engine/core/Vector2.h"

#include <string>
#include <vector>

namespace il
{
class AnimDataMap;
class AnimationEngine;
class TileAnimation;
} // namespace il

namespace game
{
class A5FigureOwner;

// The animation name of a figure; the lines and the squiggle pick one of four
// variants with the C library's generator.
std::string A5FigureString(A5Figures::eA5Figures figure);
// Variant 0 to 3 of the lines and the squiggle; the one name of every other figure.
std::string A5FigureVariantName(A5Figures::eA5Figures figure, int variant);

// Stroke k takes the points up to number row[k + 1] while row[k] < row[k + 1].
extern const il::s8 A5FigureData[A5Figures::Count][8];

class A5Figure
{
public:
    A5Figure(A5FigureOwner* owner, il::AnimDataMap* data, il::AnimationEngine* engine, A5Figures::eA5Figures figure);
    virtual ~A5Figure();
    A5Figure(const A5Figure&) = delete;
    A5Figure& operator=(const A5Figure&) = delete;

    void Start();
    void StylusDown(il::Vector2 p);
    void StylusHeld(il::Vector2 p);
    void StylusUp(il::Vector2 p);
    void Update(il::u32 ms);

    void SetState(A5FigureStates::eA5FigureStates state);
    void SeqSetState(A5FigureStates::eA5FigureStates state);
    void Resume() { SetState(A5FigureStates::Waiting); }
    A5FigureStates::eA5FigureStates GetState() const { return m_eState; }
    A5Figures::eA5Figures GetType() const { return m_eFigure; }
    void Halt() { m_tracingSound.Stop(); }

    // The strokes' reports.
    void UpdateProgress(A5Point point);
    void FinishedPoint();
    void FinishedStroke();
    void LiftedStylus();
    void StartedTracing();
    void StartedOutside(bool firstStart);
    void TracedOutside();
    void BadLiftOfStylus();
    bool IsFirstSegmentTraced() const { return m_bFirstSegmentTraced; }
    void SetFirstSegmentTraced() { m_bFirstSegmentTraced = true; }

    // The guide.
    void HoldOnEndOfGuide();
    void PlayStrokeOrderAnimation();
    // After the demonstration: the progress reached, or the whole guide before any.
    void ShowTracedSoFar();
    void IntroAnim();
    void Hide();

    // After tracing errors.
    void Reset();
    void AutoComplete();

    // Zero once every stroke is done.
    il::Vector2 GetStartPosition() const;
    il::Vector2 GetCurrentPosition() const;
    il::Vector2 GetNextPosition() const;
    il::Fixed GetAllowedRadius() const;
    std::vector<il::Vector2> GetPoints() const;

    bool IsAutoCompleted() const { return m_bAutoCompleted; }
    const std::vector<A5Stroke>& GetStrokes() const { return m_strokes; }
    size_t GetCurrentStrokeIndex() const { return m_uCurrentStroke; }
    il::TileAnimation* GetAnimation() const { return m_pAnimation; }
    const std::string& GetAnimationName() const { return m_strAnimationName; }
    const il::StopWatch& GetLiftTimer() const { return m_liftTimer; }

private:
    void LoadPointData();
    bool HasNamedPoint(il::u32 number) const;
    A5Stroke* CurrentStroke();
    const A5Stroke* CurrentStroke() const;
    void StartStroke();
    il::u32 GuideSequence() const;
    // Lines, squiggle and digits start where the heroine waits; the rest on the figure.
    bool StartsAtHeroine() const;

    A5Figures::eA5Figures m_eFigure;
    std::vector<A5Stroke> m_strokes;
    size_t m_uCurrentStroke;
    il::TileAnimation* m_pAnimation;
    il::AnimDataMap* m_pAnimDataMap;
    il::AnimationEngine* m_pAnimationEngine;
    A5FigureOwner* m_pOwner;
    A5FigureStates::eA5FigureStates m_eState;
    bool m_bProgressShown;
    il::StopWatch m_liftTimer;
    A5TracingSound m_tracingSound;
    bool m_bAutoCompleted;
    bool m_bFirstSegmentTraced;
    std::string m_strAnimationName;
};
} // namespace game
