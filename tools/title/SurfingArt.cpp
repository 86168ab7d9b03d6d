// The surfing activity: the sea backdrop with its HUD and animal points and a key of
// the five sea animals by name, the waves, the option bar (plates, animal pictures,
// hint rings), the five sea animals, each drawn so that its kind shows at a glance,
// larger the larger the kind, and a group of them can be counted, the heroine on her
// surfboard in every pose, and every clip, sound and music loop of the activity.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

namespace placeholder
{
namespace
{
const uint32_t SEA_INK = 0x102040FFu;
const uint32_t SKY = A1_SKY_RGBA;
const uint32_t SEA = A1_SEA_RGBA;
const uint32_t WAVE = 0x80C0F0FFu;
const uint32_t FOAM = 0xF0F8FFFFu;
const uint32_t PLATE = A1_PLATE_RGBA;
const uint32_t HINT_RING = 0xF04020FFu;

// The five sea animals in the game's order, smallest first, each with the name its key
// shows, the colour that tells it apart on the sea, and its size: how much larger than
// the drawings below it looks on the screen. The game scales each kind by a factor of
// its own (gameScale), so its picture is drawn at size / gameScale; the sizes grow
// from kind to kind, the largest about two and a half times the smallest.
struct SeaAnimal
{
    const char* name;
    const char* shown;
    uint32_t rgba;
    double size, gameScale;
};
const SeaAnimal ANIMALS[] = {{"Pelican", "Pelican", WHITE, 0.85, 0.8},
                             {"SeaTurtle", "Turtle", 0x2E8B3AFFu, 1.25, 1.1},
                             {"SeaLion", "Sea lion", 0x8A5A30FFu, 1.45, 1.0},
                             {"SailFish", "Sailfish", 0x9CC4F0FFu, 1.7, 1.1},
                             {"Dolphin", "Dolphin", 0x8C98ACFFu, 2.1, 1.2}};
const int KINDS = 5;
const int SLOTS = 10;
// Animal slots stand 30 pixels apart from the left, pelicans in one row above the
// water, the swimmers in two rows (odd slots in the upper), so that neighbours in a
// row have room for the largest kind.
const int16_t SLOT_LEFT = 26, SLOT_STEP = 30, FLY_Y = 90, SWIM_Y = 180, SWIM_LOW_Y = 212;
// Plates: 64 x 40 about their middle, clear of the back button; the middle plate's options and hotspots stand
// 96 pixels apart.
const int16_t HUD_Y = 60, HUD_STEP = 96, PLATE_W = 64, PLATE_H = 40;
// An animal's card on a plate, about its middle, in a rim of the plate's yellow.
const int16_t CARD_W = 52, CARD_H = 34;
// The heroine's rectangle in the middle of the screen.
const int16_t QUILLA_LEFT = 128, QUILLA_TOP = 84;
const uint16_t QUILLA_W = 64, QUILLA_H = 80;
// The backdrop: sky down to the horizon, sea below; the animals' key along the top,
// right of the back button. Five names at their full width would not fit the key's
// strip: each is narrowed into its column less a gap, so that neighbours stay apart
// and the last clear of the strip's edge, and still reads at three quarters of its
// width or more.
const double HORIZON = 136, KEY_LEFT = 68, KEY_STEP = 50, KEY_NAME_GAP = 10;
// Each animal is drawn about its middle, its natural size 24 x 20; its picture leaves
// room for the tips of its tail and nose.
const double ANIMAL_W = 26, ANIMAL_H = 20;
// The key and the cards show the kinds at these shares of their sea sizes.
const double KEY_SHARE = 0.6, CARD_SHARE = 0.8;

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * PI);
    cairo_restore(cr);
}

void PolygonPath(cairo_t* cr, std::initializer_list<double> xy)
{
    const double* p = xy.begin();
    cairo_move_to(cr, p[0], p[1]);
    for (size_t i = 2; i + 1 < xy.size(); i += 2)
        cairo_line_to(cr, p[i], p[i + 1]);
    cairo_close_path(cr);
}

// Fills the current path and outlines it, so that a shape stands out on sea and sky.
void FillOutlined(Canvas& canvas, uint32_t fill) { canvas.FillPath(fill, SEA_INK, 0.9); }

void Ellipse(Canvas& canvas, double cx, double cy, double rx, double ry, uint32_t fill)
{
    EllipsePath(canvas.Context(), cx, cy, rx, ry);
    FillOutlined(canvas, fill);
}

