// The dress-up activity: the mirror on the left with the heroine in it, the three item
// windows on the right (accessories, hats, outfits, each captioned on the backdrop in
// its kind's colour), Done and the camera below; the bedroom's small photo. Every item
// is drawn once, where she wears it; its window icon is the same drawing framed on
// its own with its name.
#include "tools/title/DressUpArt.h"
#include "tools/title/ArtCommon.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace placeholder
{
namespace
{
enum ItemKind
{
    HAT,
    OUTFIT,
    ACCESSORY
};
// The drawing of each item.
enum ItemShape
{
    BOWS,
    CROWN,
    BEANIE,
    BAND,
    TRICORN,
    HELMET,
    BERET,
    BUBBLE,
    TOP_HAT,
    HOOD,
    SHIRT,
    SWIMSUIT,
    SUIT,
    GOWN,
    SHEET,
    COAT,
    WINGS,
    SKATES,
    GLASSES,
    PALETTE,
    PATCH,
    WAND,
    HEELS,
    BOOTS
};

struct Item
{
    const char* name;
    // What the player reads on the icon and on the worn item.
    const char* label;
    ItemKind kind;
    ItemShape shape;
    uint32_t colour, accent;
};

// In the game's item order.
const Item ITEMS[] = {
    {"Red_Ribbons", "Ribbons", HAT, BOWS, 0xE02030FFu, 0xA01020FFu},
    {"Tiara", "Tiara", HAT, CROWN, 0xF0C830FFu, 0x40A0F0FFu},
    {"Woolen_Hat", "Wool hat", HAT, BEANIE, 0x3070D0FFu, 0xFFFFFFFFu},
    {"Ski_Sweater", "Sweater", OUTFIT, SHIRT, 0xD03030FFu, 0xFFFFFFFFu},
    {"Swimsuit", "Swimsuit", OUTFIT, SWIMSUIT, 0x20A0E0FFu, 0xF8E040FFu},
    {"Soccer_Jersey", "Jersey", OUTFIT, SHIRT, 0x20A040FFu, 0xFFFFFFFFu},
    {"Fairy_Wings", "Wings", ACCESSORY, WINGS, 0xF8D0F0FFu, 0xB050C0FFu},
    {"Roller_Blades", "Skates", ACCESSORY, SKATES, 0x8040C0FFu, 0x303030FFu},
    {"Sunglasses", "Sunglasses", ACCESSORY, GLASSES, 0x202020FFu, 0x606060FFu},
    {"Headband", "Headband", HAT, BAND, 0xF060A0FFu, 0xF060A0FFu},
    {"Pirate_Hat", "Pirate hat", HAT, TRICORN, 0x202020FFu, 0xFFFFFFFFu},
    {"Bike_Helmet", "Bike helmet", HAT, HELMET, 0xF08020FFu, 0xFFFFFFFFu},
    {"Beret", "Beret", HAT, BERET, 0xC02040FFu, 0xC02040FFu},
    {"Space_Helment", "Space helmet", HAT, BUBBLE, 0xB0D8F0FFu, 0xFFFFFFFFu},
    {"Top_Hat", "Top hat", HAT, TOP_HAT, 0x202020FFu, 0xC02020FFu},
    {"Cow_hood", "Cow hood", HAT, HOOD, 0xF8F8F8FFu, 0x202020FFu},
    {"Lemon_Hat", "Lemon hat", HAT, HOOD, 0xF8E040FFu, 0x50B030FFu},
    {"Cow_Costume", "Cow suit", OUTFIT, SUIT, 0xF8F8F8FFu, 0x202020FFu},
    {"Lemon_Costume", "Lemon suit", OUTFIT, SUIT, 0xF8E040FFu, 0x50B030FFu},
    {"Ghost_Costume", "Ghost", OUTFIT, SHEET, 0xF4F4F4FFu, 0x202020FFu},
    {"Pirate_Outfit", "Pirate", OUTFIT, SHIRT, 0xF8F8F8FFu, 0xD02020FFu},
    {"Pajamas", "Pajamas", OUTFIT, SUIT, 0xA0C0F0FFu, 0xFFFFFFFFu},
    {"Paint_Smock", "Smock", OUTFIT, COAT, 0xF0F0E0FFu, 0x30A0F0FFu},
    {"Space_Suit", "Space suit", OUTFIT, SUIT, 0xC8C8D8FFu, 0x3050C0FFu},
    {"Tails", "Tails", OUTFIT, COAT, 0x202020FFu, 0xFFFFFFFFu},
    {"Ballgown", "Ballgown", OUTFIT, GOWN, 0xE060C0FFu, 0xF8D0F0FFu},
    {"Painters_Palette", "Palette", ACCESSORY, PALETTE, 0xC89060FFu, 0xE03020FFu},
    {"Eye_Patch", "Eye patch", ACCESSORY, PATCH, 0x202020FFu, 0x202020FFu},
    {"Wand", "Wand", ACCESSORY, WAND, 0x603010FFu, 0xF8E040FFu},
    {"High_Heels", "High heels", ACCESSORY, HEELS, 0xE02060FFu, 0xE02060FFu},
    {"Winter_Boots", "Boots", ACCESSORY, BOOTS, 0x805030FFu, 0xFFFFFFFFu},
};

// Each kind's colour: its window's caption, its icons' ground and its name tags.
const uint32_t (&KIND_COLOURS)[3] = DRESS_UP_KIND_COLOURS;
const char* const KIND_NAMES[] = {"Hats", "Outfits", "Accessories"};
const char* const DRESS_UP_SETS[] = {"Default", "Space", "Pirate", "Opera", "Beach", "Circus"};
const uint32_t SET_COLOURS[] = {GREY, BLACK, RED, YELLOW, GREEN, WHITE};
const uint32_t SKIN = DRESS_UP_SKIN;
using art::INK;

// The heroine stands in the middle of a picture as wide as the mirror's glass (her
// clothes are pictures of the same size over her), hats above her head, her name under
// her feet, her mouth where the lip-flap lies. Room is left beside her head for the
// wings' and the eyewear's names.
const double BODY_W = DRESS_UP_HEROINE_W, BODY_H = DRESS_UP_HEROINE_H, FIGURE_TOP = 26, FIGURE_HEIGHT = 108,
             NAME_Y = 147;
FigureLayout BodyLayout() { return LayoutFigure(BODY_W / 2, FIGURE_TOP, FIGURE_HEIGHT, false); }
const Pose ARMS_IN = {-15, 15, 8, 0, false};
// Holding a palette or a wand up beside her head in her right hand.
const Pose PROPS_ARMS = {-15, 120, 8, 0, false};
// The pose a sequence name's arms ("_Arms_In", "_Props_Arms") ask for.
const Pose& ArmsPose(const std::string& arms) { return arms == "_Props_Arms" ? PROPS_ARMS : ARMS_IN; }

// Where a worn item's name goes: on the item itself, clear of her face, of her own name
// and of the other kinds' names (hats above her head, outfits on her chest, the wings
// and the eyewear beside her head, what she holds in her raised hand, shoes at her feet).
// A name as wide as it is where there is room, narrowed to fit where there is not.
struct LabelSpot
{
    double x, y, maxWidth;
};
const double LABEL_SIZE = Canvas::SMALL_TEXT;
// How narrow a name may be pressed on the screen and still read at a glance: two thirds
// of its width, and a little more, as hinting rounds each letter to whole pixels.
const double LEGIBLE_SHARE = 0.7;

Drawer Scaled(double scale, Drawer draw)
{
    return [scale, draw](Canvas& canvas, uint32_t frame)
    {
        cairo_scale(canvas.Context(), scale, scale);
        draw(canvas, frame);
    };
}

void Bow(Canvas& canvas, double x, double y, double span, double height, uint32_t colour)
{
    for (int side : {-1, 1})
        canvas.Polygon({{x, y}, {x + side * span, y - height / 2}, {x + side * span, y + height / 2}}, colour);
    canvas.Disc(x, y, height * 0.22, colour);
}

// Every hat stands at least 12 pixels above her head, where its name goes.
void DrawHat(Canvas& canvas, const Item& item, const FigureLayout& f)
{
    const double x = f.cx, y = f.HeadY(), r = f.headR, crown = f.top;
    const uint32_t c = item.colour, a = item.accent;
    switch (item.shape)
    {
    case BOWS:
        // A bow on each side of her parting.
        for (int side : {-1, 1})
            Bow(canvas, x + side * r * 0.85, crown - 4, r * 0.85, 18, c);
        break;
    case CROWN:
        canvas.Polygon({{x - r * 1.1, crown + 3},
                        {x - r * 1.2, crown - 15},
                        {x - r * 0.5, crown - 8},
                        {x, crown - 17},
                        {x + r * 0.5, crown - 8},
                        {x + r * 1.2, crown - 15},
                        {x + r * 1.1, crown + 3}},
                       c);
        canvas.Disc(x, crown - 1, 2, a);
        break;
    case BEANIE:
    case HELMET:
        canvas.Dome(x, crown + 6, r * 1.3, 20, c);
        canvas.Box(x - r * 1.4, crown + 2, r * 2.8, 5, a);
        if (item.shape == BEANIE)
            canvas.Disc(x, crown - 15, 3.5, a);
        else
            canvas.Line(x, crown - 13, x, crown + 1, a, 1.5);
        break;
    case BAND:
        cairo_arc(canvas.Context(), x, y, r * 0.95, PI * 1.1, PI * 1.9);
        canvas.SetColour(c);
        cairo_set_line_width(canvas.Context(), r * 0.35);
        cairo_stroke(canvas.Context());
        Bow(canvas, x, crown - 6, r * 1.4, 16, c);
        break;
    case TRICORN:
        canvas.Polygon(
            {{x - r * 1.3, crown + 2}, {x - r * 0.9, crown - 14}, {x + r * 0.9, crown - 14}, {x + r * 1.3, crown + 2}},
            c);
        canvas.Ellipse(x, crown + 2, r * 1.7, 4, c);
        canvas.Disc(x, crown + 1, 2, a);
        break;
    case BERET:
        canvas.Ellipse(x + 2, crown - 3, r * 1.45, 11, c);
        canvas.Line(x + 2, crown - 14, x + 4, crown - 18, c, 2);
        break;
    case BUBBLE:
        // A ring, so that her face shows through the glass, under a cap with a light.
        canvas.Dome(x, crown + 2, r * 1.35, 16, a);
        canvas.Disc(x, crown - 15, 2.5, 0xE03020FFu);
        canvas.Ring(x, y, r * 1.45, c, r * 0.3);
        break;
    case TOP_HAT:
        canvas.Box(x - r * 1.4, crown, r * 2.8, 4, c);
        canvas.Box(x - r * 0.95, crown - 16, r * 1.9, 17, c);
        canvas.Box(x - r * 0.95, crown - 4, r * 1.9, 3, a);
        break;
    case HOOD:
        canvas.Ring(x, y, r * 1.35, c, r * 0.6);
        canvas.Dome(x, crown + 1, r * 1.3, 12, c);
        canvas.Disc(x - r * 1.2, crown - 7, 6, a);
        canvas.Disc(x + r * 1.2, crown - 7, 6, a);
        break;
    default:
        break;
    }
}

LabelSpot HatLabel(const FigureLayout& f) { return {f.cx, f.top - 12, BODY_W - 8}; }

void Sleeves(Canvas& canvas, const FigureLayout& f, const Pose& pose, uint32_t colour, double reach)
{
    for (int side : {-1, 1})
    {
        double x, y;
        f.Hand(pose, side, x, y);
        const double sx = f.cx + side * f.halfWidth * 0.86, sy = f.neck + f.limb;
        canvas.Line(sx, sy, sx + (x - sx) * reach, sy + (y - sy) * reach, colour, f.limb * 1.6);
    }
}

void Spots(Canvas& canvas, const FigureLayout& f, uint32_t colour)
{
    const double w = f.halfWidth;
    canvas.Disc(f.cx - w * 0.5, f.neck + w * 0.5, w * 0.25, colour);
    canvas.Disc(f.cx + w * 0.5, f.hip - w * 0.6, w * 0.25, colour);
    canvas.Disc(f.cx - w * 0.3, f.hip - w * 0.4, w * 0.2, colour);
}

void DrawOutfit(Canvas& canvas, const Item& item, const FigureLayout& f, const Pose& pose)
{
    const double x = f.cx, w = f.halfWidth * 1.15, top = f.neck - 1, bottom = f.hip + 2;
    const uint32_t c = item.colour, a = item.accent;
    switch (item.shape)
    {
    case SHIRT:
        Sleeves(canvas, f, pose, c, 0.5);
        canvas.Box(x - w, top, w * 2, bottom - top, c, 2);
        canvas.Box(x - w, top + (bottom - top) * 0.7, w * 2, (bottom - top) * 0.12, a);
        break;
    case SWIMSUIT:
        canvas.Box(x - w, top + (bottom - top) * 0.25, w * 2, (bottom - top) * 0.8, c, 3);
        canvas.Line(x - w * 0.6, top, x - w * 0.6, top + (bottom - top) * 0.3, a, 2);
        canvas.Line(x + w * 0.6, top, x + w * 0.6, top + (bottom - top) * 0.3, a, 2);
        break;
    case SUIT:
        for (int side : {-1, 1})
        {
            double fx, fy;
            f.Foot(pose, side, fx, fy);
            canvas.Line(x + side * f.limb, f.hip - f.limb, fx, fy - 3, c, f.limb * 1.8);
        }
        Sleeves(canvas, f, pose, c, 0.85);
        canvas.Box(x - w, top, w * 2, bottom - top, c, 3);
        Spots(canvas, f, a);
        break;
    case GOWN:
        canvas.Polygon({{x - w * 0.8, top}, {x + w * 0.8, top}, {x + w * 2.0, f.hip + 20}, {x - w * 2.0, f.hip + 20}},
                       c);
        canvas.Box(x - w * 0.8, f.hip - 4, w * 1.6, 3, a);
        break;
    case SHEET:
    {
        // Over her head and arms, down to her knees, with two eye holes.
        const double head = f.HeadY();
        cairo_t* cr = canvas.Context();
        cairo_arc(cr, x, head, f.headR * 1.05, PI, 2 * PI);
        cairo_line_to(cr, x + w * 1.9, f.hip + 14);
        for (int i = 0; i < 4; ++i)
            cairo_line_to(cr, x + w * 1.9 - (i + 0.5) * w * 0.95, f.hip + (i % 2 == 0 ? 10 : 16));
        cairo_line_to(cr, x - w * 1.9, f.hip + 14);
        canvas.FillPath(c);
        canvas.Disc(x - f.headR * 0.4, head, f.headR * 0.22, a);
        canvas.Disc(x + f.headR * 0.4, head, f.headR * 0.22, a);
        break;
    }
    case COAT:
        canvas.Polygon({{x - w, bottom - 4}, {x - w * 0.2, bottom - 4}, {x - w * 0.5, bottom + 14}}, c);
        canvas.Polygon({{x + w, bottom - 4}, {x + w * 0.2, bottom - 4}, {x + w * 0.5, bottom + 14}}, c);
        Sleeves(canvas, f, pose, c, 0.8);
        canvas.Box(x - w, top, w * 2, bottom - top, c, 2);
        canvas.Box(x - w * 0.15, top, w * 0.3, bottom - top, a);
        break;
    default:
        break;
    }
}

LabelSpot OutfitLabel(const FigureLayout& f) { return {f.cx, f.neck + (f.hip - f.neck) * 0.45, BODY_W / 2}; }

// Her shoes, larger than her feet, so that their name fits across them.
void DrawFeet(Canvas& canvas, const Item& item, const FigureLayout& f, const Pose& pose)
{
    for (int side : {-1, 1})
    {
        double x, y;
        f.Foot(pose, side, x, y);
        switch (item.shape)
        {
        case SKATES:
            canvas.Box(x - 7, y - 10, 14, 14, item.colour, 2);
            for (int wheel = -1; wheel <= 1; ++wheel)
                canvas.Disc(x + wheel * 5, y + 7, 2.6, item.accent);
            break;
        case HEELS:
            canvas.Polygon({{x - 7, y - 5}, {x + 7, y - 1}, {x + 7, y + 5}, {x - 7, y + 5}}, item.colour);
            canvas.Line(x - 5.5, y + 4, x - 5.5, y + 9, item.colour, 2.5);
            break;
        default:
            canvas.Box(x - 7, y - 12, 14, 20, item.colour, 2);
            canvas.Box(x - 7.5, y - 13, 15, 4, item.accent, 1);
            break;
        }
    }
}

// The eyewear's strap runs past the left of her head to a buckle, where its name hangs.
void Strap(Canvas& canvas, const FigureLayout& f, double fromX, double y, uint32_t colour)
{
    const double end = f.cx - f.headR - 36;
    canvas.Line(fromX, y, end + 4, y, colour, 2.5);
    canvas.Box(end, y - 6, 8, 12, colour, 2);
}

// Worn with its name, the eyewear has a strap to carry it; the window and the photo
// show it without.
void DrawAccessory(Canvas& canvas, const Item& item, const FigureLayout& f, const Pose& pose, bool named)
{
    const double eyeY = f.HeadY() - f.headR * 0.15, eyeDx = f.headR * 0.35;
    double hx, hy;
    f.Hand(pose, 1, hx, hy);
    switch (item.shape)
    {
    case WINGS:
        for (int side : {-1, 1})
        {
            canvas.Ellipse(f.cx + side * 34, f.neck - 4, 19, 14, item.accent);
            canvas.Ellipse(f.cx + side * 34, f.neck - 4, 17, 12, item.colour);
            canvas.Ellipse(f.cx + side * 24, f.neck + 20, 11, 9, item.accent);
            canvas.Ellipse(f.cx + side * 24, f.neck + 20, 9.5, 7.5, item.colour);
        }
        break;
    case GLASSES:
        if (named)
            Strap(canvas, f, f.cx - eyeDx, eyeY, item.accent);
        canvas.Disc(f.cx - eyeDx, eyeY, f.headR * 0.3, item.colour);
        canvas.Disc(f.cx + eyeDx, eyeY, f.headR * 0.3, item.colour);
        canvas.Line(f.cx - eyeDx, eyeY, f.cx + eyeDx, eyeY, item.colour, 1.5);
        break;
    case PATCH:
        if (named)
            Strap(canvas, f, f.cx + eyeDx, eyeY, item.colour);
        canvas.Disc(f.cx + eyeDx, eyeY, f.headR * 0.32, item.colour);
        break;
    case PALETTE:
        canvas.Ellipse(hx - 1, hy, 15, 9, item.colour);
        canvas.Disc(hx - 11, hy - 5, 2, item.accent);
        canvas.Disc(hx + 10, hy - 5, 2, 0x2060E0FFu);
        canvas.Disc(hx + 10, hy + 5, 2, 0x20A040FFu);
        break;
    case WAND:
        canvas.Line(hx, hy + 3, hx, hy - 8, item.colour, 2.5);
        canvas.Star(hx, hy - 9, 13, item.accent);
        break;
    default:
        DrawFeet(canvas, item, f, pose);
        break;
    }
}

LabelSpot AccessoryLabel(const Item& item, const FigureLayout& f, const Pose& pose)
{
    double hx, hy, fx, fy;
    f.Hand(pose, 1, hx, hy);
    f.Foot(pose, 1, fx, fy);
    switch (item.shape)
    {
    case WINGS:
        return {f.cx + 46, f.neck - 2, 46};
    case GLASSES:
    case PATCH:
        return {f.cx - f.headR - 33, f.HeadY() - f.headR * 0.15, 60};
    case PALETTE:
        return {hx + 10, hy + 2, 56};
    case WAND:
        return {hx + 6, hy - 2, 46};
    default:
        return {f.cx, fy + 3, BODY_W / 2};
    }
}

void DrawItem(Canvas& canvas, const Item& item, const Pose& pose, bool named)
{
    const FigureLayout f = BodyLayout();
    if (item.kind == HAT)
        DrawHat(canvas, item, f);
    else if (item.kind == OUTFIT)
        DrawOutfit(canvas, item, f, pose);
    else
        DrawAccessory(canvas, item, f, pose, named);
}

// A worn item's name tag in its kind's colour, on the item.
void WornTag(Canvas& canvas, const Item& item, const Pose& pose)
{
    const FigureLayout f = BodyLayout();
    const LabelSpot spot = item.kind == HAT      ? HatLabel(f)
                           : item.kind == OUTFIT ? OutfitLabel(f)
                                                 : AccessoryLabel(item, f, pose);
    // Wider than its spot rather than too narrow to read.
    const double words = canvas.TextWidth(item.label, LABEL_SIZE);
    const double width = std::max(words * LEGIBLE_SHARE + 4, std::min(words + 4, spot.maxWidth));
    const double height = 14;
    const double left = std::round(spot.x - width / 2), top = std::round(spot.y - height / 2);
    // Sewn on a patch of the item's own colour, so that a tag larger than a small item
    // still lies on it.
    canvas.Box(left - 2, top - 2, std::round(width) + 4, height + 4, item.colour, 3);
    canvas.Box(left, top, std::round(width), height, KIND_COLOURS[item.kind], 2);
    NarrowText(canvas, item.label, spot.x, spot.y, LABEL_SIZE, INK, width - 2);
}

Drawer WornItem(const Item& item, const Pose& pose, bool named)
{
    return [&item, pose, named](Canvas& canvas, uint32_t)
    {
        DrawItem(canvas, item, pose, named);
        if (named)
            WornTag(canvas, item, pose);
    };
}

const Pose& HoldingPose(const Item& item) { return item.shape == PALETTE || item.shape == WAND ? PROPS_ARMS : ARMS_IN; }

// The window's picture of an item: the item alone, as large as it fits, on its kind's
// colour, its name below at the size and nearly the width the screen shows it (a name
// too wide for the tile takes two lines, one a word); a highlighted one blinks white,
// framed in orange.
Drawer ItemIcon(const Item& item, bool highlighted)
{
    return [&item, highlighted](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width(), h = canvas.Height(), room = w - 6;
        const uint32_t ground = highlighted && frame % 2 == 0 ? WHITE : KIND_COLOURS[item.kind];
        canvas.Box(0, 0, w, h, ground, 4);
        canvas.Frame(0, 0, w, h, highlighted ? 0xF0A000FFu : INK, highlighted ? 2.5 : 1, 4);
        const std::string label = item.label;
        const size_t space = label.find(' ');
        const bool twoLines = space != std::string::npos && canvas.TextWidth(label, LABEL_SIZE) > room;
        // A line of words takes 13 pixels under the picture.
        const double lines = twoLines ? 2 : 1, pictureH = h - 4 - 13 * lines - 2;
        FitInto(canvas, 3, 3, room, pictureH, static_cast<int>(BODY_W), static_cast<int>(BODY_H),
                [&item](Canvas& picture) { DrawItem(picture, item, HoldingPose(item), false); });
        if (!twoLines)
            NarrowText(canvas, label, w / 2, h - 9, LABEL_SIZE, INK, room);
        else
        {
            NarrowText(canvas, label.substr(0, space), w / 2, h - 22, LABEL_SIZE, INK, room);
            NarrowText(canvas, label.substr(space + 1), w / 2, h - 9, LABEL_SIZE, INK, room);
        }
    };
}

// The heroine: a dress, or a leotard under an outfit; her arms in, or one holding a
// prop up; her name under her feet in the full-size form. Looking into the mirror she
// tilts her head and fixes her hair, and stands as the dressed pictures do on the
// look's last frame, where the game leaves her when the look is cut short.
Drawer HeroineBody(uint32_t dress, const Pose& pose, bool named, uint32_t lookFrames = 0)
{
    return [dress, pose, named, lookFrames](Canvas& canvas, uint32_t frame)
    {
        Pose shown = pose;
        if (frame + 1 < lookFrames)
        {
            shown.headTilt = frame % 2 == 0 ? -12 : 12;
            shown.rightArm = 160;
            shown.rightBend = 40;
        }
        DrawFigure(canvas, BODY_W / 2, FIGURE_TOP, FIGURE_HEIGHT, dress, shown, "");
        if (named)
            canvas.Tag("Quilla", BODY_W / 2, NAME_Y, Canvas::SMALL_TEXT, DRESS_UP_NAME_TAG, WHITE);
    };
}

std::vector<Sequence> HeroineBodies(uint16_t w, uint16_t h, int16_t left, int16_t top, const std::vector<Point>& points)
{
    const bool big = w == BODY_W;
    const double scale = w / BODY_W;
    std::vector<Sequence> bodies = {Drawn({"Quilla_Look_Into_Mirror", 6, PINK, w, h, points, false, left, top},
                                          Scaled(scale, HeroineBody(PINK, ARMS_IN, big, 6)))};
    for (const char* body : {"Quilla_Default_Dress_All", "Quilla_Default_Leotard_All"})
        for (const char* arms : {"_Arms_In", "_Props_Arms"})
            for (const char* head : {"", "_No_Head", "_No_Ears"})
                bodies.push_back(Drawn(
                    {std::string(body) + arms + head, 2, PINK, w, h, points, false, left, top},
                    Scaled(scale, HeroineBody(std::string(body).find("Dress") != std::string::npos ? PINK : 0xA060D0FFu,
                                              ArmsPose(arms), big))));
    return bodies;
}

const Item& ItemNamed(const std::string& name)
{
    for (const Item& item : ITEMS)
        if (name == item.name)
            return item;
    return ITEMS[0];
}

std::vector<Sequence> PlacedItems(uint16_t w, uint16_t h, int16_t left, int16_t top, const std::vector<Point>& points)
{
    const bool big = w == BODY_W;
    const double scale = w / BODY_W;
    std::vector<Sequence> items;
    auto add = [&](const std::string& name, const Item& item, const Pose& pose) {
        items.push_back(
            Drawn({name, 1, BLUE, w, h, points, false, left, top}, Scaled(scale, WornItem(item, pose, big))));
    };
    for (const Item& item : ITEMS)
        add(item.name, item, HoldingPose(item));
    for (const Item& item : ITEMS)
        if (item.kind == OUTFIT)
            for (const char* arms : {"_Arms_In", "_Props_Arms"})
                add(item.name + std::string(arms), item, ArmsPose(arms));
    // The ghost sheet's own hats, and the skates under the arms-in body.
    add("Red_Ribbons_Ghost", ItemNamed("Red_Ribbons"), ARMS_IN);
    add("Space_Helment_Ghost", ItemNamed("Space_Helment"), ARMS_IN);
    add("Roller_Blades_Arms_In", ItemNamed("Roller_Blades"), ARMS_IN);
    return items;
}

// The stem of an item's icon sequences, its own name but for three.
std::string IconName(const Item& item)
{
    const std::string name = item.name;
    return name == "Swimsuit"    ? "Bathing_Suit"
           : name == "Cow_hood"  ? "CowHood_Costume"
           : name == "Lemon_Hat" ? "LemonHood_Costume"
                                 : name;
}

std::vector<Sequence> ItemIcons()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    std::vector<Sequence> icons;
    for (const Item& item : ITEMS)
    {
        const std::string base = IconName(item);
        const uint16_t w = DRESS_UP_ICON_W, h = DRESS_UP_ICON_H;
        icons.push_back(Drawn({base + "_Idle", 1, YELLOW, w, h, origin}, ItemIcon(item, false)));
        icons.push_back(Drawn({base + "_Highlighted", 3, WHITE, w, h, origin}, ItemIcon(item, true)));
    }
    return icons;
}

// Each set's scenery over its colour.
void SetScenery(Canvas& canvas, size_t set)
{
    const double w = canvas.Width(), h = canvas.Height(), u = w / 320;
    switch (set)
    {
    case 1: // space: stars and a planet
        for (int i = 0; i < 24; ++i)
            canvas.Disc((i * 97 % 311) * u, (i * 53 % 229) * h / 240, std::max(0.8, 1.5 * u), WHITE);
        canvas.Disc(170 * u, 60 * h / 240, 14 * u, 0xD08040FFu);
        break;
    case 2: // pirate: a sea
        canvas.Box(0, h * 0.8, w, h * 0.2, 0x2050B0FFu);
        for (int i = 0; i < 8; ++i)
            canvas.Disc((i * 40 + 20) * u, h * 0.8, 12 * u, 0x2050B0FFu);
        break;
    case 3: // opera: stage curtains
        for (double x : {0.0, w * 0.88})
            canvas.Box(x, 0, w * 0.12, h, 0x901020FFu);
        break;
    case 4: // beach: sand and sun
        canvas.Box(0, h * 0.82, w, h * 0.18, 0xF0D890FFu);
        canvas.Disc(w * 0.55, h * 0.2, 16 * u, 0xF8F040FFu);
        break;
    case 5: // circus: a striped tent
        for (int i = 0; i < 8; i += 2)
            canvas.Box(w * i / 8, 0, w / 8, h * 0.15, RED);
        break;
    default: // at home: the floor
        canvas.Box(0, h * 0.85, w, h * 0.15, 0x706050FFu);
        break;
    }
}

// The room behind it all: the set's scenery, the screen's name (with the set's, once
// she wears one), and each item window's kind above the window (the window leaves its
// top strip open).
Drawer SetBackdrop(size_t set, const std::vector<Point>& windows)
{
    return [set, windows](Canvas& canvas, uint32_t)
    {
        canvas.Fill(SET_COLOURS[set]);
        SetScenery(canvas, set);
        canvas.Tag(set == 0 ? std::string("Dress-up") : std::string("Dress-up: ") + DRESS_UP_SETS[set], 128, 14,
                   Canvas::SMALL_TEXT, 0xFFFFFFD0u, INK);
        static const ItemKind WINDOW_KINDS[] = {ACCESSORY, HAT, OUTFIT};
        for (size_t i = 0; i < windows.size(); ++i)
            canvas.Tag(KIND_NAMES[WINDOW_KINDS[i]], windows[i].x + 56, windows[i].y + 7, Canvas::SMALL_TEXT,
                       KIND_COLOURS[WINDOW_KINDS[i]], INK, 108);
    };
}

// The bedroom's photo: the set's colour and scenery, the set's name at the top (none
// for her everyday clothes).
Drawer SetPhoto(size_t set)
{
    return [set](Canvas& canvas, uint32_t)
    {
        canvas.Fill(SET_COLOURS[set]);
        SetScenery(canvas, set);
        canvas.Frame(0, 0, canvas.Width(), canvas.Height(), 0xF8F8F8FFu, 2);
        if (set != 0)
            canvas.Tag(DRESS_UP_SETS[set], canvas.Width() / 2.0, 8, Canvas::SMALL_TEXT, 0xFFFFFFFFu, INK,
                       canvas.Width() - 2);
    };
}

std::vector<Sequence> SetBackdrops(const std::vector<Point>& windows)
{
    std::vector<Sequence> sets;
    for (size_t i = 0; i < 6; ++i)
        sets.push_back(Drawn({DRESS_UP_SETS[i], 2, SET_COLOURS[i], W, H, {{"Origin", 0, 0}}}, SetBackdrop(i, windows)));
    return sets;
}

std::vector<Sequence> SetPhotos()
{
    std::vector<Sequence> sets;
    for (size_t i = 0; i < 6; ++i)
        sets.push_back(Drawn({DRESS_UP_SETS[i],
                              2,
                              SET_COLOURS[i],
                              BEDROOM_PHOTO_W,
                              BEDROOM_PHOTO_H,
                              {},
                              false,
                              int16_t(BEDROOM_PHOTO.x),
                              int16_t(BEDROOM_PHOTO.y)},
                             SetPhoto(i)));
    return sets;
}

// A button's flash or press: its given look on every frame but the last, which is its
// idle look, as the game leaves a flash that a tap cut short on its last frame.
Drawer EndsIdle(uint32_t frames, Drawer busy, Drawer idle)
{
    return [frames, busy, idle](Canvas& canvas, uint32_t frame) { (frame + 1 < frames ? busy : idle)(canvas, frame); };
}

Drawer ArrowLook(int dx, uint32_t fill)
{
    return [dx, fill](Canvas& canvas, uint32_t) { canvas.Arrow(1, 1, 14, 14, dx, 0, fill); };
}

// The arrows white, yellow while flashing, grey while pressed; Done in words.
std::vector<Sequence> DressUpArrows()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    std::vector<Sequence> arrows;
    for (const char* side : {"Right", "Left"})
    {
        const int dx = side[0] == 'R' ? 1 : -1;
        arrows.push_back(Drawn({std::string(side) + "_Idle", 1, WHITE, 16, 16, origin}, ArrowLook(dx, WHITE)));
        arrows.push_back(Drawn({std::string(side) + "_Highlight", 4, WHITE, 16, 16, origin},
                               EndsIdle(4, ArrowLook(dx, YELLOW), ArrowLook(dx, WHITE))));
        arrows.push_back(Drawn({std::string(side) + "_Pressed", 3, WHITE, 16, 16, origin},
                               EndsIdle(3, ArrowLook(dx, 0x909090FFu), ArrowLook(dx, WHITE))));
    }
    const Drawer idle = LabelledBox("Done", GREEN);
    arrows.push_back(Drawn({"Done_Idle", 1, GREEN, 48, 32, origin}, idle));
    arrows.push_back(
        Drawn({"Done_Highlight", 4, GREEN, 48, 32, origin}, EndsIdle(4, LabelledBox("Done", GREEN, true), idle)));
    arrows.push_back(
        Drawn({"Done_Pressed", 3, GREEN, 48, 32, origin}, EndsIdle(3, LabelledBox("Done", 0x108020FFu, true), idle)));
    return arrows;
}

