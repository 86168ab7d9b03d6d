#pragma once
// One figure of the skating activity's figure list, with the id its answers and hints
// are logged under and its question text; and the lists dealt by level and sublevel.
// The question manager fills its list from here and copies the entries it deals.
#include "game/activities/a5/A5Types.h"

#include <string>
#include <vector>

namespace game
{
struct A5Question
{
    A5Question() : figure(A5Figures::Line), questionId(0) {}
    explicit A5Question(A5Figures::eA5Figures figure);

    A5Figures::eA5Figures figure;
    il::u32 questionId;
    std::string text;
};

// The figures of a level and sublevel, in list order. Level 1 has sublevels 1 to 4,
// level 2 has 1 to 3, every other level deals all 21; a sublevel beyond its level's
// last is read as that last one, so the list is never empty.
std::vector<A5Figures::eA5Figures> A5FiguresForLevel(il::u32 level, il::u32 sublevel);
} // namespace game