void Polygon(Canvas& canvas, std::initializer_list<double> xy, uint32_t fill)
{
    PolygonPath(canvas.Context(), xy);
    FillOutlined(canvas, fill);
}

void Eye(Canvas& canvas, double x, double y) { canvas.Disc(x, y, 0.9, SEA_INK); }

// Each animal faces right in a 24 x 20 box about (0, 0); phase 0 to 3 moves its wings,
// flippers or tail.
void DrawPelican(Canvas& canvas, int phase)
{
    static const double WING_TIP[] = {-9, -5, 1, -5};
    Polygon(canvas, {-8, 1, -12, -1, -11, 3}, WHITE);
    Ellipse(canvas, -2, 2, 7, 4.2, WHITE);
    Polygon(canvas, {-5, 0, 3, 0, -3, WING_TIP[phase % 4]}, 0xB8B8B8FFu);
    Ellipse(canvas, 6, -4, 3, 3, WHITE);
    // The big beak and its pouch.
    Polygon(canvas, {8, -5, 12.5, -2.5, 8, -2}, 0xF09020FFu);
    Ellipse(canvas, 9.5, -1, 2.2, 1.4, 0xF8B040FFu);
    Eye(canvas, 6.5, -4.8);
}

void DrawTurtle(Canvas& canvas, int phase)
{
    const double paddle = phase % 2 == 0 ? 0 : 1.5;
    const uint32_t skin = 0x8CC870FFu;
    Ellipse(canvas, 5, -5.5 + paddle, 2.8, 1.6, skin);
    Ellipse(canvas, 5, 5.5 - paddle, 2.8, 1.6, skin);
    Ellipse(canvas, -5, -5 - paddle, 2.2, 1.4, skin);
    Ellipse(canvas, -5, 5 + paddle, 2.2, 1.4, skin);
    Ellipse(canvas, 9, 0, 3, 2.4, skin);
    Eye(canvas, 10, -0.8);
    Ellipse(canvas, -0.5, 0, 8, 6, ANIMALS[1].rgba);
    // The plates of the shell.
    cairo_t* cr = canvas.Context();
    PolygonPath(cr, {-3, -2.5, 2, -2.5, 3.5, 0, 2, 2.5, -3, 2.5, -4.5, 0});
    canvas.SetColour(0x5CB860FFu);
    cairo_fill(cr);
}

void DrawSeaLion(Canvas& canvas, int phase)
{
    const double bob = phase % 2 == 0 ? 0 : -1;
    const uint32_t fur = ANIMALS[2].rgba;
    Polygon(canvas, {-9, 3, -12.5, 0, -12, 6}, 0x6A4020FFu);
    Ellipse(canvas, -2, 4, 9, 4.5, fur);
    Polygon(canvas, {2, 1, 7, -4 + bob, 9, 0}, fur);
    Ellipse(canvas, 7, -5 + bob, 3.3, 3, fur);
    Ellipse(canvas, 10, -4 + bob, 2, 1.3, 0xB08050FFu);
    canvas.Disc(11.6, -4.4 + bob, 0.8, SEA_INK);
    Eye(canvas, 7.5, -6.2 + bob);
    Polygon(canvas, {1, 6, 6, 9.5, -1, 8.5}, 0x6A4020FFu);
}

void DrawSailfish(Canvas& canvas, int phase)
{
    const double flick = phase % 2 == 0 ? 0 : 1.5;
    // The tall sail along its back is what names it.
    Polygon(canvas, {-7, -1, -5, -9.5, 1, -9.5, 5, -1}, 0x2040A0FFu);
    Polygon(canvas, {-7, 1, -12, -3 + flick, -10, 1, -12, 5 + flick}, 0x2040A0FFu);
    Ellipse(canvas, 0, 1.5, 8, 3.5, ANIMALS[3].rgba);
    canvas.Line(7.5, 0.8, 12.5, 0, SEA_INK, 1.2);
    Eye(canvas, 5, 0.5);
}

void DrawDolphin(Canvas& canvas, int phase)
{
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_rotate(cr, (phase % 2 == 0 ? -6 : 6) * PI / 180);
    const uint32_t skin = ANIMALS[4].rgba;
    Polygon(canvas, {-2, -2, 0, -8.5, 3, -2}, 0x5A6678FFu);
    Polygon(canvas, {-8, 1, -12.5, -3, -10.5, 1, -12.5, 5}, 0x5A6678FFu);
    Ellipse(canvas, 0, 1, 9, 4, skin);
    Ellipse(canvas, 9.5, 2, 3, 1.3, skin);
    Polygon(canvas, {0, 3, 3, 7.5, 3.5, 3}, 0x5A6678FFu);
    Eye(canvas, 6, 0);
    cairo_restore(cr);
}

