#pragma once
// The dress-up activity's pictures (DressUpArt.cpp), and the colours by which a reader
// of them finds the heroine's face and the name tags on her and her clothes.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <cstdint>
#include <string>
#include <vector>

namespace placeholder
{
// Every animation of the activity, as the title writes them.
std::vector<Animation> DressUpAnimations();
// Each item, in the game's order, by the name of its worn picture in "A2_PlacedItems"
// (with "_Arms_In", "_Props_Arms" or "_Ghost" after it in some poses) and of its icon
// in "A2_ItemIcons" ("_Idle" and "_Highlighted" after it).
struct DressUpItemName
{
    std::string worn, icon;
};
std::vector<DressUpItemName> DressUpItemNames();

// A worn item's name tag is filled with its kind's colour: hats, outfits, accessories.
const uint32_t DRESS_UP_KIND_COLOURS[] = {0xF8B050FFu, 0x80B8F8FFu, 0x80D880FFu};
// Where the parts stand on the screen (top-left corners, screen pixels): her picture
// (the mirror's glass across, her worn items' names beside her), the camera, Done
// (48 x 32) and the item windows (112 x 64; accessories, hats, outfits from the top),
// each window's icon at DRESS_UP_ICON from the window's corner, between its arrows.
const ScreenPoint DRESS_UP_HEROINE = {14, 36};
const int DRESS_UP_HEROINE_W = 168, DRESS_UP_HEROINE_H = 154;
const ScreenPoint DRESS_UP_CAMERA = {136, 200};
const int DRESS_UP_CAMERA_W = 56, DRESS_UP_CAMERA_H = 36;
const ScreenPoint DRESS_UP_DONE = {8, 204};
const ScreenPoint DRESS_UP_WINDOWS[] = {{200, 8}, {200, 84}, {200, 160}};
const ScreenPoint DRESS_UP_ICON = {20, 16};
const int DRESS_UP_ICON_W = 72, DRESS_UP_ICON_H = 46;
// The mirror's wooden frame and the item windows' grey.
const uint32_t DRESS_UP_MIRROR_WOOD = 0xA07040FFu;
const uint32_t DRESS_UP_WINDOW_GREY = 0x606870FFu;
// Her own name tag under her feet, and her skin.
const uint32_t DRESS_UP_NAME_TAG = 0x203870FFu;
const uint32_t DRESS_UP_SKIN = 0xF0C8A0FFu;
} // namespace placeholder
