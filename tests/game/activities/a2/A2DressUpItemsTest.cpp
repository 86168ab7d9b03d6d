// The dress-up catalogue: names, icon names, categories, layer depths, sets and masks.
#include "game/activities/a2/A2DressUpItems.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
using namespace game::A2DressUpItems;

// One row of the catalogue checks: an item number with the name, icon name, category and worn
// layer depth that the lookups must give for it.
struct ItemCase
{
    // Kept as a raw number rather than the enum, so that rows can name values past the catalogue,
    // such as 31, 32 and 0xFFFFFFFF, which all give "Uknown", CATEGORY_NONE and depth 600.
    il::u32 item;
    const char* name;
    const char* icon;
    int category;
    il::s32 depth;
};

// The rows where the tables differ from their neighbours, and values off the catalogue.
const ItemCase ITEM_CASES[] = {
    {0, "Red_Ribbons", "Red_Ribbons", CATEGORY_HAT, 594},
    {3, "Ski_Sweater", "Ski_Sweater", CATEGORY_OUTFIT, 597},
    {4, "Swimsuit", "Bathing_Suit", CATEGORY_OUTFIT, 597},
    {6, "Fairy_Wings", "Fairy_Wings", CATEGORY_ACCESSORY, 601},
    {8, "Sunglasses", "Sunglasses", CATEGORY_ACCESSORY, 593},
    {9, "Headband", "Headband", CATEGORY_HAT, 594},
    {13, "Space_Helment", "Space_Helment", CATEGORY_HAT, 599},
    {15, "Cow_hood", "CowHood_Costume", CATEGORY_HAT, 594},
    {16, "Lemon_Hat", "LemonHood_Costume", CATEGORY_HAT, 594},
    {17, "Cow_Costume", "Cow_Costume", CATEGORY_OUTFIT, 597},
    {25, "Ballgown", "Ballgown", CATEGORY_OUTFIT, 595},
    {26, "Painters_Palette", "Painters_Palette", CATEGORY_ACCESSORY, 594},
    {30, "Winter_Boots", "Winter_Boots", CATEGORY_ACCESSORY, 596},
    {31, "Uknown", "Uknown", CATEGORY_NONE, 600},
    {32, "Uknown", "Uknown", CATEGORY_NONE, 600},
    {0xFFFFFFFFu, "Uknown", "Uknown", CATEGORY_NONE, 600},
};

TEST(A2DressUpItems, NamesCategoriesAndDepthsFollowTheCatalogue)
{
    for (const ItemCase& c : ITEM_CASES)
    {
        // Each failure is tagged with the row's item number, because one test walks every row.
        SCOPED_TRACE(c.item);
        // The string lookups take the enum, so the number is cast; the category and depth lookups
        // take the raw number.
        const game::eDressUpItems item = static_cast<game::eDressUpItems>(c.item);
        EXPECT_EQ(c.name, GetItemString(item));
        EXPECT_EQ(c.icon, GetItemSequenceString(item));
        EXPECT_EQ(c.category, GetItemCategory(c.item));
        EXPECT_EQ(c.depth, GetWornLayerDepth(c.item));
    }
}