// The camera sits under the mirror, beside Done; its flash sequence also covers the
// mirror.
const int16_t CAMERA_X = DRESS_UP_CAMERA.x, CAMERA_Y = DRESS_UP_CAMERA.y, FLASH_LEFT = 8, FLASH_TOP = 30;
const int16_t CAMERA_W = DRESS_UP_CAMERA_W, CAMERA_H = DRESS_UP_CAMERA_H;

// A camera with its name under it, at (x, y), wide enough for the name at its full
// width; yellow when it wants a tap.
void DrawCamera(Canvas& canvas, double x, double y, uint32_t ground, bool star)
{
    const double middle = x + CAMERA_W / 2.0;
    canvas.Box(x, y, CAMERA_W, CAMERA_H, ground, 5);
    canvas.Frame(x, y, CAMERA_W, CAMERA_H, INK, 1, 5);
    canvas.Box(middle - 11, y + 5, 22, 14, 0x404040FFu, 2);
    canvas.Box(middle - 8, y + 2, 7, 4, 0x404040FFu, 1);
    canvas.Disc(middle, y + 12, 5, 0xA0C8F0FFu);
    canvas.Disc(middle, y + 12, 2.5, 0x203050FFu);
    if (star)
        canvas.Star(middle + 18, y + 7, 5, YELLOW);
    NarrowText(canvas, "Camera", middle, y + 28, LABEL_SIZE, INK, CAMERA_W - 3);
}

