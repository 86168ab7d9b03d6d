#pragma once
// The dress-up activity's pictures (DressUpArt.cpp), and the colours by which a reader
// of them finds the heroine's face and the name tags on her and her clothes.
#include "tools/title/TitleArt.h"

#include <cstdint>
#include <vector>

namespace placeholder
{
// Every animation of the activity, as the title writes them.
std::vector<Animation> DressUpAnimations();

// A worn item's name tag is filled with its kind's colour: hats, outfits, accessories.
const uint32_t DRESS_UP_KIND_COLOURS[] = {0xF8B050FFu, 0x80B8F8FFu, 0x80D880FFu};
// Her own name tag under her feet, and her skin.
const uint32_t DRESS_UP_NAME_TAG = 0x203870FFu;
const uint32_t DRESS_UP_SKIN = 0xF0C8A0FFu;
} // namespace placeholder
