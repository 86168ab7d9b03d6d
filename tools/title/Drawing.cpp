#include "tools/title/Drawing.h"

#include "engine/core/Hash.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace placeholder
{
namespace
{
const char* const FACE = "DejaVu Sans";
const double PI = 3.14159265358979323846;

double Channel(uint32_t rgba, int shift) { return static_cast<double>((rgba >> shift) & 0xFF) / 255.0; }

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r)
{
    r = std::min({r, w / 2, h / 2});
    if (r <= 0)
    {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, PI / 2, PI);
    cairo_arc(cr, x + r, y + r, r, PI, 3 * PI / 2);
    cairo_close_path(cr);
}

// A limb from (x, y), length long, at angle degrees from pointing straight down.
void Limb(Canvas& canvas, double x, double y, double length, double degrees, uint32_t rgba, double width)
{
    const double a = degrees * PI / 180;
    canvas.Line(x, y, x + std::sin(a) * length, y + std::cos(a) * length, rgba, width);
}

// The font caches Cairo and fontconfig keep for the life of the process.
void ReleaseFontCaches()
{
    cairo_debug_reset_static_data();
    FcFini();
}
} // namespace

void ReleaseFontCachesAtExit()
{
    // Handlers run in reverse order of registration, so this one runs before the leak
    // checker's own, which registers at start-up.
    static const bool registered = std::atexit(ReleaseFontCaches) == 0;
    (void)registered;
}

Canvas::Canvas(int width, int height)
    : m_iWidth(width), m_iHeight(height),
      m_pSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1))),
      m_pContext(cairo_create(m_pSurface))
{
    ReleaseFontCachesAtExit();
}

Canvas::~Canvas()
{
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
    cairo_select_font_face(m_pContext, FACE, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(m_pContext, size);
    cairo_text_extents_t extents;
    cairo_text_extents(m_pContext, text.c_str(), &extents);
    if (maxWidth > 0 && extents.x_advance > maxWidth)
    {
        size = std::max(6.0, size * maxWidth / extents.x_advance);
        cairo_set_font_size(m_pContext, size);
        cairo_text_extents(m_pContext, text.c_str(), &extents);
    }
    // Centred on the letters' own box, so that a digit and a word sit alike.
    cairo_move_to(m_pContext, std::round(cx - extents.width / 2 - extents.x_bearing),
                  std::round(cy - extents.height / 2 - extents.y_bearing));
    SetColour(rgba);
    cairo_show_text(m_pContext, text.c_str());
    cairo_new_path(m_pContext);
    return extents.x_advance;
}

void Canvas::Tag(const std::string& text, double cx, double cy, double size, uint32_t fill, uint32_t ink,
                 double maxWidth)
{
    cairo_select_font_face(m_pContext, FACE, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(m_pContext, size);
    cairo_text_extents_t extents;
    cairo_text_extents(m_pContext, text.c_str(), &extents);
    double w = extents.x_advance + size * 0.6;
    if (maxWidth > 0)
        w = std::min(w, maxWidth);
    const double h = size * 1.3;
    Box(std::round(cx - w / 2), std::round(cy - h / 2), std::round(w), std::round(h), fill, h / 4);
    Text(text, cx, cy, size, ink, w - size * 0.4);
}

void Canvas::Arrow(double x, double y, double w, double h, int dx, int dy, uint32_t fill)
{
    cairo_save(m_pContext);
    cairo_translate(m_pContext, x + w / 2, y + h / 2);
    // Drawn pointing right, then turned.
    double length = w, across = h;
    if (dy != 0)
    {
        cairo_rotate(m_pContext, dy > 0 ? PI / 2 : -PI / 2);
        std::swap(length, across);
    }
    else if (dx < 0)
    {
        cairo_rotate(m_pContext, PI);
    }
    const double hl = length / 2, ha = across / 2;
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
    cairo_arc(m_pContext, cx, cy - size * 0.1, size * 0.28, PI, 2 * PI);
    SetColour(fill);
    cairo_set_line_width(m_pContext, size * 0.12);
    cairo_stroke(m_pContext);
    Box(cx - size * 0.4, cy - size * 0.1, size * 0.8, size * 0.55, fill, size * 0.08);
    Disc(cx, cy + size * 0.15, size * 0.08, 0x000000FFu);
}

std::vector<uint32_t> Canvas::Pixels() const
{
    cairo_surface_flush(m_pSurface);
    const unsigned char* data = cairo_image_surface_get_data(m_pSurface);
    const int stride = cairo_image_surface_get_stride(m_pSurface);
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(m_iWidth) * static_cast<size_t>(m_iHeight));
    for (int y = 0; y < m_iHeight; ++y)
    {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < m_iWidth; ++x)
        {
            // Cairo keeps premultiplied 0xAARRGGBB in the machine's own byte order.
            const uint32_t argb = row[x];
            const uint32_t a = argb >> 24;
            uint32_t rgb[3] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
            if (a != 0 && a != 255)
                for (uint32_t& c : rgb)
                    c = std::min(255u, (c * 255 + a / 2) / a);
            pixels.push_back(rgb[0] << 24 | rgb[1] << 16 | rgb[2] << 8 | a);
        }
    }
    return pixels;
}