Drawer CameraLook(uint32_t ground)
{
    return [ground](Canvas& canvas, uint32_t) { DrawCamera(canvas, 0, 0, ground, false); };
}

// The photo being taken: the lens sparkles, then white light washes over the mirror
// (every other pixel, then every fourth) and fades, and the last frame is the camera
// at rest with nothing over the mirror.
void FlashLook(Canvas& canvas, uint32_t frame)
{
    const uint32_t step = frame == 1 ? 2 : frame == 2 ? 4 : 0;
    for (int y = 0; step != 0 && y < CAMERA_Y - FLASH_TOP; ++y)
        for (int x = (y % step == 0 ? 0 : static_cast<int>(step) / 2); x < canvas.Width(); x += static_cast<int>(step))
            canvas.Box(x, y, 1, 1, WHITE);
    DrawCamera(canvas, CAMERA_X - FLASH_LEFT, CAMERA_Y - FLASH_TOP, frame == 0 ? 0xF8F0C0FFu : WHITE, frame < 2);
}

std::vector<Sequence> CameraSequences()
{
    Sequence flash = {"Flash",
                      4,
                      WHITE,
                      static_cast<uint16_t>(CAMERA_X + CAMERA_W - FLASH_LEFT),
                      static_cast<uint16_t>(CAMERA_Y + CAMERA_H - FLASH_TOP),
                      {},
                      false,
                      FLASH_LEFT,
                      FLASH_TOP};
    // Taps still find only the camera.
    flash.areas = {{"Hotspot0", CAMERA_X, CAMERA_Y, static_cast<int16_t>(CAMERA_X + CAMERA_W - 1),
                    static_cast<int16_t>(CAMERA_Y + CAMERA_H - 1)}};
    const uint16_t w = CAMERA_W, h = CAMERA_H;
    return {Drawn({"Idle", 1, WHITE, w, h, {}, false, CAMERA_X, CAMERA_Y}, CameraLook(WHITE)),
            Drawn({"Highlight", 4, YELLOW, w, h, {}, false, CAMERA_X, CAMERA_Y},
                  EndsIdle(4, CameraLook(YELLOW), CameraLook(WHITE))),
            Drawn(flash, FlashLook)};
}