TEST(A2DressUpItems, EveryItemHasOneCategoryAndTheMapKeepsItsMemoryOrder)
{
    // These are three rows of four, one row per category: accessories 6, 8, 26, 30, then hats 0,
    // 2, 9, 16, then outfits 3, 5, 17, 25, going by the categories ITEM_CASES gives. memcmp checks
    // the map's layout byte for byte, not just the values an accessor would return.
    const il::u32 flat[12] = {6, 8, 26, 30, 0, 2, 9, 16, 3, 5, 17, 25};
    EXPECT_EQ(0, std::memcmp(flat, DressUpCategoryMap, sizeof(flat)));
    int counts[CATEGORY_COUNT] = {};
    for (il::u32 item = 0; item < game::DRESS_UP_ITEM_COUNT; ++item)
    {
        // The ASSERT stops the loop at the first item with no category, before that category is
        // used as an index into counts.
        ASSERT_NE(CATEGORY_NONE, GetItemCategory(item)) << item;
        ++counts[GetItemCategory(item)];
        // Only three items have an icon name of their own.
        const game::eDressUpItems e = static_cast<game::eDressUpItems>(item);
        // Items 4, 15 and 16 are the rows in ITEM_CASES whose icon name differs from the name, for
        // example Swimsuit against Bathing_Suit.
        EXPECT_EQ(item == 4 || item == 15 || item == 16, GetItemString(e) != GetItemSequenceString(e)) << item;
    }
    // Together these come to 31, which fits items 31 and 32 falling off the catalogue in
    // ITEM_CASES.
    EXPECT_EQ(8, counts[CATEGORY_ACCESSORY]);
    EXPECT_EQ(11, counts[CATEGORY_HAT]);
    EXPECT_EQ(12, counts[CATEGORY_OUTFIT]);
}

TEST(A2DressUpItems, SlotsFormTheirSetByTheFirstMatchingRule)
{
    struct SetCase
    {
        il::u32 hat, outfit, accessory;
        eDressUpItemSet set;
    };
    // Each row gives hat, outfit and accessory. Full matches sit beside near misses that differ in
    // one slot and fall back to SET_DEFAULT; for example 14, 23, 6 keeps the circus hat but not
    // its outfit.
    const SetCase cases[] = {
        {0, 3, 6, SET_DEFAULT},                             // the starting slots
        {13, 23, 6, SET_SPACE},   {13, 23, 27, SET_SPACE},  // any accessory, the eye patch too
        {10, 20, 27, SET_PIRATE}, {10, 20, 8, SET_DEFAULT}, // pirate needs all three
        {1, 25, 30, SET_OPERA},   {2, 4, 8, SET_BEACH},     {14, 24, 7, SET_CIRCUS},
        {14, 23, 6, SET_DEFAULT}, {13, 24, 6, SET_DEFAULT},
    };
    for (const SetCase& c : cases)
        EXPECT_EQ(c.set, GetItemSet(c.hat, c.outfit, c.accessory)) << c.hat << " " << c.outfit << " " << c.accessory;
}

TEST(A2DressUpItems, SetNamesFallBackToDefault)
{
    // Sets 6 and 255 lie past the five named sets, and both must still name "Default".
    const char* names[] = {"Default", "Space", "Pirate", "Opera", "Beach", "Circus", "Default", "Default"};
    const il::u32 sets[] = {0, 1, 2, 3, 4, 5, 6, 255};
    // EXPECT_STREQ compares the text, not the pointer that GetSetName returns.
    for (size_t i = 0; i < 8; ++i)
        EXPECT_STREQ(names[i], GetSetName(sets[i]));
}

TEST(A2DressUpItems, MasksIgnoreNumbersOf32AndMore)
{
    // Item n maps to bit n of a 32-bit mask, so 0 is the lowest bit and 31 the highest.
    EXPECT_EQ(1u, ItemBit(0));
    EXPECT_EQ(0x80000000u, ItemBit(31));
    // Numbers of 32 and up have no bit: ItemBit gives 0, so MaskHasItem is false even on a full
    // mask and MaskWithItem leaves 5 unchanged.
    for (il::u32 item : {32u, 33u, 63u, 64u, 0xFFFFFFFFu})
    {
        EXPECT_EQ(0u, ItemBit(item));
        EXPECT_FALSE(MaskHasItem(0xFFFFFFFFu, item));
        EXPECT_EQ(5u, MaskWithItem(5u, item));
    }
    // 511 sets bits 0 to 8, so item 8 is in it and item 9 is not; adding item 30 sets bit 30 next
    // to them.
    EXPECT_TRUE(MaskHasItem(511u, 8));
    EXPECT_FALSE(MaskHasItem(511u, 9));
    EXPECT_EQ(511u | (1u << 30), MaskWithItem(511u, 30));
}
} // namespace
