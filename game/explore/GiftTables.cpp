/*
 * Defines the gift tables the header declares: dress-up sequence names in item order from
 * FIRST_GIFT_ITEM, the opening lines, and the name lookup.
 */
#include "game/explore/GiftTables.h"

namespace game
{
const char* const DressUpItemNames[GIFT_ITEM_COUNT] = {
    "Headband", "PirateHat",      "BikeHelmet", "Beret",  "SpaceHelmet", "TopHat",      "CowHood",   "LemonHood",
    "Cow",      "Lemon",          "Ghost",      "Pirate", "Pajamas",     "PaintSmock",  "SpaceSuit", "Tails",
    "BallGown", "PainterPalette", "EyePatch",   "Wand",   "HighHeels",   "WinterBoots",
};

const char* const QuillaVOs[GIFT_LINE_COUNT] = {
    "QUQU0080", "QUQU0081", "QUQU0082", "QUQU0083", "QUQU0084", "QUQU0085",
};

// Example: item 9 gives the first name, and item 31 gives null.
const char* DressUpItemName(il::u32 item)
{
    return IsGiftItem(item) ? DressUpItemNames[item - FIRST_GIFT_ITEM] : nullptr;
}
} // namespace game
