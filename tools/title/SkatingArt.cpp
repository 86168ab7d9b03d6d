// The skating activity: the ice and its rink mask, the skate-line brush and guide
// mark, all 21 figures in every variant with their guide points and a progress
// sequence per point, the skating heroine's movement and lip-flap sets, roses, the
// free-skate HUD, the fonts, the clips and short free-skate tracks. A figure is
// drawn as the player traces it: its outline dashed on the ice, its points numbered
// in order, what she has skated of it in green.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include "tools/formats/FontWriter.h"
#include "tools/formats/OggWriter.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/formats/WavWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <deque>

namespace placeholder
{
namespace
{
const uint32_t ICE = A5_ICE_RGBA;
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

// A figure's outline, traced point by point: each stroke a fine polyline, and the
// guide points spread evenly along it (or its own corners, when it has exactly as
// many as it asks for).
struct Spot
{
    double x, y;
};
using Path = std::vector<Spot>;
struct Stroke
{
    Path path;
    int points;
};

Path Arc(double cx, double cy, double rx, double ry, double fromDegrees, double toDegrees)
{
    Path path;
    const int steps = 48;
    for (int i = 0; i <= steps; ++i)
    {
        const double a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * PI / 180;
        path.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return path;
}

Path Then(Path a, const Path& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// count corners round the middle of the rink, the first at the top, closing on it;
// every other one at inner times the radius (a star).
Path RegularPolygon(int count, double r, double inner = 1)
{
    Path path;
    for (int i = 0; i <= count; ++i)
    {
        const double a = (270 + 360.0 * i / count) * PI / 180, radius = i % 2 == 1 ? r * inner : r;
        path.push_back({160 + radius * std::cos(a), 136 + radius * std::sin(a)});
    }
    return path;
}

// Each figure as the player sees it, in the order of the game's figures: the lines,
// the digits 1 to 9, then the shapes. Every stroke keeps the game's count of points.
std::vector<Stroke> FigureStrokes(int figure)
{
    switch (figure)
    {
    case 0: // a line
        return {{{{70, 136}, {250, 136}}, 6}};
    case 1: // two lines crossing
        return {{{{70, 136}, {250, 136}}, 5}, {{{160, 46}, {160, 226}}, 5}};
    case 2: // a squiggle through its corners, its first close to the second
        return {{{{84, 124}, {100, 110}, {130, 160}, {160, 110}, {190, 160}, {220, 110}, {250, 136}}, 7}};
    // The digits' points lie close together. Where SeparatePoints cannot slide one clear
    // of the start spot's arrow standing at a neighbour (a stroke's first point, a short
    // bar's last, a corner), the stroke leaves room: the 1's flag long, with one point on
    // it and the next at its corner (an arrow at any point of the upright stands over
    // the flag's middle), the 4's upright right of its slant, the 5's top bar apart from
    // her and its points far enough apart in a row, its bowl wide and its shoulder a
    // point of its own, the 7's corner a point of its own.
    case 3:
        return {{{{118, 73}, {166, 58}, {166, 208}}, 8}};
    // The 2 and the 3 begin along their flat tops and the 9 down its loop's right
    // side: each first point to reach lies beside or below her, where its number is
    // not hidden behind her.
    case 4:
        return {{Then(Then({{120, 64}}, Arc(160, 100, 42, 42, 255, 390)), {{112, 216}, {210, 216}}), 11}};
    case 5:
        return {{Then(Then({{118, 60}}, Arc(155, 97, 38, 38, 260, 450)), Arc(155, 175, 41, 41, 270, 520)), 7}};
    case 6: // the digit 4: its corner stroke, then its upright
        return {{{{168, 58}, {92, 170}, {212, 170}}, 9}, {{{170, 104}, {170, 216}}, 4}};
    case 7: // the digit 5: its body, then its top bar
        return {{Then({{110, 58}, {110, 106}}, Arc(130.5, 162.4, 60, 60, 250, 522)), 13}, {{{134, 58}, {220, 58}}, 4}};
    case 8:
        return {{Then({{204, 70}, {178, 58}, {150, 66}, {130, 92}, {120, 130}}, Arc(162, 174, 42, 42, 180, -180)), 10}};
    case 9:
        return {{{{106, 60}, {212, 60}, {140, 216}}, 11}};
    case 10:
        return {
            {Then(Then(Arc(160, 98, 36, 36, 270, 90), Arc(160, 172, 40, 40, 270, 630)), Arc(160, 98, 36, 36, 90, -90)),
             7}};
    case 11:
        return {{Then(Arc(160, 100, 40, 40, 0, 360), {{196, 224}}), 8}};
    case 12: // circle
        return {{Arc(160, 136, 80, 80, 270, 630), 9}};
    case 13: // square
        return {{{{85, 61}, {235, 61}, {235, 211}, {85, 211}, {85, 61}}, 10}};
    case 14:
        return {{RegularPolygon(5, 90), 11}};
    case 15:
        return {{RegularPolygon(6, 88), 7}};
    case 16: // diamond
        return {{{{160, 46}, {240, 136}, {160, 226}, {80, 136}, {160, 46}}, 8}};
    case 17: // oval
        return {{Arc(160, 136, 120, 70, 270, 630), 9}};
    case 18:
        return {{RegularPolygon(10, 92, 0.42), 10}};
    case 19: // rectangle
        return {{{{50, 80}, {270, 80}, {270, 192}, {50, 192}, {50, 80}}, 11}};
    case 20: // triangle
        return {{{{160, 48}, {250, 216}, {70, 216}, {160, 48}}, 7}};
    default:
        return {};
    }
}

// The lines and the squiggle turned for their variants (down to the left, down to
// the right, upright); the crossing lines as an X, and as an X with a short stroke.
std::vector<Stroke> FigureStrokes(int figure, int variant)
{
    std::vector<Stroke> strokes = FigureStrokes(figure);
    if (variant == 0 || figure > 2)
        return strokes;
    if (figure == 1)
    {
        static const Path SECOND[] = {{{80, 192}, {240, 80}}, {{122, 163}, {240, 80}}, {{80, 192}, {211, 100}}};
        return {{{{80, 80}, {240, 192}}, 5}, {SECOND[variant - 1], 5}};
    }
    static const double TURNS[] = {0, 135, 45, 90};
    const double a = TURNS[variant] * PI / 180;
    for (Stroke& stroke : strokes)
        for (Spot& spot : stroke.path)
        {
            const double dx = spot.x - 160, dy = spot.y - 136;
            spot = {160 + dx * std::cos(a) - dy * std::sin(a), 136 + dx * std::sin(a) + dy * std::cos(a)};
        }
    return strokes;
}

// How far the second point of a figure that starts where she stands lies from her:
// well inside the distance at which a touch starts a stroke (30 pixels). Where it
// slides clear of the start spot's arrow or of her, it stays within LEAD_IN_MOST of
// her and of the arrow's tip, which points at her: a touch at either still counts
// (the game reads the points rounded, hence the half pixel and more to spare).
const double LEAD_IN = 20, LEAD_IN_MOST = 29;

double Length(const Spot& a, const Spot& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The guide points of a stroke and how far along its outline each lies. With a lead
// in, the second point lies that far from the first and the others spread evenly
// after it: a figure that starts where she stands is begun on its second point, which
// must be close enough to her for a touch on her to count.
double PathLength(const Path& path)
{
    double length = 0;
    for (size_t i = 1; i < path.size(); ++i)
        length += Length(path[i - 1], path[i]);
    return length;
}

// The spot that lies a distance along a path (its ends beyond it).
Spot AlongPath(const Path& path, double distance)
{
    for (size_t i = 1; i < path.size(); ++i)
    {
        const double step = Length(path[i - 1], path[i]);
        if (distance <= step || i + 1 == path.size())
        {
            const double part = std::min(1.0, std::max(0.0, distance) / std::max(1e-9, step));
            return {path[i - 1].x + (path[i].x - path[i - 1].x) * part,
                    path[i - 1].y + (path[i].y - path[i - 1].y) * part};
        }
        distance -= step;
    }
    return path.front();
}

void GuidePoints(const Stroke& stroke, double leadIn, std::vector<Spot>& points, std::vector<double>& along)
{
    if (static_cast<int>(stroke.path.size()) == stroke.points)
    {
        double gone = 0;
        for (size_t i = 0; i < stroke.path.size(); ++i)
        {
            gone += i > 0 ? Length(stroke.path[i - 1], stroke.path[i]) : 0;
            points.push_back(stroke.path[i]);
            along.push_back(gone);
        }
        return;
    }
    const double length = PathLength(stroke.path);
    for (int i = 0; i < stroke.points; ++i)
    {
        const double target = leadIn <= 0 || i == 0 ? length * i / (stroke.points - 1)
                                                    : leadIn + (length - leadIn) * (i - 1) / (stroke.points - 2);
        points.push_back(AlongPath(stroke.path, target));
        along.push_back(target);
    }
}

Sequence StartSpotSequence();
std::vector<Animation> HeroineAnimations();

// The middles of the pixels a sequence inks in any of its frames, from its origin.
std::vector<Spot> InkOf(const Sequence& sequence)
{
    std::vector<uint32_t> alpha(static_cast<size_t>(sequence.width) * sequence.height, 0);
    for (uint32_t frame = 0; frame < sequence.frames; ++frame)
    {
        const std::vector<uint32_t> drawn = StoredFrame(sequence, frame);
        for (size_t i = 0; i < drawn.size(); ++i)
            alpha[i] |= drawn[i] & 0xFFu;
    }
    std::vector<Spot> pixels;
    for (size_t i = 0; i < alpha.size(); ++i)
        if (alpha[i] != 0)
            pixels.push_back({sequence.left + static_cast<double>(i % sequence.width) + 0.5,
                              sequence.top + static_cast<double>(i / sequence.width) + 0.5});
    return pixels;
}

// The pixels the start spot's arrow inks in either frame, their middles from the
// point it stands at.
const std::vector<Spot>& ArrowInk()
{
    static const std::vector<Spot> ink = InkOf(StartSpotSequence());
    return ink;
}

// The pixels she inks standing at a figure's first point, resting or talking (every
// pose of her idle and of her talk), from her feet.
const std::vector<Spot>& HerInk()
{
    static const std::vector<Spot> ink = []
    {
        std::vector<Spot> pixels;
        for (const Animation& animation : HeroineAnimations())
            for (const Sequence& sequence : animation.sequences)
                if (animation.name == "Quilla_Skating_LipFlap" || sequence.name == "Quilla_Facing_Down_Idle")
                {
                    const std::vector<Spot> drawn = InkOf(sequence);
                    pixels.insert(pixels.end(), drawn.begin(), drawn.end());
                }
        return pixels;
    }();
    return ink;
}

// Whether a guide point's disc at the spot keeps off her picture, where she stands:
// both where the game puts them, rounded.
bool ClearOfHer(const Spot& her, const Spot& spot)
{
    const double dx = std::round(spot.x) - std::round(her.x), dy = std::round(spot.y) - std::round(her.y);
    for (const Spot& pixel : HerInk())
        if (std::hypot(pixel.x - dx, pixel.y - dy) < A5_GUIDE_POINT_RADIUS)
            return false;
    return true;
}

// Whether a figure's first point to reach, at the spot, is in reach of a touch where
// the arrow points at her: at her place or at the arrow's tip.
bool InReachOfHer(const Spot& her, const Spot& spot)
{
    // The tip: the arrow's pixel nearest the point it marks.
    static const Spot tip =
        *std::min_element(ArrowInk().begin(), ArrowInk().end(),
                          [](const Spot& a, const Spot& b) { return std::hypot(a.x, a.y) < std::hypot(b.x, b.y); });
    const Spot at = {std::round(spot.x), std::round(spot.y)}, feet = {std::round(her.x), std::round(her.y)};
    return Length(feet, at) <= LEAD_IN_MOST && Length({feet.x + tip.x, feet.y + tip.y}, at) <= LEAD_IN_MOST;
}

// Whether the arrow standing at one point keeps off another's disc with a little ice
// between, so that its number stays whole: both where the game puts them, rounded.
bool ArrowKeepsOff(const Spot& at, const Spot& other)
{
    const double clear = A5_GUIDE_POINT_RADIUS + A5_START_SPOT_ICE;
    const double dx = std::round(other.x) - std::round(at.x), dy = std::round(other.y) - std::round(at.y);
    // Beyond the picture's farthest corner: no pixel can come near.
    const double reach = std::hypot(A5_START_SPOT_TOP_LEFT.x, A5_START_SPOT_TOP_LEFT.y) +
                         std::hypot(A5_START_SPOT_SIZE, A5_START_SPOT_SIZE);
    if (std::hypot(dx, dy) > reach + clear)
        return true;
    for (const Spot& pixel : ArrowInk())
        if (std::hypot(pixel.x - dx, pixel.y - dy) < clear)
            return false;
    return true;
}

// How far apart two guide points' middles must be, where the game puts them (rounded):
// their discs with a gap of ice between them, so that each reads as a point of its own.
const double DISCS_APART = 2 * A5_GUIDE_POINT_RADIUS + A5_GUIDE_POINT_GAP;

bool DiscsApart(const Spot& a, const Spot& b)
{
    return Length({std::round(a.x), std::round(a.y)}, {std::round(b.x), std::round(b.y)}) >= DISCS_APART;
}

// Whether the point shows a number: a stroke's first point has none (she stands there,
// or the child begins the stroke on its next point).
bool Numbered(const std::vector<size_t>& strokeOf, size_t index)
{
    return index > 0 && strokeOf[index - 1] == strokeOf[index];
}

// Whether a later point at the spot keeps apart from every earlier one: their discs
// with ice between, and the start spot's arrow, standing at either, clear of the
// other's number; and a numbered one clear of her, who stands at the first point
// while the figure is traced.
bool ClearOfEarlier(const std::vector<Spot>& points, const std::vector<size_t>& strokeOf, size_t index,
                    const Spot& spot)
{
    if (Numbered(strokeOf, index) && !ClearOfHer(points[0], spot))
        return false;
    for (size_t i = 0; i < index; ++i)
        if (!DiscsApart(points[i], spot) || (Numbered(strokeOf, index) && !ArrowKeepsOff(points[i], spot)) ||
            (Numbered(strokeOf, i) && !ArrowKeepsOff(spot, points[i])))
            return false;
    return true;
}

// Where the outline meets itself (two lines crossing, a shape closing on its start, a
// digit's loop) two points may fall on one spot, and the later disc would hide the
// earlier one's number; where two lie close in a row across the screen, the start
// spot's arrow standing at one would cover the other's. Each such later point slides
// along its stroke, back or on by the least that clears every earlier point, never
// closer to its neighbours than a disc allows; a stroke's first point stays where the
// stroke starts.
void SeparatePoints(const std::vector<Stroke>& strokes, bool startsAtHer, std::vector<Spot>& points,
                    const std::vector<size_t>& strokeOf, std::vector<double>& along)
{
    for (size_t j = 1; j < points.size(); ++j)
    {
        if (ClearOfEarlier(points, strokeOf, j, points[j]) || strokeOf[j - 1] != strokeOf[j])
            continue;
        const Path& path = strokes[strokeOf[j]].path;
        const bool last = j + 1 == points.size() || strokeOf[j + 1] != strokeOf[j];
        const double from = along[j - 1] + DISCS_APART;
        const double to = last ? along[j] : along[j + 1] - DISCS_APART;
        for (double shift = 1; shift < along[j] - from || (!last && shift < to - along[j]); ++shift)
        {
            const double back = along[j] - shift, on = along[j] + shift;
            if (back >= from && ClearOfEarlier(points, strokeOf, j, AlongPath(path, back)))
            {
                along[j] = back;
                break;
            }
            const bool nearHer = !(startsAtHer && j == 1) || InReachOfHer(points[0], AlongPath(path, on));
            if (!last && on <= to && nearHer && ClearOfEarlier(points, strokeOf, j, AlongPath(path, on)))
            {
                along[j] = on;
                break;
            }
        }
        points[j] = AlongPath(path, along[j]);
    }
}

// The outline of a stroke up to a distance along it.
void TracePath(Canvas& canvas, const Path& path, double upTo)
{
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, path.front().x, path.front().y);
    double gone = 0;
    for (size_t i = 1; i < path.size(); ++i)
    {
        const double step = Length(path[i - 1], path[i]);
        if (gone + step >= upTo)
        {
            const double part = step > 0 ? (upTo - gone) / step : 0;
            cairo_line_to(cr, path[i - 1].x + (path[i].x - path[i - 1].x) * part,
                          path[i - 1].y + (path[i].y - path[i - 1].y) * part);
            return;
        }
        cairo_line_to(cr, path[i].x, path[i].y);
        gone += step;
    }
}

struct Figure
{
    std::string caption;
    std::vector<Stroke> strokes;
    // The guide points of all strokes in order, which stroke each belongs to and how
    // far along it lies.
    std::vector<Spot> points;
    std::vector<size_t> strokeOf;
    std::vector<double> along;
};

Figure MakeFigure(int figure, int variant)
{
    static const char* const LINES[] = {"a straight line", "two crossing lines", "a squiggly line"};
    Figure made;
    made.caption = figure < 3    ? LINES[figure]
                   : figure < 12 ? "the number " + std::to_string(figure - 2)
                                 : std::string(figure == 17 ? "an " : "a ") + SHAPES[figure - 12];
    for (char& c : made.caption)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    made.caption = "Trace " + made.caption;
    made.strokes = FigureStrokes(figure, variant);
    // The lines, the squiggle and the digits start where she stands.
    const bool startsAtHer = figure != 1 && figure < 12;
    for (size_t s = 0; s < made.strokes.size(); ++s)
    {
        GuidePoints(made.strokes[s], s == 0 && startsAtHer ? LEAD_IN : 0, made.points, made.along);
        made.strokeOf.resize(made.points.size(), s);
    }
    SeparatePoints(made.strokes, startsAtHer, made.points, made.strokeOf, made.along);
    // Drawn where the game reads them, so that each number stands in the middle of the
    // disc the game's point is.
    for (Spot& point : made.points)
        point = {std::round(point.x), std::round(point.y)};
    return made;
}

// How a figure shows: its outline dashed on the ice, its guide points numbered in the
// order they are traced; what she has traced so far (up to and with point reached, -1 for none)
// solid green over it. The guide's first frames draw the outline, then the points,
// then their numbers.
const uint32_t GUIDE_INK = 0x203080FFu, TRACED = 0x20A040FFu;

void DrawFigureGuide(Canvas& canvas, const Figure& figure, int reached, int stage)
{
    cairo_t* cr = canvas.Context();
    const double dashes[] = {6, 4};
    for (const Stroke& stroke : figure.strokes)
    {
        TracePath(canvas, stroke.path, 1e9);
        canvas.SetColour(GUIDE_INK);
        cairo_set_line_width(cr, 2.5);
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    for (int i = 0; i <= reached && i < static_cast<int>(figure.points.size()); ++i)
        if (i == reached || figure.strokeOf[i + 1] != figure.strokeOf[i])
        {
            TracePath(canvas, figure.strokes[figure.strokeOf[i]].path, figure.along[i]);
            canvas.SetColour(TRACED);
            cairo_set_line_width(cr, 4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    // First to last, so that the numbered point closing a shape lies over its first.
    for (size_t i = 0; i < figure.points.size() && stage > 0; ++i)
    {
        const Spot& p = figure.points[i];
        const bool done = static_cast<int>(i) <= reached;
        canvas.Disc(p.x, p.y, A5_GUIDE_POINT_RADIUS, GUIDE_INK);
        canvas.Disc(p.x, p.y, A5_GUIDE_POINT_RADIUS - 1, done ? TRACED : WHITE);
        // A stroke's first point counts as covered as soon as the stroke starts (she
        // stands on the figure's first): the child begins each stroke on its next
        // point, where the start spot shows, so the numbers count from there and point
        // one is where to start.
        const bool strokeStart = i == 0 || figure.strokeOf[i - 1] != figure.strokeOf[i];
        if (stage > 1 && !strokeStart)
            NarrowText(canvas, std::to_string(i - figure.strokeOf[i]), p.x, p.y, Canvas::SMALL_TEXT,
                       done ? WHITE : BLACK, 11);
    }
}

// Where a figure's caption stands: top right, clear of the rink's name and of her
// at the start of a figure.
const double CAPTION_X = 242, CAPTION_Y = 20, CAPTION_WIDTH = 124;

// A sequence of the figure: a rectangle round its outline, numbers and caption, drawn
// with what she has traced (up to reached) and as much of the guide as stage says (-1:
// a stage a frame). The caption stays while she traces and skates it: it is what the
// figure is called.
Sequence FigureSequence(const std::string& name, uint32_t frames, const Figure& figure, int reached, int stage)
{
    double x0 = SCREEN_W, y0 = SCREEN_H, x1 = 0, y1 = 0;
    for (const Stroke& stroke : figure.strokes)
        for (const Spot& spot : stroke.path)
        {
            x0 = std::min(x0, spot.x - 8);
            y0 = std::min(y0, spot.y - 8);
            x1 = std::max(x1, spot.x + 8);
            y1 = std::max(y1, spot.y + 8);
        }
    x0 = std::min(x0, CAPTION_X - CAPTION_WIDTH / 2 - 2);
    y0 = std::min(y0, CAPTION_Y - 10);
    x1 = std::max(x1, CAPTION_X + CAPTION_WIDTH / 2 + 2);
    const int16_t left = static_cast<int16_t>(std::max(0.0, std::floor(x0)));
    const int16_t top = static_cast<int16_t>(std::max(0.0, std::floor(y0)));
    Sequence sequence = {name,
                         frames,
                         BLUE,
                         static_cast<uint16_t>(std::min<double>(SCREEN_W, std::ceil(x1)) - left),
                         static_cast<uint16_t>(std::min<double>(SCREEN_H, std::ceil(y1)) - top),
                         {}};
    sequence.left = left;
    sequence.top = top;
    return Drawn(sequence,
                 [figure, left, top, reached, stage](Canvas& canvas, uint32_t frame)
                 {
                     cairo_translate(canvas.Context(), -left, -top);
                     DrawFigureGuide(canvas, figure, reached, stage < 0 ? static_cast<int>(frame) : stage);
                     canvas.Tag(figure.caption, CAPTION_X, CAPTION_Y, Canvas::SMALL_TEXT, 0xFFFFFFE0u, BLACK,
                                CAPTION_WIDTH);
                 });
}

std::string PointName(size_t index)
{
    char name[16];
    std::snprintf(name, sizeof(name), "N%03u", static_cast<unsigned>(index + 1));
    return name;
}

// A figure's animation: "Idle" and the guide ("StrokeOrder") with every point, and a
// sequence per point showing the figure traced up to it.
Animation FigureAnimation(const std::string& name, const Figure& figure)
{
    // The points keep pointers to their names until the animation is written: a
    // deque never moves the names it holds.
    static std::deque<std::string> names;
    while (names.size() < figure.points.size())
        names.push_back(PointName(names.size()));
    std::vector<Point> guide;
    for (size_t i = 0; i < figure.points.size(); ++i)
        guide.push_back({names[i].c_str(), static_cast<int16_t>(std::lround(figure.points[i].x)),
                         static_cast<int16_t>(std::lround(figure.points[i].y))});
    Animation animation = {name, {}, "Main"};
    animation.sequences.push_back(FigureSequence("Idle", 1, figure, -1, 2));
    animation.sequences.push_back(FigureSequence("StrokeOrder", 3, figure, -1, -1));
    for (Sequence& sequence : animation.sequences)
        sequence.points = guide;
    for (size_t i = 0; i < figure.points.size(); ++i)
        animation.sequences.push_back(FigureSequence(names[i], 1, figure, static_cast<int>(i), 2));
    return animation;
}

std::vector<Animation> FigureAnimations()
{
    std::vector<Animation> animations;
    for (int figure = 0; figure < A5_FIGURES; ++figure)
    {
        for (int variant = 0; variant < (figure < 3 ? 4 : 1); ++variant)
            animations.push_back(FigureAnimation(A5FigureAnimation(figure, variant), MakeFigure(figure, variant)));
    }
    return animations;
}

Sequence StandingSequence(const std::string& name, uint32_t frames, uint32_t rgba, uint16_t w, uint16_t h)
{
    Sequence sequence = {name, frames, rgba, w, h, {{"Origin", 0, 0}}};
    sequence.left = static_cast<int16_t>(-w / 2);
    sequence.top = static_cast<int16_t>(-h);
    return sequence;
}

// Which way she faces in each direction of her movement: across (-1 left, +1 right)
// and whether her back is turned to the player.
struct Facing
{
    int across;
    bool back;
};
const Facing FACINGS[8] = {{0, true},   {0, false}, {-1, false}, {1, false},
                           {-1, false}, {1, false}, {-1, true},  {1, true}};

// The heroine on skates, 24 x 40, her skates on the picture's bottom middle: her hair
// shows which way she faces (all of it from behind, the back of her head from the
// side).
void DrawSkater(Canvas& canvas, const Facing& facing, const Pose& pose)
{
    const double cx = 12, top = 1, height = 37;
    DrawFigure(canvas, cx, top, height, PINK, pose, "");
    const FigureLayout f = LayoutFigure(cx, top, height, false);
    const uint32_t hair = 0x704020FFu;
    const double r = f.headR, hy = f.HeadY();
    if (facing.back)
        canvas.Disc(cx + facing.across * r * 0.25, hy, r * 1.02, hair);
    else
    {
        canvas.Dome(cx, hy - r * 0.25, r * 1.02, r * 1.02, hair);
        if (facing.across != 0)
            canvas.Disc(cx - facing.across * r * 0.55, hy - r * 0.1, r * 0.7, hair);
    }
    for (int side : {-1, 1})
    {
        double x, y;
        f.Foot(pose, side, x, y);
        canvas.Line(x - 3, y + 1.5, x + 3, y + 1.5, 0x909090FFu, 1.5);
    }
}

// Her poses while skating: still, pushing off, gliding on one leg, stopping with her
// skates apart, spinning with her arms up, and bowing at the end; frame by frame.
Pose SkatingPose(const std::string& state, uint32_t frame)
{
    const double swing = frame % 2 == 0 ? 0 : 20;
    if (state == "_Push_Off")
        return {-60 - swing, 60 + swing, 14 + 6.0 * frame, 0, false};
    if (state == "_Glide")
        return {-90 + swing, 90 - swing, 22, frame % 2 == 0 ? -8.0 : 8.0, false};
    if (state == "_Stop")
        return {-30, 30, 28, 0, false};
    if (state == "_Spin")
        return {-160 + swing, 160 - swing, 4, 0, false};
    if (state == "_End")
        return {-150 - swing, 150 + swing, 10, 0, true};
    return {-15, 15, 8, 0, false};
}

Drawer Skater(const Facing& facing, const std::string& state)
{
    return [facing, state](Canvas& canvas, uint32_t frame)
    {
        // A spin turns her round, a quarter a frame, and ends facing the way she rests
        // (her idle follows it).
        static const Facing TURNS[] = {{1, false}, {0, true}, {-1, false}};
        DrawSkater(canvas, state == "_Spin" && frame < 3 ? TURNS[frame] : facing, SkatingPose(state, frame));
    };
}

// Talking faces the player, in the gesture's pose, her mouth open on every other frame
// of a talking gesture.
Drawer TalkingSkater(const std::string& gesture)
{
    return [gesture](Canvas& canvas, uint32_t frame)
    {
        Pose pose = PoseFor(gesture);
        pose.mouthOpen = frame % 2 == 0 && gesture.find("Talk") != std::string::npos;
        DrawSkater(canvas, FACINGS[1], pose);
    };
}

std::vector<Animation> HeroineAnimations()
{
    Animation movement = {"Quilla_Skating_Movement", {}};
    for (size_t d = 0; d < 8; ++d)
        for (const auto& state : STATES)
            movement.sequences.push_back(Drawn(
                StandingSequence(std::string("Quilla") + DIRECTIONS[d][0] + state.name, state.frames, PINK, 24, 40),
                Skater(FACINGS[d], state.name)));
    for (size_t d = 0; d < 8; ++d)
        movement.sequences.push_back(
            Drawn(StandingSequence(std::string("Quilla_Spin") + DIRECTIONS[d][1], 4, PINK, 24, 40),
                  Skater(FACINGS[d], "_Spin")));
    movement.sequences.push_back(
        Drawn(StandingSequence("Quilla_End_Activity", 4, PINK, 24, 40), Skater(FACINGS[1], "_End")));
    Animation lipFlap = {"Quilla_Skating_LipFlap", {}};
    for (const char* gesture : GESTURES)
        lipFlap.sequences.push_back(
            Drawn(StandingSequence(gesture, std::string(gesture) == "Idle" ? 2 : GestureFrames(gesture), RED, 24, 40),
                  TalkingSkater(gesture)));
    return {movement, lipFlap};
}

// A rose: its red head on a green stem, turned by angle degrees; thrown, it spins.
void DrawRose(Canvas& canvas, double angle)
{
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, 6, 6);
    cairo_rotate(cr, angle * PI / 180);
    canvas.Line(0, 0, 0, 6, 0x208020FFu, 1.5);
    canvas.Ellipse(1.8, 3, 1.6, 0.9, 0x30A030FFu);
    canvas.Disc(0, -2.5, 3.3, 0xD01020FFu);
    canvas.Disc(0.4, -2.8, 1.5, 0x900010FFu);
    cairo_restore(cr);
}

Drawer RoseLook(double angle, double spin)
{
    return [angle, spin](Canvas& canvas, uint32_t frame) { DrawRose(canvas, angle + spin * frame); };
}

// The free-skate count: a rose and its word over the count the game writes.
void RoseHudLook(Canvas& canvas, uint32_t)
{
    canvas.Box(0, 0, 64, 32, 0xFFFFFFFFu, 6);
    canvas.Frame(0, 0, 64, 32, 0xD01020FFu, 2, 6);
    canvas.Text("Roses", 32, 6, Canvas::SMALL_TEXT, BLACK);
    cairo_save(canvas.Context());
    cairo_translate(canvas.Context(), 2, 12);
    DrawRose(canvas, 0);
    cairo_restore(canvas.Context());
}

// The end of a free skate: the roses she caught, counted in the middle by the game.
void RosePopUpLook(Canvas& canvas, uint32_t)
{
    canvas.Box(0, 0, 128, 96, 0xFFF8F0FFu, 10);
    canvas.Frame(0, 0, 128, 96, 0xD01020FFu, 3, 10);
    canvas.Text("Roses caught", 64, 14, Canvas::SMALL_TEXT, BLACK);
    canvas.Text("Well done!", 64, 82, Canvas::SMALL_TEXT, 0x208020FFu);
}

// The ice inside the rink, snowy banks outside it, the activity's name above.
void RinkLook(Canvas& canvas, uint32_t)
{
    canvas.Fill(0x5078A0FFu);
    canvas.Box(RINK_LEFT - 3, RINK_TOP - 3, RINK_RIGHT - RINK_LEFT + 6, RINK_BOTTOM - RINK_TOP + 6, WHITE, 14);
    canvas.Box(RINK_LEFT, RINK_TOP, RINK_RIGHT - RINK_LEFT, RINK_BOTTOM - RINK_TOP, ICE, 12);
    Caption(canvas, "Skating", 112, 20);
}

// The wipe between two figures: two curtains of the rink's snowy blue slide in from
// the sides until they meet ("Play" ends with the screen covered, while the next
// figure is set up behind them) and part again ("ClearAssetsHere" ends with nothing
// drawn, for the game leaves the wipe showing on its last frame).
const uint32_t WIPE_FRAMES = 6;

void DrawCurtains(Canvas& canvas, double covered)
{
    const double half = SCREEN_W / 2.0 * covered;
    if (half <= 0)
        return;
    const uint32_t curtain = 0x3A5F8CFFu, hem = 0xE8F4FFFFu;
    canvas.Box(0, 0, half, SCREEN_H, curtain);
    canvas.Box(SCREEN_W - half, 0, half, SCREEN_H, curtain);
    canvas.Line(half - 2, 0, half - 2, SCREEN_H, hem, 4);
    canvas.Line(SCREEN_W - half + 2, 0, SCREEN_W - half + 2, SCREEN_H, hem, 4);
    if (covered >= 1)
        for (int i = 0; i < 12; ++i)
            canvas.Star(24 + 54 * (i % 6), 50 + 140 * (i / 6) + 20 * (i % 2), 7, hem);
}

Sequence WipeSequence(const std::string& name, bool closing)
{
    return Drawn({name, WIPE_FRAMES, BLUE, W, H, {}},
                 [closing](Canvas& canvas, uint32_t frame)
                 {
                     const double step = static_cast<double>(frame + 1) / WIPE_FRAMES;
                     DrawCurtains(canvas, closing ? step : 1 - step);
                 });
}

// Where to start: an arrow pointing right at the point, blinking.
void StartLook(Canvas& canvas, uint32_t frame) { canvas.Arrow(0, 1, 11, 10, 1, 0, frame == 0 ? YELLOW : 0xF08000FFu); }

// The start spot: the arrow stands left of the point it marks, its tip clear of the
// point's disc, so that the number it points at stays readable. Not above it: where
// the point is her place, she stands over it and would hide the arrow. It is little
// larger than a disc, so that where it stands it keeps off the figure's other points
// (SeparatePoints slides them clear of it) with their numbers.
Sequence StartSpotSequence()
{
    Sequence sequence = StandingSequence("Idle", 2, YELLOW, A5_START_SPOT_SIZE, A5_START_SPOT_SIZE);
    sequence.left = static_cast<int16_t>(A5_START_SPOT_TOP_LEFT.x);
    sequence.top = static_cast<int16_t>(A5_START_SPOT_TOP_LEFT.y);
    return Drawn(sequence, StartLook);
}

std::vector<Animation> SceneAnimations()
{
    Animation rose = {"A5_Rose", {}};
    rose.sequences.push_back(Drawn(StandingSequence("ThrowLeft", 3, RED, 12, 12), RoseLook(0, -120)));
    rose.sequences.push_back(Drawn(StandingSequence("ThrowRight", 3, RED, 12, 12), RoseLook(0, 120)));
    const char* const IDLES[] = {"Idle1", "Idle2", "Idle3", "Idle4", "Idle5"};
    for (int i = 0; i < 5; ++i)
        rose.sequences.push_back(Drawn(StandingSequence(IDLES[i], 1, RED, 12, 12), RoseLook(-60 + 30 * i, 0)));
    Sequence hud = {"Idle", 1, GREY, 64, 32, {{"Origin", 0, 0}, {"RoseCount", 288, 20}, {"DoneButton", 300, 60}}};
    hud.left = 256;
    Sequence popUp = {"PopUp", 1, WHITE, 128, 96, {{"Origin", 0, 0}, {"RoseCount", 160, 120}, {"DoneButton", 300, 60}}};
    popUp.left = 96;
    popUp.top = 72;
    return {{"A5_Background", {Drawn({"Ambient", 1, ICE, W, H, {{"Origin", 0, 0}}}, RinkLook)}},
            {"A5_StartHere", {StartSpotSequence()}},
            {"A5_ScreenWipe", {WipeSequence("Play", true), WipeSequence("ClearAssetsHere", false)}},
            rose,
            {"A5_Free_Skate_Hud", {Drawn(hud, RoseHudLook), Drawn(popUp, RosePopUpLook)}},
            {"A5_Figure_DoneButton",
             {Drawn(StandingSequence("Idle", 1, GREEN, 36, 24), LabelledBox("Done", GREEN)),
              Drawn(StandingSequence("Flash", 2, YELLOW, 36, 24), [](Canvas& canvas, uint32_t frame)
                    { LabelledBox("Done", frame == 0 ? YELLOW : GREEN, true)(canvas, frame); })}}};
}

// The mask: one byte a texel (format 4), stored bottom row first, non-zero on the ice.
formats::Bytes RinkMask()
{
    formats::Bytes texels(SCREEN_W * SCREEN_H, 0);
    for (int y = A5_SKATING_TOP; y < A5_SKATING_BOTTOM; ++y)
        for (int x = A5_SKATING_LEFT; x < A5_SKATING_RIGHT; ++x)
            texels[(SCREEN_H - 1 - y) * SCREEN_W + x] = 0xFF;
    return formats::WriteTextureFile(4, SCREEN_W, SCREEN_H, texels, true);
}

// A mark of the path ahead of her: a chevron pointing the way she will skate (the
// texture's columns run along her way), in RGBA of 8 bits a component (format 0).
formats::Bytes GuideMark()
{
    const int size = 16;
    Canvas canvas(size, size);
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, 4, 2);
    cairo_line_to(cr, 12, 8);
    cairo_line_to(cr, 4, 14);
    canvas.SetColour(0x2040C0FFu);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    formats::Bytes texels;
    for (uint32_t rgba : canvas.Pixels())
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
           tools::WriteFile(textures + "A5_GuideLine.tex", GuideMark());
}

// The free-skate tracks: a four-note tune looped for the whole track, encoded once and
// copied to the other names.
bool WriteFreeSkateTracks(const std::string& folder, const std::vector<std::string>& names)
{
    const double NOTES_HZ[] = {392.0, 494.0, 587.0, 494.0};
    const uint32_t NOTE_FRAMES = 4000; // a quarter of a second at 16 kHz
    tools::OggClip clip;
    clip.samples.resize(A5_FREE_SKATE_TRACK_FRAMES);
    for (uint32_t i = 0; i < A5_FREE_SKATE_TRACK_FRAMES; ++i)
    {
        const uint32_t inNote = i % NOTE_FRAMES;
        // Each note fades out, so that the next is heard as a new one.
        const double level = 6000.0 * (1.0 - static_cast<double>(inNote) / NOTE_FRAMES);
        const double hz = NOTES_HZ[i / NOTE_FRAMES % 4];
        clip.samples[i] = static_cast<int16_t>(level * std::sin(2.0 * M_PI * hz * inNote / clip.sampleRate));
    }
    return tools::WriteOggClip(folder + "/Audio/" + names.front() + ".ogg", clip) && CopyClipToNames(folder, names);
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
    // "QUQU0258" is a number nothing in the activity plays.
    for (int n = 231; n <= 261; ++n)
        if (n != 258)
            silent.push_back("QUQU0" + std::to_string(n));
    for (int n = 323; n <= 343; ++n)
        silent.push_back("QUNA0" + std::to_string(n));
    for (int n = 358; n <= 397; ++n)
        silent.push_back("QUNA0" + std::to_string(n));
    if (!WriteSilences(folder, silent, 1600))
        return false;
    // Music: the free-skate tracks last as long as the roses come and a little more.
    if (!WriteFreeSkateTracks(folder,
                              {"MUS_Quilla_SkateMini_01A", "MUS_Quilla_SkateMini_02A", "MUS_Quilla_SkateMini_03A"}))
        return false;
    const struct
    {
        const char* name;
        uint32_t frames;
    } MUSIC[] = {{"MUS_Skating_Intro", 8000},
                 {"MUS_Quilla_Skating_Main", 16000},
                 {"MUS_Quilla_SkateMini_01B", 8000},
                 {"MUS_Quilla_SkateMini_02B", 8000},
                 {"MUS_Quilla_SkateMini_03B", 8000}};
    for (const auto& music : MUSIC)
        if (!WriteTone(folder, music.name, 330, music.frames))
            return false;
    return true;
}

} // namespace

std::vector<ScreenPoint> A5FigurePoints(int figure, int variant)
{
    const Figure made = MakeFigure(figure, variant);
    std::vector<ScreenPoint> points;
    for (const Spot& spot : made.points)
        points.push_back({static_cast<int>(std::lround(spot.x)), static_cast<int>(std::lround(spot.y))});
    return points;
}

std::string A5FigureAnimation(int figure, int variant)
{
    if (figure < 0 || figure >= A5_FIGURES)
        return "";
    if (figure < 3)
        return FIGURE_VARIANTS[figure][variant >= 0 && variant < 4 ? variant : 0];
    return "A5_Figure_" + (figure < 12 ? std::to_string(figure - 2) : std::string(SHAPES[figure - 12]));
}

StoredPicture A5StartSpotPicture(uint32_t frame)
{
    const Sequence sequence = StartSpotSequence();
    StoredPicture picture;
    picture.width = sequence.width;
    picture.height = sequence.height;
    picture.rgba = StoredFrame(sequence, frame);
    return picture;
}

std::vector<int> A5FigureStrokes(int figure)
{
    std::vector<int> strokes;
    for (const Stroke& stroke : FigureStrokes(figure))
        strokes.push_back(stroke.points);
    return strokes;
}

std::vector<Animation> SkatingAnimations()
{
    std::vector<Animation> animations = FigureAnimations();
    for (const Animation& animation : HeroineAnimations())
        animations.push_back(animation);
    for (const Animation& animation : SceneAnimations())
        animations.push_back(animation);
    return animations;
}

bool WriteSkatingArt(const std::string& folder)
{
    return MakeFolder(folder + "/Textures") && MakeFolder(folder + "/Fonts") &&
           WriteAnimations(folder, SkatingAnimations()) && WriteA5Textures(folder) && WriteA5Sounds(folder);
}
} // namespace placeholder
