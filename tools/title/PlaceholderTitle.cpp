#include "tools/title/PlaceholderTitle.h"
#include "tools/title/SpokenClips.h"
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

// A button's look in each of its states: its words on its colour; a locked (inactive)
// one grey with a padlock, a selected one framed in white, a pressed one darker.
Drawer ButtonLook(const std::string& label, uint32_t rgba, const std::string& state)
{
    if (state == "Inactive")
        return [label](Canvas& canvas, uint32_t frame)
        {
            LabelledBox(label, 0x909090FFu)(canvas, frame);
            canvas.Padlock(canvas.Width() - 9, 9, 12, 0x202020FFu);
        };
    if (state == "Trigger" || state == "Activate")
        return LabelledBox(label, (rgba >> 1 & 0x7F7F7F00u) | 0xFFu, true);
    return LabelledBox(label, rgba, state != "Active");
}

std::vector<Sequence> ButtonStates(const std::string& label, uint32_t rgba, const std::vector<Point>& points = {})
{
    std::vector<Sequence> states;
    for (const char* state : {"Active", "Inactive", "Select", "Trigger", "Activate", "Prompt", "Highlight"})
        states.push_back(Drawn({state, 2, rgba, 64, 32, points}, ButtonLook(label, rgba, state)));
    return states;
}

// The menus' buttons: animation, words and colour; the back button is placed by its
// "Origin" point.
struct Button
{
    const char* animation;
    const char* label;
    uint32_t rgba;
    bool origin = false;
};

const Button MENU_BUTTONS[] = {
    {"M1_ActivityButton", "Activities", YELLOW},
    {"M1_StoryButton", "Story", RED},
    {"M1_MicroModButton", "Micro-mods", GREY},
    {"M1_BadgeButton", "Badges", WHITE},
    {"M2_A1Button", "Surfing", YELLOW},
    {"M2_A2Button", "Dress-up", RED},
    {"M2_A3Button", "Painting", GREEN},
    {"M2_A4Button", "Cooking", GREY},
    {"M2_A5Button", "Skating", WHITE},
    {"YesButton", "Yes", GREEN},
    {"NoButton", "No", RED},
    {"M3_PageTurn", "Next", YELLOW},
    {"M3_PageTurnBack", "Previous", GREEN},
    {"BackButton", "Back", BLACK, true},
};

std::vector<Animation> MenuButtons()
{
    std::vector<Animation> buttons;
    for (const Button& button : MENU_BUTTONS)
        buttons.push_back({button.animation,
                           ButtonStates(button.label, button.rgba,
                                        button.origin ? std::vector<Point>{{"Origin", 0, 0}} : std::vector<Point>{})});
    return buttons;
}

// A screen of one colour with the scene's name across its top, and more words lower
// down when given; the middle of the screen keeps the plain colour.
Drawer Backdrop(const std::string& caption, uint32_t rgba, const std::string& footer = "")
{
    return [caption, rgba, footer](Canvas& canvas, uint32_t)
    {
        canvas.Fill(rgba);
        Caption(canvas, caption, canvas.Width() / 2.0);
        if (!footer.empty())
            canvas.Text(footer, canvas.Width() / 2.0, canvas.Height() - 44, 14, InkFor(rgba), canvas.Width() - 8);
    };
}

// A picture centred on its "Origin" point: its sequence shown, a second one blank (or
// in a second colour).
std::vector<Sequence> PromptPicture(const std::string& label, uint32_t rgba, const char* shown, const char* other,
                                    uint32_t otherRgba)
{
    const std::vector<Point> origin = {{"Origin", 32, 32}};
    Sequence second = {other, 1, otherRgba, 64, 64, origin, otherRgba == 0};
    if (otherRgba != 0)
        second = Labelled(second, label);
    return {Labelled({shown, 1, rgba, 64, 64, origin}, label), second};
}