void DrawSeaAnimal(Canvas& canvas, int kind, double cx, double cy, double scale, int phase)
{
    using Draw = void (*)(Canvas&, int);
    static const Draw DRAWS[KINDS] = {DrawPelican, DrawTurtle, DrawSeaLion, DrawSailfish, DrawDolphin};
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    DRAWS[kind](canvas, phase);
    cairo_restore(cr);
}

// The point names live as long as the program: points keep their text by pointer.
const std::vector<std::string>& BackgroundPointNames()
{
    static const std::vector<std::string> names = []
    {
        std::vector<std::string> all;
        for (int i = 0; i < 3; ++i)
            all.push_back("Hud" + std::to_string(i));
        for (int n = 1; n <= SLOTS; ++n)
        {
            all.push_back("Fly" + std::to_string(n));
            all.push_back("Swim" + std::to_string(n));
        }
        return all;
    }();
    return names;
}

// Sky, sun and sea, and the key that names the animals.
void DrawSeaside(Canvas& canvas, uint32_t)
{
    canvas.Fill(SKY);
    canvas.Disc(16, 64, 11, 0xF8E040FFu);
    canvas.Box(0, HORIZON, W, H - HORIZON, SEA);
    canvas.Line(0, HORIZON, W, HORIZON, 0x205090FFu, 2);
    canvas.Box(KEY_LEFT - 2, 1, W - KEY_LEFT + 1, 37, 0xFFFFFFFFu, 6);
    canvas.Frame(KEY_LEFT - 2, 1, W - KEY_LEFT + 1, 37, 0x205090FFu, 1.5, 6);
    for (int kind = 0; kind < KINDS; ++kind)
    {
        const double cx = KEY_LEFT + KEY_STEP * (kind + 0.5);
        canvas.Box(cx - 23, 3, 46, 22, kind == 0 ? SKY : SEA, 4);
        DrawSeaAnimal(canvas, kind, cx, 14, ANIMALS[kind].size * KEY_SHARE, 0);
        NarrowText(canvas, ANIMALS[kind].shown, cx, 30, Canvas::SMALL_TEXT, SEA_INK, KEY_STEP - KEY_NAME_GAP);
    }
}

Animation SurfingBackground()
{
    const std::vector<std::string>& names = BackgroundPointNames();
    std::vector<Point> points = {{"Origin", 0, 0}};
    for (int i = 0; i < 3; ++i)
        points.push_back({names[i].c_str(), static_cast<int16_t>(A1OptionPoint(i).x), HUD_Y});
    for (int n = 1; n <= SLOTS; ++n)
    {
        for (const bool flies : {true, false})
        {
            const ScreenPoint at = A1SlotPoint(n, flies);
            points.push_back(
                {names[(flies ? 3 : 4) + 2 * (n - 1)].c_str(), static_cast<int16_t>(at.x), static_cast<int16_t>(at.y)});
        }
    }
    return {"A1_Background", {Drawn({"Ambient", 2, SEA, W, H, points}, DrawSeaside)}};
}

// A plate of the answer bar: a light board, on which the game sets a number in dark
// ink or an animal's picture.
void DrawPlate(Canvas& canvas, uint32_t)
{
    canvas.Box(1, 1, PLATE_W - 2, PLATE_H - 2, PLATE, 8);
    canvas.Frame(0, 0, PLATE_W, PLATE_H, 0x805010FFu, 2.5, 8);
}

Animation Plate()
{
    const int16_t middle = PLATE_W / 2;
    Sequence idle = {"Idle",
                     1,
                     YELLOW,
                     PLATE_W,
                     PLATE_H,
                     {{"Origin", middle, PLATE_H / 2},
                      {"Option0", static_cast<int16_t>(middle - HUD_STEP), PLATE_H / 2},
                      {"Option1", middle, PLATE_H / 2},
                      {"Option2", static_cast<int16_t>(middle + HUD_STEP), PLATE_H / 2}}};
    for (int i = 0; i < 3; ++i)
    {
        static const char* const HOTSPOTS[] = {"Hotspot0", "Hotspot1", "Hotspot2"};
        const int16_t left = static_cast<int16_t>(HUD_STEP * (i - 1));
        idle.areas.push_back({HOTSPOTS[i], left, 0, static_cast<int16_t>(left + PLATE_W - 1), PLATE_H - 1});
    }
    return {"A1_Hud", {Drawn(idle, DrawPlate)}};
}

