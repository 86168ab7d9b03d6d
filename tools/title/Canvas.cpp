/*
 * Wraps a Cairo ARGB32 surface with shape and text drawing for placeholder art, and records where
 * text lands. Colours come in as 0xRRGGBBAA, and each draw uses the context's current transform,
 * so callers scale or narrow a drawing by changing that transform around a call. Text refuses any
 * size whose capital height on the picture falls under MIN_CAPITAL, throwing TextTooSmall, and
 * logs each string's device-space box; notes and tags build on it. FitInto draws once on a probe
 * to find the ink, then again, transformed, onto the target. Pixels reads the result back
 * unpremultiplied.
 */
#include "tools/title/Canvas.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace placeholder
{
namespace
{
const char* const FACE = "DejaVu Sans";
// Room a note leaves around its words.
const double NOTE_PAD = 2;
// How far a capital may fall under the least before it counts as smaller: the rounding
// of a picture's scaling.
const double CAPITAL_SLACK = 0.01;
// How narrow words may be pressed on a small picture rather than set smaller.
const double LEAST_NARROWING = 0.5;

// Shift 24 reads red and 0 reads alpha, each scaled to 0..1.
double Channel(uint32_t rgba, int shift) { return static_cast<double>((rgba >> shift) & 0xFF) / 255.0; }

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The radius may not exceed half a side, so a 10x4 box asked for radius 5 gets 2.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0)
    {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // A new sub-path keeps any earlier current point from joining. The arcs trace the corners
    // clockwise from the top right.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// The words of a text, split at spaces.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::string word;
    // The appended space flushes the last word, and runs of spaces give no empty words: "a  b"
    // yields a and b.
    for (char c : text + " ")
    {
        if (c != ' ')
            word += c;
        else if (!word.empty())
        {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// The font caches Cairo and fontconfig keep for the life of the process.
void ReleaseFontCaches()
{
    cairo_debug_reset_static_data();
    FcFini();
}
} // namespace

// The static local makes the registration happen once, however many canvases or sheets call it.
void ReleaseFontCachesAtExit()
{
    // Handlers run in reverse order of registration, so this one runs before the leak
    // checker's own, which registers at start-up.
    static const bool registered = std::atexit(ReleaseFontCaches) == 0;
    (void)registered;
}

// The Cairo surface is at least 1x1 while the stored size stays as asked, so Pixels returns
// nothing for a zero side.
Canvas::Canvas(int width, int height)
    : m_iWidth(width), m_iHeight(height),
      m_pSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1))),
      m_pContext(cairo_create(m_pSurface))
{
    ReleaseFontCachesAtExit();
}

Canvas::~Canvas()
{
    // The context is released before the surface it draws on.
    cairo_destroy(m_pContext);
    cairo_surface_destroy(m_pSurface);
}

void Canvas::SetColour(uint32_t rgba)
{
    cairo_set_source_rgba(m_pContext, Channel(rgba, 24), Channel(rgba, 16), Channel(rgba, 8), Channel(rgba, 0));
}

void Canvas::Fill(uint32_t rgba)
{
    cairo_save(m_pContext);
    // SOURCE replaces pixels, alpha included, so Fill(0) clears to transparent. Save and restore
    // keep the operator from staying set.
    cairo_set_operator(m_pContext, CAIRO_OPERATOR_SOURCE);
    SetColour(rgba);
    cairo_paint(m_pContext);
    cairo_restore(m_pContext);
}

void Canvas::Box(double x, double y, double w, double h, uint32_t fill, double radius)
{
    RoundedPath(m_pContext, x, y, w, h, radius);
    SetColour(fill);
    cairo_fill(m_pContext);
}

void Canvas::Frame(double x, double y, double w, double h, uint32_t line, double width, double radius)
{
    // Inset by half the line so the stroke stays inside the box: width 2 over x 0..10 strokes the
    // path 1..9, covering 0..10.
    RoundedPath(m_pContext, x + width / 2, y + width / 2, w - width, h - width, radius);
    SetColour(line);
    cairo_set_line_width(m_pContext, width);
    cairo_stroke(m_pContext);
}

