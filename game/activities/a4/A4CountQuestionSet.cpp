/*
 * Builds the counting questions for the owner's level and sublevel and deals them in an order the
 * save record keeps. Initialize picks one generator from a per-level table of member-function
 * pointers. Each generator passes a Family of shared flags and a log id to AddRange, AddPairs or
 * AddCountOnFrom, which turn x and y values into questions through AddQuestion. Each question's
 * description names the ingredients the owner reports while Initialize runs. ResumeSavedOrder then
 * positions the filled list, and GetNext deals from it.
 */
#include "game/activities/a4/A4CountQuestionSet.h"

#include "game/activities/a4/A4Count.h"
#include "game/shell/KeptOrder.h"

#include <iterator>

namespace game
{
const A4CountAnswer A4CountAnswer::WrongAnswer(0xFFFF, 0xFFFF);

// What every question of one generator shares.
struct A4CountQuestionSet::Family
{
    // The brace lists in the GetLxxQs calls fill these in declaration order: kind, then the five
    // flags, then the log id, so reordering the fields silently reassigns every family.
    A4CountQuestionData::Kind kind;
    bool twoIngredients, limits, doneButton, vanish, showNumber;
    il::u32 logQuestionId;
};

namespace
{
typedef A4CountQuestionData CountQ;
// The kept order's slot of the counting questions (record offsets 464 and 488).
const int COUNT_LIST_INDEX = 3;

// Each pair is (first count, second count) for an eCountTwo question. For example, {2, 3} in
// L14_PAIRS becomes targets 2 and 3, described as "Count 2 <first> and 3 <second>".
const il::u16 L13_PAIRS[][2] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}};
const il::u16 L14_PAIRS[][2] = {{1, 3}, {1, 2}, {2, 3}, {2, 1}, {3, 2}, {3, 1}};
const il::u16 L15_PAIRS[][2] = {{1, 4}, {2, 4}, {3, 4}, {4, 1}};

} // namespace

A4CountQuestionSet::A4CountQuestionSet(A4Count* owner) : m_pOwner(owner) {}

// Inclusive range, so L11 gives three questions (x = 1, 2, 3) and L12 gives six (x = 3 to 8).
void A4CountQuestionSet::GetL11Qs() { AddRange({CountQ::eCountOne, false, true, false, false, false, 4}, 1, 3); }
void A4CountQuestionSet::GetL12Qs() { AddRange({CountQ::eCountOne, false, true, false, false, false, 26}, 3, 8); }
void A4CountQuestionSet::GetL13Qs()
{
    AddPairs({CountQ::eCountTwo, true, true, false, false, false, 27}, L13_PAIRS, std::size(L13_PAIRS));
}
void A4CountQuestionSet::GetL14Qs()
{
    AddPairs({CountQ::eCountTwo, true, true, false, false, false, 28}, L14_PAIRS, std::size(L14_PAIRS));
}
void A4CountQuestionSet::GetL15Qs()
{
    AddPairs({CountQ::eCountTwo, true, true, false, false, false, 29}, L15_PAIRS, std::size(L15_PAIRS));
}
void A4CountQuestionSet::GetL21Qs() { AddRange({CountQ::eCountOne, false, false, true, false, false, 30}, 1, 5); }
void A4CountQuestionSet::GetL22Qs() { AddRange({CountQ::eCountShown, false, false, true, false, true, 31}, 1, 7); }
void A4CountQuestionSet::GetL23Qs()
{
    // x runs from 2 to 4 and y from 1 to x-1, giving six questions: (2,1), (3,1), (3,2), (4,1),
    // (4,2), (4,3).
    AddCountOnFrom({CountQ::eCountOnFrom, false, false, true, false, false, 32}, 2, 4);
}
void A4CountQuestionSet::GetL24Qs()
{
    // Same shape with x up to 7, giving 1+2+...+6 = 21 questions.
    AddCountOnFrom({CountQ::eCountOnFrom, false, false, true, false, false, 33}, 2, 7);
}
void A4CountQuestionSet::GetL31Qs() { AddRange({CountQ::eCountOne, false, false, true, true, false, 34}, 1, 10); }
void A4CountQuestionSet::GetL32Qs()
{
    // x from 2 to 10 gives 1+2+...+9 = 45 questions, with m_bVanish set.
    AddCountOnFrom({CountQ::eCountOnFrom, false, false, true, true, false, 35}, 2, 10);
}

