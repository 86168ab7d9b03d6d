/*
 * Checks that DressUpItemName names only the ids 9 through 30, and that the gift mask sets exactly
 * those bits.
 */
#include "game/explore/GiftTables.h"

#include <gtest/gtest.h>

#include <cstring>

// A saved item id becomes a table index: only 9..30 may, at both ends.
TEST(GiftTables, ItemNamesCoverExactlyTheGiftItems)
{
    const struct
    {
        il::u32 item;
        const char* name;
    } cases[] = {{0, nullptr},        {8, nullptr},  {9, "Headband"}, {21, "Pajamas"},
                 {30, "WinterBoots"}, {31, nullptr}, {255, nullptr},  {0xFFFFFFFFu, nullptr}};
    for (const auto& c : cases)
    {
        const char* name = game::DressUpItemName(c.item);
        // Out-of-range ids must yield a null pointer, so that case compares pointers; named ids
        // compare text.
        if (c.name == nullptr)
            EXPECT_EQ(name, nullptr) << c.item;
        else
            EXPECT_STREQ(name, c.name) << c.item;
    }
    // Bit n stands for item id n; for example, id 9 is 0x200.
    EXPECT_EQ(game::ALL_GIFT_ITEMS_MASK, 0x7FFFFE00u);
}
