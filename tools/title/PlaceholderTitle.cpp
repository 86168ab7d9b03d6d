#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include "engine/core/Hash.h"
#include "tools/formats/ModelWriter.h"
#include "tools/formats/WavWriter.h"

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
const SceneColour MENU_SKIN_COLOUR = {"M1_Background", 0xC03070FFu};
const SceneColour BADGE_BOOK_COLOUR = {"M3_Background", 0x406080FFu};
const SceneColour BADGE_BOOK_STAR_COLOUR = {"M3_Background", 0xA08030FFu};
const SceneColour MICRO_MOD_COLOUR = {"M4_Background", 0x6080A0FFu};
const SceneColour PLAY_AGAIN_COLOUR = {"M5_Background", 0x208080FFu};
const char* const MICRO_MOD_PACKAGES[4] = {"000001", "000002", "000003", "000004"};

namespace
{
// Where the menus' buttons stand on their backgrounds.
const std::vector<Point> MAIN_MENU_POINTS = {
    {"Activity", 24, 40}, {"Story", 128, 40}, {"MicroMod", 24, 160}, {"Badge", 232, 160}};
const std::vector<Point> PICKER_POINTS = {{"A1", 16, 40},  {"A2", 128, 40},  {"A3", 240, 40},
                                          {"A4", 64, 120}, {"A5", 192, 120}, {"BackButton", 8, 200}};
// The badge book leaves a strip at the bottom of the screen bare: a tap there finds
// no animation at all.
const uint16_t BADGE_BOOK_H = 224;
const std::vector<Point> BADGE_BOOK_POINTS = {
    {"Badge1", 16, 80}, {"Badge2", 76, 80},     {"Badge3", 136, 80},        {"Badge4", 196, 80},    {"Badge5", 256, 80},
    {"Tally", 136, 20}, {"BackButton", 8, 184}, {"PageTurnBack", 168, 184}, {"PageTurn", 248, 184},
};
const std::vector<Point> MICRO_MOD_POINTS = {
    {"AlmostWords", 16, 12},     {"AlmostWordsCheck", 160, 16},     {"AlmostWordsCross", 208, 16},
    {"MenuSkin", 16, 60},        {"MenuSkinCheck", 160, 64},        {"MenuSkinCross", 208, 64},
    {"ArtistMusic", 16, 108},    {"ArtistMusicCheck", 160, 112},    {"ArtistMusicCross", 208, 112},
    {"ProSurferMusic", 16, 156}, {"ProSurferMusicCheck", 160, 160}, {"ProSurferMusicCross", 208, 160},
    {"BackButton", 8, 200},
};
const std::vector<Point> PLAY_AGAIN_POINTS = {{"YesButton", 64, 104}, {"NoButton", 192, 104}};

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

// A sequence whose colour changes by step every frame.
Sequence Stepped(Sequence sequence, uint32_t step)
{
    sequence.frameStep = step;
    return sequence;
}

// One small picture per sequence name, each its own colour.
std::vector<Sequence> Pictures(const std::vector<const char*>& names, uint32_t rgba, uint32_t step, uint16_t w,
                               uint16_t h)
{
    std::vector<Sequence> pictures;
    for (const char* name : names)
    {
        pictures.push_back({name, 1, rgba, w, h, {{"Origin", 0, 0}}});
        rgba += step;
    }
    return pictures;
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
          {"MenuSkin", 1, MENU_SKIN_COLOUR.rgba, W, H, MAIN_MENU_POINTS}}},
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
        {"M3_Background",
         {{"Idle", 1, BADGE_BOOK_COLOUR.rgba, W, BADGE_BOOK_H, BADGE_BOOK_POINTS},
          {"WithStar", 1, BADGE_BOOK_STAR_COLOUR.rgba, W, BADGE_BOOK_H, BADGE_BOOK_POINTS}}},
        {"M3_Badge",
         {Stepped({"Achieved", 30, 0xF01000FFu, 40, 40, {{"Origin", 0, 0}}}, 0x00080000u),
          Stepped({"Unachieved", 30, 0x404040FFu, 40, 40, {{"Origin", 0, 0}}}, 0x00000400u)}},
        {"M3_BadgeTally", {Stepped({"Tally", 31, 0x101010FFu, 48, 24, {{"Origin", 0, 0}}}, 0x00000800u)}},
        {"M3_PageTurn", ButtonStates(YELLOW)},
        {"M3_PageTurnBack", ButtonStates(GREEN)},
        {"M4_Background", {{"Idle", 1, MICRO_MOD_COLOUR.rgba, W, H, MICRO_MOD_POINTS}}},
        {"M4_Mod",
         Pictures({"AlmostWords", "MenuSkin", "ArtistMusic", "ProSurferMusic"}, 0xE0A020FFu, 0x00003000u, 128, 40)},
        {"M4_CheckCross", Pictures({"Locked", "UnlitY", "LitY", "LitX", "UnlitX"}, 0x202020FFu, 0x30302000u, 32, 32)},
        {"M5_Background", {{"Idle", 1, PLAY_AGAIN_COLOUR.rgba, W, H, PLAY_AGAIN_POINTS}}},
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