void A4CountQuestionSet::AddQuestion(const Family& family, il::u16 x, il::u16 y)
{
    // y matters for two kinds only. For eCountOne and eCountShown it is ignored, and m_uTargets[1]
    // and m_uExisting stay at their zero initializers.
    CountQ question;
    question.m_uKind = family.kind;
    question.m_bTwoIngredients = family.twoIngredients;
    question.m_bLimits = family.limits;
    question.m_bDoneButton = family.doneButton;
    question.m_bVanish = family.vanish;
    question.m_bShowNumber = family.showNumber;
    question.m_uLogQuestionId = family.logQuestionId;
    question.m_uTargets[0] = x;
    if (family.kind == CountQ::eCountTwo)
        question.m_uTargets[1] = y;
    if (family.kind == CountQ::eCountOnFrom)
        question.m_uExisting[0] = y;
    question.m_strDescription = Describe(question);
    m_questions.Add(question);
}

void A4CountQuestionSet::AddRange(const Family& family, il::u16 firstX, il::u16 lastX)
{
    // Both ends are included; a firstX above lastX adds nothing.
    for (il::u16 x = firstX; x <= lastX; ++x)
        AddQuestion(family, x, 0);
}

void A4CountQuestionSet::AddPairs(const Family& family, const il::u16 (*pairs)[2], size_t count)
{
    for (size_t i = 0; i < count; ++i)
        AddQuestion(family, pairs[i][0], pairs[i][1]);
}

void A4CountQuestionSet::AddCountOnFrom(const Family& family, il::u16 firstX, il::u16 lastX)
{
    // y stops below x, so the pieces already present are always fewer than the target and at least
    // one must be added. An x of 0 or 1 adds nothing.
    for (il::u16 x = firstX; x <= lastX; ++x)
        for (il::u16 y = 1; y < x; ++y)
            AddQuestion(family, x, y);
}

std::string A4CountQuestionSet::Describe(const A4CountQuestionData& question) const
{
    // Unknown kinds fall to the default text, the same as eCountOne.
    const std::string first = A4Recipe::GetIngredientString(m_pOwner->GetIngredient(0));
    const std::string x = std::to_string(question.m_uTargets[0]);
    switch (question.m_uKind)
    {
    case CountQ::eCountTwo:
        return "Count " + x + " " + first + " and " + std::to_string(question.m_uTargets[1]) + " " +
               A4Recipe::GetIngredientString(m_pOwner->GetIngredient(1));
    case CountQ::eCountShown:
        return "Count " + first + " up to " + x;
    case CountQ::eCountOnFrom:
        // For x = 3 and an existing count of 1, this gives "Add <first> to 1 to make 3".
        return "Add " + first + " to " + std::to_string(question.m_uExisting[0]) + " to make " + x;
    default:
        return "Count " + x + " " + first;
    }
}

void A4CountQuestionSet::Initialize()
{
    const il::u32 level = m_pOwner->GetLevel();
    const il::u32 sublevel = m_pOwner->GetSublevel();
    // Cleared first so that a second Initialize replaces the family rather than appending another.
    m_questions.Clear();
    // Level and sublevel are within the stage's ranges here (its set-up clamps them);
    // the last rows still catch anything else.
    typedef void (A4CountQuestionSet::*Generator)();
    static const Generator LEVEL1[] = {&A4CountQuestionSet::GetL11Qs, &A4CountQuestionSet::GetL12Qs,
                                       &A4CountQuestionSet::GetL13Qs, &A4CountQuestionSet::GetL14Qs,
                                       &A4CountQuestionSet::GetL15Qs};
    static const Generator LEVEL2[] = {&A4CountQuestionSet::GetL21Qs, &A4CountQuestionSet::GetL22Qs,
                                       &A4CountQuestionSet::GetL23Qs, &A4CountQuestionSet::GetL24Qs};
    static const Generator LEVEL3[] = {&A4CountQuestionSet::GetL31Qs, &A4CountQuestionSet::GetL32Qs};
    // Any level other than 1 or 2 uses LEVEL3. A sublevel of 0 or above the row count takes the
    // last row: level 2 with sublevel 9 runs GetL24Qs.
    const Generator* rows = level == 1 ? LEVEL1 : (level == 2 ? LEVEL2 : LEVEL3);
    const il::u32 count = level == 1 ? std::size(LEVEL1) : (level == 2 ? std::size(LEVEL2) : std::size(LEVEL3));
    const il::u32 row = sublevel >= 1 && sublevel <= count ? sublevel - 1 : count - 1;
    (this->*rows[row])();

    // Runs after the generator, so the saved position applies to this family's complete list.
    ResumeSavedOrder(m_questions, COUNT_LIST_INDEX, "A4CountQuestionSet");
}

// Uses the same kept-order slot as ResumeSavedOrder and returns the question by value.
A4CountQuestionData A4CountQuestionSet::GetNext() { return DealSaved(m_questions, COUNT_LIST_INDEX); }
} // namespace game
