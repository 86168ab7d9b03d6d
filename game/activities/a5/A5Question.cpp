/*
 * Holds the question id and text for each figure and the fixed figure lists dealt for each level
 * and sublevel. The A5Question constructor looks up its figure's row by enum value.
 * A5FiguresForLevel chooses one list for levels 1 and 2, and builds the full figure list for any
 * other level.
 */
#include "game/activities/a5/A5Question.h"

namespace game
{
namespace
{
// One row per figure. A figure's enum value is its index in QUESTIONS, so the rows must stay in
// enum order.
struct QuestionRow
{
    il::u32 id;
    const char* text;
};

const QuestionRow QUESTIONS[A5Figures::Count] = {
    {5, "Trace the straight line."},  {44, "Trace the intersecting lines."},
    {45, "Trace the squiggly line."}, {46, "Trace the number 1."},
    {51, "Trace the number 2."},      {53, "Trace the number 3."},
    {49, "Trace the number 4."},      {52, "Trace the number 5."},
    {54, "Trace the number 6."},      {55, "Trace the number 7."},
    {56, "Trace the number 8."},      {57, "Trace the number 9."},
    {50, "Trace the circle."},        {48, "Trace the square."},
    {60, "Trace the pentagon."},      {61, "Trace the hexagon."},
    {62, "Trace the diamond."},       {58, "Trace the oval."},
    {63, "Trace the star."},          {59, "Trace the rectangle."},
    {47, "Trace the triangle."},
};

typedef A5Figures F;
// Level 1 sublevels 1 to 4, then level 2 sublevels 1 to 3.
const std::vector<F::eA5Figures> LEVEL_LISTS[2][4] = {
    {{F::Line}, {F::IntersectingLine}, {F::SquigglyLine}, {F::Digit1, F::Triangle, F::Square}},
    {{F::Digit4, F::Circle, static_cast<F::eA5Figures>(4), F::Digit5, static_cast<F::eA5Figures>(5)},
     {static_cast<F::eA5Figures>(8), static_cast<F::eA5Figures>(9), static_cast<F::eA5Figures>(10), F::Digit9},
     {F::Oval, F::Rectangle, F::Pentagon, F::Hexagon, F::Diamond, F::Star},
     {}},
};
const il::u32 LAST_SUBLEVEL[2] = {4, 3};
} // namespace

A5Question::A5Question(A5Figures::eA5Figures f) : figure(f), questionId(0)
{
    // A figure at or past Count keeps questionId 0 and empty text instead of reading past the
    // table.
    if (f < A5Figures::Count)
    {
        questionId = QUESTIONS[f].id;
        text = QUESTIONS[f].text;
    }
}

std::vector<A5Figures::eA5Figures> A5FiguresForLevel(il::u32 level, il::u32 sublevel)
{
    if (level == 1 || level == 2)
    {
        // LAST_SUBLEVEL is indexed by level - 1, so level 1 reads 4 and level 2 reads 3.
        const il::u32 last = LAST_SUBLEVEL[level - 1];
        // Level 1 deals its last list for any sublevel outside 1 to 3; level 2 has no
        // fourth list, so its sublevel is clamped.
        il::u32 clamped = sublevel < 1 || sublevel > last ? last : sublevel;
        // Level 2, sublevel 0: the line above sets clamped to 3, and this line resets it to 1, so
        // the first level 2 list is dealt.
        if (level == 2 && sublevel < 1)
            clamped = 1;
        return LEVEL_LISTS[level - 1][clamped - 1];
    }
    // Any level other than 1 or 2, level 0 included, gets every figure in enum order.
    std::vector<A5Figures::eA5Figures> all;
    for (il::u32 f = 0; f < A5Figures::Count; ++f)
        all.push_back(static_cast<A5Figures::eA5Figures>(f));
    return all;
}
} // namespace game