// The hint's ring round an option: only its edge is drawn, so the answer inside shows.
void DrawHintRing(Canvas& canvas, uint32_t)
{
    canvas.Frame(0, 0, canvas.Width(), canvas.Height(), HINT_RING, 4, 8);
    canvas.Frame(4, 4, canvas.Width() - 8, canvas.Height() - 8, WHITE, 1.5, 5);
}

// A wave's crest: foam on a swell, shifted half a crest every other frame.
Drawer WaveLook(uint32_t rgba, uint32_t step)
{
    return [rgba, step](Canvas& canvas, uint32_t frame)
    {
        cairo_t* cr = canvas.Context();
        const double shift = frame % 2 == 0 ? 0 : 20;
        cairo_move_to(cr, 0, canvas.Height());
        for (int x = 0; x <= canvas.Width(); x += 2)
            cairo_line_to(cr, x, 7 - 4 * std::sin(2 * PI * (x + shift) / 40));
        cairo_line_to(cr, canvas.Width(), canvas.Height());
        cairo_close_path(cr);
        canvas.SetColour(rgba + frame * step);
        cairo_fill_preserve(cr);
        canvas.SetColour(FOAM);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    };
}

// How much larger than the drawings an animal's picture is, and the picture's size.
double ArtScale(int kind) { return ANIMALS[kind].size / ANIMALS[kind].gameScale; }
uint16_t ArtWidth(int kind) { return static_cast<uint16_t>(std::ceil(ANIMAL_W * ArtScale(kind))); }
uint16_t ArtHeight(int kind) { return static_cast<uint16_t>(std::ceil(ANIMAL_H * ArtScale(kind))); }

// An animal swimming (or flying) in place, in four phases of its stroke.
Drawer AnimalIdle(int kind)
{
    return [kind](Canvas& canvas, uint32_t frame)
    { DrawSeaAnimal(canvas, kind, canvas.Width() / 2.0, canvas.Height() / 2.0, ArtScale(kind), frame); };
}

// Its tricks: a leap that turns it nose up (1), or a splash round it (2), a little
// smaller so that it stays in its picture.
Drawer AnimalTrick(int kind, int trick)
{
    return [kind, trick](Canvas& canvas, uint32_t frame)
    {
        const double cx = canvas.Width() / 2.0, cy = canvas.Height() / 2.0, scale = ArtScale(kind);
        cairo_t* cr = canvas.Context();
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        if (trick == 1)
            cairo_rotate(cr, -PI / 8 * (frame + 1));
        DrawSeaAnimal(canvas, kind, 0, 0, scale * (trick == 1 ? 0.75 : 0.8), frame);
        cairo_restore(cr);
        if (trick == 2)
            for (int drop = 0; drop < 4; ++drop)
            {
                const double a = PI * (0.15 + 0.23 * drop), r = scale * (7 + 2.5 * frame);
                canvas.Disc(cx + r * std::cos(a) * 1.3, cy + 6 * scale - r * std::sin(a), 1.5 * scale, FOAM);
            }
    };
}

// The animal on a picture card for the answer bar, as large against the others as it
// is in the sea.
Drawer AnimalCard(int kind)
{
    return [kind](Canvas& canvas, uint32_t)
    {
        canvas.Box(1, 1, CARD_W - 2, CARD_H - 2, kind == 0 ? SKY : SEA, 5);
        canvas.Frame(0, 0, CARD_W, CARD_H, SEA_INK, 1.5, 5);
        DrawSeaAnimal(canvas, kind, CARD_W / 2.0, CARD_H / 2.0, ANIMALS[kind].size * CARD_SHARE, 0);
    };
}

Sequence CardSequence(int kind)
{
    return Drawn({ANIMALS[kind].name, 1, ANIMALS[kind].rgba, CARD_W, CARD_H, {{"Origin", CARD_W / 2, CARD_H / 2}}},
                 AnimalCard(kind));
}

