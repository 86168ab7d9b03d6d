// The dress-up activity: the mirror on the left with the heroine in it, the three item
// windows on the right (accessories, hats, outfits, each captioned on the backdrop in
// its kind's colour), Done and the camera below; the bedroom's small photo. Every item
// is drawn once, where she wears it; its window icon is the same drawing framed on
// its own with its name.
#include "tools/title/ArtCommon.h"
#include "tools/title/TitleArt.h"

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
    {"Fairy_Wings", "Wings", ACCESSORY, WINGS, 0xC8E8FFFFu, 0xE070E0FFu},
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
const uint32_t KIND_COLOURS[] = {0xF8B050FFu, 0x80B8F8FFu, 0x80D880FFu};
const char* const KIND_NAMES[] = {"Hats", "Outfits", "Accessories"};
const char* const DRESS_UP_SETS[] = {"Default", "Space", "Pirate", "Opera", "Beach", "Circus"};
const uint32_t SET_COLOURS[] = {GREY, BLACK, RED, YELLOW, GREEN, WHITE};
const uint32_t SKIN = 0xF0C8A0FFu;
using art::INK;

// The heroine stands in a 48 x 96 picture (her clothes are pictures of the same size
// over her), her mouth where the lip-flap lies.
const double BODY_W = 48, FIGURE_TOP = 11, FIGURE_HEIGHT = 85;
FigureLayout BodyLayout() { return LayoutFigure(BODY_W / 2, FIGURE_TOP, FIGURE_HEIGHT, true); }
const Pose ARMS_IN = {-15, 15, 8, 0, false};
// Holding a palette or a wand up in her right hand.
const Pose PROPS_ARMS = {-15, 150, 8, 0, false};
// The pose a sequence name's arms ("_Arms_In", "_Props_Arms") ask for.
const Pose& ArmsPose(const std::string& arms) { return arms == "_Props_Arms" ? PROPS_ARMS : ARMS_IN; }

Drawer Scaled(double scale, Drawer draw)
{
    return [scale, draw](Canvas& canvas, uint32_t frame)
    {
        cairo_scale(canvas.Context(), scale, scale);
        draw(canvas, frame);
    };
}