// The badge book's, micro-mod menu's and play-again prompt's sounds: short tones,
// each a little longer than the one before, so that a listener (or a test timing
// their ends) tells them apart.
const char* const MENU_TONES[] = {
    "h_KROM_PromptSfx_6", "CANA0078", "QUNA0035", "QUNA0036", "QUNA0037",     "QUNA0038",  "QUNA0039",     "QUNA0040",
    "QUNA0041",           "QUNA0042", "QUNA0043", "QUNA0044", "QUNA0045",     "QUNA0046",  "QUNA0047",     "QUNA0048",
    "QUNA0049",           "QUNA0050", "QUNA0051", "QUNA0052", "QUNA0053",     "QUNA0054",  "QUNA0055_alt", "QUNA0056",
    "QUNA0057",           "QUNA0058", "QUNA0059", "QUNA0060", "QUNA0061",     "QUNA0062",  "QUNA0063",     "QUNA0064",
    "QUNA0065",           "QUNA0066", "QUNA0067", "QUNA0068", "QUNA0069",     "QUNA0070",  "QUNA0071",     "QUNA0072",
    "QUNA0073",           "QUNA0074", "QUNA0075", "QUNA0076", "QUNA0077",     "QUNA0078",  "QUNA0079",     "QUNA0080",
    "QUNA0081",           "QUNA0082", "QUNA0083", "QUNA0084", "QUNA0085_alt", "QUNA0086",  "QUNA0087",     "QUNA0088",
    "QUNA0089",           "QUNA0090", "QUNA0091", "QUNA0092", "QUNA0093",     "QUNA0092c", "QUNA0014",     "QUNA0015",
    "QUNA0016",           "QUNA0017", "QUNA0018", "QUNA0020", "QUNA0021",     "QUNA0022",  "QUNA0023",     "QUNA0024",
    "QUNA0025",           "QUNA0026", "QUNA0027", "QUNA0028", "QUNA0029",     "QUNA0032",  "QUNA0033",
    // "QUNA0096" is also the activities' input-help narration: its long clip above serves both.
};
const uint32_t MENU_TONE_FRAMES = 3200;
const uint32_t MENU_TONE_STEP_FRAMES = 32;
const uint32_t MENU_TONE_HZ = 500;

// Memory sounds the sound manager keeps resident.
const char* const RESIDENT_SOUNDS[] = {"SFX_TracingLoop", "SFX_DinnerTable"};

bool WriteClips(const std::string& folder)
{
    for (const Clip& clip : CLIPS)
        if (!WriteTone(folder, clip.name, clip.toneHz, clip.frames))
            return false;
    for (uint32_t i = 0; i < sizeof(MENU_TONES) / sizeof(MENU_TONES[0]); ++i)
        if (!WriteTone(folder, MENU_TONES[i], MENU_TONE_HZ + 5 * i, MENU_TONE_FRAMES + MENU_TONE_STEP_FRAMES * i))
            return false;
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

// The parts of the game that write their own art and sounds.
using PartWriter = bool (*)(const std::string& folder);
const PartWriter PARTS[] = {
    WriteHeroineArt, WriteDressUpArt, WritePaintingArt,   WriteFamilyArt, WriteClickablesArt, WriteSurfingArt,
    WriteSkatingArt, WriteCookingArt, WriteLivingRoomArt, WriteRoomsArt,  WriteDayCycleArt,   WriteKitchenArt,
};
} // namespace

bool WritePlaceholderPackages(const std::string& downloads)
{
    for (const char* id : MICRO_MOD_PACKAGES)
    {
        const std::string package = downloads + "/" + id;
        // The package number stands at characters 16 to 21 of the identifier.
        const std::string text = std::string("PackageId=QUILLA-MICROMOD-") + id + "\nShortName=Micro-mod " + id +
                                 "\nProductId=4242\nPartNumber=PH-" + id + "\nPackageVersion=0.1.0\n";
        if (!MakeFolder(package + "/Files") ||
            !tools::WriteFile(package + "/meta.inf", formats::Bytes(text.begin(), text.end())))
            return false;
    }
    return true;
}

bool WritePlaceholderTitle(const std::string& folder)
{
    for (const std::string sub : {"", "/AnimData", "/Audio", "/Audio/Memory", "/Models"})
        if (!MakeFolder(folder + sub))
            return false;
    if (!WriteAnimations(folder, Animations()) ||
        !tools::WriteFile(folder + "/Models/ScreenTransition.mmd", TransitionModel()) || !WriteClips(folder) ||
        !WriteMetaInfo(folder))
        return false;
    for (PartWriter part : PARTS)
        if (!part(folder))
            return false;
    return true;
}
} // namespace placeholder
