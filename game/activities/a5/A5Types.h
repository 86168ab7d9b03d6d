#pragma once
// The skating activity's shared vocabulary: its figures, the stages of a visit, the
// states of a figure, a figure's guide point, and the two small interfaces through
// which roses report collection and the skater reports its state changes. Every
// class of the activity includes it.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

namespace game
{
class A5Rose;

struct A5Figures
{
    enum eA5Figures : il::u32
    {
        Line = 0,
        IntersectingLine = 1,
        SquigglyLine = 2,
        Digit1 = 3,
        Digit4 = 6,
        Digit5 = 7,
        Digit9 = 11,
        Circle = 12,
        Square = 13,
        Pentagon = 14,
        Hexagon = 15,
        Diamond = 16,
        Oval = 17,
        Star = 18,
        Rectangle = 19,
        Triangle = 20,
        Count = 21,
    };
};

struct A5Stages
{
    enum eA5Stages : il::u32
    {
        FigureTracing = 0,
        FreeSkate = 1,
    };
};

struct A5FigureStates
{
    enum eA5FigureStates : il::u32
    {
        NotStarted = 0,
        Waiting = 1,
        Tracing = 2,
        Complete = 4,
        AutoCompleting = 5,
    };
};

// A guide point of a figure, in screen pixels; the hash of its name (N001, ...)
// also names the guide's progress sequence for it.
struct A5Point
{
    il::Fixed x;
    il::Fixed y;
    il::u32 name;
};

// Told when the heroine collects a rose: the rose generator and the question manager.
class A5RoseObserver
{
public:
    virtual void RoseWasCollected(A5Rose* rose) = 0;

protected:
    ~A5RoseObserver() = default;
};

// Distance within which a touch starts a stroke and the stylus reaches its target.
const il::Fixed A5_STROKE_SEPERATION_THRESHOLD = 30;
} // namespace game
