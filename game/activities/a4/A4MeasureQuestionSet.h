#pragma once
// The measuring questions of the stage's level and sublevel: six families built in
// code (three compare fill levels, three ask for a number of scoops or cups), some
// levels drawing their family at random, dealt in a shuffled order whose seed and
// position the save record keeps. Position and seed are one pair for all families:
// a family drawn at random, or a level move, carries the stored position over, and
// only a position not below the built family's size starts a new order. The
// measuring stage makes one set in its set-up and deals one question from it.
#include "engine/core/RandomExhaustiveList.h"
#include "game/activities/a4/A4MeasureQuestionData.h"

#include <vector>

namespace game
{
class A4Measure;

class A4MeasureQuestionSet
{
public:
    explicit A4MeasureQuestionSet(A4Measure* owner);
    virtual ~A4MeasureQuestionSet() = default;

    // The owner's family, positioned from the save record: a position at or past its
    // end (999 included) starts a new order with a new seed.
    void Initialize();
    // The next question; the dealt count goes to the save record.
    A4MeasureQuestionData GetNext();

    il::u32 GetCount() const { return m_questions.GetCount(); }
    const std::vector<A4MeasureQuestionData>& GetQuestions() const { return m_questions.GetItems(); }

    void GetL11Qs();
    void GetL12Qs();
    void GetL13Qs();
    void GetL21Qs();
    void GetL22Qs();
    void GetL23Qs();

private:
    typedef void (A4MeasureQuestionSet::*Generator)();
    struct Family;

    Generator ChooseFamily(il::u32 level, il::u32 sublevel) const;
    void Add(const Family& family, il::u16 right, il::u16 second, il::u16 third);

    A4Measure* m_pOwner;
    il::RandomExhaustiveList<A4MeasureQuestionData> m_questions;
};
} // namespace game
