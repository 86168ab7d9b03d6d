// The painting activity: ten paintings whose areas stand side by side in strips on a
// board above the HUD's shelf of pots, each area a panel of a colouring book (a shape
// outlined on white, the whole panel in its paint once matched), each painting's
// colour map carrying every area's key over its strip; the pots, each in the paint of
// its group (the paint its areas take) with a white label for the game's number or
// dots, the dots pictures themselves, the studio backdrop with the painting on its
// easel, the heroine's gestures, the clips, number clips and music.
#include "tools/title/ArtCommon.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include "tools/formats/OggWriter.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/formats/WavWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace placeholder
{
namespace
{
const int A3_MOST_AREAS = 7;
// The paint group of each painting's areas, as the game's painting table has them.
const int A3_AREA_GROUPS[A3_PAINTINGS][A3_MOST_AREAS] = {
    {0, 1, 2, 3, 4, -1, -1}, {0, 1, 2, 3, 4, 2, -1}, {0, 0, 1, 2, 3, 4, -1}, {0, 1, 2, 3, 4, 4, -1},
    {0, 1, 2, 3, 4, 4, -1},  {0, 1, 2, 2, 3, 4, -1}, {0, 1, 2, 2, 3, 4, -1}, {0, 1, 2, 3, 0, 4, -1},
    {0, 0, 1, 2, 3, 4, 2},   {0, 1, 2, 0, 3, 4, -1}};
const uint16_t A3_AREA_KEYS[] = {0xF800, 0x07FF, 0xFFE0, 0x001F, 0x07E0, 0x0000, 0xFB20};
const int16_t A3_AREA_LEFT = 8, A3_AREA_STEP = 44, A3_AREA_TOP = 24;
const uint16_t A3_AREA_W = 40, A3_AREA_H = 144;
// Where a panel shows its ground (and so its paint once painted): below the number,
// above the hills.
const int A3_AREA_GROUND_Y = 112;
const int16_t A3_POT_LEFT = 32, A3_POT_STEP = 64, A3_POT_Y = 216;
const int A3_POT_SIZE = 40;
// Where a pot shows its paint (the body below the label) and where the white ring of a
// selected pot crosses its top edge.
const int A3_POT_PAINT_X = 20, A3_POT_PAINT_Y = 35;
const int A3_POT_RING_Y = 2;
// The dots pictures go up to twenty.
const int A3_MOST_DOTS = 20;
const char* const A3_GESTURES[] = {"Idle24",      "Idle1",    "Idle6Talk",  "Idle12Talk",  "Idle16Talk",
                                   "NodOnceTalk", "Nod3Talk", "OneArmTalk", "HandHipTalk", "LookDownTalk"};

using art::INK;
const uint32_t PAPER = 0xFFFFFFFFu;
const uint32_t BOARD = 0xF0E8D8FFu;
const uint32_t STUDIO_WALL = 0x9C8C7CFFu;
const uint32_t EASEL = 0x7A4A20FFu;
const uint32_t PICTURE_FRAME = 0xC09030FFu;
// The five paints, by group: red, yellow, green, blue and purple, told apart at a glance.
const uint32_t GROUP_PAINTS[] = {0xE03030FFu, 0xF0C820FFu, 0x30A040FFu, 0x3070E0FFu, 0x9040C0FFu};
const int GROUPS = sizeof(GROUP_PAINTS) / sizeof(GROUP_PAINTS[0]);
// The paint of a painting's area: its group's.
uint32_t PaintOf(int painting, int area) { return GROUP_PAINTS[A3_AREA_GROUPS[painting][area]]; }
// A pale tint and a dark shade of a paint.
uint32_t Pale(uint32_t paint) { return (paint >> 1 & 0x7F7F7F00u) | 0x808080FFu; }
uint32_t Dark(uint32_t paint) { return (paint >> 1 & 0x7F7F7F00u) | 0xFFu; }
// A light tint of a paint: still plainly paper to the eye, and to a round player that
// tells painted areas by a strong colour.
uint32_t Tint(uint32_t paint) { return (paint >> 2 & 0x3F3F3F00u) | 0xC0C0C0FFu; }
// The pots' looks without a group: plain white paint.
const uint32_t POT_PLAIN = 0xF4F4F4FFu;
const uint32_t POT_EMPTY = 0x909090FFu;
const uint32_t HERO_DRESS = 0xD04890FFu;

// A line of the given width, but never thinner than most of a pixel on the picture:
// the painting shrunk to a thumbnail keeps its outlines.
double InkWidth(Canvas& canvas, double width)
{
    double x = 0.7, y = 0;
    cairo_device_to_user_distance(canvas.Context(), &x, &y);
    return std::max(width, std::hypot(x, y));
}

// Fills the current path and outlines it in ink, as a colouring book's line.
void InkedFill(Canvas& canvas, uint32_t fill) { canvas.FillPath(fill, INK, InkWidth(canvas, 1.2)); }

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

// One panel of a painting in the box (left, top, width, height), as the colouring book
// shows it: to paint (outlines on paper), painted (the whole panel in the area's
// paint), or highlighted by a hint (a light tint of its paint, which is the chosen
// pot's, in a thick edge of that paint). The middle is kept plain for the number or
// dots the game sets there.
struct PanelBox
{
    double left, top, width, height;
};

void DrawPanel(Canvas& canvas, const PanelBox& box, Motif motif, uint32_t paint, const std::string& look)
{
    const double left = box.left, top = box.top, width = box.width, h = box.height;
    const bool painted = look == "Filled";
    const uint32_t ground = look == "HL" ? Tint(paint) : painted ? paint : PAPER;
    canvas.Box(left, top, width, h, ground);
    motif(canvas, left + width / 2, top + 30, painted ? Pale(paint) : PAPER);
    cairo_t* cr = canvas.Context();
    // Hills along the bottom.
    const double bottom = top + h;
    cairo_move_to(cr, left, bottom - 18);
    cairo_curve_to(cr, left + width * 0.3, bottom - 28, left + width * 0.7, bottom - 10, left + width, bottom - 20);
    cairo_line_to(cr, left + width, bottom);
    cairo_line_to(cr, left, bottom);
    cairo_close_path(cr);
    InkedFill(canvas, painted ? Dark(paint) : ground);
    if (look == "HL")
        canvas.Frame(left, top, width, h, paint, 5);
    canvas.Frame(left, top, width, h, INK, InkWidth(canvas, 1.5));
}

Drawer AreaLook(int painting, int area, const std::string& look)
{
    return [painting, area, look](Canvas& canvas, uint32_t)
    {
        DrawPanel(canvas, {0, 0, double(canvas.Width()), double(canvas.Height())}, MotifOf(painting, area),
                  PaintOf(painting, area), look);
    };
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

// The whole painting on its board, each panel where its area stands on the screen.
const int COMPLETE_MARGIN = 4;
const int COMPLETE_H = A3_AREA_H + 2 * COMPLETE_MARGIN;
int CompleteWidth(int painting) { return A3_AREA_STEP * (A3AreaCount(painting) - 1) + A3_AREA_W + 2 * COMPLETE_MARGIN; }

// Its panels to paint or painted (a look of DrawPanel's), on the board, no frame.
void DrawWhole(Canvas& canvas, int painting, const std::string& look)
{
    canvas.Box(0, 0, CompleteWidth(painting), COMPLETE_H, BOARD);
    for (int area = 0; area < A3AreaCount(painting); ++area)
        DrawPanel(canvas, {double(COMPLETE_MARGIN + A3_AREA_STEP * area), COMPLETE_MARGIN, A3_AREA_W, A3_AREA_H},
                  MotifOf(painting, area), PaintOf(painting, area), look);
}

// The finished painting, every panel painted, in a picture frame: no words on it.
void DrawComplete(Canvas& canvas, int painting)
{
    DrawWhole(canvas, painting, "Filled");
    canvas.Frame(0, 0, canvas.Width(), canvas.Height(), PICTURE_FRAME, COMPLETE_MARGIN - 1);
}

// The painting small, as it stands on the easel: the whole painting, its panels'
// shapes to paint before and in their paints after, shrunk to the thumbnail and
// mounted on the board in the easel's frame before and the picture frame after. Its
// shapes, not only its paints, tell it from the paintings that share its paints.
const double THUMBNAIL_W = 64, THUMBNAIL_H = 48, THUMBNAIL_EDGE = 2;
Drawer Thumbnail(int painting, bool painted)
{
    return [painting, painted](Canvas& canvas, uint32_t)
    {
        canvas.Box(0, 0, THUMBNAIL_W, THUMBNAIL_H, BOARD);
        const double w = CompleteWidth(painting), h = COMPLETE_H;
        const double scale = std::min((THUMBNAIL_W - 2 * THUMBNAIL_EDGE) / w, (THUMBNAIL_H - 2 * THUMBNAIL_EDGE) / h);
        cairo_t* cr = canvas.Context();
        cairo_save(cr);
        cairo_translate(cr, (THUMBNAIL_W - w * scale) / 2, (THUMBNAIL_H - h * scale) / 2);
        cairo_scale(cr, scale, scale);
        DrawWhole(canvas, painting, painted ? "Filled" : "Unfilled");
        cairo_restore(cr);
        canvas.Frame(0, 0, THUMBNAIL_W, THUMBNAIL_H, painted ? PICTURE_FRAME : EASEL, THUMBNAIL_EDGE);
    };
}

Animation A3Painting(int painting)
{
    const std::vector<Point> origin = {{"Origin", 32, 24}};
    Animation animation = {"A3_Painting" + std::to_string(painting + 1),
                           {Drawn({"IntroThumbnail", 1, GREEN, 64, 48, origin}, Thumbnail(painting, false)),
                            Drawn({"OutroThumbnail", 1, YELLOW, 64, 48, origin}, Thumbnail(painting, true))},
                           "Body"};
    Sequence complete = {
        "Complete", 1, GREEN, static_cast<uint16_t>(CompleteWidth(painting)), static_cast<uint16_t>(COMPLETE_H), {}};
    complete.left = A3_AREA_LEFT - COMPLETE_MARGIN;
    complete.top = A3_AREA_TOP - COMPLETE_MARGIN;
    animation.sequences.push_back(
        Drawn(complete, [painting](Canvas& canvas, uint32_t) { DrawComplete(canvas, painting); }));
    const struct
    {
        const char* look;
        uint32_t rgba;
    } LOOKS[] = {{"Unfilled", WHITE}, {"Filled", RED}, {"HL", YELLOW}};
    for (int area = 0; area < A3AreaCount(painting); ++area)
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
// number or dots: a tin, or a jar for the second looks, its body and lid in its paint;
// selected, it is ringed in white; used up, it is grey and empty, a trace of its
// paint left on the rim.
Drawer PotLook(const std::string& look, bool second, uint32_t paint)
{
    return [look, second, paint](Canvas& canvas, uint32_t)
    {
        const bool empty = look == "Exhausted", selected = look == "Selected";
        const uint32_t body = empty ? POT_EMPTY : paint;
        const double radius = second ? 14 : 6;
        canvas.Box(3, 6, A3_POT_SIZE - 6, A3_POT_SIZE - 7, body, radius);
        canvas.Frame(3, 6, A3_POT_SIZE - 6, A3_POT_SIZE - 7, INK, 1.2, radius);
        const double lidLeft = second ? 9 : 2, lidWidth = second ? 22 : 36;
        canvas.Box(lidLeft, 2, lidWidth, 7, empty ? paint : Dark(paint), 3);
        canvas.Frame(lidLeft, 2, lidWidth, 7, INK, 1.2, 3);
        canvas.Box(7, 10, 26, 24, empty ? 0xD0D0D0FFu : PAPER, 4);
        if (selected)
        {
            canvas.Frame(0, 0, A3_POT_SIZE, A3_POT_SIZE, INK, 4, 8);
            canvas.Frame(A3_POT_RING_Y - 1, A3_POT_RING_Y - 1, A3_POT_SIZE - 2, A3_POT_SIZE - 2, WHITE, 2, 7);
        }
    };
}

// The pot's looks, plain and in each group's paint ("Idle", "Idle2Paint3"...).
Animation PaintPot()
{
    const std::vector<Point> potOrigin = {{"Origin", A3_POT_SIZE / 2, A3_POT_SIZE / 2}};
    Animation pot = {"A3_PaintPot", {}};
    for (const std::string look : {"Idle", "Selected", "Exhausted"})
        for (const bool second : {false, true})
        {
            const std::string name = look + (second ? "2" : "");
            const uint32_t rgba = look == "Selected" ? YELLOW : RED;
            pot.sequences.push_back(
                Drawn({name, 1, rgba, A3_POT_SIZE, A3_POT_SIZE, potOrigin}, PotLook(look, second, POT_PLAIN)));
            for (int group = 0; group < GROUPS; ++group)
                pot.sequences.push_back(
                    Drawn({name + "Paint" + std::to_string(group), 1, rgba, A3_POT_SIZE, A3_POT_SIZE, potOrigin},
                          PotLook(look, second, GROUP_PAINTS[group])));
        }
    return pot;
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
// the top third of her rectangle: she is drawn below it. A talking gesture opens her
// mouth every other frame but its last: a line rests on its last gesture's last frame.
Drawer PainterLook(const std::string& gesture, bool talking, uint32_t frames)
{
    return [gesture, talking, frames](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width();
        Pose pose = PoseFor(gesture);
        pose.mouthOpen = talking && frame % 2 == 1 && frame + 1 < frames;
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
    // The board the painting is pinned to, and a shelf for the pots.
    animations.push_back({"A3_Hud",
                          {Drawn({"Idle", 1, GREY, W, H, paints},
                                 [](Canvas& canvas, uint32_t)
                                 {
                                     canvas.Fill(STUDIO_WALL);
                                     canvas.Box(2, 16, W - 4, 176, BOARD, 3);
                                     canvas.Frame(2, 16, W - 4, 176, EASEL, 3, 3);
                                     canvas.Box(0, 192, W, 48, 0x8A5A30FFu);
                                     canvas.Box(0, 192, W, 4, 0xC08850FFu);
                                     canvas.Line(0, 236, W, 236, 0x5A3A18FFu, 2);
                                 })}});
    animations.push_back(PaintPot());
    Animation cues = {"A3_VisualCues",
                      {Drawn({"NoDots", 1, BLACK, 16, 16, {{"Origin", 8, 8}}}, [](Canvas&, uint32_t) {})}};
    for (int dots = 1; dots <= A3_MOST_DOTS; ++dots)
        cues.sequences.push_back(Drawn({"Dot" + std::to_string(dots), 1, BLACK, 16, 16, {{"Origin", 8, 8}}},
                                       [dots](Canvas& canvas, uint32_t) { DrawDots(canvas, dots); }));
    animations.push_back(cues);
    Animation quilla = {"A3_Quilla", {}};
    for (const std::string gesture : A3_GESTURES)
    {
        const bool talking = gesture.find("Talk") != std::string::npos;
        const uint32_t frames = gesture == "Idle24" ? 2 : GestureFrames(gesture);
        quilla.sequences.push_back(Drawn({gesture, frames, RED, 64, 96, {}}, PainterLook(gesture, talking, frames)));
    }
    animations.push_back(quilla);
    return animations;
}

// The colour map: 5-6-5 texels, stored bottom row first, white outside the areas.
formats::Bytes A3ColourMap(int painting)
{
    formats::Bytes pixels(SCREEN_W * SCREEN_H * 2, 0xFF);
    for (int area = 0; area < A3AreaCount(painting); ++area)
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
    // "QUNA0158" is a number nothing in the activity plays.
    for (int n = 151; n <= 173; ++n)
        if (n != 158)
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

Drawer A3PaintedPicture(int painting)
{
    return [painting](Canvas& canvas, uint32_t frame)
    {
        // The easel's painted thumbnail, shrunk to the canvas.
        cairo_t* cr = canvas.Context();
        cairo_save(cr);
        cairo_scale(cr, canvas.Width() / 64.0, canvas.Height() / 48.0);
        Thumbnail(painting, true)(canvas, frame);
        cairo_restore(cr);
    };
}

int A3AreaCount(int painting)
{
    int count = 0;
    while (painting >= 0 && painting < A3_PAINTINGS && count < A3_MOST_AREAS && A3_AREA_GROUPS[painting][count] >= 0)
        ++count;
    return count;
}

int A3AreaGroup(int painting, int area)
{
    return area >= 0 && area < A3AreaCount(painting) ? A3_AREA_GROUPS[painting][area] : -1;
}

ScreenPoint A3AreaPaintPoint(int area) { return {A3AreaPoint(area).x, A3_AREA_TOP + A3_AREA_GROUND_Y}; }

ScreenPoint A3PotRingPoint(int pot) { return {A3PotPoint(pot).x, A3PotPoint(pot).y - A3_POT_SIZE / 2 + A3_POT_RING_Y}; }

ScreenPoint A3PotPaintPoint(int pot)
{
    return {A3PotPoint(pot).x - A3_POT_SIZE / 2 + A3_POT_PAINT_X, A3PotPoint(pot).y - A3_POT_SIZE / 2 + A3_POT_PAINT_Y};
}

std::vector<Animation> PaintingAnimations() { return A3Animations(); }

bool WritePaintingArt(const std::string& folder)
{
    return MakeFolder(folder + "/Textures") && MakeFolder(folder + "/Fonts") &&
           WriteAnimations(folder, PaintingAnimations()) && WriteA3Assets(folder);
}
} // namespace placeholder
