// The painting activity: ten paintings whose areas stand side by side in strips above
// the HUD's row of pots, each area a panel of a colouring book (a shape outlined on
// white, painted in its own colour once matched), each painting's colour map carrying
// every area's key over its strip; the pots with their paint and a white label for the
// game's number or dots, the dots pictures themselves, the studio backdrop with the
// painting on its easel, the heroine's gestures, the clips, number clips and music.
#include "tools/title/ArtCommon.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include "tools/formats/OggWriter.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/formats/WavWriter.h"

#include <cairo.h>

#include <cmath>

namespace placeholder
{
namespace
{
const int A3_AREA_COUNTS[A3_PAINTINGS] = {5, 6, 6, 6, 6, 6, 6, 6, 7, 6};
const uint16_t A3_AREA_KEYS[] = {0xF800, 0x07FF, 0xFFE0, 0x001F, 0x07E0, 0x0000, 0xFB20};
const int16_t A3_AREA_LEFT = 8, A3_AREA_STEP = 44, A3_AREA_TOP = 24;
const uint16_t A3_AREA_W = 32, A3_AREA_H = 144;
const int16_t A3_POT_LEFT = 32, A3_POT_STEP = 64, A3_POT_Y = 216;
// The dots pictures go up to twenty.
const int A3_MOST_DOTS = 20;
const char* const A3_GESTURES[] = {"Idle24",      "Idle1",    "Idle6Talk",  "Idle12Talk",  "Idle16Talk",
                                   "NodOnceTalk", "Nod3Talk", "OneArmTalk", "HandHipTalk", "LookDownTalk"};

using art::INK;
const uint32_t PAPER = 0xFFFFFFFFu;
const uint32_t HIGHLIGHT = 0xF8E878FFu;
const uint32_t STUDIO_WALL = 0x9C8C7CFFu;
const uint32_t EASEL = 0x7A4A20FFu;
// Each area's paint, by its place in the painting.
const uint32_t AREA_PAINTS[] = {0xE04040FFu, 0xF09030FFu, 0xF0D040FFu, 0x40B050FFu,
                                0x4080E0FFu, 0x9050C0FFu, 0xF070B0FFu};
uint32_t PaintOf(int area) { return AREA_PAINTS[area % (sizeof(AREA_PAINTS) / sizeof(AREA_PAINTS[0]))]; }
// A pale tint of a paint, behind its painted shape.
uint32_t Pale(uint32_t paint) { return (paint >> 1 & 0x7F7F7F00u) | 0x808080FFu; }
// The pots' paint: pots 1 and 3 wear the second looks.
const uint32_t POT_PAINTS[] = {0xD03030FFu, 0x3060D0FFu};
const uint32_t POT_EMPTY = 0x909090FFu;
const uint32_t HERO_DRESS = 0xD04890FFu;

// Fills the current path and outlines it in ink, as a colouring book's line.
void InkedFill(Canvas& canvas, uint32_t fill) { canvas.FillPath(fill, INK, 1.2); }

void CirclePath(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * PI);
}

// The shapes a panel shows above its middle (where the game sets its number), each
// about (cx, cy) in a box some 26 x 40.
void DrawSun(Canvas& canvas, double cx, double cy, uint32_t fill)
{
    CirclePath(canvas.Context(), cx, cy, 8);
    for (int ray = 0; ray < 8; ++ray)
        CirclePath(canvas.Context(), cx + 12.5 * std::cos(ray * PI / 4), cy + 12.5 * std::sin(ray * PI / 4), 2);
    InkedFill(canvas, fill);
}

void DrawTree(Canvas& canvas, double cx, double cy, uint32_t fill)
{
    cairo_rectangle(canvas.Context(), cx - 2.5, cy + 4, 5, 14);
    CirclePath(canvas.Context(), cx, cy - 4, 11);
    InkedFill(canvas, fill);
}

void DrawHouse(Canvas& canvas, double cx, double cy, uint32_t fill)
{
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, cx - 12, cy - 2);
    cairo_line_to(cr, cx, cy - 16);
    cairo_line_to(cr, cx + 12, cy - 2);
    cairo_close_path(cr);
    cairo_rectangle(cr, cx - 10, cy - 2, 20, 18);
    cairo_rectangle(cr, cx - 3, cy + 7, 6, 9);
    InkedFill(canvas, fill);
}

void DrawFlower(Canvas& canvas, double cx, double cy, uint32_t fill)
{
    cairo_rectangle(canvas.Context(), cx - 1, cy + 2, 2, 16);
    for (int petal = 0; petal < 6; ++petal)
        CirclePath(canvas.Context(), cx + 6 * std::cos(petal * PI / 3), cy - 6 + 6 * std::sin(petal * PI / 3), 4);
    CirclePath(canvas.Context(), cx, cy - 6, 3.5);
    InkedFill(canvas, fill);
}

