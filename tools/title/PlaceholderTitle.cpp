#include "tools/title/PlaceholderTitle.h"

#include "engine/core/Hash.h"
#include "tools/formats/FontWriter.h"
#include "tools/formats/ModelWriter.h"
#include "tools/formats/OggWriter.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/formats/TileAnimWriter.h"
#include "tools/formats/WavWriter.h"

#include <sys/stat.h>

#include <cerrno>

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
    std::string name;
    uint32_t frames;
    uint32_t rgba;
    uint16_t width, height;
    std::vector<Point> points;
    bool restsHidden = false;
    // Where the rectangle's top-left corner stands.
    int16_t x = 0, y = 0;
};

struct Animation
{
    std::string name;
    std::vector<Sequence> sequences;
    // The layer every frame is drawn on.
    const char* layer = "Main";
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
    // The demonstration's stylus points with its "Tip".
    const std::vector<Point> origin = {{"Origin", 32, 32}, {"Tip", 32, 32}};
    return {{shown, 1, rgba, 64, 64, origin}, {other, 1, otherRgba, 64, 64, origin, otherRgba == 0}};
}

std::vector<Sequence> BadgeFrames(const char* name, uint32_t rgba, uint32_t frames, uint16_t w, uint16_t h)
{
    return {{name, frames, rgba, w, h, {{"Origin", 0, 0}}}};
}

// --- The painting activity ---------------------------------------------------------
// Areas stand side by side in strips above the HUD's row of pots; each painting's
// colour map carries every area's key over its strip.
const int A3_AREA_COUNTS[A3_PAINTINGS] = {5, 6, 6, 6, 6, 6, 6, 6, 7, 6};
const uint16_t A3_AREA_KEYS[] = {0xF800, 0x07FF, 0xFFE0, 0x001F, 0x07E0, 0x0000, 0xFB20};
const int16_t A3_AREA_LEFT = 8, A3_AREA_STEP = 44, A3_AREA_TOP = 24;
const uint16_t A3_AREA_W = 32, A3_AREA_H = 144;
const int16_t A3_POT_LEFT = 32, A3_POT_STEP = 64, A3_POT_Y = 216;
const char* const A3_GESTURES[] = {"Idle24",      "Idle1",    "Idle6Talk",  "Idle12Talk",  "Idle16Talk",
                                   "NodOnceTalk", "Nod3Talk", "OneArmTalk", "HandHipTalk", "LookDownTalk"};

Sequence A3AreaLook(int area, const std::string& look, uint32_t rgba)
{
    const std::vector<Point> placement = {
        {"CurriculumPlacement", static_cast<int16_t>(A3AreaPoint(area).x), static_cast<int16_t>(A3AreaPoint(area).y)}};
    Sequence sequence = {look, 1, rgba, A3_AREA_W, A3_AREA_H, placement};
    sequence.x = static_cast<int16_t>(A3_AREA_LEFT + A3_AREA_STEP * area);
    sequence.y = A3_AREA_TOP;
    return sequence;
}

Animation A3Painting(int painting)
{
    const std::vector<Point> origin = {{"Origin", 32, 24}};
    Animation animation = {
        "A3_Painting" + std::to_string(painting + 1),
        {{"IntroThumbnail", 1, GREEN, 64, 48, origin}, {"OutroThumbnail", 1, YELLOW, 64, 48, origin}},
        "Body"};
    Sequence complete = {"Complete", 1, GREEN, 304, A3_AREA_H, {}};
    complete.x = A3_AREA_LEFT;
    complete.y = A3_AREA_TOP;
    animation.sequences.push_back(complete);
    const struct
    {
        const char* look;
        uint32_t rgba;
    } LOOKS[] = {{"Unfilled", WHITE}, {"Filled", RED}, {"HL", YELLOW}};
    for (int area = 0; area < A3_AREA_COUNTS[painting]; ++area)
        for (const auto& look : LOOKS)
            animation.sequences.push_back(A3AreaLook(area, "Area" + std::to_string(area + 1) + look.look, look.rgba));
    return animation;
}

