/*
 * Draws simple people and four-legged pets on a Canvas through cairo, and turns gesture and art
 * names into poses and captions. PoseFor scans the gesture name for the words in a table and lays
 * each match's settings over a default Pose. LayoutFigure turns a height into part positions, and
 * DrawFigure draws legs, body, arms and head from that layout under the pose's body and head
 * rotations. DrawFigure returns where the head and hands landed in device space. Words and
 * GestureCaption make readable captions, and LabelledBox and PosedFigure wrap all this in Drawers
 * that size themselves to their canvas.
 */
#include "tools/title/Drawing.h"

#include "engine/core/Hash.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace placeholder
{
namespace
{
// The far end of a limb from (x, y), length long, at degrees from pointing straight
// down, outwards positive: side is -1 for a limb on the figure's left (the screen's
// left), 1 on its right.
std::pair<double, double> LimbEnd(double x, double y, double length, double degrees, int side)
{
    // Degrees become radians. With side 1 and length 10: 0 degrees gives (x, y + 10), straight
    // down because cairo's y grows downward; 90 gives (x + 10, y); 180 gives (x, y - 10), straight
    // up.
    const double a = degrees * PI / 180;
    return {x + side * std::sin(a) * length, y + std::cos(a) * length};
}

// A limb drawn with a dark edge, so that it shows on any wall; returns its far end.
std::pair<double, double> Limb(Canvas& canvas, double x, double y, double length, double degrees, int side,
                               uint32_t rgba, double width)
{
    const auto end = LimbEnd(x, y, length, degrees, side);
    // The dark line goes first and is 1.5 wider, so the coloured line drawn over it leaves a 0.75
    // rim on each side; swapping the order would hide the colour.
    canvas.Line(x, y, end.first, end.second, 0x000000FFu, width + 1.5);
    canvas.Line(x, y, end.first, end.second, rgba, width);
    return end;
}

// A disc with a dark rim.
void Ringed(Canvas& canvas, double cx, double cy, double r, uint32_t fill)
{
    // The rim disc is 0.8 larger and drawn first, so only a thin ring of it shows around the fill.
    canvas.Disc(cx, cy, r + 0.8, 0x000000FFu);
    canvas.Disc(cx, cy, r, fill);
}
} // namespace

namespace
{
// One word of a gesture's name and the parts of the pose it sets: the angles (K
// leaves one as it was), the gaze and the way it faces (0 leaves them), and an open
// mouth or shut eyes when true.
const double K = std::numeric_limits<double>::quiet_NaN();

struct PoseWord
{
    const char* word;
    double leftArm, rightArm, leftBend, rightBend, bodyTilt, headTilt;
    int gaze, facing;
    bool mouthOpen, eyesClosed;
};

// Rows are applied in table order, so a later matching row overrides an earlier one. "FromQuilla"
// also contains "Quilla": the "Quilla" row sets facing 1, then "FromQuilla" sets -1.
const PoseWord POSE_WORDS[] = {
    // Word, left and right arm, left and right bend, body and head tilt, gaze, facing,
    // mouth open, eyes shut.
    {"Talk", K, K, K, K, K, K, 0, 0, true, false},
    {"LipFlap1", K, K, K, K, K, K, 0, 0, true, false},
    {"LipFlap2", K, K, K, K, K, 6, 0, 0, true, false},
    {"LipFlap3", K, K, K, K, K, -6, 0, 0, true, false},
    {"Giggle", 25, 25, 130, 130, K, K, 0, 0, true, false},
    {"Side", K, K, K, K, K, K, 0, 1, false, false},
    {"Nod", K, K, K, K, K, 10, 1, 0, false, false},
    {"LookUp", K, K, K, K, K, K, -1, 0, false, false},
    {"LookDown", K, K, K, K, K, K, 1, 0, false, false},
    {"LookPlate", K, K, K, K, 6, K, 1, 0, false, false},
    {"LookAround", K, K, K, K, K, -12, 0, -1, false, false},
    {"Quilla", K, K, K, K, K, K, 0, 1, false, false},
    {"FromQuilla", K, K, K, K, K, K, 0, -1, false, false},
    {"LookBack", K, K, K, K, K, K, 0, -1, false, false},
    {"Listen", 30, K, 140, K, K, 12, 0, 0, false, false},
    {"Stretch", 168, 168, K, K, K, K, -1, 0, false, false},
    {"BothArms", 95, 95, 40, 40, K, K, 0, 0, false, false},
    {"OneArm", K, 125, K, 35, K, K, 0, 0, false, false},
    {"HandHip", 50, 50, -110, -110, K, K, 0, 0, false, false},
    {"ArmSwing", 75, -10, K, K, K, K, 0, 0, false, false},
    {"Swings_Arms", 75, -10, K, K, K, K, 0, 0, false, false},
    {"Wave", K, 110, K, 55, K, K, 0, 0, false, false},
    {"Phone", K, 20, K, 150, K, K, 0, 0, false, false},
    {"LeanIn", K, K, K, K, 10, K, 0, 0, false, false},
    {"LeanFwd", K, K, K, K, 10, K, 0, 0, false, false},
    {"LeanBack", K, K, K, K, -10, K, 0, 0, false, false},
    {"Recoil", 110, 110, 40, 40, -14, K, 0, 0, false, false},
    {"Tilt", K, K, K, K, K, 16, 0, 0, false, false},
    {"Kiss", K, K, K, K, 12, K, 0, 0, false, true},
    {"Robot", 35, 35, 75, 75, K, K, 0, 0, false, false},
    {"Excited", 150, 150, K, K, K, K, 0, 0, true, false},
    {"Blink", K, K, K, K, K, K, 0, 0, false, true},
};

// K is NaN, and every comparison with NaN is false, so only isnan can detect it; a NaN field
// leaves the part as it was.
void Set(double& part, double value)
{
    if (!std::isnan(value))
        part = value;
}

void Apply(const PoseWord& word, Pose& pose)
{
    Set(pose.leftArm, word.leftArm);
    Set(pose.rightArm, word.rightArm);
    Set(pose.leftBend, word.leftBend);
    Set(pose.rightBend, word.rightBend);
    Set(pose.bodyTilt, word.bodyTilt);
    Set(pose.headTilt, word.headTilt);
    // Zero in a row means "no say", so gaze and facing keep the value from an earlier word or the
    // default.
    pose.gaze = word.gaze != 0 ? word.gaze : pose.gaze;
    pose.facing = word.facing != 0 ? word.facing : pose.facing;
    // The flags can only be switched on: once any matched word opens the mouth or shuts the eyes,
    // later words cannot undo it.
    pose.mouthOpen = pose.mouthOpen || word.mouthOpen;
    pose.eyesClosed = pose.eyesClosed || word.eyesClosed;
}
} // namespace

// Matching is by case-sensitive substring, so "Idle16Talk" picks up "Talk", and a name matching no
// row keeps Pose's defaults.
Pose PoseFor(const std::string& gesture)
{
    Pose pose;
    for (const PoseWord& word : POSE_WORDS)
        if (gesture.find(word.word) != std::string::npos)
            Apply(word, pose);
    // A touch of the name's own in the arms and legs, so that "Idle6" and "Idle12"
    // differ too.
    const uint32_t own = gesture.empty() ? 0 : il::HashString(gesture) % 4;
    // own is 0 to 3, so the left arm gains 0 to 18 degrees and the legs 0 to 9. This is added
    // after the table, so a set arm moves too: Giggle's 25 becomes 25 to 43. An empty name always
    // gets 0.
    pose.leftArm += 6.0 * own;
    pose.legSpread += 3.0 * own;
    return pose;
}

// The shoulder sits 0.86 of the half-width out from the centre line and one limb width below the
// neck, inside the body box.
void FigureLayout::Shoulder(int side, double& x, double& y) const
{
    x = cx + side * halfWidth * 0.86;
    y = neck + limb;
}

// Two segments: the upper arm at the arm angle, then the forearm at arm + bend. With arm 50 and
// bend -110 (HandHip), the forearm points at -60, folding back toward the body.
void FigureLayout::Hand(const Pose& pose, int side, double& x, double& y) const
{
    const double arm = side < 0 ? pose.leftArm : pose.rightArm;
    const double bend = side < 0 ? pose.leftBend : pose.rightBend;
    Shoulder(side, x, y);
    const auto elbow = LimbEnd(x, y, upperArm, arm, side);
    const auto hand = LimbEnd(elbow.first, elbow.second, forearm, arm + bend, side);
    x = hand.first;
    y = hand.second;
}

void FigureLayout::Foot(const Pose& pose, int side, double& x, double& y) const
{
    // Legs start one limb width out from the centre and one limb width above the hip. With
    // legSpread 10 and step 5, the left leg (side -1) gets 15 degrees and the right gets 5.
    const auto foot = LimbEnd(cx + side * limb, hip - limb, legLength, pose.legSpread - side * pose.step, side);
    x = foot.first;
    y = foot.second;
}

// When named, a tag band of max(SMALL_TEXT, 0.12 height) times 1.4 is kept off the bottom. Unnamed
// with height 100: headR 13, neck at top + 26, hip at top + 64, legs 36 long. The legs start above
// the hip and slant, so the figure ends short of the full height.
FigureLayout LayoutFigure(double cx, double top, double height, bool named)
{
    const double tag = named ? std::max(Canvas::SMALL_TEXT, height * 0.12) : 0;
    const double h = height - tag * 1.4;
    FigureLayout layout;
    layout.cx = cx;
    layout.top = top;
    layout.headR = h * 0.13;
    layout.neck = top + layout.headR * 2;
    layout.hip = layout.neck + h * 0.38;
    // limb is at least 2, so very small figures keep visible limbs.
    layout.limb = std::max(2.0, h * 0.07);
    layout.upperArm = h * 0.16;
    layout.forearm = h * 0.15;
    layout.legLength = h * 0.36;
    layout.halfWidth = h * 0.14;
    return layout;
}

FigureParts DrawFigure(Canvas& canvas, double cx, double top, double height, uint32_t body, const Pose& pose,
                       const std::string& name)
{
    const FigureLayout f = LayoutFigure(cx, top, height, !name.empty());
    const double head = f.headR, neck = f.neck, hip = f.hip, limb = f.limb;
    const uint32_t skin = 0xF0C8A0FFu, ink = 0x000000FFu;
    cairo_t* cr = canvas.Context();
    // The save is matched by the restore below, so the tilts do not leak into the caller's drawing
    // or the name tag.
    cairo_save(cr);
    // Translating to the hip, rotating, and translating back makes bodyTilt pivot about the hip
    // point rather than the canvas origin.
    cairo_translate(cr, cx, hip);
    cairo_rotate(cr, pose.bodyTilt * PI / 180);
    cairo_translate(cr, -cx, -hip);
    const double halfWidth = f.halfWidth;
    const uint32_t legs = 0x303030FFu;
    for (int side : {-1, 1})
    {
        double x, y;
        f.Foot(pose, side, x, y);
        // Legs are drawn before the body, so the body box covers their tops.
        canvas.Line(cx + side * limb, hip - limb, x, y, ink, limb * 1.2 + 1.5);
        canvas.Line(cx + side * limb, hip - limb, x, y, legs, limb * 1.2);
    }
    canvas.Box(cx - halfWidth - 0.8, neck - 0.8, halfWidth * 2 + 1.6, hip - neck + 1.6, ink, halfWidth * 0.36);
    canvas.Box(cx - halfWidth, neck, halfWidth * 2, hip - neck, body, halfWidth * 0.36);
    FigureParts parts = {};
    // These pointers let one loop write either hand's coordinates into parts.
    double* hand[2][2] = {{&parts.leftHandX, &parts.leftHandY}, {&parts.rightHandX, &parts.rightHandY}};
    for (int i = 0; i < 2; ++i)
    {
        const int side = i == 0 ? -1 : 1;
        const double arm = i == 0 ? pose.leftArm : pose.rightArm;
        double sx, sy;
        f.Shoulder(side, sx, sy);
        // Limb draws the upper arm; Hand then recomputes the same elbow to find the hand, so the
        // forearm line joins it exactly.
        const auto elbow = Limb(canvas, sx, sy, f.upperArm, arm, side, skin, limb);
        f.Hand(pose, side, *hand[i][0], *hand[i][1]);
        canvas.Line(elbow.first, elbow.second, *hand[i][0], *hand[i][1], ink, limb + 1.5);
        canvas.Line(elbow.first, elbow.second, *hand[i][0], *hand[i][1], skin, limb);
        // Converts the hand to device coordinates, including the body tilt and any transform
        // already on the context, so props can be placed after the restore.
        cairo_user_to_device(cr, hand[i][0], hand[i][1]);
    }
    // The head turns about the neck.
    cairo_translate(cr, cx, neck);
    // This rotation stacks on the body tilt, so the head turns about the neck as already tilted.
    cairo_rotate(cr, pose.headTilt * PI / 180);
    cairo_translate(cr, -cx, -neck);
    const double hy = top + head;
    Ringed(canvas, cx, hy, head, skin);
    // Eyes sit 0.15 head radius above the centre; gaze -1 raises them by a further 0.2 radius and
    // gaze 1 lowers them.
    const double eyeY = hy - head * 0.15 + pose.gaze * head * 0.2;
    const double eye = std::max(0.8, head * 0.13);
    // look shifts the eyes and mouth 0.3 radius toward the way the figure faces.
    const double look = pose.facing * head * 0.3;
    // With facing 1, only the right eye (side 1) is drawn; with facing 0, both are.
    for (double side : {-1.0, 1.0})
    {
        // Seen from the side, the far eye hides behind the head.
        if (pose.facing != 0 && side != pose.facing)
            continue;
        const double ex = cx + side * head * 0.35 + look;
        if (pose.eyesClosed)
            canvas.Line(ex - eye, eyeY, ex + eye, eyeY, ink, 1);
        else
            canvas.Disc(ex, eyeY, eye, ink);
    }
    const double mouthX = cx + look, mouthY = hy + head * 0.45;
    if (pose.mouthOpen)
        canvas.Disc(mouthX, mouthY, std::max(1.5, head * 0.25), MOUTH_RGBA);
    else
        canvas.Line(mouthX - head * 0.3, mouthY, mouthX + head * 0.3, mouthY, ink, 1);
    parts.headX = cx;
    parts.headY = hy;
    parts.headRadius = head;
    // Only the centre is converted; headRadius stays in user units, unscaled by any transform.
    cairo_user_to_device(cr, &parts.headX, &parts.headY);
    // The restore comes before the tag, so the name stays level whatever the tilts.
    cairo_restore(cr);
    if (!name.empty())
    {
        // This uses the same formula as LayoutFigure's reserved band and must stay in step with
        // it, or the tag would overlap the feet.
        const double tag = std::max(Canvas::SMALL_TEXT, height * 0.12);
        canvas.Tag(name, cx, top + height - tag * 0.7, tag, 0x202020FFu, 0xFFFFFFFFu, canvas.Width());
    }
    return parts;
}

void DrawPet(Canvas& canvas, double cx, double cy, double size, uint32_t fur, const std::string& name, PetKind kind,
             const PetPose& pose)
{
    const double tag = name.empty() ? 0 : std::max(Canvas::SMALL_TEXT, size * 0.25);
    // The body line rises by 0.6 tag to clear the name, and drops 0.2 size when lying so the body
    // rests lower without legs.
    const double y = cy - tag * 0.6 + (pose.lying ? size * 0.2 : 0);
    const uint32_t ink = 0x000000FFu;
    const double leg = std::max(2.0, size * 0.08);
    if (!pose.lying)
        for (double at : {-0.3, -0.15, 0.15, 0.3})
        {
            canvas.Line(cx + at * size, y, cx + at * size, y + size * 0.3, ink, leg + 1.5);
            canvas.Line(cx + at * size, y, cx + at * size, y + size * 0.3, fur, leg);
        }
    // The tail leaves the back end at its kind's angle, turned by the pose.
    const double tailAngle = ((kind == PetKind::Cat ? 55 : 35) + pose.tail) * PI / 180;
    const double tailLength = size * (kind == PetKind::Cat ? 0.4 : 0.25);
    const double tx = cx - size * 0.38, ty = y - size * 0.1;
    const double ex = tx - std::cos(tailAngle) * tailLength, ey = ty - std::sin(tailAngle) * tailLength;
    canvas.Line(tx, ty, ex, ey, ink, std::max(2.0, size * 0.06) + 1.5);
    canvas.Line(tx, ty, ex, ey, fur, std::max(2.0, size * 0.06));
    canvas.Box(cx - size * 0.4 - 0.8, y - size * 0.2 - 0.8, size * 0.8 + 1.6, size * 0.32 + 1.6, ink, size * 0.12);
    canvas.Box(cx - size * 0.4, y - size * 0.2, size * 0.8, size * 0.32, fur, size * 0.12);
    const double hx = cx + size * 0.42, hy = y - size * 0.25, r = size * 0.18;
    cairo_t* cr = canvas.Context();
    // Each ear triangle is filled and stroked before the head disc, so the head covers its base.
    // fill_preserve keeps the path for the outline.
    if (kind == PetKind::Cat)
        for (double side : {-0.7, 0.5})
        {
            cairo_move_to(cr, hx + side * r - r * 0.35, hy - r * 0.6);
            cairo_line_to(cr, hx + side * r, hy - r * 1.6);
            cairo_line_to(cr, hx + side * r + r * 0.45, hy - r * 0.6);
            cairo_close_path(cr);
            canvas.SetColour(fur);
            cairo_fill_preserve(cr);
            canvas.SetColour(ink);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
    Ringed(canvas, hx, hy, r, fur);
    // A dog's ear is a box on the head's back side, drawn after the head so it lies over it.
    if (kind == PetKind::Dog)
        canvas.Box(hx - r * 1.1, hy - r * 0.6, r * 0.6, r * 1.3, ink, r * 0.3);
    const double eye = std::max(0.8, size * 0.03);
    if (pose.eyesClosed)
        canvas.Line(hx + r * 0.3 - eye * 1.5, hy - r * 0.2, hx + r * 0.3 + eye * 1.5, hy - r * 0.2, ink, 1);
    else
        canvas.Disc(hx + r * 0.3, hy - r * 0.2, eye, ink);
    // The nose sits at the front edge of the head.
    canvas.Disc(hx + r * 0.95, hy + r * 0.15, std::max(0.8, size * 0.035), ink);
    if (pose.mouthOpen)
        canvas.Disc(hx + r * 0.6, hy + r * 0.6, std::max(1.2, r * 0.35), MOUTH_RGBA);
    if (!name.empty())
        canvas.Tag(name, cx, cy + size * 0.35, tag, 0x202020FFu, 0xFFFFFFFFu, canvas.Width());
}

std::string Words(const std::string& name)
{
    std::string words;
    for (size_t i = 0; i < name.size(); ++i)
    {
        // The first character counts as following a space, so a leading capital never opens with a
        // space.
        const char c = name[i], before = i > 0 ? name[i - 1] : ' ';
        const bool upper = c >= 'A' && c <= 'Z';
        const bool afterLowerOrDigit = (before >= 'a' && before <= 'z') || (before >= '0' && before <= '9');
        // Runs of underscores or spaces collapse to one space, and leading ones are dropped; a
        // trailing one still leaves a trailing space.
        if (c == '_' || c == ' ')
        {
            if (!words.empty() && words.back() != ' ')
                words += ' ';
            continue;
        }
        // A capital after a lowercase letter or digit starts a new word, so "ABC" stays whole and
        // "Idle16Talk" becomes "Idle16 Talk".
        if (upper && afterLowerOrDigit)
            words += ' ';
        words += c;
    }
    return words;
}

std::string GestureCaption(const std::string& gesture)
{
    // "Front_Mogga_" is tried before "Front_", so the longer prefix is the one removed.
    static const char* const PREFIXES[] = {"Dinner_Table_", "Quilla_Table_", "Explorer_", "Phone_",
                                           "Front_Mogga_",  "Front_",        "Side_",     "Bed_"};
    for (const char* prefix : PREFIXES)
    {
        const std::string p = prefix;
        // A gesture no longer than the prefix keeps its whole name, so the caption is never empty.
        if (gesture.compare(0, p.size(), p) == 0 && gesture.size() > p.size())
            return Words(gesture.substr(p.size()));
    }
    return Words(gesture);
}

Drawer LabelledBox(const std::string& label, uint32_t fill, bool highlighted)
{
    return [label, fill, highlighted](Canvas& canvas, uint32_t)
    {
        const double w = canvas.Width(), h = canvas.Height();
        canvas.Box(0, 0, w, h, fill, std::min(w, h) * 0.2);
        canvas.Frame(0, 0, w, h, highlighted ? 0xFFFFFFFFu : 0x000000FFu, highlighted ? 3 : 1.5, std::min(w, h) * 0.2);
        // Larger words on a larger box, but never so large that they must be pressed
        // under two thirds of their width, where the smallest size would not.
        double size = std::max(Canvas::SMALL_TEXT, std::min(h * 0.45, 14.0));
        // If the text, squeezed to its least share, still overflows the width less 3 px a side,
        // the size drops to SMALL_TEXT. For a box 32 high, the first size is 14.
        if (canvas.TextWidth(label, size) * Canvas::LEAST_WIDTH_SHARE > w - 6)
            size = Canvas::SMALL_TEXT;
        NarrowText(canvas, label, w / 2, h / 2, size, InkFor(fill), w - 6);
    };
}

Drawer PosedFigure(const std::string& name, uint32_t body, const std::string& gesture)
{
    return [name, body, gesture](Canvas& canvas, uint32_t)
    {
        const double w = canvas.Width(), h = canvas.Height();
        // The band a caption of the gesture would take stays empty, so that the figure
        // keeps its size and place.
        const double top = gesture.empty() ? 0 : canvas.NoteHeight(GestureCaption(gesture), Canvas::SMALL_TEXT, w) + 1;
        // The full gesture, prefix included, is passed to PoseFor, so words in the prefix also
        // shape the pose.
        DrawFigure(canvas, w / 2, top, h - top, body, PoseFor(gesture), name);
    };
}
} // namespace placeholder
