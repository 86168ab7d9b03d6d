// The painting activity: ten paintings whose areas stand side by side in strips above
// the HUD's row of pots, each painting's colour map carrying every area's key over its
// strip; the heroine's gestures, the font, the clips, number clips and music.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include "tools/formats/FontWriter.h"
#include "tools/formats/OggWriter.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/formats/WavWriter.h"

namespace placeholder
{
namespace
{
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
    sequence.left = static_cast<int16_t>(A3_AREA_LEFT + A3_AREA_STEP * area);
    sequence.top = A3_AREA_TOP;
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
    complete.left = A3_AREA_LEFT;
    complete.top = A3_AREA_TOP;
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
    hud.top = 192;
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
    return WriteA3Sounds(folder);
}

} // namespace

ScreenPoint A3AreaPoint(int area)
{
    return {A3_AREA_LEFT + A3_AREA_STEP * area + A3_AREA_W / 2, A3_AREA_TOP + A3_AREA_H / 2};
}

ScreenPoint A3PotPoint(int pot) { return {A3_POT_LEFT + A3_POT_STEP * pot, A3_POT_Y}; }

int A3AreaCount(int painting) { return painting >= 0 && painting < A3_PAINTINGS ? A3_AREA_COUNTS[painting] : 0; }

bool WritePaintingArt(const std::string& folder)
{
    return MakeFolder(folder + "/Textures") && MakeFolder(folder + "/Fonts") &&
           WriteAnimations(folder, A3Animations()) && WriteA3Assets(folder);
}
} // namespace placeholder