std::vector<Animation> A3Animations()
{
    std::vector<Animation> animations;
    for (int painting = 0; painting < A3_PAINTINGS; ++painting)
        animations.push_back(A3Painting(painting));
    animations.push_back({"A3_Background",
                          {{"Intro", 1, GREY, W, H, {{"Origin", 0, 0}, {"Painting", 160, 100}}},
                           {"Outro", 1, GREY, W, H, {{"Origin", 0, 0}, {"Painting", 160, 100}}}}});
    std::vector<Point> paints;
    static const char* const PAINT[] = {"Paint1", "Paint2", "Paint3", "Paint4", "Paint5"};
    for (int pot = 0; pot < 5; ++pot)
        paints.push_back(
            {PAINT[pot], static_cast<int16_t>(A3PotPoint(pot).x), static_cast<int16_t>(A3PotPoint(pot).y)});
    Sequence hud = {"Idle", 1, GREY, W, 48, paints};
    hud.y = 192;
    animations.push_back({"A3_Hud", {hud}});
    const std::vector<Point> potOrigin = {{"Origin", 16, 16}};
    Animation pot = {"A3_PaintPot", {}};
    for (const char* look : {"Idle", "Selected", "Exhausted", "Idle2", "Selected2", "Exhausted2"})
        pot.sequences.push_back({look, 1, look[0] == 'S' ? YELLOW : RED, 32, 32, potOrigin});
    animations.push_back(pot);
    static const char* const DOTS[] = {"NoDots", "Dot1",  "Dot2",  "Dot3",  "Dot4",  "Dot5",  "Dot6",
                                       "Dot7",   "Dot8",  "Dot9",  "Dot10", "Dot11", "Dot12", "Dot13",
                                       "Dot14",  "Dot15", "Dot16", "Dot17", "Dot18", "Dot19", "Dot20"};
    Animation cues = {"A3_VisualCues", {}};
    for (const char* dots : DOTS)
        cues.sequences.push_back({dots, 1, BLACK, 16, 16, {{"Origin", 8, 8}}});
    animations.push_back(cues);
    Animation quilla = {"A3_Quilla", {}};
    for (const char* gesture : A3_GESTURES)
        quilla.sequences.push_back({gesture, 2, RED, 64, 96, {}});
    animations.push_back(quilla);
    return animations;
}

// The colour map: 5-6-5 texels, stored bottom row first, white outside the areas.
formats::Bytes A3ColourMap(int painting)
{
    formats::Bytes pixels(SCREEN_W * SCREEN_H * 2, 0xFF);
    for (int area = 0; area < A3_AREA_COUNTS[painting]; ++area)
    {
        const uint32_t left = static_cast<uint32_t>(A3_AREA_LEFT + A3_AREA_STEP * area);
        for (uint32_t y = A3_AREA_TOP; y < A3_AREA_TOP + A3_AREA_H; ++y)
            for (uint32_t x = left; x < left + A3_AREA_W; ++x)
            {
                const size_t at = 2 * ((SCREEN_H - 1 - y) * SCREEN_W + x);
                pixels[at] = static_cast<uint8_t>(A3_AREA_KEYS[area] & 0xFF);
                pixels[at + 1] = static_cast<uint8_t>(A3_AREA_KEYS[area] >> 8);
            }
    }
    return formats::WriteTextureFile(3, SCREEN_W, SCREEN_H, pixels, true);
}

// Clips, number clips and music of the painting activity: silence, and tones for music.
bool WriteA3Sounds(const std::string& folder)
{
    std::vector<std::string> silent = {"SFX_SemiCorrect",
                                       "h_KROM_WrongAnswerSfx_6",
                                       "h_KROM_CorrectAnswerSfx_6",
                                       "QUNA0358b",
                                       "QUNA0378b",
                                       "QUNA0155b",
                                       "QUNA0155c",
                                       "QUNA0162b"};
    for (int n = 151; n <= 173; ++n)
        silent.push_back("QUNA0" + std::to_string(n));
    for (int n = 154; n <= 170; ++n)
        silent.push_back("QUQU0" + std::to_string(n));
    for (char c = 'b'; c <= 'k'; ++c)
        silent.push_back(std::string("QUQU0165") + c);
    for (int n = 358; n <= 397; ++n)
        silent.push_back("QUNA0" + std::to_string(n));
    tools::OggClip clip;
    clip.toneHz = 0;
    clip.frames = 1600;
    clip.amplitude = 0.2f;
    for (const std::string& name : silent)
        if (!tools::WriteOggClip(folder + "/Audio/" + name + ".ogg", clip))
            return false;
    clip.toneHz = 262;
    clip.frames = 32000;
    for (const char* music : {"MUS_Quilla_Artist", "MUS_Quilla_Artist_MM"})
        if (!tools::WriteOggClip(folder + "/Audio/" + music + ".ogg", clip))
            return false;
    return true;
}