Pose PoseFor(const std::string& gesture)
{
    // The name's hash picks the arms and legs, so every gesture keeps its own pose.
    static const Pose POSES[] = {
        {200, -20, 10, 0, false}, {160, -160, 10, 0, true}, {120, -20, 12, 0, false},   {200, -120, 12, 0, true},
        {90, -90, 20, 0, false},  {150, -150, 30, 0, true}, {200, -20, 10, -12, false}, {200, -20, 10, 12, true},
        {30, -30, 6, 0, false},   {140, -40, 25, -6, true}, {40, -140, 25, 6, false},   {180, -180, 4, 0, true},
    };
    if (gesture.empty())
        return POSES[0];
    return POSES[il::HashString(gesture) % (sizeof(POSES) / sizeof(POSES[0]))];
}

void DrawFigure(Canvas& canvas, double cx, double top, double height, uint32_t body, const Pose& pose,
                const std::string& name)
{
    const double tag = name.empty() ? 0 : std::max(9.0, height * 0.12);
    const double h = height - tag * 1.4;
    const double head = h * 0.13;
    const double neck = top + head * 2;
    const double hip = neck + h * 0.38;
    const double limb = std::max(2.0, h * 0.07);
    const uint32_t skin = 0xF0C8A0FFu, ink = 0x000000FFu;
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, cx, hip);
    cairo_rotate(cr, pose.bodyTilt * PI / 180);
    cairo_translate(cr, -cx, -hip);
    Limb(canvas, cx - limb, hip - limb, h * 0.36, pose.legSpread, 0x303030FFu, limb * 1.2);
    Limb(canvas, cx + limb, hip - limb, h * 0.36, -pose.legSpread, 0x303030FFu, limb * 1.2);
    canvas.Box(cx - h * 0.14, neck, h * 0.28, hip - neck, body, h * 0.05);
    Limb(canvas, cx - h * 0.12, neck + limb, h * 0.3, pose.leftArm, skin, limb);
    Limb(canvas, cx + h * 0.12, neck + limb, h * 0.3, pose.rightArm, skin, limb);
    canvas.Disc(cx, top + head, head, skin);
    canvas.Disc(cx - head * 0.35, top + head * 0.85, std::max(0.8, head * 0.12), ink);
    canvas.Disc(cx + head * 0.35, top + head * 0.85, std::max(0.8, head * 0.12), ink);
    if (pose.mouthOpen)
        canvas.Disc(cx, top + head * 1.45, head * 0.25, 0x802020FFu);
    else
        canvas.Line(cx - head * 0.3, top + head * 1.4, cx + head * 0.3, top + head * 1.4, ink, 1);
    cairo_restore(cr);
    if (!name.empty())
        canvas.Tag(name, cx, top + height - tag * 0.7, tag, 0xFFFFFFE0u, ink, canvas.Width());
}

void DrawPet(Canvas& canvas, double cx, double cy, double size, uint32_t fur, const std::string& name)
{
    const double tag = name.empty() ? 0 : std::max(9.0, size * 0.25);
    const double y = cy - tag * 0.6;
    const uint32_t ink = 0x000000FFu;
    for (double leg : {-0.3, -0.15, 0.15, 0.3})
        canvas.Line(cx + leg * size, y, cx + leg * size, y + size * 0.3, fur, std::max(2.0, size * 0.08));
    canvas.Box(cx - size * 0.4, y - size * 0.2, size * 0.8, size * 0.32, fur, size * 0.12);
    canvas.Line(cx - size * 0.4, y - size * 0.1, cx - size * 0.55, y - size * 0.35, fur, std::max(2.0, size * 0.06));
    canvas.Disc(cx + size * 0.42, y - size * 0.25, size * 0.18, fur);
    canvas.Disc(cx + size * 0.47, y - size * 0.29, std::max(0.8, size * 0.03), ink);
    if (!name.empty())
        canvas.Tag(name, cx, cy + size * 0.35, tag, 0xFFFFFFE0u, ink, canvas.Width());
}

uint32_t InkFor(uint32_t fill)
{
    const double light = 0.299 * Channel(fill, 24) + 0.587 * Channel(fill, 16) + 0.114 * Channel(fill, 8);
    return light > 0.55 ? 0x000000FFu : 0xFFFFFFFFu;
}

Drawer LabelledBox(const std::string& label, uint32_t fill, bool highlighted)
{
    return [label, fill, highlighted](Canvas& canvas, uint32_t)
    {
        const double w = canvas.Width(), h = canvas.Height();
        canvas.Box(0, 0, w, h, fill, std::min(w, h) * 0.2);
        canvas.Frame(0, 0, w, h, highlighted ? 0xFFFFFFFFu : 0x000000FFu, highlighted ? 3 : 1.5, std::min(w, h) * 0.2);
        canvas.Text(label, w / 2, h / 2, std::min(h * 0.45, 14.0), InkFor(fill), w - 6);
    };
}

Drawer PosedFigure(const std::string& name, uint32_t body, const std::string& gesture)
{
    return [name, body, gesture](Canvas& canvas, uint32_t)
    {
        const double w = canvas.Width(), h = canvas.Height();
        const double caption = gesture.empty() ? 0 : std::max(8.0, std::min(11.0, h * 0.1));
        DrawFigure(canvas, w / 2, caption * 1.3, h - caption * 1.3, body, PoseFor(gesture), name);
        if (caption > 0)
            canvas.Text(gesture, w / 2, caption * 0.65, caption, 0x000000FFu, w, false);
    };
}
} // namespace placeholder
