// The cooking activity: the kitchen with the bowl in the middle, the tray on the left
// with its ingredient slots, the pieces' places in two rows above the bowl (its landing
// point lies below them), the Done button bottom right, the heroine's three poses with
// her gestures, the fonts, clips and music. The later stages: the chopping board low
// on the left with the chop pictures and the cut line, the measuring tray's three
// places and the final extras' four in a row along the bottom, the puff, the hint
// outlines and each dish close up. No two tap areas of one stage overlap, and no
// label stands on another thing: every ingredient is a small picture of itself on a
// plate over its name; the measuring answers show their cups or scoops and say how
// many in words 9 pixels high and more.
#include "tools/title/ArtCommon.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include "tools/formats/FontWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>

namespace placeholder
{
namespace
{
const uint32_t TRAY_ORANGE = 0xF09030FFu;
const uint32_t KITCHEN_BROWN = 0x806040FFu;
const uint32_t WOOD = 0xC89050FFu;
const uint32_t DISH_PLATE = 0xF8F0E0FFu;
using art::INK;

const char* const A4_GESTURES[] = {"Idle24", "Idle1",   "Idle5Talk", "Idle6Talk", "Idle12Talk", "Idle16Talk",
                                   "Nod3",   "NodOnce", "OneArm",    "BothArms",  "HandHip",    "LookUp"};

// How each ingredient is drawn.
enum Shape
{
    ROUND,
    CURVE,
    LONG,
    CARROT,
    PEAR,
    PINEAPPLE,
    BERRY,
    MUSHROOM,
    FISH,
    TREE,
    BELL,
    JAR,
    BOTTLE,
    SHAKER,
    SLICE,
    CLOUD,
    STICK,
    UNKNOWN
};

struct Ingredient
{
    const char* name;
    const char* label;
    Shape shape;
    uint32_t colour, accent;
};

// In the game's order: the first A4_COUNTED are counted and chopped, then the measured
// ones, then the final extras.
const Ingredient A4_INGREDIENTS[] = {
    {"Banana", "Banana", CURVE, 0xF8E040FFu, 0x806020FFu},
    {"Apple", "Apple", ROUND, 0xE02020FFu, 0x30A030FFu},
    {"Orange", "Orange", ROUND, 0xF89020FFu, 0x30A030FFu},
    {"Pear", "Pear", PEAR, 0xB0D040FFu, 0x806020FFu},
    {"Pineapple", "Pineapple", PINEAPPLE, 0xE8B030FFu, 0x30A030FFu},
    {"Strawberry", "Strawberry", BERRY, 0xE02040FFu, 0x30A030FFu},
    {"Onion", "Onion", ROUND, 0xE0C090FFu, 0xA08050FFu},
    {"Mushroom", "Mushroom", MUSHROOM, 0xB08060FFu, 0xF0E8D8FFu},
    {"Sausage", "Sausage", LONG, 0xB05030FFu, 0x803020FFu},
    {"Tomato", "Tomato", ROUND, 0xF03020FFu, 0x30A030FFu},
    {"Anchovy", "Anchovy", FISH, 0x8090A0FFu, 0x405060FFu},
    {"Carrot", "Carrot", CARROT, 0xF08020FFu, 0x30A030FFu},
    {"Celery", "Celery", LONG, 0xA0D070FFu, 0x60A040FFu},
    {"Broccoli", "Broccoli", TREE, 0x30A040FFu, 0x80C060FFu},
    {"Potato", "Potato", ROUND, 0xC09860FFu, 0x806040FFu},
    {"Pepper", "Pepper", BELL, 0x30B030FFu, 0x206020FFu},
    {"Cucumber", "Cucumber", LONG, 0x40A040FFu, 0x206020FFu},
    {"Blueberry", "Blueberry", ROUND, 0x3040A0FFu, 0x202060FFu},
    {"Yogurt", "Yogurt", JAR, 0xF0E4C0FFu, 0x60A0E0FFu},
    {"TomatoSauce", "Tomato sauce", BOTTLE, 0xD02020FFu, 0xF8F8F8FFu},
    {"Broth", "Broth", JAR, 0xC09050FFu, 0xF8F8F8FFu},
    {"SaladDressing", "Dressing", BOTTLE, 0xF0E0A0FFu, 0x30A030FFu},
    {"LemonSlice", "Lemon slice", SLICE, 0xF8E840FFu, 0xFFFFF0FFu},
    {"Salt", "Salt", SHAKER, 0xF8F8F8FFu, 0x808080FFu},
    {"SlicedMango", "Mango", SLICE, 0xF8A030FFu, 0xF8D060FFu},
    {"PeanutButter", "Peanut butter", JAR, 0xB07030FFu, 0xE04040FFu},
    {"CottonCandy", "Cotton candy", CLOUD, 0xF8A0D0FFu, 0xF8F8F8FFu},
    {"Bubblegum", "Bubble-gum", ROUND, 0xF870C0FFu, 0xFFFFFFFFu},
    {"PeppermintStick", "Pepper-mint stick", STICK, 0xF8F8F8FFu, 0xE02020FFu},
};
const Ingredient UNKNOWN_INGREDIENT = {"Uknown", "?", UNKNOWN, 0xC0C0C0FFu, 0x404040FFu};
const char* const A4_DISHES[][2] = {
    {"FruitSalad", "Fruit salad"}, {"Smoothie", "Smoothie"}, {"Pizza", "Pizza"}, {"Soup", "Soup"}, {"Salad", "Salad"}};
const int A4_COUNTED = 17;
const char* const A4_MEASURED[] = {"Blueberry", "Yogurt", "TomatoSauce", "Broth", "SaladDressing"};
const char* const A4_EXTRAS[] = {"LemonSlice",   "Salt",        "Pepper",    "SlicedMango",
                                 "PeanutButter", "CottonCandy", "Bubblegum", "PeppermintStick"};
const char* const A4_FILL_LEVELS[] = {"Empty", "AlmostEmpty", "Third", "Half", "ThreeQuarters", "Full"};
// What each fill level reads, and how full it is.
const char* const FILL_WORDS[] = {"empty", "a little", "1/3", "1/2", "3/4", "full"};
const double FILL_PARTS[] = {0, 0.12, 0.34, 0.5, 0.75, 1};
const char* const CUT_LINES[] = {"CutLine1", "CutLine2", "CutLine3", "CutLine4"};
const char* const PLACEMENTS[] = {"Placement0", "Placement1", "Placement2", "Placement3"};

const Ingredient& IngredientNamed(const std::string& name)
{
    for (const Ingredient& ingredient : A4_INGREDIENTS)
        if (name == ingredient.name)
            return ingredient;
    return UNKNOWN_INGREDIENT;
}

// Four round puffs: a broccoli's head, a cotton candy's cloud.
void Puffs(Canvas& canvas, uint32_t colour)
{
    static const double PUFFS[][2] = {{-4, -2}, {4, -2}, {0, -5}, {0, 0}};
    for (const auto& puff : PUFFS)
        canvas.Disc(puff[0], puff[1], 4.5, colour);
}

struct Box
{
    double x, y, w, h;
};

// A jar, bottle or shaker: its body edged in black under its lid.
void Container(Canvas& canvas, const Box& body, uint32_t fill, const Box& lid, uint32_t cap)
{
    canvas.Box(body.x, body.y, body.w, body.h, fill, 2);
    canvas.Box(lid.x, lid.y, lid.w, lid.h, cap, 1);
    canvas.Frame(body.x, body.y, body.w, body.h, INK, 0.8, 2);
}

// An ingredient drawn to fill a size x size box centred on (cx, cy), in its own
// colours or all in one (a silhouette).
void DrawIngredient(Canvas& canvas, const Ingredient& ingredient, double cx, double cy, double size, uint32_t only = 0)
{
    const uint32_t c = only != 0 ? only : ingredient.colour, a = only != 0 ? only : ingredient.accent;
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 20, size / 20);
    // Drawn in a 20 x 20 box around (0, 0).
    switch (ingredient.shape)
    {
    case ROUND:
        canvas.Disc(0, 1, 8, c);
        canvas.Line(0, -6, 1, -9, a, 1.5);
        canvas.Ellipse(3, -7, 3, 1.5, a);
        break;
    case CURVE:
        cairo_arc(cr, 2, -8, 16, 1.75, 2.9);
        cairo_arc_negative(cr, 2, -14, 14, 2.75, 1.85);
        canvas.FillPath(c);
        canvas.Disc(-8.8, -2.5, 1.2, a);
        break;
    case LONG:
        canvas.Line(-7, 0, 7, 0, a, 8);
        canvas.Line(-7, 0, 7, 0, c, 6);
        break;
    case CARROT:
        canvas.Polygon({{-9, 0}, {6, -4}, {6, 4}}, c);
        canvas.Polygon({{6, 0}, {10, -5}, {10, 5}}, a);
        break;
    case PEAR:
        canvas.Disc(0, 3, 6.5, c);
        canvas.Disc(0, -3, 4.5, c);
        canvas.Line(0, -7, 1, -10, a, 1.5);
        break;
    case PINEAPPLE:
        canvas.Polygon({{-4, -5}, {-2, -10}, {0, -6}, {2, -10}, {4, -5}}, a);
        canvas.Ellipse(0, 3, 6, 7.5, c);
        canvas.Line(-4, -1, 4, 7, a, 0.8);
        canvas.Line(4, -1, -4, 7, a, 0.8);
        break;
    case BERRY:
        canvas.Polygon({{-7, -4}, {7, -4}, {0, 9}}, c);
        canvas.Polygon({{-5, -4}, {0, -8}, {5, -4}}, a);
        break;
    case MUSHROOM:
        canvas.Box(-2.5, -1, 5, 9, a, 1.5);
        canvas.Dome(0, 0, 8.5, 8.5, c);
        break;
    case FISH:
        canvas.Ellipse(-1, 0, 7, 3.5, c);
        canvas.Polygon({{5, 0}, {9, -4}, {9, 4}}, c);
        canvas.Disc(-5, -1, 0.9, a);
        break;
    case TREE:
        canvas.Box(-2, 0, 4, 9, a, 1);
        Puffs(canvas, c);
        break;
    case BELL:
        canvas.Disc(-3, 2, 5.5, c);
        canvas.Disc(3, 2, 5.5, c);
        canvas.Box(-2, -7, 4, 4, a, 1);
        break;
    case JAR:
        Container(canvas, {-7, -5, 14, 14}, c, {-7.5, -8, 15, 4}, a);
        break;
    case BOTTLE:
        canvas.Box(-2, -9, 4, 7, c, 1);
        Container(canvas, {-5, -3, 10, 12}, c, {-2.5, -10, 5, 2.5}, a);
        break;
    case SHAKER:
        Container(canvas, {-5, -5, 10, 14}, c, {-5, -9, 10, 5}, a);
        break;
    case SLICE:
        canvas.Disc(0, 0, 8.5, c);
        canvas.Disc(0, 0, 6, a);
        for (int i = 0; i < 6; ++i)
            canvas.Line(0, 0, 6 * std::cos(i * PI / 3), 6 * std::sin(i * PI / 3), c, 1);
        break;
    case CLOUD:
        canvas.Line(0, 2, 0, 10, 0xE0C090FFu, 2);
        Puffs(canvas, c);
        break;
    case STICK:
        canvas.Line(-8, 7, 8, -7, a, 5);
        canvas.Line(-8, 7, 8, -7, c, 3);
        for (int i = -2; i <= 2; ++i)
            canvas.Line(i * 3 - 1, -i * 2.6 + 1, i * 3 + 1, -i * 2.6 - 1, a, 1.5);
        break;
    default:
        canvas.Disc(0, 0, 8, c);
        canvas.Text("?", 0, 0, 12, a);
        break;
    }
    cairo_restore(cr);
}

// A name on a white band across the picture, centred on y, narrowed to its width.
void NameBand(Canvas& canvas, const std::string& name, double y)
{
    const double w = canvas.Width(), h = Canvas::SMALL_TEXT * 1.2;
    canvas.Box(0, std::round(y - h / 2), w, std::round(h), 0xFFFFFFFFu, 3);
    NarrowText(canvas, name, w / 2, y, Canvas::SMALL_TEXT, INK, w - 2);
}

// An ingredient's piece: its picture on a pale plate, so that it reads on the wooden
// tray as on the wall, over its name. A highlighted piece stands on yellow; a
// silhouette is its grey shape on a dashed ring, where a piece will go.
Drawer Piece(const Ingredient& ingredient, const std::string& look)
{
    return [&ingredient, look](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width(), h = canvas.Height(), cx = w / 2, cy = h / 2;
        if (look == "Silhouette")
        {
            DrawIngredient(canvas, ingredient, cx, h / 2, h * 0.7, 0x909090FFu);
            cairo_t* cr = canvas.Context();
            const double dash = 3;
            cairo_set_dash(cr, &dash, 1, 0);
            cairo_arc(cr, cx, h / 2, h / 2 - 1.5, 0, 2 * PI);
            canvas.SetColour(0xD0D0D0FFu);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            cairo_set_dash(cr, nullptr, 0, 0);
            return;
        }
        if (look == "Highlight")
            canvas.Box(0, 0, w, h, frame % 2 == 0 ? YELLOW : WHITE, 5);
        // No name under it: pieces stand side by side, and their names would run
        // together; the question and the stage's card name what is counted.
        canvas.Disc(cx, cy, cy, DISH_PLATE);
        DrawIngredient(canvas, ingredient, cx, cy, h - 4);
    };
}

// A bigger picture with the name on top, for the extras and the dishes; a selected
// extra stands on yellow.
Drawer NamedPicture(const Ingredient& ingredient, bool selected)
{
    return [&ingredient, selected](Canvas& canvas, uint32_t)
    {
        const double width = canvas.Width(), size = canvas.Height();
        canvas.Box(0, 0, width, size, selected ? YELLOW : DISH_PLATE, 5);
        canvas.Frame(0, 0, width, size, selected ? 0xE08000FFu : INK, selected ? 2.5 : 1, 5);
        // Two words take two lines, or a name broken where it is too long for one line
        // ("Bubble-" "gum").
        const std::string label = ingredient.label;
        const size_t hyphen = label.find('-');
        const bool hyphenated = hyphen != std::string::npos;
        const size_t split = hyphenated ? hyphen + 1 : label.find(' ');
        const double lines = split == std::string::npos ? 1 : 2, below = 2 + 13 * lines;
        DrawIngredient(canvas, ingredient, width / 2, below + (size - below) / 2, size - below - 3);
        if (split == std::string::npos)
            NarrowText(canvas, label, width / 2, 8, Canvas::SMALL_TEXT, INK, width - 3);
        else
        {
            NarrowText(canvas, label.substr(0, split), width / 2, 8, Canvas::SMALL_TEXT, INK, width - 3);
            NarrowText(canvas, label.substr(split + (hyphenated ? 0 : 1)), width / 2, 21, Canvas::SMALL_TEXT, INK,
                       width - 3);
        }
    };
}

// The number to count stands on the counter under the tray.
const ScreenPoint NUMBER_TO_COUNT = {48, 222};
// Pieces are 34 by 32 pixels, the slots' tap areas 32 square, both on their middle.
const uint16_t PIECE_W = 34, PIECE_H = 32, SLOT = 32;
// The chop pictures, the measured answers and the extras, on their middle; the cut
// line's tap area is its own narrow rectangle, 9 pixels apart from cut to cut, ending
// above the ingredient's name. Its flash blinks on and off for a second and a half,
// long enough to be seen after the line that asks to tap where it flashes.
// The chop pictures and the extras are wider than high so that their names read at two
// thirds of their width or more ("Strawberry", "Cucumber"; "Bubble-gum" on two lines).
const uint16_t CHOP = 48, CHOP_W = 64, ANSWER = 48, EXTRA = 44, EXTRA_W = 50, CUT_W = 6, CUT_H = 29, CUT_STEP = 9;
const uint32_t CUT_FLASH_FRAMES = 18;

// A layout's rectangle: the game reads its points, nobody looks at it.
void Nothing(Canvas&, uint32_t) {}

Point Named(const char* name, ScreenPoint point)
{
    return {name, static_cast<int16_t>(point.x), static_cast<int16_t>(point.y)};
}

Rect SlotHotspot(const char* name, ScreenPoint point)
{
    return {name, static_cast<int16_t>(point.x - SLOT / 2), static_cast<int16_t>(point.y - SLOT / 2),
            static_cast<int16_t>(point.x + SLOT / 2 - 1), static_cast<int16_t>(point.y + SLOT / 2 - 1)};
}

// The card the number to count stands on (the layout shows only with that number),
// ringed in blinking yellow while the number is pointed out.
Drawer NumberCard(bool ringed)
{
    return [ringed](Canvas& canvas, uint32_t frame)
    {
        canvas.Box(0, 0, canvas.Width(), canvas.Height(), WHITE, 6);
        if (ringed)
            canvas.Frame(1, 1, canvas.Width() - 2, canvas.Height() - 2, frame % 2 == 0 ? YELLOW : 0xF08000FFu, 3, 6);
    };
}

// The tray's layout for one or two ingredients: slot places and hotspots, the tray's
// right edge, and the card under the number to count.
Sequence TrayLayout(const std::string& name, bool two, uint32_t frames)
{
    static const char* const POINTS[] = {"Ingredient0", "Ingredient1", "Ingredient2", "Ingredient3"};
    static const char* const RECTS[] = {"Hotspot0", "Hotspot1", "Hotspot2", "Hotspot3"};
    const ScreenPoint number = NUMBER_TO_COUNT;
    Sequence layout = {name, frames, BLUE, 40, 26, {{"Origin", 0, 0}, Named("RightEdge", A4TrayRightEdge())}};
    layout.left = static_cast<int16_t>(number.x - 20);
    layout.top = static_cast<int16_t>(number.y - 13);
    for (int i = 0; i < 4; ++i)
    {
        layout.points.push_back(Named(POINTS[i], A4SlotPoint(two ? 2 : 1, i)));
        layout.areas.push_back(SlotHotspot(RECTS[i], A4SlotPoint(two ? 2 : 1, i)));
    }
    return Drawn(layout, NumberCard(frames > 1));
}

Sequence CentredRect(const std::string& name, uint32_t frames, uint32_t rgba, uint16_t width, uint16_t height)
{
    return {name,  frames, rgba,
            width, height, {{"Origin", static_cast<int16_t>(width / 2), static_cast<int16_t>(height / 2)}}};
}

Sequence CentredSquare(const std::string& name, uint32_t frames, uint32_t rgba, uint16_t size)
{
    return CentredRect(name, frames, rgba, size, size);
}

// A piece's rectangle on its middle.
Sequence PieceRect(const std::string& name, uint32_t frames, uint32_t rgba)
{
    return {name, frames, rgba, PIECE_W, PIECE_H, {{"Origin", PIECE_W / 2, PIECE_H / 2}}};
}

// A screen-sized animation's sequence: its "Origin" at the corner, its points where
// they stand on the screen; a small rectangle at (left, top) that shows nothing.
Sequence ScreenLayout(const std::string& name, uint32_t rgba, int16_t left, int16_t top, std::vector<Point> points)
{
    points.insert(points.begin(), {"Origin", 0, 0});
    Sequence layout = {name, 1, rgba, 8, 8, points};
    layout.left = left;
    layout.top = top;
    return Drawn(layout, Nothing);
}

// The knife's line: dashes down the cut; flashing, a solid yellow bar every other pair
// of frames and nothing between.
Drawer CutLineLook(bool flashing)
{
    return [flashing](Canvas& canvas, uint32_t frame)
    {
        if (flashing)
        {
            if (frame / 2 % 2 == 0)
            {
                canvas.Box(0, 0, CUT_W, CUT_H, INK);
                canvas.Box(1, 1, CUT_W - 2, CUT_H - 2, YELLOW);
            }
            return;
        }
        for (int y = 0; y + 5 <= CUT_H; y += 8)
        {
            canvas.Box(0, y, CUT_W, 5, INK);
            canvas.Box(1, y + 1, CUT_W - 2, 3, WHITE);
        }
    };
}

// The chopping stage: its hud (where the board rests), each counted ingredient's
// pictures with 0 to 4 cuts and the points of the cuts, the cut line.
std::vector<Animation> ChopAnimations()
{
    std::vector<Animation> animations = {
        {"A4_ChopHud", {ScreenLayout("Idle", BLUE, 0, 232, {Named("Board", A4ChopBoardPoint())})}},
        {"A4_CutLine",
         {Drawn(CentredSquare("Idle", 1, WHITE, CUT_W), CutLineLook(false)),
          Drawn(CentredSquare("Highlight", CUT_FLASH_FRAMES, YELLOW, CUT_W), CutLineLook(true))}},
    };
    for (Sequence& line : animations.back().sequences)
    {
        line.height = CUT_H;
        line.points = {{"Origin", CUT_W / 2, CUT_H / 2}};
    }
    return animations;
}

// Where cut 1 to 4 crosses a chop picture, across from its left edge: where the cut
// line stands on the screen, the picture's middle on the board's point.
int CutInPicture(int cut) { return A4CutLinePoint(cut).x - A4ChopBoardPoint().x + CHOP_W / 2; }

// An ingredient on the board, cut into as many pieces as the cuts made so far, each
// cut where the cut line stood: the pieces part a little at each cut, its name under.
Drawer ChopLook(const Ingredient& ingredient, int cuts)
{
    return [&ingredient, cuts](Canvas& canvas, uint32_t)
    {
        cairo_t* cr = canvas.Context();
        double from = 0;
        for (int piece = 0; piece <= cuts; ++piece)
        {
            const double to = piece < cuts ? CutInPicture(piece + 1) : CHOP_W;
            cairo_save(cr);
            cairo_rectangle(cr, from, 0, to - from - (piece < cuts ? 2 : 0), CHOP);
            cairo_clip(cr);
            // Every cut pushes the pieces on its right a pixel further out.
            cairo_translate(cr, (piece - cuts / 2.0) * 1.5, 0);
            FitInto(
                canvas, 3 + (CHOP_W - CHOP) / 2, 4, CHOP - 6, 32, 40, 40,
                [&ingredient](Canvas& picture) { DrawIngredient(picture, ingredient, 20, 20, 40); }, true);
            cairo_restore(cr);
            from = to;
        }
        NameBand(canvas, ingredient.label, CHOP - 7);
    };
}

void AddChopPictures(Animation& ingredients)
{
    for (int i = 0; i < A4_COUNTED; ++i)
        for (int cuts = 0; cuts <= 4; ++cuts)
        {
            Sequence picture =
                CentredRect(A4_INGREDIENTS[i].name + std::string("Chop") + std::to_string(cuts), 1, RED, CHOP_W, CHOP);
            picture.rgba = RED + static_cast<uint32_t>(cuts) * 0x00202000u;
            for (int cut = 1; cut <= 4; ++cut)
            {
                const ScreenPoint at = A4CutLinePoint(cut);
                picture.points.push_back({CUT_LINES[cut - 1], static_cast<int16_t>(CutInPicture(cut)),
                                          static_cast<int16_t>(at.y - A4ChopBoardPoint().y + CHOP / 2)});
            }
            ingredients.sequences.push_back(Drawn(picture, ChopLook(A4_INGREDIENTS[i], cuts)));
        }
}

// A scoop (a round spoon) or a measuring cup, of the given height, filled up to part
// of it with the ingredient's colour.
void DrawContainer(Canvas& canvas, bool cup, double cx, double bottom, double size, double part, uint32_t filling)
{
    cairo_t* cr = canvas.Context();
    const double w = cup ? size * 0.7 : size * 0.8, h = cup ? size : size * 0.55, left = cx - w / 2;
    if (cup)
        canvas.Ring(left + w, bottom - h * 0.55, h * 0.22, 0x606060FFu, size * 0.08);
    else
        canvas.Line(left + w * 0.9, bottom - h * 0.8, left + w * 1.35, bottom - h * 1.35, 0x606060FFu, size * 0.1);
    auto outline = [&]()
    {
        if (cup)
            cairo_rectangle(cr, left, bottom - h, w, h);
        else
            cairo_arc_negative(cr, cx, bottom - h, w / 2, PI, 0);
    };
    outline();
    canvas.SetColour(0xF0F4F8FFu);
    cairo_fill(cr);
    if (part > 0)
    {
        cairo_save(cr);
        outline();
        cairo_clip(cr);
        canvas.Box(left, bottom - h * part, w, h * part + 1, filling);
        cairo_restore(cr);
    }
    outline();
    canvas.SetColour(INK);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// A measuring answer: so many full scoops or cups, or one filled to a level, with the
// amount in words under them, large enough to read (a fraction's digits stand 9
// pixels high and more).
Drawer MeasureLook(uint32_t filling, bool cup, int count, double part, const std::string& words)
{
    return [filling, cup, count, part, words](Canvas& canvas, uint32_t)
    {
        canvas.Box(0, 0, ANSWER, ANSWER, 0xFFFFFFFFu, 5);
        canvas.Frame(0, 0, ANSWER, ANSWER, INK, 1, 5);
        const int rows = count > 3 ? 2 : 1, perRow = (count + rows - 1) / rows;
        const double size = count == 1 ? 26 : rows == 2 ? 13 : 16;
        for (int i = 0; i < count; ++i)
        {
            const int row = i / perRow, column = i % perRow;
            const int inRow = row == rows - 1 ? count - row * perRow : perRow;
            const double x = ANSWER / 2.0 + (column - (inRow - 1) / 2.0) * (ANSWER - 6) / perRow - (cup ? 2 : 3);
            DrawContainer(canvas, cup, x, 32 - (rows - 1 - row) * 15, size, part, filling);
        }
        NarrowText(canvas, words, ANSWER / 2.0, 40.5, 13, INK, ANSWER - 3);
    };
}

Sequence MeasureAnswer(const std::string& look, uint32_t filling)
{
    const bool cup = look.compare(0, 3, "Cup") == 0;
    const std::string amount = look.substr(cup ? 3 : 5);
    const std::string unit = cup ? "cup" : "scoop";
    Sequence answer = CentredSquare(look, 1, GREEN, ANSWER);
    if (amount.empty())
        return Drawn(answer, MeasureLook(filling, cup, 1, 1, unit));
    if (amount[0] >= '1' && amount[0] <= '5')
    {
        const int count = amount[0] - '0';
        return Drawn(answer, MeasureLook(filling, cup, count, 1, amount + " " + unit + (count > 1 ? "s" : "")));
    }
    size_t level = 0;
    while (level + 1 < std::size(A4_FILL_LEVELS) && amount != A4_FILL_LEVELS[level])
        ++level;
    return Drawn(answer, MeasureLook(filling, cup, 1, FILL_PARTS[level], FILL_WORDS[level]));
}

// The asked amount, on a card left of the answers: "need" over the number.
Drawer AskedAmount(int n)
{
    return [n](Canvas& canvas, uint32_t)
    {
        const double w = canvas.Width(), h = canvas.Height();
        canvas.Box(0, 0, w, h, WHITE, 6);
        canvas.Frame(0, 0, w, h, INK, 1, 6);
        canvas.Text("need", w / 2, 9, Canvas::SMALL_TEXT, INK);
        canvas.Text(std::to_string(n), w / 2, h - 16, 24, INK);
    };
}

// A yellow ring round an answer, blinking.
Drawer Outline(uint16_t size)
{
    return [size](Canvas& canvas, uint32_t frame)
    { canvas.Frame(0, 0, size, size, frame % 2 == 0 ? YELLOW : 0xF08000FFu, 3, 6); };
}

// The measuring stage: the tray (its places; "Measure" and the asked number show it),
// every measured ingredient's scoops and cups, and the outlines.
std::vector<Animation> MeasureAnimations()
{
    std::vector<Point> places;
    for (int place = 0; place < 3; ++place)
        places.push_back(Named(PLACEMENTS[place], A4MeasurePlacePoint(place)));
    Animation tray = {"A4_MeasureHud", {ScreenLayout("Idle", BLUE, 156, 228, places)}};
    for (int n = 1; n <= 5; ++n)
    {
        Sequence asked = ScreenLayout("Measure" + std::to_string(n), YELLOW, 12, 168, places);
        asked.width = 44;
        asked.height = 52;
        tray.sequences.push_back(Drawn(asked, AskedAmount(n)));
    }
    std::vector<Animation> animations = {tray};
    std::vector<std::string> looks = {"Scoop", "Cup"};
    for (const char* container : {"Scoop", "Cup"})
    {
        for (int n = 1; n <= 5; ++n)
            looks.push_back(container + std::to_string(n));
        for (const char* level : A4_FILL_LEVELS)
            looks.push_back(container + std::string(level));
    }
    for (const char* measured : A4_MEASURED)
    {
        Animation answers = {std::string("A4_Measure") + measured, {}};
        for (const std::string& look : looks)
            answers.sequences.push_back(MeasureAnswer(look, IngredientNamed(measured).colour));
        animations.push_back(answers);
    }
    Animation outlines = {"A4_HintHighlight", {}};
    for (const char* name : {"Cup1_HL", "Cup2_HL", "Scoop1_HL", "Scoop2_HL", "Scoop3_HL", "Scoop4_HL", "Scoop5_HL"})
        outlines.sequences.push_back(Drawn(CentredSquare(name, 2, YELLOW, ANSWER + 8), Outline(ANSWER + 8)));
    animations.push_back(outlines);
    return animations;
}

// The shakers and sweets of the final stage: the pepper there is the spice.
const Ingredient& ExtraNamed(const std::string& name)
{
    static const Ingredient PEPPER_SHAKER = {"Pepper", "Pepper", SHAKER, 0x505050FFu, 0x909090FFu};
    return name == "Pepper" ? PEPPER_SHAKER : IngredientNamed(name);
}

// A puff of cloud over what it marks, bigger each frame; it rests hidden on its first
// and last frames, so that once played it leaves the extra and the dish clear.
const uint16_t PUFF = 40;
void PuffLook(Canvas& canvas, uint32_t frame)
{
    const double r = 4 + 5 * frame, c = PUFF / 2.0;
    for (int i = 0; i < 6; ++i)
        canvas.Disc(c + r * 0.7 * std::cos(i * 1.047), c + r * 0.7 * std::sin(i * 1.047), r * 0.5, 0xF8F8F8FFu);
    canvas.Disc(c, c, r * 0.6, WHITE);
}

// The puff stands on the middle of its bottom edge: placed under the extra or the
// dish's opening, it rises over them.
Sequence Puff()
{
    Sequence puff = {"Idle", 5, WHITE, PUFF, PUFF, {{"Origin", PUFF / 2, PUFF}}, true};
    return Drawn(puff, PuffLook);
}

// The final stage: the hud (the extras' places and the dish's opening), the extras
// plain and selected, the puff.
std::vector<Animation> FinalAnimations()
{
    std::vector<Point> points = {Named("Destination", A4FinalDestination())};
    for (int place = 0; place < 4; ++place)
        points.push_back(Named(PLACEMENTS[place], A4FinalPlacePoint(place)));
    Animation extras = {"A4_FinalIngredients", {}};
    for (const char* extra : A4_EXTRAS)
    {
        extras.sequences.push_back(
            Drawn(CentredRect(extra, 1, RED, EXTRA_W, EXTRA), NamedPicture(ExtraNamed(extra), false)));
        extras.sequences.push_back(Drawn(CentredRect(extra + std::string("Selected"), 1, YELLOW, EXTRA_W, EXTRA),
                                         NamedPicture(ExtraNamed(extra), true)));
    }
    return {{"A4_FinalHud", {ScreenLayout("Idle", BLUE, 0, 232, points)}}, extras, {"Poof", {Puff()}}};
}

// The kitchen: the wall, a counter along the bottom and the stage's name at the top;
// the middle of the wall stays its plain colour.
Drawer KitchenLook(const std::string& stage)
{
    return [stage](Canvas& canvas, uint32_t)
    {
        canvas.Fill(KITCHEN_BROWN);
        canvas.Box(0, 200, W, 40, 0xA07850FFu);
        canvas.Box(0, 198, W, 4, 0x604020FFu);
        canvas.Tag("Cooking: " + stage, W / 2.0, 12, Canvas::SMALL_TEXT, 0xFFFFFFD0u, INK);
    };
}

// The counting tray: a wooden board with a rim.
void TrayLook(Canvas& canvas, uint32_t)
{
    canvas.Box(0, 0, 80, 160, 0x805020FFu, 8);
    canvas.Box(4, 4, 72, 152, WOOD, 6);
}

// The chopping board, a handle on its right.
void ChopBoardLook(Canvas& canvas, uint32_t)
{
    canvas.Box(4, 10, 104, 96, WOOD, 10);
    canvas.Frame(4, 10, 104, 96, 0x805020FFu, 2, 10);
    canvas.Tag("Chopping board", 56, 98, Canvas::SMALL_TEXT, 0xFFF8E8FFu, INK, 100);
}

// The mixing bowl, its food heaped higher over the rim at each stage; its name low on
// the left, clear of the count that stands right of its middle.
Drawer BowlLook(int stage)
{
    return [stage](Canvas& canvas, uint32_t)
    {
        canvas.Ellipse(48, 10, 45, 8, 0x4070B0FFu);
        if (stage > 1)
            canvas.Dome(48, 10, 40, 1 + 2 * stage, 0xE0A040FFu);
        canvas.Dome(48, 10, 45, 36, 0x80B0E0FFu, true);
        canvas.Text("Bowl", 38, 36, Canvas::SMALL_TEXT, INK);
    };
}

// A finished dish, its name on top: a pizza, a bowl of soup, a glass of smoothie, or
// a plate of salad.
Drawer DishLook(const std::string& name, int dish)
{
    return [name, dish](Canvas& canvas, uint32_t)
    {
        const double size = canvas.Width(), u = size / 48;
        static const uint32_t TOPPINGS[] = {0xE02020FFu, 0xF8E040FFu, 0x30A030FFu, 0xF08020FFu};
        if (name == "Smoothie")
        {
            canvas.Polygon({{14 * u, 16 * u}, {34 * u, 16 * u}, {31 * u, 46 * u}, {17 * u, 46 * u}}, 0xF070A0FFu);
            canvas.Line(28 * u, 10 * u, 24 * u, 30 * u, 0x40A0E0FFu, 2 * u);
        }
        else if (name == "Soup")
        {
            canvas.Ellipse(24 * u, 30 * u, 21 * u, 5 * u, 0xC07830FFu);
            canvas.Dome(24 * u, 30 * u, 21 * u, 16 * u, 0xE8E8F0FFu, true);
        }
        else
        {
            canvas.Ellipse(24 * u, 30 * u, 22 * u, 14 * u, name == "Pizza" ? 0xE0B060FFu : WHITE);
            canvas.Ellipse(24 * u, 30 * u, 18 * u, 10 * u, name == "Pizza" ? 0xE04020FFu : 0xE0E0E0FFu);
            for (int i = 0; i < 7; ++i)
                canvas.Disc(24 * u + 12 * u * std::cos(i * 0.9 + dish), 30 * u + 6 * u * std::sin(i * 1.3), 3 * u,
                            TOPPINGS[(i + dish) % 4]);
        }
        NameBand(canvas, name, 7 * u);
    };
}

// The heroine's pictures' height, and how far from her middle her arms reach in any
// of her gestures (to her elbows or her hands, with the arms' ink), drawn that high.
const uint16_t HEROINE_H = 150;
double HeroineReach(double height)
{
    const FigureLayout figure = LayoutFigure(0, 0, height, true);
    double shoulderX, shoulderY, reach = 0;
    figure.Shoulder(1, shoulderX, shoulderY);
    for (const char* gesture : A4_GESTURES)
    {
        const Pose pose = PoseFor(gesture);
        for (int side : {-1, 1})
        {
            double handX, handY;
            figure.Hand(pose, side, handX, handY);
            const double arm = (side < 0 ? pose.leftArm : pose.rightArm) * PI / 180;
            reach = std::max({reach, std::abs(handX), shoulderX + std::abs(std::sin(arm)) * figure.upperArm});
        }
    }
    return reach + figure.limb;
}

std::vector<Animation> A4Animations()
{
    const std::vector<Point> kitchen = {{"Origin", 0, 0}, Named("Bowl", A4BowlSpot())};
    std::vector<Animation> animations = {
        {"A4_Background",
         {Drawn({"BgIntro", 1, KITCHEN_BROWN, W, H, kitchen}, KitchenLook("the kitchen")),
          Drawn({"BgCount", 1, KITCHEN_BROWN, W, H, kitchen}, KitchenLook("count")),
          Drawn({"BgChop", 1, KITCHEN_BROWN, W, H, kitchen}, KitchenLook("chop")),
          Drawn({"BgMeasure", 1, KITCHEN_BROWN, W, H, kitchen}, KitchenLook("measure")),
          Drawn({"BgFinal", 1, KITCHEN_BROWN, W, H, kitchen}, KitchenLook("add the extras"))}},
        {"A4_Board",
         {Drawn({"Idle", 1, TRAY_ORANGE, 80, 160, {{"Origin", 80, 0}}}, TrayLook),
          Drawn(CentredSquare("Chop", 1, TRAY_ORANGE, 112), ChopBoardLook)}},
        {"A4_CountHud",
         {TrayLayout("OneIngredients", false, 1), TrayLayout("TwoIngredients", true, 1),
          TrayLayout("OneIngredients_Highlight", false, 3), TrayLayout("TwoIngredients_Highlight", true, 3)}},
        {"A4_DoneButton",
         {Drawn(CentredSquare("Idle", 1, GREEN, 40), LabelledBox("Done", GREEN)),
          Drawn(CentredSquare("Press", 1, YELLOW, 40), LabelledBox("Done", 0x108020FFu, true)),
          Drawn(CentredSquare("Flash", 3, WHITE, 40), [](Canvas& canvas, uint32_t frame)
                { LabelledBox("Done", frame % 2 == 0 ? YELLOW : GREEN, true)(canvas, frame); })}},
    };
    // The bowl: 96 by 48 on its "Origin", the landing point below the pieces' rows.
    Animation bowl = {"A4_Bowl", {}};
    for (int stage = 1; stage <= 5; ++stage)
    {
        Sequence look = {"Stage" + std::to_string(stage),
                         1,
                         WHITE,
                         96,
                         48,
                         {{"Origin", 48, 24}, {"Destination", 48, static_cast<int16_t>(A4BowlLanding().y - 96)}}};
        look.frameStep = 0;
        look.rgba = WHITE - static_cast<uint32_t>(stage) * 0x20202000u;
        bowl.sequences.push_back(Drawn(look, BowlLook(stage)));
    }
    animations.push_back(bowl);
    Animation places = {"A4_CountPlacements", {ScreenLayout("Idle", BLACK, 312, 232, {})}};
    for (int place = 0; place < 10; ++place)
    {
        static const char* const PLACES[] = {"Placement0", "Placement1", "Placement2", "Placement3", "Placement4",
                                             "Placement5", "Placement6", "Placement7", "Placement8", "Placement9"};
        places.sequences[0].points.push_back(Named(PLACES[place], A4PlacePoint(place)));
    }
    places.sequences[0].points.push_back(Named("DoneButton", A4DonePoint()));
    places.sequences[0].points.push_back(Named("NumberToCount", NUMBER_TO_COUNT));
    animations.push_back(places);
    Animation ingredients = {"A4_Ingredients", {}};
    std::set<std::string> names;
    for (const Ingredient& ingredient : A4_INGREDIENTS)
        names.insert(ingredient.name);
    names.insert("Uknown");
    for (const std::string& name : names)
    {
        const Ingredient& ingredient = IngredientNamed(name);
        ingredients.sequences.push_back(Drawn(PieceRect(name, 1, RED), Piece(ingredient, "")));
        ingredients.sequences.push_back(
            Drawn(PieceRect(name + "Highlight", 2, YELLOW), Piece(ingredient, "Highlight")));
        ingredients.sequences.push_back(
            Drawn(PieceRect(name + "Silhouette", 1, GREY), Piece(ingredient, "Silhouette")));
    }
    AddChopPictures(ingredients);
    animations.push_back(ingredients);
    Animation food = {"A4_FinishedFood", {}};
    for (int dish = 0; dish < 5; ++dish)
    {
        const std::string name = A4_DISHES[dish][0];
        food.sequences.push_back(Drawn(CentredSquare(name + "_Far", 1, GREEN, 56), DishLook(A4_DISHES[dish][1], dish)));
        food.sequences.push_back(
            Drawn(CentredSquare(name + "_Close", 1, GREEN, 80), DishLook(A4_DISHES[dish][1], dish)));
    }
    animations.push_back(food);
    for (const std::vector<Animation>& stage : {ChopAnimations(), MeasureAnimations(), FinalAnimations()})
        animations.insert(animations.end(), stage.begin(), stage.end());
    // The heroine: the cooking pose stands at the right edge on its "Origin" (the
    // picture's top right corner), the others at the right too. Each picture is as wide
    // as her widest gesture, so that no arm is cut off. Her gestures show in her pose
    // alone: their names are the code's, not words.
    const int16_t width = static_cast<int16_t>(2 * std::ceil(HeroineReach(HEROINE_H)) + 2);
    Animation cooking = {"A4_Quilla", {}}, intro = {"A4_QuillaIntro", {}}, last = {"A4_QuillaFinal", {}};
    for (const char* gesture : A4_GESTURES)
    {
        const uint32_t frames = std::string(gesture) == "Idle24" ? 2 : GestureFrames(gesture);
        cooking.sequences.push_back(Drawn({gesture, frames, PINK, uint16_t(width), HEROINE_H, {{"Origin", width, 0}}},
                                          PosedFigure("Quilla", PINK, gesture)));
        Sequence pose = {gesture, frames, PINK, uint16_t(width), HEROINE_H, {}};
        pose.left = static_cast<int16_t>(SCREEN_W - 4 - width);
        pose.top = 30;
        intro.sequences.push_back(Drawn(pose, PosedFigure("Quilla", PINK, gesture)));
        last.sequences.push_back(intro.sequences.back());
    }
    animations.push_back(cooking);
    animations.push_back(intro);
    animations.push_back(last);
    return animations;
}

// The round's and the counting stage's clips: silence; the music: a tone.
bool WriteA4Sounds(const std::string& folder)
{
    std::vector<std::string> silent = {"SFX_Applause01",
                                       "SFX_Applause02",
                                       "SFX_Applause03",
                                       "SFX_Chop",
                                       "SFX_BoardSlideOn",
                                       "SFX_BoardSlideOff",
                                       "QUQU0207b",
                                       "QUQU0207c",
                                       "QUNA0278b",
                                       "QUNA0278c",
                                       "QUNA0306b",
                                       "QUNA0307b",
                                       "QUNA0304",
                                       "h_KROM_CorrectAnswerSfx_6",
                                       "h_KROM_WrongAnswerSfx_6"};
    // The heroine's and the narrator's numbered clips, in runs: the numbers between them
    // are clips nothing in the round plays.
    const struct
    {
        const char* stem;
        int first, last;
    } NUMBERED[] = {{"QUQU0", 171, 198}, {"QUQU0", 200, 229}, {"QUNA0", 174, 208}, {"QUNA0", 210, 243},
                    {"QUNA0", 278, 281}, {"QUNA0", 283, 318}, {"QUNA0", 320, 320}};
    for (const auto& run : NUMBERED)
        for (int n = run.first; n <= run.last; ++n)
            silent.push_back(run.stem + std::to_string(n));
    return WriteSilences(folder, silent, 1600) && WriteTone(folder, "MUS_Quilla_RivadoVezu", 330, 32000);
}
} // namespace

const SceneColour A4_KITCHEN_COLOUR = {"A4_Background", KITCHEN_BROWN};

ScreenPoint A4SlotPoint(int ingredients, int slot)
{
    static const int ONE_Y[] = {112, 152, 192, 64};
    static const int TWO_Y[] = {96, 144, 192, 56};
    const int i = slot >= 0 && slot < 4 ? slot : 0;
    return {48, ingredients == 2 ? TWO_Y[i] : ONE_Y[i]};
}

ScreenPoint A4TrayRightEdge() { return {88, 48}; }
ScreenPoint A4PlacePoint(int place) { return {108 + PIECE_W * (place % 5), place < 5 ? 44 : 80}; }
ScreenPoint A4DonePoint() { return {280, 208}; }
ScreenPoint A4BowlSpot() { return {160, 120}; }
ScreenPoint A4BowlLanding() { return {160, 136}; }
ScreenPoint A4ChopBoardPoint() { return {96, 176}; }
ScreenPoint A4CutLinePoint(int cut) { return {83 + CUT_STEP * (cut >= 1 && cut <= 4 ? cut - 1 : 0), 169}; }
ScreenPoint A4MeasurePlacePoint(int place) { return {96 + 64 * (place >= 0 && place < 3 ? place : 0), 200}; }
ScreenPoint A4FinalPlacePoint(int place) { return {82 + 52 * (place >= 0 && place < 4 ? place : 0), 206}; }
ScreenPoint A4FinalDestination() { return {160, 112}; }

ScreenPoint A4NumberToCountPoint() { return NUMBER_TO_COUNT; }

StoredPicture A4MeasurePicture(const std::string& measured, const std::string& look)
{
    StoredPicture picture;
    for (const Animation& animation : MeasureAnimations())
        for (const Sequence& sequence : animation.sequences)
            if (animation.name == "A4_Measure" + measured && sequence.name == look)
            {
                picture.width = sequence.width;
                picture.height = sequence.height;
                picture.rgba = StoredFrame(sequence, 0);
            }
    return picture;
}

StoredPicture A4Picture(const std::string& animation, const std::string& sequence, uint32_t frame)
{
    StoredPicture picture;
    const std::vector<Animation> animations = A4Animations();
    const Sequence* found = FindSequence(animations, animation, sequence);
    if (found != nullptr && frame < found->frames)
    {
        picture.width = found->width;
        picture.height = found->height;
        picture.rgba = StoredFrame(*found, frame);
    }
    return picture;
}

std::vector<Animation> CookingAnimations() { return A4Animations(); }

bool WriteCookingArt(const std::string& folder)
{
    return MakeFolder(folder + "/Audio") && WriteAnimations(folder, A4Animations()) && WriteA4Sounds(folder);
}
} // namespace placeholder
