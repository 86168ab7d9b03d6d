#include "game/activities/a3/A3Painting.h"

namespace game
{
// Area 6's key is black: a black texel in a colour map selects it.
const A3AreaData A3_AREA_DATA[A3_AREA_COUNT] = {
    {"Area1", 0xF800},  {"Area2", 0x07FF},  {"Area3", 0xFFE0},  {"Area4", 0x001F},
    {"Area5", 0x07E0},  {"Area6", 0x0000},  {"Area7", 0xFB20},  {"Area8", 0xF81F},
    {"Area9", 0x6000},  {"Area10", 0x9B3F}, {"Area11", 0x632C}, {"Area12", 0x0320},
    {"Area13", 0x601F}, {"Area14", 0x9FE0}, {"Area15", 0x0333}, {"Area16", 0x6320},
};
} // namespace game