void Canvas::Disc(double cx, double cy, double r, uint32_t fill)
{
    cairo_new_sub_path(m_pContext);
    cairo_arc(m_pContext, cx, cy, r, 0, 2 * PI);
    SetColour(fill);
    cairo_fill(m_pContext);
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, uint32_t fill)
{
    cairo_save(m_pContext);
    cairo_translate(m_pContext, cx, cy);
    cairo_scale(m_pContext, rx, ry);
    // A unit circle scaled by rx and ry; the fill happens before restore.
    Disc(0, 0, 1, fill);
    cairo_restore(m_pContext);
}

void Canvas::Dome(double cx, double cy, double rx, double ry, uint32_t fill, bool down)
{
    cairo_save(m_pContext);
    cairo_translate(m_pContext, cx, cy);
    cairo_scale(m_pContext, rx, ry);
    // With Cairo's y pointing down, PI to 2PI passes over the top, and the negative arc from PI to
    // 0 passes under the bottom. FillPath closes either one with the straight chord.
    if (down)
        cairo_arc_negative(m_pContext, 0, 0, 1, PI, 0);
    else
        cairo_arc(m_pContext, 0, 0, 1, PI, 2 * PI);
    // Restored before filling: the path keeps its scaled shape, but the outline width is not
    // scaled by rx and ry.
    cairo_restore(m_pContext);
    FillPath(fill);
}

void Canvas::Ring(double cx, double cy, double r, uint32_t line, double width)
{
    cairo_new_sub_path(m_pContext);
    cairo_arc(m_pContext, cx, cy, r, 0, 2 * PI);
    SetColour(line);
    cairo_set_line_width(m_pContext, width);
    cairo_stroke(m_pContext);
}

void Canvas::Polygon(std::initializer_list<std::pair<double, double>> points, uint32_t fill)
{
    // With no current point the first line_to acts as a move_to, so the list needs no separate
    // start.
    for (const auto& point : points)
        cairo_line_to(m_pContext, point.first, point.second);
    FillPath(fill);
}

void Canvas::FillPath(uint32_t fill, uint32_t line, double width)
{
    cairo_close_path(m_pContext);
    SetColour(fill);
    // The fill is preserved so the outline strokes the same path.
    cairo_fill_preserve(m_pContext);
    SetColour(line);
    cairo_set_line_width(m_pContext, width);
    cairo_stroke(m_pContext);
}