void DrawHat(Canvas& canvas, const Item& item, const FigureLayout& f)
{
    const double x = f.cx, y = f.HeadY(), r = f.headR;
    const uint32_t c = item.colour, a = item.accent;
    switch (item.shape)
    {
    case BOWS:
        for (int side : {-1, 1})
        {
            canvas.Polygon({{x + side * r, y - r * 0.5}, {x + side * r * 1.5, y - r}, {x + side * r * 1.5, y}}, c);
            canvas.Polygon({{x + side * r, y - r * 0.5}, {x + side * r * 0.5, y - r}, {x + side * r * 0.5, y}}, c);
        }
        break;
    case CROWN:
        canvas.Polygon({{x - r * 0.8, y - r * 0.6},
                        {x - r * 0.9, y - r * 1.5},
                        {x - r * 0.4, y - r * 1.0},
                        {x, y - r * 1.7},
                        {x + r * 0.4, y - r * 1.0},
                        {x + r * 0.9, y - r * 1.5},
                        {x + r * 0.8, y - r * 0.6}},
                       c);
        canvas.Disc(x, y - r * 0.95, r * 0.2, a);
        break;
    case BEANIE:
    case HELMET:
        canvas.Dome(x, y - r * 0.3, r * 1.1, r * 1.1, c);
        canvas.Box(x - r * 1.15, y - r * 0.45, r * 2.3, r * 0.4, a);
        if (item.shape == BEANIE)
            canvas.Disc(x, y - r * 1.45, r * 0.3, a);
        else
            canvas.Line(x, y - r * 1.35, x, y - r * 0.5, a, 1.5);
        break;
    case BAND:
        cairo_arc(canvas.Context(), x, y, r * 0.95, PI * 1.1, PI * 1.9);
        canvas.SetColour(c);
        cairo_set_line_width(canvas.Context(), r * 0.35);
        cairo_stroke(canvas.Context());
        break;
    case TRICORN:
        canvas.Polygon({{x - r * 1.6, y - r * 0.5}, {x, y - r * 1.9}, {x + r * 1.6, y - r * 0.5}}, c);
        canvas.Disc(x, y - r * 1.0, r * 0.25, a);
        break;
    case BERET:
        canvas.Ellipse(x + r * 0.2, y - r * 0.85, r * 1.2, r * 0.45, c);
        canvas.Line(x + r * 0.2, y - r * 1.3, x + r * 0.3, y - r * 1.6, c, 1.5);
        break;
    case BUBBLE:
        // A ring, so that her face shows through the glass.
        canvas.Ring(x, y, r * 1.45, c, r * 0.3);
        canvas.Line(x - r * 0.9, y - r * 0.6, x - r * 0.5, y - r * 1.0, a, 1.5);
        break;
    case TOP_HAT:
        canvas.Box(x - r * 1.3, y - r * 0.75, r * 2.6, r * 0.3, c);
        canvas.Box(x - r * 0.8, y - r * 1.9, r * 1.6, r * 1.2, c);
        canvas.Box(x - r * 0.8, y - r * 0.95, r * 1.6, r * 0.22, a);
        break;
    case HOOD:
        canvas.Ring(x, y, r * 1.2, c, r * 0.45);
        canvas.Disc(x - r * 1.1, y - r * 1.0, r * 0.35, a);
        canvas.Disc(x + r * 1.1, y - r * 1.0, r * 0.35, a);
        break;
    default:
        break;
    }
}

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
    canvas.Disc(f.cx - w * 0.4, f.neck + w * 0.8, w * 0.3, colour);
    canvas.Disc(f.cx + w * 0.45, f.neck + w * 1.6, w * 0.25, colour);
    canvas.Disc(f.cx - w * 0.2, f.hip - w * 0.5, w * 0.22, colour);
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
        canvas.Box(x - w, top + (bottom - top) * 0.3, w * 2, (bottom - top) * 0.15, a);
        break;
    case SWIMSUIT:
        canvas.Box(x - w, top + (bottom - top) * 0.3, w * 2, (bottom - top) * 0.75, c, 3);
        canvas.Line(x - w * 0.6, top, x - w * 0.6, top + (bottom - top) * 0.35, a, 1.5);
        canvas.Line(x + w * 0.6, top, x + w * 0.6, top + (bottom - top) * 0.35, a, 1.5);
        break;
    case SUIT:
        for (int side : {-1, 1})
        {
            double fx, fy;
            f.Foot(pose, side, fx, fy);
            canvas.Line(x + side * f.limb, f.hip - f.limb, fx, fy - 2, c, f.limb * 1.8);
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
        cairo_arc(cr, x, head, f.headR * 1.25, PI, 2 * PI);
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
        canvas.Box(x - w * 0.3, top, w * 0.6, bottom - top, a);
        break;
    default:
        break;
    }
}

void DrawFeet(Canvas& canvas, const Item& item, const FigureLayout& f, const Pose& pose)
{
    for (int side : {-1, 1})
    {
        double x, y;
        f.Foot(pose, side, x, y);
        switch (item.shape)
        {
        case SKATES:
            canvas.Box(x - 4, y - 6, 8, 7, item.colour, 1.5);
            for (int wheel = -1; wheel <= 1; ++wheel)
                canvas.Disc(x + wheel * 3, y + 2.5, 1.6, item.accent);
            break;
        case HEELS:
            canvas.Polygon({{x - 3, y - 3}, {x + 4, y - 1}, {x + 4, y + 2}, {x - 3, y + 2}}, item.colour);
            canvas.Line(x - 2.5, y + 1, x - 2.5, y + 4, item.colour, 1.5);
            break;
        default:
            canvas.Box(x - 3.5, y - 10, 7, 12, item.colour, 2);
            canvas.Box(x - 4, y - 11, 8, 3, item.accent, 1);
            break;
        }
    }
}

