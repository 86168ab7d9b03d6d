// The dress-up activity: the mirror on the left with the heroine in it, the three item
// windows on the right, Done and the camera below; the bedroom's small photo.
#include "tools/title/TitleArt.h"

namespace placeholder
{
namespace
{
const char* const DRESS_UP_ITEMS[] = {
    "Red_Ribbons",   "Tiara",         "Woolen_Hat",       "Ski_Sweater", "Swimsuit",    "Soccer_Jersey",
    "Fairy_Wings",   "Roller_Blades", "Sunglasses",       "Headband",    "Pirate_Hat",  "Bike_Helmet",
    "Beret",         "Space_Helment", "Top_Hat",          "Cow_hood",    "Lemon_Hat",   "Cow_Costume",
    "Lemon_Costume", "Ghost_Costume", "Pirate_Outfit",    "Pajamas",     "Paint_Smock", "Space_Suit",
    "Tails",         "Ballgown",      "Painters_Palette", "Eye_Patch",   "Wand",        "High_Heels",
    "Winter_Boots"};
const char* const DRESS_UP_OUTFITS[] = {"Ski_Sweater",   "Swimsuit",      "Soccer_Jersey", "Cow_Costume",
                                        "Lemon_Costume", "Ghost_Costume", "Pirate_Outfit", "Pajamas",
                                        "Paint_Smock",   "Space_Suit",    "Tails",         "Ballgown"};
const char* const DRESS_UP_SETS[] = {"Default", "Space", "Pirate", "Opera", "Beach", "Circus"};

std::vector<Sequence> HeroineBodies(uint16_t w, uint16_t h, int16_t left, int16_t top, const std::vector<Point>& points)
{
    std::vector<Sequence> bodies = {{"Quilla_Look_Into_Mirror", 6, PINK, w, h, points, false, left, top}};
    for (const char* body : {"Quilla_Default_Dress_All", "Quilla_Default_Leotard_All"})
        for (const char* arms : {"_Arms_In", "_Props_Arms"})
            for (const char* head : {"", "_No_Head", "_No_Ears"})
                bodies.push_back({std::string(body) + arms + head, 2, PINK, w, h, points, false, left, top});
    return bodies;
}

std::vector<Sequence> PlacedItems(uint16_t w, uint16_t h, int16_t left, int16_t top, const std::vector<Point>& points)
{
    std::vector<Sequence> items;
    for (const char* item : DRESS_UP_ITEMS)
        items.push_back({item, 1, BLUE, w, h, points, false, left, top});
    for (const char* outfit : DRESS_UP_OUTFITS)
        for (const char* arms : {"_Arms_In", "_Props_Arms"})
            items.push_back({std::string(outfit) + arms, 1, BLUE, w, h, points, false, left, top});
    for (const char* extra : {"Red_Ribbons_Ghost", "Space_Helment_Ghost", "Roller_Blades_Arms_In"})
        items.push_back({extra, 1, BLUE, w, h, points, false, left, top});
    return items;
}

std::vector<Sequence> ItemIcons()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    std::vector<Sequence> icons;
    for (size_t i = 0; i < sizeof(DRESS_UP_ITEMS) / sizeof(DRESS_UP_ITEMS[0]); ++i)
    {
        std::string base = DRESS_UP_ITEMS[i];
        base = base == "Swimsuit"    ? "Bathing_Suit"
               : base == "Cow_hood"  ? "CowHood_Costume"
               : base == "Lemon_Hat" ? "LemonHood_Costume"
                                     : base;
        icons.push_back({base + "_Idle", 1, YELLOW, 32, 32, origin});
        icons.push_back({base + "_Highlighted", 3, WHITE, 32, 32, origin});
    }
    return icons;
}

std::vector<Sequence> SetBackdrops(uint16_t w, uint16_t h, int16_t left, int16_t top, bool origin)
{
    std::vector<Sequence> sets;
    const uint32_t colours[] = {GREY, BLACK, RED, YELLOW, GREEN, WHITE};
    for (size_t i = 0; i < 6; ++i)
        sets.push_back({DRESS_UP_SETS[i], 2, colours[i], w, h,
                        origin ? std::vector<Point>{{"Origin", 0, 0}} : std::vector<Point>{}, false, left, top});
    return sets;
}

std::vector<Sequence> DressUpArrows()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    std::vector<Sequence> arrows;
    for (const char* side : {"Right", "Left"})
        for (const char* state : {"_Idle", "_Highlight", "_Pressed"})
            arrows.push_back({std::string(side) + state, state[1] == 'I' ? 1u : 3u, WHITE, 16, 16, origin});
    for (const char* state : {"Done_Idle", "Done_Highlight", "Done_Pressed"})
        arrows.push_back({state, state[5] == 'I' ? 1u : 3u, GREEN, 48, 32, origin});
    return arrows;
}