bool WriteA3Assets(const std::string& folder)
{
    for (int painting = 0; painting < A3_PAINTINGS; ++painting)
        if (!tools::WriteFile(folder + "/Textures/A3_Painting" + std::to_string(painting + 1) + ".tex",
                              A3ColourMap(painting)))
            return false;
    const formats::FontSource font = formats::MakeBlockFont("0123456789+-= Dot", 6, 10);
    return formats::WriteFontFiles(folder + "/Fonts", "VTCurry", 10, font) && WriteA3Sounds(folder);
}

// Every animation the boot path and the shell's windows name.
std::vector<Animation> Animations()
{
    return {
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

formats::AnimFrame FullFrame(const Sequence& sequence, const char* layer)
{
    formats::AnimFrame frame;
    formats::AnimLayerBlock block;
    block.name = il::HashString(layer);
    // One solid 16x16 texture, repeated over the rectangle.
    for (int16_t y = 0; y < static_cast<int16_t>(sequence.height); y += TILE)
        for (int16_t x = 0; x < static_cast<int16_t>(sequence.width); x += TILE)
            block.tiles.push_back({static_cast<int16_t>(sequence.x + x), static_cast<int16_t>(sequence.y + y), 0, 0});
    frame.layers = {block};
    frame.width = TILE;
    frame.height = TILE;
    frame.pixels = formats::SolidPixels(PIXEL_FORMAT, TILE, TILE, sequence.rgba);
    return frame;
}

formats::AnimSequence MakeSequence(const Sequence& sequence, const char* layer)
{
    formats::AnimSequence out;
    out.name = il::HashString(sequence.name);
    for (uint32_t i = 0; i < sequence.frames; ++i)
        out.frames.push_back(FullFrame(sequence, layer));
    // The reward pop-up rests on its first frame between notices: nothing to see there.
    if (sequence.restsHidden)
        out.frames.front().layers.front().tiles.clear();
    for (const Point& point : sequence.points)
        out.points.push_back(
            {il::HashString(point.name), std::vector<formats::AnimPoint>(sequence.frames, {point.x, point.y})});
    const formats::AnimRect hotspot = {sequence.x, sequence.y, static_cast<int16_t>(sequence.x + sequence.width - 1),
                                       static_cast<int16_t>(sequence.y + sequence.height - 1)};
    out.rects.push_back({il::HashLiteral("Hotspot0"), std::vector<formats::AnimRect>(sequence.frames, hotspot)});
    return out;
}

bool WriteAnimation(const std::string& folder, const Animation& animation)
{
    formats::AnimResource resource;
    resource.format = PIXEL_FORMAT;
    resource.storage = 0;
    resource.layers = {{il::HashString(animation.layer), 0}};
    for (const Sequence& sequence : animation.sequences)
        resource.sequences.push_back(MakeSequence(sequence, animation.layer));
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

ScreenPoint A3AreaPoint(int area)
{
    return {A3_AREA_LEFT + A3_AREA_STEP * area + A3_AREA_W / 2, A3_AREA_TOP + A3_AREA_H / 2};
}

ScreenPoint A3PotPoint(int pot) { return {A3_POT_LEFT + A3_POT_STEP * pot, A3_POT_Y}; }

int A3AreaCount(int painting) { return painting >= 0 && painting < A3_PAINTINGS ? A3_AREA_COUNTS[painting] : 0; }

bool WritePlaceholderTitle(const std::string& folder)
{
    for (const std::string sub : {"", "/AnimData", "/Audio", "/Audio/Memory", "/Models", "/Textures", "/Fonts"})
        if (!MakeFolder(folder + sub))
            return false;
    for (const Animation& animation : Animations())
        if (!WriteAnimation(folder, animation))
            return false;
    for (const Animation& animation : A3Animations())
        if (!WriteAnimation(folder, animation))
            return false;
    return tools::WriteFile(folder + "/Models/ScreenTransition.mmd", TransitionModel()) && WriteClips(folder) &&
           WriteA3Assets(folder) && WriteMetaInfo(folder);
}
} // namespace placeholder