// One of an animal's sequences: its picture about its "Origin", which is also where it
// is tapped.
Sequence AnimalSequence(int kind, const char* suffix, uint32_t frames, uint32_t rgba, Drawer draw)
{
    const uint16_t w = ArtWidth(kind), h = ArtHeight(kind);
    const std::vector<Point> origin = {{"Origin", static_cast<int16_t>(w / 2), static_cast<int16_t>(h / 2)}};
    return Drawn({ANIMALS[kind].name + std::string(suffix), frames, rgba, w, h, origin}, draw);
}

std::vector<Animation> BarAndAnimals()
{
    std::vector<Animation> animations = {SurfingBackground(), Plate()};
    for (int i = 1; i <= 3; ++i)
    {
        Sequence wave = {"Idle", 2, WAVE, W, 16, {}};
        wave.top = static_cast<int16_t>(196 + 14 * i);
        wave.frameStep = 0x00040000u;
        animations.push_back(
            {"A1_BackgroundWaveAnims" + std::to_string(i), {Drawn(wave, WaveLook(WAVE, 0x00040000u))}});
    }
    Animation icons = {"A1_HudOptions", {}};
    for (int a = 0; a < KINDS; ++a)
        icons.sequences.push_back(CardSequence(a));
    animations.push_back(icons);
    animations.push_back({"A1_HintHighlight", {Drawn({"Idle", 1, RED, 60, 36, {{"Origin", 30, 18}}}, DrawHintRing)}});
    for (int a = 0; a < KINDS; ++a)
        animations.push_back({std::string("A1_") + ANIMALS[a].name,
                              {AnimalSequence(a, "_Idle", 4, ANIMALS[a].rgba, AnimalIdle(a)),
                               AnimalSequence(a, "_Reward1", 3, RED, AnimalTrick(a, 1)),
                               AnimalSequence(a, "_Reward2", 3, YELLOW, AnimalTrick(a, 2))}});
    return animations;
}

// How the heroine and her board lean in each frame of a move (degrees, clockwise): every
// move ends level, as she rests on its last frame after the round's finale.
struct SurfMove
{
    const char* name;
    double tilt[4];
};
const SurfMove MOVES[] = {
    {"IdleLoop", {0, 3, 0, -3}},        {"WrongAnswer", {-14, 12, -6, 0}},    {"Trick1", {-20, -45, -20, 0}},
    {"Trick2", {20, 45, 20, 0}},        {"FinaleTrick1", {-30, -90, -30, 0}}, {"FinaleTrick2", {30, 90, 30, 0}},
    {"FinaleTrick3", {0, 180, 360, 0}},
};

// Five rounds of the wobble, ending level.
const uint32_t WRONG_ANSWER_FRAMES = 20;

double TiltOf(const std::string& move, uint32_t frame)
{
    for (const SurfMove& row : MOVES)
        if (move == row.name)
            return row.tilt[frame % 4];
    return 0;
}

// The heroine standing on her surfboard with her name under it, posed as the move or
// gesture says; a talking gesture opens her mouth every other frame.
Drawer SurferLook(const std::string& move, bool talking)
{
    return [move, talking](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width(), board = 62;
        Pose pose = PoseFor(move);
        pose.mouthOpen = talking && frame % 2 == 1;
        cairo_t* cr = canvas.Context();
        cairo_save(cr);
        // Turned about the board's middle, a little smaller while she is off the level.
        const double tilt = TiltOf(move, frame);
        cairo_translate(cr, w / 2, board);
        cairo_rotate(cr, tilt * PI / 180);
        if (tilt != 0)
            cairo_scale(cr, 0.85, 0.85);
        cairo_translate(cr, -w / 2, -board);
        DrawFigure(canvas, w / 2, 12, 52, 0xD04890FFu, pose, "");
        EllipsePath(cr, w / 2, board + 2, 28, 3.2);
        FillOutlined(canvas, 0xF8A030FFu);
        canvas.Line(w / 2 - 24, board + 2, w / 2 + 24, board + 2, 0xC04020FFu, 1);
        cairo_restore(cr);
        canvas.Tag("Quilla", w / 2, 72, Canvas::SMALL_TEXT, 0xFFFFFFFFu, SEA_INK, w);
    };
}

Sequence QuillaLook(const std::string& name, uint32_t frames, uint32_t rgba, bool talking)
{
    Sequence sequence = {name, frames, rgba, QUILLA_W, QUILLA_H, {}};
    sequence.left = QUILLA_LEFT;
    sequence.top = QUILLA_TOP;
    return Drawn(sequence, SurferLook(name, talking));
}

