#pragma once
// The dress-up vocabulary: the 31 items by number, their picture names, their
// categories (0 accessory, 1 hat, 2 outfit: also the item windows' and the heroine's
// layer indices), the depth of the layer that shows each worn item, the item masks of
// the save record and the six themed sets that the heroine's three slots can form.
// Data and lookups only; every dress-up class reads it.
#include "engine/core/Types.h"

#include <string>

namespace game
{
// Items 0 to 30; 31 stands for "no item" where slots are restored from a mask.
enum eDressUpItems : il::u32
{
    DRESS_UP_ITEM_COUNT = 31,
    DRESS_UP_NO_ITEM = 31
};

namespace A2DressUpItems
{
enum eDressUpItemSet : il::u32
{
    SET_DEFAULT = 0,
    SET_SPACE = 1,
    SET_PIRATE = 2,
    SET_OPERA = 3,
    SET_BEACH = 4,
    SET_CIRCUS = 5,
    SET_COUNT = 6
};

enum eCategory : int
{
    CATEGORY_NONE = -1,
    CATEGORY_ACCESSORY = 0,
    CATEGORY_HAT = 1,
    CATEGORY_OUTFIT = 2,
    CATEGORY_COUNT = 3
};

// [category][range][0 low, 1 high], both inclusive: accessories 6-8 and 26-30, hats
// 0-2 and 9-16, outfits 3-5 and 17-25.
extern const il::u32 DressUpCategoryMap[CATEGORY_COUNT][2][2];

// The item's worn-picture name; "Uknown" outside 0-30.
std::string GetItemString(eDressUpItems item);
// The item's icon base name: the worn name except for items 4, 15 and 16.
std::string GetItemSequenceString(eDressUpItems item);
// The category whose ranges hold the item; CATEGORY_NONE outside 0-30.
eCategory GetItemCategory(il::u32 item);
// Depth (whole units) of the layer showing the worn item while the body stands at
// 600; 600 outside 0-30.
il::s32 GetWornLayerDepth(il::u32 item);
// The set's backdrop sequence name; "Default" for any value that is no set.
const char* GetSetName(il::u32 set);
// The themed set the three slots form (the first matching rule wins).
eDressUpItemSet GetItemSet(il::u32 hat, il::u32 outfit, il::u32 accessory);

// Item masks (bit i = item i): numbers of 32 or more set and test nothing.
inline il::u32 ItemBit(il::u32 item) { return item < 32 ? 1u << item : 0u; }
inline bool MaskHasItem(il::u32 mask, il::u32 item) { return (mask & ItemBit(item)) != 0; }
inline il::u32 MaskWithItem(il::u32 mask, il::u32 item) { return mask | ItemBit(item); }
// The mask of every catalogue item (bits 0 to 30).
const il::u32 ALL_ITEMS_MASK = 0x7FFFFFFFu;
} // namespace A2DressUpItems
} // namespace game