// The mirror's frame and glass, its name on a plaque at the bottom right, clear of hers.
void MirrorLook(Canvas& canvas, uint32_t)
{
    const double w = canvas.Width(), h = canvas.Height();
    canvas.Box(0, 0, w, h, DRESS_UP_MIRROR_WOOD, 10);
    canvas.Box(6, 6, w - 12, h - 12, 0xD0E8F4FFu, 6);
    canvas.Line(w - 30, 16, w - 16, 30, WHITE, 3);
    canvas.Tag("Mirror", w - 30, h - 9, Canvas::SMALL_TEXT, 0xFFFFFFFFu, INK);
}

// Her mouth over her face: closed, or open as wide as the talk.
Drawer LipFlap(double open)
{
    return [open](Canvas& canvas, uint32_t frame)
    {
        cairo_scale(canvas.Context(), 1.5, 1.5);
        canvas.Ellipse(8, 3.9, 5, 3.5, SKIN);
        const double wide = open * (frame % 2 == 0 ? 1 : 0.6);
        if (wide <= 0)
            canvas.Line(5.5, 3.9, 10.5, 3.9, INK, 1);
        else
            canvas.Ellipse(8, 4.1, 1.5 + wide, 0.6 + wide * 0.8, 0x802020FFu);
    };
}

