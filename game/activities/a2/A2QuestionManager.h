#pragma once
// The dress-up activity's question manager: no questions, only the scene's time-line
// and the visits counter (the activity's rounds, counted when the scene is left).
#include "game/shell/GameQuestionManager.h"

namespace game
{
class A2QuestionManager : public GameQuestionManager
{
public:
    static constexpr il::u32 ACTIVITY_ID = 13;
    // Time-line items with this id are prompts that a press may cut short.
    static constexpr il::u32 SKIPPABLE_ID = 1;

    void RoundComplete() override;
    il::u32 GetActivityId() override { return ACTIVITY_ID; }
    void SkipSkippableItems() { GetSequencer().TerminateItemID(SKIPPABLE_ID, true); }
};
} // namespace game
