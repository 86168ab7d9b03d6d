#pragma once
// The counting questions of the stage's level and sublevel: one family per level and
// sublevel, built in code and dealt in a shuffled order that the save record keeps
// (seed and questions dealt), so that the player meets every question of a family
// once, across rounds and runs, before any repeats. The counting stage makes one set
// per stage and deals one question from it.
#include "engine/core/RandomExhaustiveList.h"
#include "game/activities/a4/A4CountQuestionData.h"

namespace game
{
class A4Count;

class A4CountQuestionSet
{
public:
    explicit A4CountQuestionSet(A4Count* owner);
    virtual ~A4CountQuestionSet() = default;

    // The owner's family, positioned from the save record: a position at or past its
    // end (999 included) starts a new order with a new seed.
    void Initialize();
    // The next question; its position goes to the save record.
    A4CountQuestionData GetNext();

    il::u32 GetCount() const { return m_questions.GetCount(); }
    const std::vector<A4CountQuestionData>& GetQuestions() const { return m_questions.GetItems(); }

    void GetL11Qs();
    void GetL12Qs();
    void GetL13Qs();
    void GetL14Qs();
    void GetL15Qs();
    void GetL21Qs();
    void GetL22Qs();
    void GetL23Qs();
    void GetL24Qs();
    void GetL31Qs();
    void GetL32Qs();

private:
    struct Family;
    void AddQuestion(const Family& family, il::u16 x, il::u16 y);
    void AddRange(const Family& family, il::u16 firstX, il::u16 lastX);
    void AddPairs(const Family& family, const il::u16 (*pairs)[2], size_t count);
    void AddCountOnFrom(const Family& family, il::u16 firstX, il::u16 lastX);
    std::string Describe(const A4CountQuestionData& question) const;

    A4Count* m_pOwner;
    il::RandomExhaustiveList<A4CountQuestionData> m_questions;
};
} // namespace game
