#pragma once
// What a gift box holds and what the heroine says on opening one. Shared by the
// one-screen rooms and the living room: the day's plan hides dress-up items 9..30 in
// gift boxes; each item shows as a sequence of "DressUpCollectibles".
#include "engine/core/Types.h"

namespace game
{
constexpr il::u32 FIRST_GIFT_ITEM = 9;
constexpr il::u32 LAST_GIFT_ITEM = 30;
constexpr il::u32 GIFT_ITEM_COUNT = LAST_GIFT_ITEM - FIRST_GIFT_ITEM + 1;
constexpr il::u32 GIFT_LINE_COUNT = 6;

// Sequence names of "DressUpCollectibles", item FIRST_GIFT_ITEM + index.
extern const char* const DressUpItemNames[GIFT_ITEM_COUNT];
// The heroine's lines on opening a gift; one is picked at random.
extern const char* const QuillaVOs[GIFT_LINE_COUNT];

// True for the items a gift box can hold (a saved value outside them is no gift).
inline bool IsGiftItem(il::u32 item) { return item >= FIRST_GIFT_ITEM && item <= LAST_GIFT_ITEM; }

// The item's sequence name; null for a value that is no gift item.
const char* DressUpItemName(il::u32 item);

// Bits FIRST_GIFT_ITEM..LAST_GIFT_ITEM of the saved "items found" mask.
constexpr il::u32 ALL_GIFT_ITEMS_MASK = ((1u << (LAST_GIFT_ITEM + 1)) - 1u) & ~((1u << FIRST_GIFT_ITEM) - 1u);
} // namespace game