// A stylus lying from its tip at the lower left up to its cap, its barrel across the
// middle of the picture (where the prompt's colour is read); the demonstration's
// pointer touches with its "Tip". The second sequence is blank.
std::vector<Sequence> StylusPicture()
{
    const std::vector<Point> points = {{"Origin", 32, 32}, {"Tip", 13, 51}};
    const uint32_t barrel = STYLUS_PROMPT_COLOUR.rgba;
    return {Drawn({"Show", 1, barrel, 64, 64, points},
                  [barrel](Canvas& canvas, uint32_t)
                  {
                      canvas.Line(20, 44, 50, 14, BLACK, 9);
                      canvas.Line(20, 44, 50, 14, barrel, 7);
                      canvas.Line(44, 20, 49.5, 14.5, 0x208080FFu, 7);
                      canvas.Polygon({{17.5, 41.5}, {22.5, 46.5}, {13, 51}}, 0x606060FFu);
                  }),
            {"Blank", 1, 0, 64, 64, points, true}};
}

// A sequence whose colour changes by step every frame.
Sequence Stepped(Sequence sequence, uint32_t step)
{
    sequence.frameStep = step;
    return sequence;
}

// One small picture per sequence name, each its own colour and words.
std::vector<Sequence> Pictures(const std::vector<std::pair<const char*, const char*>>& names, uint32_t rgba,
                               uint32_t step, uint16_t w, uint16_t h)
{
    std::vector<Sequence> pictures;
    for (const auto& name : names)
    {
        pictures.push_back(Labelled({name.first, 1, rgba, w, h, {{"Origin", 0, 0}}}, name.second));
        rgba += step;
    }
    return pictures;
}

// The badge book's badges: frame n is badge n + 1, a star with its number when
// earned, a grey disc with it when not.
Drawer BadgeLook(bool earned)
{
    return [earned](Canvas& canvas, uint32_t frame)
    {
        const double c = canvas.Width() / 2.0;
        if (earned)
            canvas.Star(c, c, c, 0xF8D030FFu);
        else
            canvas.Disc(c, c, c - 2, 0x606060FFu);
        canvas.Text(std::to_string(frame + 1), c, c + 1, 13, earned ? 0x000000FFu : 0xD0D0D0FFu);
    };
}

// The check marks beside each micro-mod.
Drawer CheckCrossLook(const char* mark, bool lit)
{
    return [mark, lit](Canvas& canvas, uint32_t)
    {
        if (mark == nullptr)
        {
            canvas.Box(0, 0, 32, 32, 0x303030FFu, 6);
            canvas.Padlock(16, 17, 20, 0xC0C0C0FFu);
            return;
        }
        const uint32_t fill = !lit ? 0x505050FFu : mark[0] == 'Y' ? 0x20C040FFu : 0xE03020FFu;
        canvas.Box(0, 0, 32, 32, fill, 6);
        canvas.Text(mark[0] == 'Y' ? "Yes" : "No", 16, 16, Canvas::SMALL_TEXT, lit ? 0xFFFFFFFFu : 0xA0A0A0FFu);
    };
}

std::vector<Sequence> CheckCross()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    return {Drawn({"Locked", 1, BLACK, 32, 32, origin}, CheckCrossLook(nullptr, false)),
            Drawn({"UnlitY", 1, BLACK, 32, 32, origin}, CheckCrossLook("Y", false)),
            Drawn({"LitY", 1, BLACK, 32, 32, origin}, CheckCrossLook("Y", true)),
            Drawn({"LitX", 1, BLACK, 32, 32, origin}, CheckCrossLook("X", true)),
            Drawn({"UnlitX", 1, BLACK, 32, 32, origin}, CheckCrossLook("X", false))};
}

Sequence Screen(const char* name, uint32_t frames, const SceneColour& colour, const std::string& caption,
                const std::vector<Point>& points = {}, const std::string& footer = "")
{
    return Drawn({name, frames, colour.rgba, W, H, points}, Backdrop(caption, colour.rgba, footer));
}

