#include "game/shell/A3PaintingData.h"

namespace game
{
// Area 1 takes group 0 in every painting; some paintings give one group to two areas.
// Entries not listed are 0.
const A3PaintingData A3_PAINTING_DATA[A3_PAINTING_COUNT] = {
    {"A3_Painting1", "QUQU0165b", {0, 1, 2, 3, 4, 0, 0}}, {"A3_Painting2", "QUQU0165c", {0, 1, 2, 3, 4, 2, 0}},
    {"A3_Painting3", "QUQU0165d", {0, 0, 1, 2, 3, 4, 0}}, {"A3_Painting4", "QUQU0165e", {0, 1, 2, 3, 4, 4, 0}},
    {"A3_Painting5", "QUQU0165f", {0, 1, 2, 3, 4, 4, 0}}, {"A3_Painting6", "QUQU0165g", {0, 1, 2, 2, 3, 4, 0}},
    {"A3_Painting7", "QUQU0165h", {0, 1, 2, 2, 3, 4, 0}}, {"A3_Painting8", "QUQU0165i", {0, 1, 2, 3, 0, 4, 0}},
    {"A3_Painting9", "QUQU0165j", {0, 0, 1, 2, 3, 4, 2}}, {"A3_Painting10", "QUQU0165k", {0, 1, 2, 0, 3, 4, 0}},
};
} // namespace game