std::vector<Animation> DressUpAnimations()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    const std::vector<Point> mirrorPoints = {{"Origin", 0, 0},       {"Quilla", 40, 56},
                                             {"DoneButton", 8, 204}, {"AccessoryWindow", 200, 8},
                                             {"HatWindow", 200, 84}, {"OutfitWindow", 200, 160}};
    const std::vector<Point> windowPoints = {
        {"Origin", 0, 0}, {"LeftArrow", 0, 24}, {"Item", 40, 16}, {"RightArrow", 96, 24}};
    return {
        {"A2_Background", SetBackdrops(W, H, 0, 0, true)},
        {"A2_Background_Small", SetBackdrops(40, 60, 236, 92, false)},
        {"A2_Mirror", {{"Idle", 1, GREY, 128, 160, mirrorPoints, false, 8, 40}}},
        {"A2_Arrows", DressUpArrows()},
        {"A2_Camera",
         {{"Idle", 1, WHITE, 32, 32, {}, false, 150, 200},
          {"Highlight", 3, YELLOW, 32, 32, {}, false, 150, 200},
          {"Flash", 3, WHITE, 32, 32, {}, false, 150, 200}}},
        {"A2_ItemWindow", {{"Idle", 1, GREY, 112, 64, windowPoints}}},
        {"A2_ItemIcons", ItemIcons()},
        {"A2_Quilla", HeroineBodies(48, 96, 0, 0, origin)},
        {"A2_Quilla_Small", HeroineBodies(24, 48, 244, 98, {})},
        {"A2_PlacedItems", PlacedItems(48, 96, 0, 0, origin)},
        {"A2_PlacedItems_Small", PlacedItems(24, 48, 244, 98, {})},
        {"A2_Quilla_LipFlap",
         {{"Idle1", 1, RED, 16, 8, origin, false, 16, 20},
          {"Talk6", 2, RED, 16, 8, origin, false, 16, 20},
          {"Talk12", 2, RED, 16, 8, origin, false, 16, 20},
          {"Talk16", 3, RED, 16, 8, origin, false, 16, 20},
          {"Talk24", 3, RED, 16, 8, origin, false, 16, 20}}},
        {"A2_Quilla_Sploink", {{"Quilla_Sploink", 5, WHITE, 32, 32, {}, false, 0, 0, 4}}},
    };
}

// The music, lines and effects: tones for music and effects, silence for lines.
const struct
{
    const char* name;
    uint32_t toneHz;
    uint32_t frames;
} DRESS_UP_CLIPS[] = {
    {"MUS_Quilla_DressUp", 440, 32000}, {"SFX_Camera", 900, 1600},        {"SFX_Snapback", 700, 1600},
    {"SFX_DressupSpace", 500, 3200},    {"SFX_DressupPirate", 520, 3200}, {"SFX_DressupOpera", 540, 3200},
    {"SFX_DressupBeach", 560, 3200},    {"SFX_DressupCircus", 580, 3200},
};
const char* const DRESS_UP_LINES[] = {"QUQU0136",  "QUQU0137", "QUQU0138", "QUQU0139", "QUQU0140", "QUQU0141",
                                      "QUQU0141b", "QUQU0142", "QUQU0143", "QUQU0145", "QUQU0147", "QUQU0148",
                                      "QUQU0150",  "QUQU0151", "QUQU0152", "QUQU0153", "QUNA0145", "QUNA0145b",
                                      "QUNA0147",  "QUNA0148", "QUNA0149", "QUNA0150"};
} // namespace

bool WriteDressUpArt(const std::string& folder)
{
    if (!WriteAnimations(folder, DressUpAnimations()))
        return false;
    for (const auto& clip : DRESS_UP_CLIPS)
        if (!WriteTone(folder, clip.name, clip.toneHz, clip.frames))
            return false;
    for (const char* line : DRESS_UP_LINES)
        if (!WriteTone(folder, line, 0, 4000))
            return false;
    return true;
}
} // namespace placeholder
