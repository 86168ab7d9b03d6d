#pragma once
// The question managers of the three empty activity slots, ids 17 to 19: the game's
// defaults under their own ids, held by the slots' scenes. No scene table reaches
// these slots and nothing starts their state machines; they show how an activity is
// put together from the two bases when it has no content.
#include "game/shell/GameQuestionManager.h"

namespace game
{
class A6QuestionManager : public GameQuestionManager
{
public:
    il::u32 GetActivityId() override { return 17; }
};

class A7QuestionManager : public GameQuestionManager
{
public:
    il::u32 GetActivityId() override { return 18; }
};

class A8QuestionManager : public GameQuestionManager
{
public:
    il::u32 GetActivityId() override { return 19; }
};
} // namespace game
