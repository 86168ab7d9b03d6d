/*
 * Tables and lookups for the dress-up items and sets; each lookup guards its index and falls back
 * to a fixed answer when the item or set is out of range.
 */
#include "game/activities/a2/A2DressUpItems.h"

#include "game/activities/a2/A2Shared.h"

namespace game
{
namespace A2DressUpItems
{
const il::u32 DressUpCategoryMap[CATEGORY_COUNT][2][2] = {
    {{6, 8}, {26, 30}},
    {{0, 2}, {9, 16}},
    {{3, 5}, {17, 25}},
};

namespace
{
struct ItemRow
{
    const char* name;
    const char* iconName; // null: the same as the name
    il::s32 wornDepth;
};

// The row index is the item number; for example, row 4 is worn as "Swimsuit" but its icon is
// "Bathing_Suit".
const ItemRow ITEMS[DRESS_UP_ITEM_COUNT] = {
    {"Red_Ribbons", nullptr, 594},
    {"Tiara", nullptr, 594},
    {"Woolen_Hat", nullptr, 594},
    {"Ski_Sweater", nullptr, 597},
    {"Swimsuit", "Bathing_Suit", 597},
    {"Soccer_Jersey", nullptr, 597},
    {"Fairy_Wings", nullptr, 601},
    {"Roller_Blades", nullptr, 596},
    {"Sunglasses", nullptr, 593},
    {"Headband", nullptr, 594},
    {"Pirate_Hat", nullptr, 594},
    {"Bike_Helmet", nullptr, 594},
    {"Beret", nullptr, 594},
    {"Space_Helment", nullptr, 599},
    {"Top_Hat", nullptr, 594},
    {"Cow_hood", "CowHood_Costume", 594},
    {"Lemon_Hat", "LemonHood_Costume", 594},
    {"Cow_Costume", nullptr, 597},
    {"Lemon_Costume", nullptr, 597},
    {"Ghost_Costume", nullptr, 597},
    {"Pirate_Outfit", nullptr, 597},
    {"Pajamas", nullptr, 597},
    {"Paint_Smock", nullptr, 597},
    {"Space_Suit", nullptr, 597},
    {"Tails", nullptr, 597},
    {"Ballgown", nullptr, 595},
    {"Painters_Palette", nullptr, 594},
    {"Eye_Patch", nullptr, 593},
    {"Wand", nullptr, 594},
    {"High_Heels", nullptr, 596},
    {"Winter_Boots", nullptr, 596},
};

const char* const UNKNOWN_ITEM = "Uknown";
using a2::BODY_DEPTH;

const char* const SET_NAMES[SET_COUNT] = {"Default", "Space", "Pirate", "Opera", "Beach", "Circus"};

// A set's slot rule; ANY matches every item.
const il::u32 ANY = 0xFFFFFFFFu;
struct SetRule
{
    il::u32 hat, outfit, accessory;
    eDressUpItemSet set;
};
// The first matching rule wins: hat 13 with outfit 23 gives SET_SPACE whatever the accessory,
// while hat 10 and outfit 20 give SET_PIRATE only with accessory 27.
const SetRule SET_RULES[] = {
    {13, 23, ANY, SET_SPACE}, {10, 20, 27, SET_PIRATE},  {1, 25, ANY, SET_OPERA},
    {ANY, 4, 8, SET_BEACH},   {14, 24, ANY, SET_CIRCUS},
};

bool Matches(il::u32 rule, il::u32 item) { return rule == ANY || rule == item; }
} // namespace

std::string GetItemString(eDressUpItems item) { return item < DRESS_UP_ITEM_COUNT ? ITEMS[item].name : UNKNOWN_ITEM; }

std::string GetItemSequenceString(eDressUpItems item)
{
    if (item >= DRESS_UP_ITEM_COUNT)
        return UNKNOWN_ITEM;
    return ITEMS[item].iconName ? ITEMS[item].iconName : ITEMS[item].name;
}

// Each category's two ranges are checked in turn; item 27 falls in accessory range 26-30 and
// returns 0, and item 31 matches none.
eCategory GetItemCategory(il::u32 item)
{
    for (int category = 0; category < CATEGORY_COUNT; ++category)
        for (const il::u32* range : DressUpCategoryMap[category])
            if (range[0] <= item && item <= range[1])
                return static_cast<eCategory>(category);
    return CATEGORY_NONE;
}

// Out-of-range items fall back to the body's depth.
il::s32 GetWornLayerDepth(il::u32 item) { return item < DRESS_UP_ITEM_COUNT ? ITEMS[item].wornDepth : BODY_DEPTH; }

const char* GetSetName(il::u32 set) { return set < SET_COUNT ? SET_NAMES[set] : SET_NAMES[SET_DEFAULT]; }

eDressUpItemSet GetItemSet(il::u32 hat, il::u32 outfit, il::u32 accessory)
{
    for (const SetRule& rule : SET_RULES)
        if (Matches(rule.hat, hat) && Matches(rule.outfit, outfit) && Matches(rule.accessory, accessory))
            return rule.set;
    return SET_DEFAULT;
}
} // namespace A2DressUpItems
} // namespace game