std::vector<Animation> Heroine()
{
    Animation body = {"A1_Quilla", {QuillaLook("IdleLoop", 4, PINK, false)}};
    // Her wrong-answer lines sound while she wobbles, and the question is asked again
    // when the wobble ends: it lasts as long as the longest of them, 1.6 s.
    body.sequences.push_back(QuillaLook("WrongAnswer", WRONG_ANSWER_FRAMES, RED, false));
    for (const char* action : {"Trick1", "Trick2", "FinaleTrick1", "FinaleTrick2", "FinaleTrick3"})
        body.sequences.push_back(QuillaLook(action, 4, RED, false));
    Animation talk = {"A1_Quilla_lipFlap", {}};
    for (const char* gesture :
         {"ToCamera", "FromCamera", "Side6", "Side12", "Side16", "Side24", "Front6", "Front12", "Front16", "Front24"})
        talk.sequences.push_back(QuillaLook(gesture, GestureFrames(gesture), PINK, true));
    return {body, talk};
}

std::vector<std::string> Clips()
{
    std::vector<std::string> clips = {"QUNA0113b",
                                      "QUNA0114b",
                                      "QUNA0117b",
                                      "QUNA0119b",
                                      "QUNA0121b",
                                      "QUNA0124b",
                                      "QUNA0140",
                                      "QUNA0143",
                                      "QUQU0120A",
                                      "QUQU0135",
                                      "SFX_HudOn",
                                      "SFX_HudOff",
                                      "SFX_SurfTrick01",
                                      "SFX_SurfTrick02",
                                      "h_KROM_WrongAnswerSfx_6",
                                      "h_KROM_CorrectAnswerSfx_6",
                                      "QUNA0358b",
                                      "QUNA0378b"};
    // Less the numbers nothing in the activity plays: the sailfish's singular is its
    // plural's clip, and she has no line between her tricks' and her feedback's.
    for (int n = 113; n <= 139; ++n)
        if (n != 136)
            clips.push_back("QUNA0" + std::to_string(n));
    for (int n = 121; n <= 133; ++n)
        if (n != 124 && n != 125)
            clips.push_back("QUQU0" + std::to_string(n));
    for (int n = 1; n <= 3; ++n)
        clips.push_back("SFX_FinaleTrick0" + std::to_string(n));
    for (const SeaAnimal& animal : ANIMALS)
        for (int n = 1; n <= 2; ++n)
            clips.push_back(std::string("SFX_") + animal.name + std::to_string(n));
    // The numbers said mid-sentence and at the end, 1 to 11.
    for (int n = 358; n <= 368; ++n)
        clips.push_back("QUNA0" + std::to_string(n));
    for (int n = 378; n <= 388; ++n)
        clips.push_back("QUNA0" + std::to_string(n));
    return clips;
}

bool WriteSounds(const std::string& folder)
{
    for (const std::string& clip : Clips())
        if (!WriteTone(folder, clip, 0, 1600))
            return false;
    return WriteTone(folder, "MUS_Quilla_HangFour", 330, 32000) &&
           WriteTone(folder, "MUS_Quilla_HangFour_MM", 392, 32000);
}
} // namespace

ScreenPoint A1SlotPoint(int n, bool flies)
{
    return {SLOT_LEFT + SLOT_STEP * (n - 1), flies ? FLY_Y : n % 2 == 1 ? SWIM_Y : SWIM_LOW_Y};
}

ScreenPoint A1OptionPoint(int option) { return {160 + HUD_STEP * (option - 1), HUD_Y}; }

uint32_t A1AnimalColour(int kind) { return kind >= 0 && kind < KINDS ? ANIMALS[kind].rgba : 0; }

StoredPicture A1AnimalPicture(int kind, bool card)
{
    StoredPicture picture;
    if (kind < 0 || kind >= KINDS)
        return picture;
    const Sequence sequence = card ? CardSequence(kind) : AnimalSequence(kind, "_Idle", 4, 0, AnimalIdle(kind));
    picture.width = sequence.width;
    picture.height = sequence.height;
    picture.rgba = StoredFrame(sequence, 0);
    return picture;
}

std::vector<Animation> SurfingAnimations()
{
    std::vector<Animation> animations = BarAndAnimals();
    for (const Animation& heroine : Heroine())
        animations.push_back(heroine);
    return animations;
}

bool WriteSurfingArt(const std::string& folder)
{
    return WriteAnimations(folder, SurfingAnimations()) && WriteSounds(folder);
}
} // namespace placeholder
