#pragma once
// What a figure needs of whoever runs it: the question manager in the game, a
// recording stand-in in the tracing tests. The figure reports starts, tracing errors,
// lifts and completion, moves the start spot, asks where the heroine stands, and
// queues its guide animations and calls on the owner's time line.
#include "engine/core/Vector2.h"

namespace ilfw
{
class QuestionManager;
}

namespace game
{
class A5FigureOwner
{
public:
    virtual void ShowStartSpot(il::Vector2 position) = 0;
    virtual void HideStartSpot() = 0;
    virtual void BadStart(bool firstStart) = 0;
    virtual void BadTrace() = 0;
    virtual void BadLiftOfStylus() = 0;
    virtual void CompletedFigure(bool autoCompleted) = 0;
    virtual il::Vector2 GetHeroinePosition() = 0;
    // The time line the figure's queued items go on.
    virtual ilfw::QuestionManager& GetTimeLine() = 0;

protected:
    ~A5FigureOwner() = default;
};
} // namespace game