void Canvas::Line(double x0, double y0, double x1, double y1, uint32_t rgba, double width)
{
    cairo_move_to(m_pContext, x0, y0);
    cairo_line_to(m_pContext, x1, y1);
    SetColour(rgba);
    cairo_set_line_width(m_pContext, width);
    cairo_set_line_cap(m_pContext, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(m_pContext);
}

double Canvas::Text(const std::string& text, double cx, double cy, double size, uint32_t rgba, double maxWidth,
                    bool bold)
{
    // Checked at the asked size before any shrinking, then again after it.
    if (Capital(size) < MIN_CAPITAL - CAPITAL_SLACK)
        throw TextTooSmall("\"" + text + "\" set at size " + std::to_string(size) + ", its capitals " +
                           std::to_string(Capital(size)) + " pixels high");
    cairo_select_font_face(m_pContext, FACE, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_pContext, size);
    cairo_text_extents_t extents;
    cairo_text_extents(m_pContext, text.c_str(), &extents);
    if (maxWidth > 0 && extents.x_advance > maxWidth)
    {
        // Shrunk in proportion: an advance of 120 against maxWidth 90 scales the size by 0.75.
        size *= maxWidth / extents.x_advance;
        if (Capital(size) < MIN_CAPITAL - CAPITAL_SLACK)
            throw TextTooSmall("\"" + text + "\" does not fit " + std::to_string(maxWidth) +
                               " pixels with its capitals " + std::to_string(MIN_CAPITAL) + " high");
        cairo_set_font_size(m_pContext, size);
        cairo_text_extents(m_pContext, text.c_str(), &extents);
    }
    // Centred on the letters' own box, so that a digit and a word sit alike.
    const double x = std::round(cx - extents.width / 2 - extents.x_bearing);
    const double y = std::round(cy - extents.height / 2 - extents.y_bearing);
    cairo_move_to(m_pContext, x, y);
    SetColour(rgba);
    cairo_show_text(m_pContext, text.c_str());
    // show_text leaves a current point; clearing it keeps the next shape from joining it.
    cairo_new_path(m_pContext);
    Lettering lettering = {text, 0, 0, 0, 0, Capital(size), 1};
    DeviceBox(x + extents.x_bearing, y + extents.y_bearing, extents.width, extents.height, lettering.left,
              lettering.top, lettering.right, lettering.bottom);
    double acrossX = 1, acrossY = 0, downX = 0, downY = 1;
    cairo_user_to_device_distance(m_pContext, &acrossX, &acrossY);
    cairo_user_to_device_distance(m_pContext, &downX, &downY);
    // The device length of one unit across over one unit down. It is 1 unless the drawing is
    // stretched, and 0.5 under a narrowing of 0.5.
    lettering.widthShare = std::hypot(acrossX, acrossY) / std::hypot(downX, downY);
    m_lettering.push_back(lettering);
    // Returns the advance at the final size, in user units.
    return extents.x_advance;
}

double Canvas::TextWidth(const std::string& text, double size, bool bold)
{
    cairo_select_font_face(m_pContext, FACE, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_pContext, size);
    cairo_text_extents_t extents;
    cairo_text_extents(m_pContext, text.c_str(), &extents);
    return extents.x_advance;
}

double Canvas::Capital(double size)
{
    // Measured on an "H" at the size, so that the hinting that snaps capitals to whole
    // pixels counts, then taken onto the picture however the drawing is scaled or turned.
    cairo_select_font_face(m_pContext, FACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(m_pContext, size);
    cairo_text_extents_t extents;
    cairo_text_extents(m_pContext, "H", &extents);
    // y_bearing is negative, the H's height above the baseline. Negated and mapped through the
    // transform, it becomes the height on the picture. The bold face is always used here.
    double dx = 0, dy = -extents.y_bearing;
    cairo_user_to_device_distance(m_pContext, &dx, &dy);
    return std::hypot(dx, dy);
}

double Canvas::LeastTextSize()
{
    // The face's capitals are 0.729 of its size before hinting, which rounds them to
    // whole pixels: start where they round up to the least and step up to where they do.
    double dx = 0, dy = 1;
    cairo_user_to_device_distance(m_pContext, &dx, &dy);
    // Dividing by the mapped length of one unit down folds the drawing's scale in, so under a 2x
    // scale the starting size halves.
    double size = (MIN_CAPITAL - 0.5) / (0.729 * std::hypot(dx, dy));
    while (Capital(size) < MIN_CAPITAL - CAPITAL_SLACK)
        size *= 1.01;
    return size;
}

void Canvas::Tag(const std::string& text, double cx, double cy, double size, uint32_t fill, uint32_t ink,
                 double maxWidth)
{
    // Padding of 0.6 size around the words. At size 10 the tag is text + 6 wide and 13 high, with
    // corner radius 3.25.
    double w = TextWidth(text, size) + size * 0.6;
    if (maxWidth > 0)
        w = std::min(w, maxWidth);
    const double h = size * 1.3;
    Box(std::round(cx - w / 2), std::round(cy - h / 2), std::round(w), std::round(h), fill, h / 4);
    // The words get the tag's width less 2, and are narrowed when they are longer.
    NarrowText(*this, text, cx, cy, size, ink, w - 2);
    KeepWords(text, std::round(cx - w / 2), std::round(cy - h / 2), std::round(w), std::round(h));
}

void Canvas::KeepWords(const std::string& text, double x, double y, double w, double h)
{
    double left, top, right, bottom;
    DeviceBox(x, y, w, h, left, top, right, bottom);
    // Stored in device coordinates, so boxes drawn under different transforms compare directly.
    m_words.push_back({text, left, top, right, bottom});
}

void Canvas::DeviceBox(double x, double y, double w, double h, double& left, double& top, double& right,
                       double& bottom) const
{
    // Seeds that any real corner replaces.
    left = top = 1e9;
    right = bottom = -1e9;
    // All four corners are mapped, because under rotation any of them can be the extreme.
    for (double cornerX : {x, x + w})
        for (double cornerY : {y, y + h})
        {
            double dx = cornerX, dy = cornerY;
            cairo_user_to_device(m_pContext, &dx, &dy);
            left = std::min(left, dx);
            right = std::max(right, dx);
            top = std::min(top, dy);
            bottom = std::max(bottom, dy);
        }
}

void Canvas::Arrow(double x, double y, double w, double h, int dx, int dy, uint32_t fill)
{
    cairo_save(m_pContext);
    cairo_translate(m_pContext, x + w / 2, y + h / 2);
    // Drawn pointing right, then turned.
    double length = w, across = h;
    // dy wins when both are set; dx > 0, or both zero, leaves the arrow pointing right.
    if (dy != 0)
    {
        cairo_rotate(m_pContext, dy > 0 ? PI / 2 : -PI / 2);
        // After a quarter turn, the box's height runs along the arrow.
        std::swap(length, across);
    }
    else if (dx < 0)
    {
        cairo_rotate(m_pContext, PI);
    }
    const double hl = length / 2, ha = across / 2;
    // The shaft spans 0.4 of the half-width either side, and the head runs from 0.1 of the
    // half-length to the tip.
    cairo_move_to(m_pContext, -hl, -ha * 0.4);
    cairo_line_to(m_pContext, hl * 0.1, -ha * 0.4);
    cairo_line_to(m_pContext, hl * 0.1, -ha);
    cairo_line_to(m_pContext, hl, 0);
    cairo_line_to(m_pContext, hl * 0.1, ha);
    cairo_line_to(m_pContext, hl * 0.1, ha * 0.4);
    cairo_line_to(m_pContext, -hl, ha * 0.4);
    cairo_close_path(m_pContext);
    SetColour(fill);
    cairo_fill_preserve(m_pContext);
    SetColour(0x000000FFu);
    cairo_set_line_width(m_pContext, 1.5);
    cairo_stroke(m_pContext);
    cairo_restore(m_pContext);
}

void Canvas::Star(double cx, double cy, double r, uint32_t fill)
{
    for (int i = 0; i < 10; ++i)
    {
        const double a = -PI / 2 + i * PI / 5;
        // Ten points 36 degrees apart, starting straight up, alternating between r and 0.45 r.
        const double radius = i % 2 == 0 ? r : r * 0.45;
        if (i == 0)
            cairo_move_to(m_pContext, cx + radius * std::cos(a), cy + radius * std::sin(a));
        else
            cairo_line_to(m_pContext, cx + radius * std::cos(a), cy + radius * std::sin(a));
    }
    cairo_close_path(m_pContext);
    SetColour(fill);
    cairo_fill_preserve(m_pContext);
    SetColour(0x000000FFu);
    cairo_set_line_width(m_pContext, 1);
    cairo_stroke(m_pContext);
}

void Canvas::Padlock(double cx, double cy, double size, uint32_t fill)
{
    cairo_new_sub_path(m_pContext);
    // The shackle: the upper half circle, stroked.
    cairo_arc(m_pContext, cx, cy - size * 0.1, size * 0.28, PI, 2 * PI);
    SetColour(fill);
    cairo_set_line_width(m_pContext, size * 0.12);
    cairo_stroke(m_pContext);
    Box(cx - size * 0.4, cy - size * 0.1, size * 0.8, size * 0.55, fill, size * 0.08);
    Disc(cx, cy + size * 0.15, size * 0.08, 0x000000FFu);
}

std::vector<std::string> Canvas::BreakWord(const std::string& word, double size, double room)
{
    std::vector<std::string> pieces;
    std::string rest = word;
    // A word that fits room, or is one letter long, comes back whole.
    while (rest.size() > 1 && TextWidth(rest, size) > room)
    {
        size_t cut = rest.size() - 1;
        // The cut stays at 1 or more, so each piece holds at least a letter. With room for
        // "abcd-", "abcdefghij" gives "abcd-", "efgh-" and "ij".
        while (cut > 1 && TextWidth(rest.substr(0, cut) + "-", size) > room)
            --cut;
        pieces.push_back(rest.substr(0, cut) + "-");
        rest = rest.substr(cut);
    }
    pieces.push_back(rest);
    return pieces;
}

Canvas::NoteLayout Canvas::LayOutNote(const std::string& text, double size, double maxWidth)
{
    // Padding comes off both sides.
    const double room = maxWidth - 2 * NOTE_PAD;
    const double least = LeastTextSize();
    const std::vector<std::string> words = SplitWords(text);
    // The longest word sets the size, down to the least (a size asked under it stays, for
    // the drawing to refuse); a word longer still is broken, and the rest are packed onto
    // lines at that size.
    for (const std::string& word : words)
    {
        // The size only falls. It is scaled so this word would fill room, floored at least, and a
        // size asked below least stays where it is.
        size = std::min(size, std::max(least, size * room / TextWidth(word, size)));
        // Hinting rounds the letters' widths, so the size worked out may still be a
        // pixel too wide.
        while (size > least && TextWidth(word, size) > room)
            size = std::max(least, size * 0.99);
    }
    // Line height is 1.15 of the size, rounded: size 10 gives 12.
    NoteLayout note = {{}, size, std::round(size * 1.15), 0};
    for (const std::string& word : words)
        for (const std::string& piece : BreakWord(word, size, room))
        {
            // A piece joins the last line when it fits and that line does not end in a hyphen, so
            // the rest of a broken word starts a new line.
            if (!note.lines.empty() && note.lines.back().back() != '-' &&
                TextWidth(note.lines.back() + " " + piece, size) <= room)
                note.lines.back() += " " + piece;
            else
                note.lines.push_back(piece);
        }
    // Empty text gives no lines and a height of NOTE_PAD alone.
    note.height = note.lineHeight * static_cast<double>(note.lines.size()) + NOTE_PAD;
    return note;
}

double Canvas::NoteHeight(const std::string& text, double size, double maxWidth)
{
    // Uses the same layout as Note, so space reserved with it matches what Note draws.
    return LayOutNote(text, size, maxWidth).height;
}

double Canvas::Note(const std::string& text, double cx, double top, double size, double maxWidth, uint32_t fill,
                    uint32_t ink)
{
    const NoteLayout note = LayOutNote(text, size, maxWidth);
    // Text with no words draws nothing and returns top unchanged.
    if (note.lines.empty())
        return top;
    double widest = 0;
    for (const std::string& line : note.lines)
        widest = std::max(widest, TextWidth(line, note.size));
    // The box fits the widest line plus padding, but never exceeds maxWidth.
    const double w = std::min(maxWidth, std::ceil(widest) + 2 * NOTE_PAD);
    Box(std::round(cx - w / 2), top, w, note.height, fill, 2);
    // Line i is centred at top + 1 + lineHeight * (i + 0.5); at size 10 the first sits at top + 7.
    for (size_t i = 0; i < note.lines.size(); ++i)
        Text(note.lines[i], cx, top + NOTE_PAD / 2 + note.lineHeight * (static_cast<double>(i) + 0.5), note.size, ink,
             maxWidth - 2 * NOTE_PAD);
    KeepWords(text, std::round(cx - w / 2), top, w, note.height);
    // Returns the note's bottom, for stacking the next one.
    return top + note.height;
}

void Canvas::Bone(double cx, double cy, double length, uint32_t fill)
{
    // The end discs have radius 0.15 of the length, and the shaft runs between their centres.
    const double r = length * 0.15, half = length / 2 - r;
    // The outline first, a little larger, then the bone over it.
    for (const auto& pass : {std::make_pair(1.2, 0x000000FFu), std::make_pair(0.0, fill)})
    {
        const double grow = pass.first;
        // The first pass grows every piece by 1.2 in black. The second draws the fill over it at
        // the plain size, leaving a 1.2 outline.
        Box(cx - half, cy - r * 0.55 - grow, 2 * half, r * 1.1 + 2 * grow, pass.second);
        for (double end : {-half, half})
            for (double side : {-0.7, 0.7})
                Disc(cx + end, cy + side * r, r + grow, pass.second);
    }
}

void Canvas::GiftBox(double x, double y, double w, double h, uint32_t paper, uint32_t ribbon)
{
    const double lid = h * 0.22, bow = h * 0.16;
    // From the top: bow strip, lid, then the body down to y + h.
    const double bodyTop = y + bow + lid;
    Box(x + w * 0.06, bodyTop, w * 0.88, y + h - bodyTop, paper);
    Frame(x + w * 0.06, bodyTop, w * 0.88, y + h - bodyTop, 0x000000FFu, 1);
    Box(x, y + bow, w, lid, paper);
    Frame(x, y + bow, w, lid, 0x000000FFu, 1);
    Box(x + w * 0.42, y + bow, w * 0.16, h - bow, ribbon);
    Box(x + w * 0.06, bodyTop + (y + h - bodyTop) * 0.4, w * 0.88, h * 0.12, ribbon);
    Disc(x + w * 0.36, y + bow * 0.9, bow * 0.9, ribbon);
    Disc(x + w * 0.64, y + bow * 0.9, bow * 0.9, ribbon);
}

std::vector<uint32_t> Canvas::Pixels() const
{
    // Flushed so pending drawing reaches the data before it is read.
    cairo_surface_flush(m_pSurface);
    const unsigned char* data = cairo_image_surface_get_data(m_pSurface);
    const int stride = cairo_image_surface_get_stride(m_pSurface);
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(m_iWidth) * static_cast<size_t>(m_iHeight));
    for (int y = 0; y < m_iHeight; ++y)
    {
        // Rows advance by stride, which may exceed width * 4.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < m_iWidth; ++x)
        {
            // Cairo keeps premultiplied 0xAARRGGBB in the machine's own byte order.
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            uint32_t rgb[3] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
            // Premultiplied channels are divided back by alpha with rounding: alpha 128 and
            // channel 64 give (16320 + 64) / 128 = 128. Alpha 0 or 255 needs no division.
            if (a != 0 && a != 255)
                for (uint32_t& c : rgb)
                    c = std::min(255u, (c * 255 + a / 2) / a);
            // Repacked as 0xRRGGBBAA, the same order colours are given in.
            pixels.push_back(rgb[0] << 24 | rgb[1] << 16 | rgb[2] << 8 | a);
        }
    }
    return pixels;
}

void FitInto(Canvas& canvas, double x, double y, double w, double h, int probeW, int probeH,
             const std::function<void(Canvas&)>& draw, bool stretch)
{
    // draw is called twice, on this probe and then on the target, so it must draw the same thing
    // both times.
    Canvas probe(probeW, probeH);
    draw(probe);
    const std::vector<uint32_t> pixels = probe.Pixels();
    // Bounds of the pixels at least half opaque, with right and bottom one past the ink. The seeds
    // leave right <= left when no pixel qualifies.
    int left = probeW, top = probeH, right = 0, bottom = 0;
    for (int row = 0; row < probeH; ++row)
        for (int column = 0; column < probeW; ++column)
            if ((pixels[static_cast<size_t>(row * probeW + column)] & 0xFF) >= 0x80)
            {
                left = std::min(left, column);
                right = std::max(right, column + 1);
                top = std::min(top, row);
                bottom = std::max(bottom, row + 1);
            }
    // No ink on the probe, so nothing is drawn.
    if (right <= left || bottom <= top)
        return;
    // Ink 20 wide into a w of 40 gives sx 2. Without stretch, both axes take the smaller scale.
    double sx = w / (right - left), sy = h / (bottom - top);
    if (!stretch)
        sx = sy = std::min(sx, sy);
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    // Maps the ink's centre onto the target box's centre; the transforms apply to points from the
    // last one backwards.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -(left + right) / 2.0, -(top + bottom) / 2.0);
    draw(canvas);
    cairo_restore(cr);
}

void NarrowText(Canvas& canvas, const std::string& text, double cx, double cy, double size, uint32_t ink,
                double maxWidth)
{
    const double width = canvas.TextWidth(text, size);
    // Fails when even the tightest allowed squeeze is too wide: with LEAST_NARROWING 0.5, width
    // 200 cannot go into 90.
    if (width * LEAST_NARROWING > maxWidth)
        throw TextTooSmall("\"" + text + "\" does not fit " + std::to_string(maxWidth) + " pixels, even narrowed");
    if (width <= maxWidth)
    {
        canvas.Text(text, cx, cy, size, ink);
        return;
    }
    // The squeeze needed, no tighter than LEAST_NARROWING: 120 into 90 gives 0.75.
    const double narrow = std::max(LEAST_NARROWING, maxWidth / width);
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    // Scaled about the rounded centre x, so the text is drawn at x 0.
    cairo_translate(cr, std::round(cx), 0);
    cairo_scale(cr, narrow, 1);
    // Set at its size: hinting rounds each letter's width on the narrowed picture, so the
    // narrowed width may differ from the measured one by a pixel.
    canvas.Text(text, 0, cy, size, ink);
    cairo_restore(cr);
}

uint32_t InkFor(uint32_t fill)
{
    // Weighted lightness of red, green and blue, with alpha ignored. Above 0.55 gets black ink,
    // otherwise white.
    const double light = 0.299 * Channel(fill, 24) + 0.587 * Channel(fill, 16) + 0.114 * Channel(fill, 8);
    return light > 0.55 ? 0x000000FFu : 0xFFFFFFFFu;
}
} // namespace placeholder