void DrawAccessory(Canvas& canvas, const Item& item, const FigureLayout& f, const Pose& pose)
{
    const double eyeY = f.top + f.headR * 0.85, eyeDx = f.headR * 0.35;
    double hx, hy;
    f.Hand(pose, 1, hx, hy);
    switch (item.shape)
    {
    case WINGS:
        for (int side : {-1, 1})
        {
            canvas.Ellipse(f.cx + side * 13, f.neck + 8, 10, 7, item.accent);
            canvas.Ellipse(f.cx + side * 13, f.neck + 8, 8.5, 5.5, item.colour);
            canvas.Ellipse(f.cx + side * 10, f.neck + 19, 6, 5, item.colour);
        }
        break;
    case GLASSES:
        canvas.Disc(f.cx - eyeDx, eyeY, f.headR * 0.3, item.colour);
        canvas.Disc(f.cx + eyeDx, eyeY, f.headR * 0.3, item.colour);
        canvas.Line(f.cx - eyeDx, eyeY, f.cx + eyeDx, eyeY, item.colour, 1);
        break;
    case PATCH:
        canvas.Line(f.cx - f.headR, eyeY - f.headR * 0.5, f.cx + f.headR, eyeY + f.headR * 0.1, item.colour, 0.8);
        canvas.Disc(f.cx + eyeDx, eyeY, f.headR * 0.3, item.colour);
        break;
    case PALETTE:
        canvas.Ellipse(hx - 3, hy + 1, 7, 5, item.colour);
        canvas.Disc(hx - 6, hy, 1.3, item.accent);
        canvas.Disc(hx - 3, hy - 2, 1.3, 0x2060E0FFu);
        canvas.Disc(hx, hy + 2, 1.3, 0x20A040FFu);
        break;
    case WAND:
        canvas.Line(hx, hy + 2, hx - 2, hy - 9, item.colour, 1.5);
        canvas.Star(hx - 2, hy - 11, 4.5, item.accent);
        break;
    default:
        DrawFeet(canvas, item, f, pose);
        break;
    }
}

void DrawItem(Canvas& canvas, const Item& item, const Pose& pose)
{
    const FigureLayout f = BodyLayout();
    if (item.kind == HAT)
        DrawHat(canvas, item, f);
    else if (item.kind == OUTFIT)
        DrawOutfit(canvas, item, f, pose);
    else
        DrawAccessory(canvas, item, f, pose);
}

// A name tag in the kind's colour, on its own row: hats under her chin (the hats
// stand above her head), outfits on her body, accessories on her legs, and the wings,
// which she wears behind her, above her head.
void WornTag(Canvas& canvas, const Item& item)
{
    static const double ROWS[] = {34, 50, 70};
    const double row = item.shape == WINGS ? 5 : ROWS[item.kind];
    canvas.Tag(item.label, BODY_W / 2, row, 8, KIND_COLOURS[item.kind], INK, BODY_W);
}

Drawer WornItem(const Item& item, const Pose& pose, bool named)
{
    return [&item, pose, named](Canvas& canvas, uint32_t)
    {
        DrawItem(canvas, item, pose);
        if (named)
            WornTag(canvas, item);
    };
}

const Pose& HoldingPose(const Item& item) { return item.shape == PALETTE || item.shape == WAND ? PROPS_ARMS : ARMS_IN; }

// The window's picture of an item: the item alone, as large as it fits, on its kind's
// colour, its name below; a highlighted one blinks white, framed in orange.
Drawer ItemIcon(const Item& item, bool highlighted)
{
    return [&item, highlighted](Canvas& canvas, uint32_t frame)
    {
        const double size = canvas.Width();
        const uint32_t ground = highlighted && frame % 2 == 0 ? WHITE : KIND_COLOURS[item.kind];
        canvas.Box(0, 0, size, size, ground, 4);
        canvas.Frame(0, 0, size, size, highlighted ? 0xF0A000FFu : INK, highlighted ? 2.5 : 1, 4);
        const std::string label = item.label;
        const size_t space = label.find(' ');
        const double pictureH = space == std::string::npos ? 18 : 15;
        FitInto(canvas, 3, 2, size - 6, pictureH, BODY_W, 96,
                [&item](Canvas& picture) { DrawItem(picture, item, HoldingPose(item)); });
        if (space == std::string::npos)
            NarrowText(canvas, label, size / 2, 25.5, 8, INK, size - 3);
        else
        {
            NarrowText(canvas, label.substr(0, space), size / 2, 20.5, 7.5, INK, size - 3);
            NarrowText(canvas, label.substr(space + 1), size / 2, 27, 7.5, INK, size - 3);
        }
    };
}

// The heroine: a dress, or a leotard under an outfit; her arms in, or one holding a
// prop up.
Drawer HeroineBody(uint32_t dress, const Pose& pose, bool named)
{
    return [dress, pose, named](Canvas& canvas, uint32_t)
    { DrawFigure(canvas, BODY_W / 2, FIGURE_TOP, FIGURE_HEIGHT, dress, pose, named ? "Quilla" : ""); };
}