std::vector<Sequence> LipFlaps()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    // Over her mouth, 2/3 of the way down her head.
    const int16_t left = static_cast<int16_t>(BODY_W / 2 - 12), top = 40;
    const struct
    {
        const char* name;
        double open;
    } LOOKS[] = {{"Idle1", 0}, {"Talk6", 0.8}, {"Talk12", 1.3}, {"Talk16", 1.8}, {"Talk24", 2.2}};
    std::vector<Sequence> flaps;
    for (const auto& look : LOOKS)
        flaps.push_back(
            Drawn({look.name, GestureFrames(look.name), RED, 24, 12, origin, false, left, top}, LipFlap(look.open)));
    return flaps;
}

std::vector<Animation> DressUpAnimationList()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    const auto at = [](const char* name, ScreenPoint p) {
        return Point{name, static_cast<int16_t>(p.x), static_cast<int16_t>(p.y)};
    };
    const std::vector<Point> mirrorPoints = {{"Origin", 0, 0},
                                             at("Quilla", DRESS_UP_HEROINE),
                                             at("DoneButton", DRESS_UP_DONE),
                                             at("AccessoryWindow", DRESS_UP_WINDOWS[0]),
                                             at("HatWindow", DRESS_UP_WINDOWS[1]),
                                             at("OutfitWindow", DRESS_UP_WINDOWS[2])};
    const std::vector<Point> windows(mirrorPoints.begin() + 3, mirrorPoints.end());
    const std::vector<Point> windowPoints = {
        {"Origin", 0, 0}, {"LeftArrow", 0, 24}, at("Item", DRESS_UP_ICON), {"RightArrow", 96, 24}};
    const uint16_t bodyW = static_cast<uint16_t>(BODY_W), bodyH = static_cast<uint16_t>(BODY_H);
    // The bedroom's photo holds her at 0.3 of her size, in its middle.
    const uint16_t smallW = 50, smallH = 47;
    const int16_t smallLeft = int16_t(BEDROOM_PHOTO.x + BEDROOM_PHOTO_W / 2 - smallW / 2);
    const int16_t smallTop = int16_t(BEDROOM_PHOTO.y + 9);
    return {
        {"A2_Background", SetBackdrops(windows)},
        {"A2_Background_Small", SetPhotos()},
        {"A2_Mirror", {Drawn({"Idle", 1, GREY, 180, 170, mirrorPoints, false, FLASH_LEFT, FLASH_TOP}, MirrorLook)}},
        {"A2_Arrows", DressUpArrows()},
        {"A2_Camera", CameraSequences()},
        // The window's top strip stays open for the kind's caption behind it.
        {"A2_ItemWindow",
         {Drawn({"Idle", 1, GREY, 112, 64, windowPoints},
                [](Canvas& canvas, uint32_t)
                {
                    canvas.Box(0, 15, 112, 49, DRESS_UP_WINDOW_GREY, 6);
                    canvas.Box(DRESS_UP_ICON.x - 2, DRESS_UP_ICON.y - 2, DRESS_UP_ICON_W + 4, DRESS_UP_ICON_H + 4,
                               0xE8E8E8FFu, 3);
                })}},
        {"A2_ItemIcons", ItemIcons()},
        {"A2_Quilla", HeroineBodies(bodyW, bodyH, 0, 0, origin)},
        {"A2_Quilla_Small", HeroineBodies(smallW, smallH, smallLeft, smallTop, {})},
        {"A2_PlacedItems", PlacedItems(bodyW, bodyH, 0, 0, origin)},
        {"A2_PlacedItems_Small", PlacedItems(smallW, smallH, smallLeft, smallTop, {})},
        {"A2_Quilla_LipFlap", LipFlaps()},
        {"A2_Quilla_Sploink", {{"Quilla_Sploink", 5, WHITE, 32, 32, {}, false, 0, 0, 4}}},
    };
}