// Every animation the boot path and the shell's windows name.
std::vector<Animation> Animations()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    return {
        {"FernhollowLogo",
         {{"Black", 1, BLACK, W, H, {}},
          Screen("Idle", 6, LOGO_COLOUR, "Studio logo", {}, "A game for curious minds")}},
        {"GameTitleCard",
         {{"Black", 1, BLACK, W, H, {}},
          Drawn({"Idle", 6, TITLE_CARD_COLOUR.rgba, W, H, {}},
                [](Canvas& canvas, uint32_t)
                {
                    canvas.Fill(TITLE_CARD_COLOUR.rgba);
                    canvas.Text("Quilla", W / 2.0, 60, 44, WHITE);
                    canvas.Text("A day of learning at home", W / 2.0, 180, 14, WHITE);
                })}},
        {"IntroOutro", {{"Black", 1, BLACK, W, H, {}}, Labelled({"Idle", 12, GREY, W, H, {}}, "Intro")}},
        // The reward notice: a frame with a star, the texts (about 10 pixels high) on its
        // lower part.
        {"RewardPopUp",
         {Drawn({"Badge", 30, YELLOW, 96, 64, {{"BadgeText", 8, 40}}, true},
                [](Canvas& canvas, uint32_t)
                {
                    canvas.Box(0, 0, 96, 64, YELLOW, 10);
                    canvas.Star(48, 22, 18, 0xF08020FFu);
                }),
          Labelled({"Idle", 12, YELLOW, 96, 64, {{"BadgeText", 8, 40}}}, "Well done!")}},
        {"RewardPopUpText",
         {Drawn({"Achieved", 30, WHITE, 80, 22, origin}, [](Canvas& canvas, uint32_t frame)
                { LabelledBox("Badge " + std::to_string(frame + 1) + "!", WHITE)(canvas, frame); })}},
        {"LevelUpText", {Labelled({"Achieved", 1, WHITE, 80, 22, origin}, "Level up!")}},
        {"ExitPopUp",
         {Drawn({"Idle", 1, GREY, 240, 160, {{"YesButton", 64, 112}, {"NoButton", 176, 112}, {"Text", 40, 32}}},
                [](Canvas& canvas, uint32_t)
                {
                    canvas.Box(0, 0, 240, 160, GREY, 12);
                    canvas.Frame(0, 0, 240, 160, WHITE, 3, 12);
                })}},
        {"ExitPopUpText",
         {Labelled({"Main", 1, WHITE, 160, 32, origin}, "Back to the menu?"),
          Labelled({"Activity", 1, WHITE, 160, 32, origin}, "Leave this activity?"),
          Labelled({"Exit", 1, WHITE, 160, 32, origin}, "Quit Quilla?")}},
        {"M1_Background",
         {Screen("Idle", 1, MAIN_MENU_COLOUR, "Main menu", MAIN_MENU_POINTS),
          Screen("MenuSkin", 1, MENU_SKIN_COLOUR, "Main menu (micro-mod skin)", MAIN_MENU_POINTS)}},
        {"M2_Background", {Screen("Idle", 1, PICKER_COLOUR, "Pick an activity", PICKER_POINTS)}},
        // The activities' input-help pictures.
        {"Stylus", StylusPicture()},
        {"DPad", PromptPicture("D-pad", DPAD_PROMPT_COLOUR.rgba, "Idle", "IdleHighlight", WHITE)},
        {"M3_Background",
         {Screen("Idle", 1, BADGE_BOOK_COLOUR, "Badge book", BADGE_BOOK_POINTS),
          Screen("WithStar", 1, BADGE_BOOK_STAR_COLOUR, "Badge book: every badge!", BADGE_BOOK_POINTS)}},
        {"M3_Badge",
         {Drawn(Stepped({"Achieved", 30, 0xF01000FFu, 40, 40, origin}, 0x00080000u), BadgeLook(true)),
          Drawn(Stepped({"Unachieved", 30, 0x404040FFu, 40, 40, origin}, 0x00000400u), BadgeLook(false))}},
        {"M3_BadgeTally",
         {Drawn(Stepped({"Tally", 31, 0x101010FFu, 48, 24, origin}, 0x00000800u), [](Canvas& canvas, uint32_t frame)
                { LabelledBox(std::to_string(frame) + " / 30", 0x101010FFu + frame * 0x00000800u)(canvas, frame); })}},
        // The package rows start at the top: the caption stands to the right of the first,
        // below the corner that the menu tests read the screen's colour at.
        {"M4_Background",
         {Drawn({"Idle", 1, MICRO_MOD_COLOUR.rgba, W, H, MICRO_MOD_POINTS},
                [](Canvas& canvas, uint32_t)
                {
                    canvas.Fill(MICRO_MOD_COLOUR.rgba);
                    Caption(canvas, "Micro-mods", W - 40, 30, 72);
                })}},
        {"M4_Mod", Pictures({{"AlmostWords", "Almost words"},
                             {"MenuSkin", "Menu skin"},
                             {"ArtistMusic", "Artist music"},
                             {"ProSurferMusic", "Pro surfer music"}},
                            0xE0A020FFu, 0x00003000u, 128, 40)},
        {"M4_CheckCross", CheckCross()},
        {"M5_Background",
         {Screen("Idle", 1, PLAY_AGAIN_COLOUR, "Play again?", PLAY_AGAIN_POINTS, "Play this activity again?")}},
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
    // The game's alert, for a number or letter it has no clip for.
    {"L_KROM_AlertSfx_6", 1400, 1600},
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
    // Lines the game keeps but does not play yet: the badge book's last line, the exit
    // pop-up's spare prompts.
    {"QUNA0095", 0, 4000},
    {"CANA0060", 0, 4000},
    {"CANA0061b", 0, 4000},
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
    // Corners at 0 or 1 in x and y (y 0 at the top of the screen), normal 0. The
    // transitions' texture transform (scale 0.625, -0.9375, offset 0, -0.0625) takes
    // u 0 to 1 across the capture and v -16/15 to -1/15 from its top row to its bottom
    // one, so that the square shows the captured screen whole and upright.
    const int32_t topV = -(16 << 16) / 15;
    for (uint8_t corner : {0, 1, 3, 2})
    {
        const uint8_t x = corner & 1, y = corner >> 1;
        pose.vertices.insert(pose.vertices.end(), {x, y, 0, 0});
        pose.texCoords.insert(pose.texCoords.end(), {x << 16, topV + (y << 16)});
    }
    return pose;
}

