/*
 * Builds the question list for the owner's level and sublevel and deals one question from it.
 * ChooseFamily returns a generator member function, fixed or drawn at random depending on the
 * level. Initialize clears the list, runs that generator, and resumes the kept order from the save
 * slot. Each generator calls Add with a Family and three amounts, the right one first, and Add
 * copies them into a question with a log description.
 */
#include "game/activities/a4/A4MeasureQuestionSet.h"

#include "engine/core/GameHost.h"
#include "game/activities/a4/A4Measure.h"
#include "game/activities/a4/A4Shared.h"
#include "game/shell/KeptOrder.h"

#include <iterator>

namespace game
{
// What every question of one generator group shares.
struct A4MeasureQuestionSet::Family
{
    il::u32 kind, mode, container;
    bool boardAmount;
    il::u32 logQuestionId;
};

namespace
{
typedef A4MeasureQuestionData MeasureQ;
// The kept order's slot of the measuring questions (record offsets 472 and 496).
const int MEASURE_LIST_INDEX = 5;
using a4::KIND_NAMES;

// Each row is right answer first, then the two others; each row makes one question.
const il::u16 L21_AMOUNTS[][3] = {{1, 2, 3}, {2, 1, 3}, {3, 2, 4}, {4, 3, 5}, {5, 3, 4}};
const il::u16 L23_AMOUNTS[][3] = {{1, 2, 4}, {2, 1, 5}, {3, 1, 4}, {4, 2, 5}, {5, 2, 4}};

il::u32 Random(il::u32 n) { return static_cast<il::u16>(il::GameHost::s_pGameHost->GetRandomU32(n)); }
} // namespace

A4MeasureQuestionSet::A4MeasureQuestionSet(A4Measure* owner) : m_pOwner(owner) {}

void A4MeasureQuestionSet::Add(const Family& family, il::u16 right, il::u16 second, il::u16 third)
{
    MeasureQ question;
    question.m_uKind = family.kind;
    question.m_uAmountMode = family.mode;
    question.m_uContainer = family.container;
    question.m_bBoardAmount = family.boardAmount;
    question.m_uAmounts[0] = right;
    question.m_uAmounts[1] = second;
    question.m_uAmounts[2] = third;
    question.m_uLogQuestionId = family.logQuestionId;
    // Example: amounts 5, 0, 3 in scoops give the kind name followed by " of 5, 0, 3 scoops".
    question.m_strDescription = std::string(KIND_NAMES[family.kind]) + " of " + std::to_string(right) + ", " +
                                std::to_string(second) + ", " + std::to_string(third) +
                                (family.container == MeasureQ::eScoops ? " scoops" : " cups");
    m_questions.Add(question);
}

void A4MeasureQuestionSet::GetL11Qs()
{
    for (il::u32 container : {MeasureQ::eScoops, MeasureQ::eCups})
    {
        // Two questions per container, four in all. Full beats empty and half, and three quarters
        // beats a third and half.
        const Family most = {MeasureQ::eMost, MeasureQ::eFillLevel, container, false, 36};
        Add(most, 5, 0, 3);
        Add(most, 4, 2, 3);
    }
}

// Level 1 sublevels 2 and 3 name no container: scoops, as for every field not named.
void A4MeasureQuestionSet::GetL12Qs()
{
    const Family least = {MeasureQ::eLeast, MeasureQ::eFillLevel, MeasureQ::eScoops, false, 37};
    Add(least, 1, 3, 5);
    Add(least, 1, 2, 3);
}

void A4MeasureQuestionSet::GetL13Qs()
{
    const Family most = {MeasureQ::eMost, MeasureQ::eFillLevel, MeasureQ::eScoops, false, 38};
    const Family least = {MeasureQ::eLeast, MeasureQ::eFillLevel, MeasureQ::eScoops, false, 39};
    const Family middle = {MeasureQ::eMiddle, MeasureQ::eFillLevel, MeasureQ::eScoops, false, 40};
    // Every strictly falling triple from 0 to 5, which makes 20 questions, with the largest amount
    // right (for example 3, 2, 1).
    for (il::u16 a = 2; a <= 5; ++a)
        for (il::u16 b = 1; b < a; ++b)
            for (il::u16 c = 0; c < b; ++c)
                Add(most, a, b, c);
    // Never an empty right answer: c starts at 1.
    for (il::u16 a = 2; a <= 5; ++a)
        for (il::u16 b = 1; b < a; ++b)
            for (il::u16 c = 1; c < b; ++c)
                Add(least, c, b, a);
    // The same 20 triples with the middle amount first (for example 2, 3, 1).
    for (il::u16 a = 2; a <= 5; ++a)
        for (il::u16 b = 1; b < a; ++b)
            for (il::u16 c = 0; c < b; ++c)
                Add(middle, b, a, c);
}

void A4MeasureQuestionSet::GetL21Qs()
{
    const Family need = {MeasureQ::eNeed, MeasureQ::eWhole, MeasureQ::eScoops, false, 65};
    // Five questions, one per table row.
    for (const il::u16* amounts : L21_AMOUNTS)
        Add(need, amounts[0], amounts[1], amounts[2]);
}

void A4MeasureQuestionSet::GetL22Qs()
{
    const Family need = {MeasureQ::eNeed, MeasureQ::eWhole, MeasureQ::eCups, true, 66};
    // Rotates 1 to 3: x 1 gives 1, 2, 3; x 2 gives 2, 3, 1; x 3 gives 3, 1, 2. These questions
    // show the amount on the board.
    for (il::u16 x = 1; x <= 3; ++x)
        Add(need, x, static_cast<il::u16>(x % 3 + 1), static_cast<il::u16>((x + 1) % 3 + 1));
}

void A4MeasureQuestionSet::GetL23Qs()
{
    const Family need = {MeasureQ::eNeed, MeasureQ::eWhole, MeasureQ::eCups, false, 41};
    for (const il::u16* amounts : L23_AMOUNTS)
        Add(need, amounts[0], amounts[1], amounts[2]);
}

A4MeasureQuestionSet::Generator A4MeasureQuestionSet::ChooseFamily(il::u32 level, il::u32 sublevel) const
{
    typedef A4MeasureQuestionSet S;
    static const Generator ALL[] = {&S::GetL11Qs, &S::GetL12Qs, &S::GetL13Qs, &S::GetL21Qs, &S::GetL22Qs, &S::GetL23Qs};
    if (level == 1)
    {
        static const Generator LEVEL1[] = {&S::GetL11Qs, &S::GetL12Qs, &S::GetL13Qs, &S::GetL21Qs};
        // Sublevels 1 to 4 map to the first four generators in turn; sublevel 5, or any sublevel
        // outside 1 to 4, gets GetL22Qs.
        return sublevel >= 1 && sublevel <= std::size(LEVEL1) ? LEVEL1[sublevel - 1] : &S::GetL22Qs;
    }
    if (level == 2)
    {
        static const Generator SUBLEVEL2[] = {&S::GetL11Qs, &S::GetL12Qs, &S::GetL13Qs};
        static const Generator SUBLEVEL3[] = {&S::GetL13Qs, &S::GetL21Qs};
        static const Generator OTHER[] = {&S::GetL22Qs, &S::GetL23Qs};
        // At level 2, sublevel 1 is fixed, sublevels 2 and 3 draw from their own lists, and any
        // other sublevel draws between GetL22Qs and GetL23Qs.
        if (sublevel == 1)
            return &S::GetL23Qs;
        if (sublevel == 2)
            return SUBLEVEL2[Random(std::size(SUBLEVEL2))];
        if (sublevel == 3)
            return SUBLEVEL3[Random(std::size(SUBLEVEL3))];
        return OTHER[Random(std::size(OTHER))];
    }
    // Any level other than 1 and 2 draws from all six generators.
    return ALL[Random(std::size(ALL))];
}

void A4MeasureQuestionSet::Initialize()
{
    const il::u32 level = m_pOwner->GetLevel();
    const il::u32 sublevel = m_pOwner->GetSublevel();
    // The list is cleared first, so a second Initialize does not add a second family.
    m_questions.Clear();
    (this->*ChooseFamily(level, sublevel))();

    // Runs after the family is built, because the stored position is compared with this list's
    // size.
    ResumeSavedOrder(m_questions, MEASURE_LIST_INDEX, "A4MeasureQuestionSet");
}

A4MeasureQuestionData A4MeasureQuestionSet::GetNext() { return DealSaved(m_questions, MEASURE_LIST_INDEX); }
} // namespace game