// The music, lines and effects: tones for music and effects, silence for lines.
const struct
{
    const char* name;
    uint32_t toneHz;
    uint32_t frames;
} DRESS_UP_CLIPS[] = {
    {"MUS_Quilla_DressUp", 440, 32000}, {"SFX_Camera", 900, 1600},        {"SFX_Snapback", 700, 1600},
    {"SFX_DressupSpace", 500, 3200},    {"SFX_DressupPirate", 520, 3200}, {"SFX_DressupOpera", 540, 3200},
    {"SFX_DressupBeach", 560, 3200},    {"SFX_DressupCircus", 580, 3200},
};
const char* const DRESS_UP_LINES[] = {"QUQU0136",  "QUQU0137", "QUQU0138", "QUQU0139", "QUQU0140", "QUQU0141",
                                      "QUQU0141b", "QUQU0142", "QUQU0143", "QUQU0145", "QUQU0147", "QUQU0148",
                                      "QUQU0150",  "QUQU0151", "QUQU0152", "QUQU0153", "QUNA0145", "QUNA0145b",
                                      "QUNA0147",  "QUNA0148", "QUNA0149", "QUNA0150"};
} // namespace

std::vector<Animation> DressUpAnimations() { return DressUpAnimationList(); }

std::vector<DressUpItemName> DressUpItemNames()
{
    std::vector<DressUpItemName> names;
    for (const Item& item : ITEMS)
        names.push_back({item.name, IconName(item)});
    return names;
}

bool WriteDressUpArt(const std::string& folder)
{
    if (!WriteAnimations(folder, DressUpAnimations()))
        return false;
    for (const auto& clip : DRESS_UP_CLIPS)
        if (!WriteTone(folder, clip.name, clip.toneHz, clip.frames))
            return false;
    return WriteSilences(folder, std::vector<std::string>(std::begin(DRESS_UP_LINES), std::end(DRESS_UP_LINES)), 4000);
}
} // namespace placeholder