void DrawFish(Canvas& canvas, double cx, double cy, uint32_t fill)
{
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, cx - 3, cy);
    cairo_scale(cr, 8, 5.5);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
    cairo_move_to(cr, cx + 4, cy);
    cairo_line_to(cr, cx + 11, cy - 6);
    cairo_line_to(cr, cx + 11, cy + 6);
    cairo_close_path(cr);
    InkedFill(canvas, fill);
}

void DrawHeart(Canvas& canvas, double cx, double cy, uint32_t fill)
{
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, cx, cy + 12);
    cairo_curve_to(cr, cx - 18, cy, cx - 8, cy - 16, cx, cy - 6);
    cairo_curve_to(cr, cx + 8, cy - 16, cx + 18, cy, cx, cy + 12);
    cairo_close_path(cr);
    InkedFill(canvas, fill);
}

void DrawStar(Canvas& canvas, double cx, double cy, uint32_t fill) { canvas.Star(cx, cy, 13, fill); }

void DrawBoat(Canvas& canvas, double cx, double cy, uint32_t fill)
{
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, cx - 13, cy + 6);
    cairo_line_to(cr, cx + 13, cy + 6);
    cairo_line_to(cr, cx + 8, cy + 13);
    cairo_line_to(cr, cx - 8, cy + 13);
    cairo_close_path(cr);
    cairo_move_to(cr, cx - 1, cy + 4);
    cairo_line_to(cr, cx - 1, cy - 16);
    cairo_line_to(cr, cx - 11, cy + 4);
    cairo_close_path(cr);
    InkedFill(canvas, fill);
}

using Motif = void (*)(Canvas& canvas, double cx, double cy, uint32_t fill);
const Motif MOTIFS[] = {DrawSun, DrawTree, DrawHouse, DrawFlower, DrawFish, DrawHeart, DrawStar, DrawBoat};
const int MOTIF_COUNT = sizeof(MOTIFS) / sizeof(MOTIFS[0]);

// Neighbouring panels, and the same panel of neighbouring paintings, differ.
Motif MotifOf(int painting, int area) { return MOTIFS[(painting * 3 + area) % MOTIF_COUNT]; }

// One panel of a painting, as the colouring book shows it: to paint (outlines on
// paper), painted (the area's paint), or highlighted by a hint. The middle is kept
// plain for the number or dots the game sets there.
void DrawPanel(Canvas& canvas, double left, double width, Motif motif, uint32_t paint, const std::string& look)
{
    const double h = canvas.Height();
    const bool painted = look == "Filled";
    const uint32_t ground = look == "HL" ? HIGHLIGHT : painted ? Pale(paint) : PAPER;
    canvas.Box(left, 0, width, h, ground);
    motif(canvas, left + width / 2, 30, painted ? paint : PAPER);
    cairo_t* cr = canvas.Context();
    // Hills along the bottom.
    cairo_move_to(cr, left, h - 18);
    cairo_curve_to(cr, left + width * 0.3, h - 28, left + width * 0.7, h - 10, left + width, h - 20);
    cairo_line_to(cr, left + width, h);
    cairo_line_to(cr, left, h);
    cairo_close_path(cr);
    InkedFill(canvas, painted ? 0x60A040FFu : ground);
    canvas.Frame(left, 0, width, h, INK, look == "HL" ? 3 : 1.5);
}

Drawer AreaLook(int painting, int area, const std::string& look)
{
    return [painting, area, look](Canvas& canvas, uint32_t)
    { DrawPanel(canvas, 0, canvas.Width(), MotifOf(painting, area), PaintOf(area), look); };
}

Sequence A3AreaLook(int painting, int area, const std::string& look, uint32_t rgba)
{
    const std::vector<Point> placement = {
        {"CurriculumPlacement", static_cast<int16_t>(A3AreaPoint(area).x), static_cast<int16_t>(A3AreaPoint(area).y)}};
    Sequence sequence = {"Area" + std::to_string(area + 1) + look, 1, rgba, A3_AREA_W, A3_AREA_H, placement};
    sequence.left = static_cast<int16_t>(A3_AREA_LEFT + A3_AREA_STEP * area);
    sequence.top = A3_AREA_TOP;
    return Drawn(sequence, AreaLook(painting, area, look));
}

std::string PaintingTitle(int painting) { return "Painting " + std::to_string(painting + 1); }

