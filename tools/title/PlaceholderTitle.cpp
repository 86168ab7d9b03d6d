#include "tools/title/PlaceholderTitle.h"

#include "engine/core/Hash.h"
#include "tools/formats/ModelWriter.h"
#include "tools/formats/OggWriter.h"
#include "tools/formats/TileAnimWriter.h"
#include "tools/formats/WavWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include <memory>
#include <string>
#include <vector>

namespace placeholder
{
const SceneColour LOGO_COLOUR = {"FernhollowLogo", 0x2050D0FFu};
const SceneColour TITLE_CARD_COLOUR = {"GameTitleCard", 0xD08020FFu};
const SceneColour MAIN_MENU_COLOUR = {"M1_Background", 0x30A060FFu};
const SceneColour PICKER_COLOUR = {"M2_Background", 0x8040A0FFu};
const SceneColour STYLUS_PROMPT_COLOUR = {"Stylus", 0x40E0E0FFu};
const SceneColour DPAD_PROMPT_COLOUR = {"DPad", 0xE040E0FFu};

namespace
{
const uint8_t PIXEL_FORMAT = 20;
const uint16_t TILE = 16;
const uint32_t SCREEN_W = 320;
const uint32_t SCREEN_H = 240;

struct Point
{
    const char* name;
    int16_t x, y;
};

// One sequence: a rectangle of a colour, some frames long, with named points; the
// rectangle is also the sequence's "Hotspot0".
struct Sequence
{
    const char* name;
    uint32_t frames;
    uint32_t rgba;
    uint16_t width, height;
    std::vector<Point> points;
    bool restsHidden = false;
    // Where the rectangle starts in animation space, and how many pixels its
    // "Hotspot0" grows per frame towards the middle frame and shrinks after it.
    int16_t left = 0, top = 0;
    int16_t growth = 0;
};

struct Animation
{
    const char* name;
    std::vector<Sequence> sequences;
};

const uint32_t BLACK = 0x000000FFu;
const uint32_t WHITE = 0xFFFFFFFFu;
const uint32_t YELLOW = 0xF8E020FFu;
const uint32_t GREEN = 0x20C040FFu;
const uint32_t RED = 0xE03020FFu;
const uint32_t GREY = 0x808080FFu;
const uint16_t W = SCREEN_W;
const uint16_t H = SCREEN_H;

// Where the menus' buttons stand on their backgrounds.
const std::vector<Point> MAIN_MENU_POINTS = {
    {"Activity", 24, 40}, {"Story", 128, 40}, {"MicroMod", 24, 160}, {"Badge", 232, 160}};
const std::vector<Point> PICKER_POINTS = {{"A1", 16, 40},  {"A2", 128, 40},  {"A3", 240, 40},
                                          {"A4", 64, 120}, {"A5", 192, 120}, {"BackButton", 8, 200}};

std::vector<Sequence> ButtonStates(uint32_t rgba, const std::vector<Point>& points = {})
{
    std::vector<Sequence> states;
    for (const char* state : {"Active", "Inactive", "Select", "Trigger", "Activate", "Prompt", "Highlight"})
        states.push_back({state, 2, rgba, 64, 32, points});
    return states;
}

// A picture centred on its "Origin" point: its sequence shown, a second one blank (or
// in a second colour).
std::vector<Sequence> PromptPicture(uint32_t rgba, const char* shown, const char* other, uint32_t otherRgba)
{
    const std::vector<Point> origin = {{"Origin", 32, 32}};
    return {{shown, 1, rgba, 64, 64, origin}, {other, 1, otherRgba, 64, 64, origin, otherRgba == 0}};
}

std::vector<Sequence> BadgeFrames(const char* name, uint32_t rgba, uint32_t frames, uint16_t w, uint16_t h)
{
    return {{name, frames, rgba, w, h, {{"Origin", 0, 0}}}};
}

// The dress-up activity: the mirror on the left with the heroine in it, the three
// item windows on the right, Done and the camera below; the bedroom's small photo.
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
const uint32_t PINK = 0xF0A0C0FFu;
const uint32_t BLUE = 0x4060E0FFu;

// Sequence names that live as long as the title's animation list.
const char* Keep(const std::string& name)
{
    static std::vector<std::unique_ptr<std::string>> names;
    names.emplace_back(new std::string(name));
    return names.back()->c_str();
}

std::vector<Sequence> HeroineBodies(uint16_t w, uint16_t h, int16_t left, int16_t top, const std::vector<Point>& points)
{
    std::vector<Sequence> bodies = {{"Quilla_Look_Into_Mirror", 6, PINK, w, h, points, false, left, top}};
    for (const char* body : {"Quilla_Default_Dress_All", "Quilla_Default_Leotard_All"})
        for (const char* arms : {"_Arms_In", "_Props_Arms"})
            for (const char* head : {"", "_No_Head", "_No_Ears"})
                bodies.push_back({Keep(std::string(body) + arms + head), 2, PINK, w, h, points, false, left, top});
    return bodies;
}

std::vector<Sequence> PlacedItems(uint16_t w, uint16_t h, int16_t left, int16_t top, const std::vector<Point>& points)
{
    std::vector<Sequence> items;
    for (const char* item : DRESS_UP_ITEMS)
        items.push_back({item, 1, BLUE, w, h, points, false, left, top});
    for (const char* outfit : DRESS_UP_OUTFITS)
        for (const char* arms : {"_Arms_In", "_Props_Arms"})
            items.push_back({Keep(std::string(outfit) + arms), 1, BLUE, w, h, points, false, left, top});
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
        icons.push_back({Keep(base + "_Idle"), 1, YELLOW, 32, 32, origin});
        icons.push_back({Keep(base + "_Highlighted"), 3, WHITE, 32, 32, origin});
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
            arrows.push_back({Keep(std::string(side) + state), state[1] == 'I' ? 1u : 3u, WHITE, 16, 16, origin});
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

// Every animation the boot path and the shell's windows name.
std::vector<Animation> Animations()
{
    std::vector<Animation> animations = {
        {"FernhollowLogo", {{"Black", 1, BLACK, W, H, {}}, {"Idle", 6, LOGO_COLOUR.rgba, W, H, {}}}},
        {"GameTitleCard", {{"Black", 1, BLACK, W, H, {}}, {"Idle", 6, TITLE_CARD_COLOUR.rgba, W, H, {}}}},
        {"IntroOutro", {{"Black", 1, BLACK, W, H, {}}, {"Idle", 12, GREY, W, H, {}}}},
        {"RewardPopUp",
         {{"Badge", 30, YELLOW, 96, 64, {{"BadgeText", 8, 40}}, true},
          {"Idle", 12, YELLOW, 96, 64, {{"BadgeText", 8, 40}}}}},
        {"RewardPopUpText", BadgeFrames("Achieved", WHITE, 30, 80, 16)},
        {"LevelUpText", BadgeFrames("Achieved", WHITE, 1, 80, 16)},
        {"ExitPopUp",
         {{"Idle", 1, GREY, 240, 160, {{"YesButton", 64, 112}, {"NoButton", 176, 112}, {"Text", 40, 32}}}}},
        {"ExitPopUpText",
         {{"Main", 1, WHITE, 160, 32, {{"Origin", 0, 0}}},
          {"Activity", 1, WHITE, 160, 32, {{"Origin", 0, 0}}},
          {"Exit", 1, WHITE, 160, 32, {{"Origin", 0, 0}}}}},
        {"M1_Background",
         {{"Idle", 1, MAIN_MENU_COLOUR.rgba, W, H, MAIN_MENU_POINTS},
          {"MenuSkin", 1, MAIN_MENU_COLOUR.rgba, W, H, MAIN_MENU_POINTS}}},
        {"M1_ActivityButton", ButtonStates(YELLOW)},
        {"M1_StoryButton", ButtonStates(RED)},
        {"M1_MicroModButton", ButtonStates(GREY)},
        {"M1_BadgeButton", ButtonStates(WHITE)},
        {"M2_Background", {{"Idle", 1, PICKER_COLOUR.rgba, W, H, PICKER_POINTS}}},
        {"M2_A1Button", ButtonStates(YELLOW)},
        {"M2_A2Button", ButtonStates(RED)},
        {"M2_A3Button", ButtonStates(GREEN)},
        {"M2_A4Button", ButtonStates(GREY)},
        {"M2_A5Button", ButtonStates(WHITE)},
        {"BackButton", ButtonStates(BLACK, {{"Origin", 0, 0}})},
        // The activities' input-help pictures.
        {"Stylus", PromptPicture(STYLUS_PROMPT_COLOUR.rgba, "Show", "Blank", 0)},
        {"DPad", PromptPicture(DPAD_PROMPT_COLOUR.rgba, "Idle", "IdleHighlight", WHITE)},
        {"YesButton", ButtonStates(GREEN)},
        {"NoButton", ButtonStates(RED)},
    };
    for (const Animation& animation : DressUpAnimations())
        animations.push_back(animation);
    return animations;
}

// Clips streamed from "Audio/": music loops are tones, the rest short blips or silence.
struct Clip
{
    const char* name;
    uint32_t toneHz;
    uint32_t frames;
};

const Clip CLIPS[] = {
    {"MUS_Quilla_Menu", 330, 32000},
    {"MUS_Quilla_StoryMode", 392, 32000},
    {"QUQU0001", 0, 8000},
    {"h_KROM_HomeSfx_6", 880, 3200},
    {"h_KROM_DefaultClickSfx_6", 1200, 800},
    {"h_KROM_MenuSelectSfx_6", 990, 1600},
    {"h_KROM_BackSfx_6", 660, 1600},
    {"h_KROM_BadgeSfx_6", 740, 8000},
    {"h_KROM_Level_Up_6", 784, 8000},
    {"SFX_FootstepsTrans", 0, 4000},
    {"SFX_FantasyTransition", 520, 8000},
    {"CANA0058", 0, 4000},
    {"CANA0059", 0, 4000},
    {"CANA0061", 0, 4000},
    {"h_KROM_HintButtonSfx_6", 1100, 2400},
    // The activities' clicks and input-help narrations; every click its own length.
    {"h_KROM_DeadClickSfx_6", 300, 1200},
    {"QUNA0096", 500, 80000},
    {"SLNA0003", 600, 41600},
    // The menus' lines.
    {"QUQU0001b", 0, 4000},
    {"QUQU0002", 0, 4000},
    {"QUQU0003", 0, 4000},
    {"QUQU0004", 0, 4000},
    {"QUQU0005", 0, 4000},
    {"QUQU0006", 0, 4000},
    {"QUQU0007", 0, 4000},
    {"QUQU0008", 0, 4000},
    {"QUQU0009", 0, 4000},
    {"QUQU0010", 0, 4000},
    {"QUQU0011", 0, 4000},
    {"QUQU0012", 0, 4000},
    {"QUNA0011b", 0, 4000},
    {"QUNA0011c", 0, 4000},
    {"QUNA0011d", 0, 4000},
    {"QUNA0011e", 0, 4000},
    {"QUNA0011f", 0, 4000},
    // The dress-up activity's music, lines and effects.
    {"MUS_Quilla_DressUp", 440, 32000},
    {"QUQU0136", 0, 4000},
    {"QUQU0137", 0, 4000},
    {"QUQU0138", 0, 4000},
    {"QUQU0139", 0, 4000},
    {"QUQU0140", 0, 4000},
    {"QUQU0141", 0, 4000},
    {"QUQU0141b", 0, 4000},
    {"QUQU0142", 0, 4000},
    {"QUQU0143", 0, 4000},
    {"QUQU0145", 0, 4000},
    {"QUQU0147", 0, 4000},
    {"QUQU0148", 0, 4000},
    {"QUQU0150", 0, 4000},
    {"QUQU0151", 0, 4000},
    {"QUQU0152", 0, 4000},
    {"QUQU0153", 0, 4000},
    {"QUNA0145", 0, 4000},
    {"QUNA0145b", 0, 4000},
    {"QUNA0147", 0, 4000},
    {"QUNA0148", 0, 4000},
    {"QUNA0149", 0, 4000},
    {"QUNA0150", 0, 4000},
    {"SFX_Camera", 900, 1600},
    {"SFX_Snapback", 700, 1600},
    {"SFX_DressupSpace", 500, 3200},
    {"SFX_DressupPirate", 520, 3200},
    {"SFX_DressupOpera", 540, 3200},
    {"SFX_DressupBeach", 560, 3200},
    {"SFX_DressupCircus", 580, 3200},
};

// Memory sounds the sound manager keeps resident.
const char* const RESIDENT_SOUNDS[] = {"SFX_TracingLoop", "SFX_DinnerTable"};

// Makes the folder and any missing parent.
bool MakeFolder(const std::string& path)
{
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        if (mkdir(path.substr(0, slash).c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    return mkdir(path.c_str(), 0755) == 0 || errno == EEXIST;
}

formats::AnimFrame FullFrame(const Sequence& sequence)
{
    formats::AnimFrame frame;
    formats::AnimLayerBlock block;
    block.name = il::HashLiteral("Main");
    // One solid 16x16 texture, repeated over the rectangle.
    for (int16_t y = 0; y < static_cast<int16_t>(sequence.height); y += TILE)
        for (int16_t x = 0; x < static_cast<int16_t>(sequence.width); x += TILE)
            block.tiles.push_back(
                {static_cast<int16_t>(sequence.left + x), static_cast<int16_t>(sequence.top + y), 0, 0});
    frame.layers = {block};
    frame.width = TILE;
    frame.height = TILE;
    frame.pixels = formats::SolidPixels(PIXEL_FORMAT, TILE, TILE, sequence.rgba);
    return frame;
}

formats::AnimSequence MakeSequence(const Sequence& sequence)
{
    formats::AnimSequence out;
    out.name = il::HashString(sequence.name);
    for (uint32_t i = 0; i < sequence.frames; ++i)
        out.frames.push_back(FullFrame(sequence));
    // The reward pop-up rests on its first frame between notices: nothing to see there.
    if (sequence.restsHidden)
        out.frames.front().layers.front().tiles.clear();
    for (const Point& point : sequence.points)
        out.points.push_back(
            {il::HashString(point.name), std::vector<formats::AnimPoint>(sequence.frames, {point.x, point.y})});
    formats::AnimRectSeries hotspots = {il::HashLiteral("Hotspot0"), {}};
    for (uint32_t i = 0; i < sequence.frames; ++i)
    {
        const int16_t grown = static_cast<int16_t>(sequence.growth * std::min(i, sequence.frames - 1 - i));
        hotspots.frames.push_back({sequence.left, sequence.top,
                                   static_cast<int16_t>(sequence.left + sequence.width - 1 + grown),
                                   static_cast<int16_t>(sequence.top + sequence.height - 1 + grown)});
    }
    out.rects.push_back(hotspots);
    return out;
}

bool WriteAnimation(const std::string& folder, const Animation& animation)
{
    formats::AnimResource resource;
    resource.format = PIXEL_FORMAT;
    resource.storage = 0;
    resource.layers = {{il::HashLiteral("Main"), 0}};
    for (const Sequence& sequence : animation.sequences)
        resource.sequences.push_back(MakeSequence(sequence));
    return formats::SaveTileAnim(folder + "/AnimData/" + animation.name, formats::WriteTileAnim(resource));
}

bool WriteClips(const std::string& folder)
{
    for (const Clip& clip : CLIPS)
    {
        tools::OggClip ogg;
        ogg.toneHz = clip.toneHz;
        ogg.frames = clip.frames;
        ogg.amplitude = 0.2f;
        if (!tools::WriteOggClip(folder + "/Audio/" + clip.name + ".ogg", ogg))
            return false;
    }
    const std::vector<int16_t> silence(1600, 0);
    for (const char* name : RESIDENT_SOUNDS)
        if (!tools::WriteFile(folder + "/Audio/Memory/" + name + ".wav", tools::MakePcm16Wav(silence, 1, 16000)))
            return false;
    return true;
}

bool WriteMetaInfo(const std::string& folder)
{
    const std::string text = "ProductId=4242\nPartNumber=PH-0001\nPackageVersion=0.1.0\n";
    return tools::WriteFile(folder + "/meta.inf", formats::Bytes(text.begin(), text.end()));
}
// The screen transitions' model: one screen-sized square carrying the "ScreenCapture"
// material, which "Flashback" grows from a quarter of the screen to all of it.
formats::ModelPoseSource TransitionSquare(int32_t scale)
{
    formats::ModelPoseSource pose;
    const int32_t halfW = static_cast<int32_t>(SCREEN_W / 2) * scale;
    const int32_t halfH = static_cast<int32_t>(SCREEN_H / 2) * scale;
    pose.scale[0] = 2 * halfW;
    pose.scale[1] = 2 * halfH;
    pose.translate[0] = -halfW;
    pose.translate[1] = -halfH;
    pose.boxMinimum[0] = -halfW;
    pose.boxMinimum[1] = -halfH;
    pose.boxMaximum[0] = halfW;
    pose.boxMaximum[1] = halfH;
    // Corners at 0 or 1 in x and y, normal 0; texture coordinates alike.
    for (uint8_t corner : {0, 1, 3, 2})
    {
        const uint8_t x = corner & 1, y = corner >> 1;
        pose.vertices.insert(pose.vertices.end(), {x, y, 0, 0});
        pose.texCoords.insert(pose.texCoords.end(), {x << 16, y << 16});
    }
    return pose;
}

formats::Bytes TransitionModel()
{
    formats::ModelSource model;
    model.materials.resize(1);
    model.materials[0].nameHash = il::HashLiteral("ScreenCapture");
    model.meshes.resize(1);
    formats::ModelSubMeshSource square;
    square.triangles = {{{0, 1, 2}, {0, 1, 2}}, {{0, 2, 3}, {0, 2, 3}}};
    model.meshes[0].subMeshes = {square};
    model.keyFrames.resize(2);
    model.keyFrames[0].meshes = {TransitionSquare(1 << 14)};
    model.keyFrames[1].meshes = {TransitionSquare(1 << 16)};
    formats::ModelSequenceSource flashback;
    flashback.id = il::HashLiteral("Flashback");
    flashback.framesPerKeyFrame = 150; // five seconds at 30 frames a second
    flashback.keyFrames = {0, 1};
    model.sequences = {flashback};
    return formats::WriteModel(model);
}
} // namespace

bool WritePlaceholderTitle(const std::string& folder)
{
    for (const std::string sub : {"", "/AnimData", "/Audio", "/Audio/Memory", "/Models"})
        if (!MakeFolder(folder + sub))
            return false;
    for (const Animation& animation : Animations())
        if (!WriteAnimation(folder, animation))
            return false;
    return tools::WriteFile(folder + "/Models/ScreenTransition.mmd", TransitionModel()) && WriteClips(folder) &&
           WriteMetaInfo(folder);
}
} // namespace placeholder