std::vector<Sequence> HeroineBodies(uint16_t w, uint16_t h, int16_t left, int16_t top, const std::vector<Point>& points)
{
    const bool big = w == BODY_W;
    const double scale = w / BODY_W;
    std::vector<Sequence> bodies = {Drawn({"Quilla_Look_Into_Mirror", 6, PINK, w, h, points, false, left, top},
                                          Scaled(scale, HeroineBody(PINK, ARMS_IN, big)))};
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

std::vector<Sequence> ItemIcons()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    std::vector<Sequence> icons;
    for (const Item& item : ITEMS)
    {
        std::string base = item.name;
        base = base == "Swimsuit"    ? "Bathing_Suit"
               : base == "Cow_hood"  ? "CowHood_Costume"
               : base == "Lemon_Hat" ? "LemonHood_Costume"
                                     : base;
        icons.push_back(Drawn({base + "_Idle", 1, YELLOW, 32, 32, origin}, ItemIcon(item, false)));
        icons.push_back(Drawn({base + "_Highlighted", 3, WHITE, 32, 32, origin}, ItemIcon(item, true)));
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

// The room behind it all: the set's scenery, its name, and each item window's kind
// above the window (the window leaves its top strip open).
Drawer SetBackdrop(size_t set, const std::vector<Point>& windows)
{
    return [set, windows](Canvas& canvas, uint32_t)
    {
        canvas.Fill(SET_COLOURS[set]);
        SetScenery(canvas, set);
        canvas.Tag(std::string("Dress-up: ") + DRESS_UP_SETS[set], 132, 14, 11, 0xFFFFFFD0u, INK);
        static const ItemKind WINDOW_KINDS[] = {ACCESSORY, HAT, OUTFIT};
        for (size_t i = 0; i < windows.size(); ++i)
            canvas.Tag(KIND_NAMES[WINDOW_KINDS[i]], windows[i].x + 56, windows[i].y + 7, 10,
                       KIND_COLOURS[WINDOW_KINDS[i]], INK, 108);
    };
}

// The bedroom's photo: the set's colour and scenery, its name at the top.
Drawer SetPhoto(size_t set)
{
    return [set](Canvas& canvas, uint32_t)
    {
        canvas.Fill(SET_COLOURS[set]);
        SetScenery(canvas, set);
        canvas.Frame(0, 0, canvas.Width(), canvas.Height(), 0xF8F8F8FFu, 2);
        canvas.Tag(DRESS_UP_SETS[set], canvas.Width() / 2.0, 4, 7, 0xFFFFFFFFu, INK, canvas.Width() - 2);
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
        sets.push_back(Drawn({DRESS_UP_SETS[i], 2, SET_COLOURS[i], 40, 60, {}, false, 236, 92}, SetPhoto(i)));
    return sets;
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
        for (const char* state : {"_Idle", "_Highlight", "_Pressed"})
        {
            const uint32_t fill = state[1] == 'I' ? WHITE : state[1] == 'H' ? YELLOW : 0x909090FFu;
            arrows.push_back(Drawn({std::string(side) + state, state[1] == 'I' ? 1u : 3u, WHITE, 16, 16, origin},
                                   ArrowLook(side[0] == 'R' ? 1 : -1, fill)));
        }
    arrows.push_back(Drawn({"Done_Idle", 1, GREEN, 48, 32, origin}, LabelledBox("Done", GREEN)));
    arrows.push_back(Drawn({"Done_Highlight", 3, GREEN, 48, 32, origin}, LabelledBox("Done", GREEN, true)));
    arrows.push_back(Drawn({"Done_Pressed", 3, GREEN, 48, 32, origin}, LabelledBox("Done", 0x108020FFu, true)));
    return arrows;
}

// A camera with its name under it; yellow when it wants a tap, white flashes when it
// takes the photo.
Drawer CameraLook(uint32_t ground, bool flash)
{
    return [ground, flash](Canvas& canvas, uint32_t frame)
    {
        canvas.Box(0, 0, 32, 32, flash && frame == 1 ? WHITE : ground, 5);
        canvas.Frame(0, 0, 32, 32, INK, 1, 5);
        canvas.Box(5, 6, 22, 14, 0x404040FFu, 2);
        canvas.Box(8, 3, 7, 4, 0x404040FFu, 1);
        canvas.Disc(16, 13, 5, 0xA0C8F0FFu);
        canvas.Disc(16, 13, 2.5, 0x203050FFu);
        if (flash && frame != 1)
            canvas.Star(24, 6, 5, YELLOW);
        canvas.Text("Camera", 16, 26, 7.5, INK, 30);
    };
}

// The mirror's frame and glass, its name at the bottom.
void MirrorLook(Canvas& canvas, uint32_t)
{
    const double w = canvas.Width(), h = canvas.Height();
    canvas.Box(0, 0, w, h, 0xA07040FFu, 10);
    canvas.Box(6, 6, w - 12, h - 12, 0xD0E8F4FFu, 6);
    canvas.Line(w - 30, 16, w - 16, 30, WHITE, 3);
    canvas.Tag("Mirror", w / 2, h - 9, 10, 0xFFFFFFFFu, INK);
}

// Her mouth over her face: closed, or open as wide as the talk.
Drawer LipFlap(double open)
{
    return [open](Canvas& canvas, uint32_t frame)
    {
        canvas.Ellipse(8, 3.9, 5, 3.5, SKIN);
        const double wide = open * (frame % 2 == 0 ? 1 : 0.6);
        if (wide <= 0)
            canvas.Line(5.5, 3.9, 10.5, 3.9, INK, 1);
        else
            canvas.Ellipse(8, 4.1, 1.5 + wide, 0.6 + wide * 0.8, 0x802020FFu);
    };
}

std::vector<Animation> DressUpAnimations()
{
    const std::vector<Point> origin = {{"Origin", 0, 0}};
    const std::vector<Point> mirrorPoints = {{"Origin", 0, 0},       {"Quilla", 40, 56},
                                             {"DoneButton", 8, 204}, {"AccessoryWindow", 200, 8},
                                             {"HatWindow", 200, 84}, {"OutfitWindow", 200, 160}};
    const std::vector<Point> windows(mirrorPoints.begin() + 3, mirrorPoints.end());
    const std::vector<Point> windowPoints = {
        {"Origin", 0, 0}, {"LeftArrow", 0, 24}, {"Item", 40, 16}, {"RightArrow", 96, 24}};
    const std::vector<Point> lipOrigin = {{"Origin", 0, 0}};
    return {
        {"A2_Background", SetBackdrops(windows)},
        {"A2_Background_Small", SetPhotos()},
        {"A2_Mirror", {Drawn({"Idle", 1, GREY, 128, 160, mirrorPoints, false, 8, 40}, MirrorLook)}},
        {"A2_Arrows", DressUpArrows()},
        {"A2_Camera",
         {Drawn({"Idle", 1, WHITE, 32, 32, {}, false, 150, 200}, CameraLook(WHITE, false)),
          Drawn({"Highlight", 3, YELLOW, 32, 32, {}, false, 150, 200}, CameraLook(YELLOW, false)),
          Drawn({"Flash", 3, WHITE, 32, 32, {}, false, 150, 200}, CameraLook(0xF8F0C0FFu, true))}},
        // The window's top strip stays open for the kind's caption behind it.
        {"A2_ItemWindow",
         {Drawn({"Idle", 1, GREY, 112, 64, windowPoints},
                [](Canvas& canvas, uint32_t)
                {
                    canvas.Box(0, 15, 112, 49, 0x606870FFu, 6);
                    canvas.Box(38, 14, 36, 36, 0xE8E8E8FFu, 3);
                })}},
        {"A2_ItemIcons", ItemIcons()},
        {"A2_Quilla", HeroineBodies(48, 96, 0, 0, origin)},
        {"A2_Quilla_Small", HeroineBodies(24, 48, 244, 98, {})},
        {"A2_PlacedItems", PlacedItems(48, 96, 0, 0, origin)},
        {"A2_PlacedItems_Small", PlacedItems(24, 48, 244, 98, {})},
        {"A2_Quilla_LipFlap",
         {Drawn({"Idle1", 1, RED, 16, 8, lipOrigin, false, 16, 20}, LipFlap(0)),
          Drawn({"Talk6", 2, RED, 16, 8, lipOrigin, false, 16, 20}, LipFlap(0.8)),
          Drawn({"Talk12", 2, RED, 16, 8, lipOrigin, false, 16, 20}, LipFlap(1.3)),
          Drawn({"Talk16", 3, RED, 16, 8, lipOrigin, false, 16, 20}, LipFlap(1.8)),
          Drawn({"Talk24", 3, RED, 16, 8, lipOrigin, false, 16, 20}, LipFlap(2.2))}},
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