formats::Bytes TransitionModel()
{
    formats::ModelSource model;
    model.materials.resize(1);
    model.materials[0].nameHash = il::HashLiteral("ScreenCapture");
    // A textured material: the transitions put their capture of the new screen on it.
    model.materials[0].texture = "ScreenCapture";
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
    WriteFonts,         WriteHeroineArt,  WriteDressUpArt, WritePaintingArt,  WriteFamilyArt,
    WriteClickablesArt, WriteSurfingArt,  WriteSkatingArt, WriteCookingArt,   WriteLivingRoomArt,
    WriteRoomsArt,      WriteDayCycleArt, WriteKitchenArt, WriteEffectSounds,
};
} // namespace

std::vector<Animation> ShellAnimations()
{
    std::vector<Animation> animations = Animations();
    for (const Animation& buttons : MenuButtons())
        animations.push_back(buttons);
    return animations;
}

StoredPicture ButtonPicture(const std::string& animation, const std::string& state)
{
    StoredPicture picture;
    for (const Animation& buttons : MenuButtons())
        for (const Sequence& sequence : buttons.sequences)
            if (buttons.name == animation && sequence.name == state)
            {
                picture.width = sequence.width;
                picture.height = sequence.height;
                picture.rgba = StoredFrame(sequence, 0);
            }
    return picture;
}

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

bool WritePlaceholderTitle(const std::string& folder, const TitleOptions& options)
{
    for (const std::string sub : {"", "/AnimData", "/Audio", "/Audio/Memory", "/Models"})
        if (!MakeFolder(folder + sub))
            return false;
    if (!WriteAnimations(folder, Animations()) || !WriteAnimations(folder, MenuButtons()) ||
        !tools::WriteFile(folder + "/Models/ScreenTransition.mmd", TransitionModel()) || !WriteClips(folder) ||
        !WriteMetaInfo(folder))
        return false;
    for (PartWriter part : PARTS)
        if (!part(folder))
            return false;
    return WriteSpokenClips(folder, options.speech);
}
} // namespace placeholder