// The whole painting, every panel painted, with its title over the hills.
void DrawComplete(Canvas& canvas, int painting)
{
    canvas.Fill(0xF0E8D8FFu);
    for (int area = 0; area < A3_AREA_COUNTS[painting]; ++area)
        DrawPanel(canvas, A3_AREA_STEP * area, A3_AREA_W, MotifOf(painting, area), PaintOf(area), "Filled");
    canvas.Tag(PaintingTitle(painting), canvas.Width() / 2.0, A3_AREA_H - 10, 11, PAPER, INK);
}

// The painting small, as it stands on the easel: in outline before, painted after.
Drawer Thumbnail(int painting, bool painted)
{
    return [painting, painted](Canvas& canvas, uint32_t)
    {
        canvas.Box(0, 0, 64, 48, 0xF0E8D8FFu);
        canvas.Frame(0, 0, 64, 48, EASEL, 2);
        const int areas = A3_AREA_COUNTS[painting];
        const double step = 56.0 / areas;
        for (int area = 0; area < areas; ++area)
        {
            canvas.Box(4 + step * area, 4, step - 2, 30, painted ? PaintOf(area) : PAPER);
            canvas.Frame(4 + step * area, 4, step - 2, 30, INK, 1);
        }
        canvas.Text(PaintingTitle(painting), 32, 41, 8, INK, 60);
    };
}

Animation A3Painting(int painting)
{
    const std::vector<Point> origin = {{"Origin", 32, 24}};
    Animation animation = {"A3_Painting" + std::to_string(painting + 1),
                           {Drawn({"IntroThumbnail", 1, GREEN, 64, 48, origin}, Thumbnail(painting, false)),
                            Drawn({"OutroThumbnail", 1, YELLOW, 64, 48, origin}, Thumbnail(painting, true))},
                           "Body"};
    Sequence complete = {"Complete", 1, GREEN, 304, A3_AREA_H, {}};
    complete.left = A3_AREA_LEFT;
    complete.top = A3_AREA_TOP;
    animation.sequences.push_back(
        Drawn(complete, [painting](Canvas& canvas, uint32_t) { DrawComplete(canvas, painting); }));
    const struct
    {
        const char* look;
        uint32_t rgba;
    } LOOKS[] = {{"Unfilled", WHITE}, {"Filled", RED}, {"HL", YELLOW}};
    for (int area = 0; area < A3_AREA_COUNTS[painting]; ++area)
        for (const auto& look : LOOKS)
            animation.sequences.push_back(A3AreaLook(painting, area, look.look, look.rgba));
    return animation;
}

// The studio: the painting on its easel at the "Painting" point, the activity's name
// at the top and what comes next at the bottom.
Drawer Studio(const std::string& footer)
{
    return [footer](Canvas& canvas, uint32_t)
    {
        canvas.Fill(STUDIO_WALL);
        canvas.Box(0, 196, W, H - 196, 0x6A5040FFu);
        canvas.Line(136, 76, 112, 206, EASEL, 5);
        canvas.Line(184, 76, 208, 206, EASEL, 5);
        canvas.Line(160, 70, 160, 200, EASEL, 5);
        canvas.Box(116, 124, 88, 6, EASEL);
        Caption(canvas, "Painting", W / 2.0);
        canvas.Text(footer, W / 2.0, 222, 13, PAPER, W - 8);
    };
}

// A pot of paint with a white label in the middle, where the game sets the pot's
// number or dots; selected, it is ringed in yellow; used up, it is grey and empty.
Drawer PotLook(const std::string& look)
{
    const bool second = look.back() == '2';
    return [look, second](Canvas& canvas, uint32_t)
    {
        const bool empty = look[0] == 'E', selected = look[0] == 'S';
        const uint32_t paint = empty ? POT_EMPTY : POT_PAINTS[second ? 1 : 0];
        canvas.Box(3, 5, 26, 26, paint, 5);
        canvas.Frame(3, 5, 26, 26, INK, 1.2, 5);
        canvas.Box(2, 2, 28, 6, empty ? 0x707070FFu : paint, 3);
        canvas.Frame(2, 2, 28, 6, INK, 1.2, 3);
        canvas.Box(6, 8, 20, 17, empty ? 0xD0D0D0FFu : PAPER, 4);
        if (selected)
            canvas.Frame(0, 0, 32, 32, YELLOW, 3, 6);
    };
}

