// The skating activity: the ice and its rink mask, the skate-line brush and guide
// mark, all 21 figures in every variant with their guide points and a progress
// sequence per point, the skating heroine's movement and lip-flap sets, roses, the
// free-skate HUD, the fonts, the clips and short free-skate tracks.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include "tools/formats/FontWriter.h"
#include "tools/formats/OggWriter.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/formats/WavWriter.h"

#include <cmath>
#include <cstdio>
#include <deque>

namespace placeholder
{
namespace
{
const uint32_t ICE = 0xC0E0F0FFu;
// The rink: a rectangle of ice around the centre, open water elsewhere.
const int RINK_LEFT = A5_RINK_LEFT, RINK_TOP = A5_RINK_TOP, RINK_RIGHT = A5_RINK_RIGHT, RINK_BOTTOM = A5_RINK_BOTTOM;

const char* const FIGURE_VARIANTS[3][4] = {
    {"A5_Figure_Line", "A5_Figure_Line_Diagonal_Down_Left", "A5_Figure_Line_Diagonal_Down_Right",
     "A5_Figure_Line_Vertical"},
    {"A5_Figure_IntersectingLine", "A5_Figure_IntersectingLine_X", "A5_Figure_IntersectingLine_X_Short_Left",
     "A5_Figure_IntersectingLine_X_Short_Right"},
    {"A5_Figure_SquigglyLine", "A5_Figure_SquigglyLine_Diagonal_Down_Left",
     "A5_Figure_SquigglyLine_Diagonal_Down_Right", "A5_Figure_SquigglyLine_Vertical"},
};
const char* const SHAPES[] = {"Circle", "Square", "Pentagon",  "Hexagon", "Diamond",
                              "Oval",   "Star",   "Rectangle", "Triangle"};

const char* const GESTURES[] = {"Idle",        "Idle1",        "Idle6Talk",   "Idle12Talk", "Idle16Talk",
                                "NodOnceTalk", "BothArmsTalk", "StretchTalk", "LookUpTalk"};
const char* const DIRECTIONS[8][2] = {
    {"_Facing_Up", "_Up"},          {"_Facing_Down", "_Down"},        {"_Left", "_Left"},
    {"_Right", "_Right"},           {"_Left_3q", "_Left_Down_3q"},    {"_Right_3q", "_Right_Down_3q"},
    {"_Left_Up_3q", "_Left_Up_3q"}, {"_Right_Up_3q", "_Right_Up_3q"},
};
const struct
{
    const char* name;
    uint32_t frames;
} STATES[] = {{"_Idle", 1}, {"_Push_Off", 3}, {"_Glide", 4}, {"_Stop", 3}};

std::vector<ScreenPoint> Segment(ScreenPoint from, ScreenPoint to, int count)
{
    std::vector<ScreenPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({from.x + (to.x - from.x) * i / (count - 1), from.y + (to.y - from.y) * i / (count - 1)});
    return points;
}

// count points around an ellipse, the last one closing on the first.
std::vector<ScreenPoint> Loop(int count, int rx, int ry)
{
    std::vector<ScreenPoint> points;
    for (int i = 0; i < count; ++i)
    {
        const double a = 6.283185307 * i / (count - 1) - 1.5707963;
        points.push_back({160 + static_cast<int>(std::lround(rx * std::cos(a))),
                          136 + static_cast<int>(std::lround(ry * std::sin(a)))});
    }
    return points;
}

std::vector<ScreenPoint> Join(std::vector<ScreenPoint> a, const std::vector<ScreenPoint>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string PointName(size_t index)
{
    char name[16];
    std::snprintf(name, sizeof(name), "N%03u", static_cast<unsigned>(index + 1));
    return name;
}

Animation FigureAnimation(const std::string& name, const std::vector<ScreenPoint>& points)
{
    // The points keep pointers to their names until the animation is written: a
    // deque never moves the names it holds.
    static std::deque<std::string> names;
    while (names.size() < points.size())
        names.push_back(PointName(names.size()));
    std::vector<Point> guide;
    for (size_t i = 0; i < points.size(); ++i)
        guide.push_back({names[i].c_str(), static_cast<int16_t>(points[i].x), static_cast<int16_t>(points[i].y)});
    Animation animation = {name, {}, "Main"};
    Sequence idle = {"Idle", 1, BLUE, 8, 8, guide};
    idle.left = static_cast<int16_t>(points.front().x - 4);
    idle.top = static_cast<int16_t>(points.front().y - 4);
    animation.sequences.push_back(idle);
    Sequence order = idle;
    order.name = "StrokeOrder";
    order.frames = 3;
    animation.sequences.push_back(order);
    for (size_t i = 0; i < points.size(); ++i)
    {
        Sequence progress = {names[i], 1, GREEN, 8, 8, {}};
        progress.left = static_cast<int16_t>(points[i].x - 4);
        progress.top = static_cast<int16_t>(points[i].y - 4);
        animation.sequences.push_back(progress);
    }
    return animation;
}

std::vector<Animation> FigureAnimations()
{
    std::vector<Animation> animations;
    for (int figure = 0; figure < A5_FIGURES; ++figure)
    {
        const std::vector<ScreenPoint> points = A5FigurePoints(figure);
        if (figure < 3)
            for (const char* variant : FIGURE_VARIANTS[figure])
                animations.push_back(FigureAnimation(variant, points));
        else if (figure < 12)
            animations.push_back(FigureAnimation("A5_Figure_" + std::to_string(figure - 2), points));
        else
            animations.push_back(FigureAnimation(std::string("A5_Figure_") + SHAPES[figure - 12], points));
    }
    return animations;
}

Sequence Body(const std::string& name, uint32_t frames, uint32_t rgba, uint16_t w, uint16_t h)
{
    Sequence sequence = {name, frames, rgba, w, h, {{"Origin", 0, 0}}};
    sequence.left = static_cast<int16_t>(-w / 2);
    sequence.top = static_cast<int16_t>(-h);
    return sequence;
}

std::vector<Animation> HeroineAnimations()
{
    Animation movement = {"Quilla_Skating_Movement", {}};
    for (const auto& direction : DIRECTIONS)
        for (const auto& state : STATES)
            movement.sequences.push_back(
                Body(std::string("Quilla") + direction[0] + state.name, state.frames, PINK, 24, 40));
    for (const auto& direction : DIRECTIONS)
        movement.sequences.push_back(Body(std::string("Quilla_Spin") + direction[1], 4, PINK, 24, 40));
    movement.sequences.push_back(Body("Quilla_End_Activity", 4, PINK, 24, 40));
    Animation lipFlap = {"Quilla_Skating_LipFlap", {}};
    for (const char* gesture : GESTURES)
        lipFlap.sequences.push_back(Body(gesture, 2, RED, 24, 40));
    return {movement, lipFlap};
}

std::vector<Animation> SceneAnimations()
{
    Sequence ice = {"Ambient", 1, ICE, W, H, {{"Origin", 0, 0}}};
    Animation rose = {"A5_Rose", {}};
    for (const char* throwName : {"ThrowLeft", "ThrowRight"})
        rose.sequences.push_back(Body(throwName, 3, RED, 12, 12));
    for (const char* idle : {"Idle1", "Idle2", "Idle3", "Idle4", "Idle5"})
        rose.sequences.push_back(Body(idle, 1, RED, 12, 12));
    Sequence hud = {"Idle", 1, GREY, 64, 32, {{"Origin", 0, 0}, {"RoseCount", 288, 20}, {"DoneButton", 300, 60}}};
    hud.left = 256;
    Sequence popUp = {"PopUp", 1, WHITE, 128, 96, {{"Origin", 0, 0}, {"RoseCount", 160, 120}, {"DoneButton", 300, 60}}};
    popUp.left = 96;
    popUp.top = 72;
    Sequence wipe = {"Play", 4, WHITE, W, H, {}};
    wipe.frameStep = 0x10101000u;
    Sequence clear = wipe;
    clear.name = "ClearAssetsHere";
    return {{"A5_Background", {ice}},
            {"A5_StartHere", {Body("Idle", 2, YELLOW, 16, 16)}},
            {"A5_ScreenWipe", {wipe, clear}},
            rose,
            {"A5_Free_Skate_Hud", {hud, popUp}},
            {"A5_Figure_DoneButton", {Body("Idle", 1, GREEN, 24, 24), Body("Flash", 2, YELLOW, 24, 24)}}};
}

// The mask: one byte a texel (format 4), stored bottom row first, non-zero on the ice.
formats::Bytes RinkMask()
{
    formats::Bytes texels(SCREEN_W * SCREEN_H, 0);
    for (int y = RINK_TOP; y < RINK_BOTTOM; ++y)
        for (int x = RINK_LEFT; x < RINK_RIGHT; ++x)
            texels[(SCREEN_H - 1 - y) * SCREEN_W + x] = 0xFF;
    return formats::WriteTextureFile(4, SCREEN_W, SCREEN_H, texels, true);
}

// An RGBA texture of one colour, 8 bits a component (format 0).
formats::Bytes Solid(uint32_t size, uint32_t rgba)
{
    formats::Bytes texels;
    for (uint32_t i = 0; i < size * size; ++i)
        for (int shift = 24; shift >= 0; shift -= 8)
            texels.push_back(static_cast<uint8_t>(rgba >> shift));
    return formats::WriteTextureFile(0, size, size, texels, false);
}

// The brush of the 5-6-5 canvas: 16-bit texels (format 3).
formats::Bytes Solid565(uint32_t size, uint32_t rgba)
{
    const uint16_t texel =
        static_cast<uint16_t>(((rgba >> 27) << 11) | (((rgba >> 18) & 0x3F) << 5) | ((rgba >> 11) & 0x1F));
    formats::Bytes texels;
    for (uint32_t i = 0; i < size * size; ++i)
    {
        texels.push_back(static_cast<uint8_t>(texel & 0xFF));
        texels.push_back(static_cast<uint8_t>(texel >> 8));
    }
    return formats::WriteTextureFile(3, size, size, texels, false);
}

bool WriteA5Textures(const std::string& folder)
{
    const std::string textures = folder + "/Textures/";
    return tools::WriteFile(textures + "A5_SkatingArea.tex", RinkMask()) &&
           tools::WriteFile(textures + "A5_SkateLine.tex", Solid565(8, A5_SKATE_LINE_RGBA)) &&
           tools::WriteFile(textures + "A5_GuideLine.tex", Solid(8, 0x2040C0C0u));
}

bool WriteA5Sounds(const std::string& folder)
{
    std::vector<std::string> silent = {"QUNA0322",
                                       "QUNA0344",
                                       "QUNA0345",
                                       "QUNA0346",
                                       "QUNA0347",
                                       "QUNA0348",
                                       "QUNA0351b",
                                       "QUNA0352",
                                       "QUNA0353",
                                       "QUNA0354",
                                       "QUNA0355",
                                       "QUNA0356",
                                       "QUNA0357",
                                       "QUQU0001",
                                       "QUQU0230",
                                       "QUQU0230b",
                                       "QUQU0259b",
                                       "QUNA353b",
                                       "QUNA353c",
                                       "QUNA353d",
                                       "QUNA353e",
                                       "QUNA353f",
                                       "SFX_GentleError",
                                       "SFX_ScreenWipe",
                                       "SFX_SkateShowApplause",
                                       "SFX_BriefApplause",
                                       "SFX_MassiveApplause",
                                       "h_KROM_CorrectAnswerSfx_6",
                                       "h_KROM_DefaultClickSfx_6"};
    for (int n = 231; n <= 261; ++n)
        silent.push_back("QUQU0" + std::to_string(n));
    for (int n = 323; n <= 343; ++n)
        silent.push_back("QUNA0" + std::to_string(n));
    for (int n = 358; n <= 397; ++n)
        silent.push_back("QUNA0" + std::to_string(n));
    for (const std::string& name : silent)
        if (!WriteTone(folder, name, 0, 1600))
            return false;
    // Music: the free-skate tracks last long enough for a few roses.
    const struct
    {
        const char* name;
        uint32_t frames;
    } MUSIC[] = {{"MUS_Skating_Intro", 8000},
                 {"MUS_Quilla_Skating_Main", 16000},
                 {"MUS_Quilla_SkateMini_01A", A5_FREE_SKATE_TRACK_FRAMES},
                 {"MUS_Quilla_SkateMini_02A", A5_FREE_SKATE_TRACK_FRAMES},
                 {"MUS_Quilla_SkateMini_03A", A5_FREE_SKATE_TRACK_FRAMES},
                 {"MUS_Quilla_SkateMini_01B", 8000},
                 {"MUS_Quilla_SkateMini_02B", 8000},
                 {"MUS_Quilla_SkateMini_03B", 8000}};
    for (const auto& music : MUSIC)
        if (!WriteTone(folder, music.name, 330, music.frames))
            return false;
    return true;
}

} // namespace

std::vector<ScreenPoint> A5FigurePoints(int figure)
{
    if (figure == 0)
        return Segment({70, 136}, {250, 136}, 6);
    if (figure == 1)
        return Join(Segment({80, 80}, {240, 192}, 5), Segment({80, 192}, {240, 80}, 5));
    if (figure == 2)
        return {{70, 136}, {100, 110}, {130, 160}, {160, 110}, {190, 160}, {220, 110}, {250, 136}};
    if (figure == 6) // the digit 4: nine points, then its cross stroke
        return Join(Loop(9, 70, 60), Segment({110, 200}, {210, 200}, 4));
    if (figure == 7) // the digit 5: thirteen points, then its top bar
        return Join(Loop(13, 80, 70), Segment({100, 80}, {220, 80}, 4));
    if (figure >= 3 && figure < A5_FIGURES)
        return Loop(7 + figure % 5, 60 + figure % 3 * 10, 60);
    return {};
}

bool WriteSkatingArt(const std::string& folder)
{
    std::vector<Animation> animations = FigureAnimations();
    for (const Animation& animation : HeroineAnimations())
        animations.push_back(animation);
    for (const Animation& animation : SceneAnimations())
        animations.push_back(animation);
    return MakeFolder(folder + "/Textures") && MakeFolder(folder + "/Fonts") && WriteAnimations(folder, animations) &&
           WriteA5Textures(folder) && WriteA5Sounds(folder);
}
} // namespace placeholder
