#pragma once
// The stand-in for the chopping, measuring and final stages until they are built: it
// takes the cooking pose like every stage and signals that it is over in its first
// frame, so that the round runs through its four slots to the finished dish.
#include "game/activities/a4/A4Question.h"

namespace game
{
class A4Recipe;

class A4PendingStage : public A4Question
{
public:
    A4PendingStage(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background, A4Recipe*)
        : A4Question(manager, pool, background)
    {
    }

    // No level data: the stand-in neither asks nor levels.
    void Setup(bool) override { SeqSignalQuestionOver(); }
};
} // namespace game