// Dots on a white card, countable at a glance: up to five as on a die, up to ten in
// two rows of five, more in four rows of five.
void DrawDots(Canvas& canvas, int dots)
{
    static const double DIE[5][5][2] = {{{8, 8}},
                                        {{4.5, 4.5}, {11.5, 11.5}},
                                        {{4, 4}, {8, 8}, {12, 12}},
                                        {{4.5, 4.5}, {11.5, 4.5}, {4.5, 11.5}, {11.5, 11.5}},
                                        {{4, 4}, {12, 4}, {8, 8}, {4, 12}, {12, 12}}};
    canvas.Box(0, 0, 16, 16, PAPER, 3);
    if (dots <= 5)
    {
        for (int dot = 0; dot < dots; ++dot)
            canvas.Disc(DIE[dots - 1][dot][0], DIE[dots - 1][dot][1], 2, INK);
        return;
    }
    const int rows = dots <= 10 ? 2 : 4;
    const double pitch = 16.0 / rows;
    for (int dot = 0; dot < dots; ++dot)
        canvas.Disc(2 + 3 * (dot % 5), pitch / 2 + pitch * (dot / 5), rows == 2 ? 1.4 : 1.2, INK);
}

// The heroine stands at the screen's top left corner, where the back button covers
// the top third of her rectangle: she is drawn below it, her gesture named above her
// head; a talking gesture opens her mouth every other frame.
Drawer PainterLook(const std::string& gesture)
{
    const bool talking = gesture.find("Talk") != std::string::npos;
    return [gesture, talking](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width();
        Pose pose = PoseFor(gesture);
        pose.mouthOpen = talking && frame % 2 == 1;
        canvas.Tag(gesture, w / 2, 39, 8, 0xFFFFFFFFu, INK, w);
        DrawFigure(canvas, w / 2, 46, 50, HERO_DRESS, pose, "Quilla");
    };
}

std::vector<Animation> A3Animations()
{
    std::vector<Animation> animations;
    for (int painting = 0; painting < A3_PAINTINGS; ++painting)
        animations.push_back(A3Painting(painting));
    const std::vector<Point> backgroundPoints = {{"Origin", 0, 0}, {"Painting", 160, 100}};
    animations.push_back({"A3_Background",
                          {Drawn({"Intro", 1, GREY, W, H, backgroundPoints}, Studio("Paint by numbers")),
                           Drawn({"Outro", 1, GREY, W, H, backgroundPoints}, Studio("Finished!"))}});
    std::vector<Point> paints;
    static const char* const PAINT[] = {"Paint1", "Paint2", "Paint3", "Paint4", "Paint5"};
    for (int pot = 0; pot < 5; ++pot)
        paints.push_back(
            {PAINT[pot], static_cast<int16_t>(A3PotPoint(pot).x), static_cast<int16_t>(A3PotPoint(pot).y)});
    Sequence hud = {"Idle", 1, GREY, W, 48, paints};
    hud.top = 192;
    // A shelf for the pots.
    animations.push_back({"A3_Hud",
                          {Drawn(hud,
                                 [](Canvas& canvas, uint32_t)
                                 {
                                     canvas.Fill(0x8A5A30FFu);
                                     canvas.Box(0, 0, W, 4, 0xC08850FFu);
                                     canvas.Line(0, 44, W, 44, 0x5A3A18FFu, 2);
                                 })}});
    const std::vector<Point> potOrigin = {{"Origin", 16, 16}};
    Animation pot = {"A3_PaintPot", {}};
    for (const char* look : {"Idle", "Selected", "Exhausted", "Idle2", "Selected2", "Exhausted2"})
        pot.sequences.push_back(Drawn({look, 1, look[0] == 'S' ? YELLOW : RED, 32, 32, potOrigin}, PotLook(look)));
    animations.push_back(pot);
    Animation cues = {"A3_VisualCues",
                      {Drawn({"NoDots", 1, BLACK, 16, 16, {{"Origin", 8, 8}}}, [](Canvas&, uint32_t) {})}};
    for (int dots = 1; dots <= A3_MOST_DOTS; ++dots)
        cues.sequences.push_back(Drawn({"Dot" + std::to_string(dots), 1, BLACK, 16, 16, {{"Origin", 8, 8}}},
                                       [dots](Canvas& canvas, uint32_t) { DrawDots(canvas, dots); }));
    animations.push_back(cues);
    Animation quilla = {"A3_Quilla", {}};
    for (const char* gesture : A3_GESTURES)
        quilla.sequences.push_back(Drawn({gesture, 2, RED, 64, 96, {}}, PainterLook(gesture)));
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

std::vector<uint32_t> A3DotsPicture(int dots)
{
    Canvas canvas(16, 16);
    if (dots >= 1 && dots <= A3_MOST_DOTS)
        DrawDots(canvas, dots);
    return canvas.Pixels();
}

int A3AreaCount(int painting) { return painting >= 0 && painting < A3_PAINTINGS ? A3_AREA_COUNTS[painting] : 0; }

bool WritePaintingArt(const std::string& folder)
{
    return MakeFolder(folder + "/Textures") && MakeFolder(folder + "/Fonts") &&
           WriteAnimations(folder, A3Animations()) && WriteA3Assets(folder);
}
} // namespace placeholder
