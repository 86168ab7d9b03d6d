// The title's bitmap fonts: every font the game loads, its printable ASCII glyphs set
// in DejaVu with Cairo, one row of cells after another in an alpha atlas.
#include "tools/title/TitleArt.h"

#include "tools/formats/FontWriter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace placeholder
{
namespace
{
struct FontFace
{
    const char* name;
    unsigned size;
    const char* face;
    bool bold;
    // Read by a child on the device's screen: its capitals stand at least
    // Canvas::MIN_CAPITAL high, its lines as high as that takes when its size is less.
    bool shown;
};

// The debug overlay, the settings editor and the cooking debug chooser use "Debug";
// the error screen, the activities' counts and questions use "VTCurry".
const FontFace FONTS[] = {
    {"Debug", 7, "DejaVu Sans Mono", false, false}, {"Debug", 9, "DejaVu Sans Mono", false, false},
    {"VTCurry", 10, "DejaVu Sans", true, true},     {"VTCurry", 12, "DejaVu Sans", true, true},
    {"VTCurry", 14, "DejaVu Sans", true, true},     {"VTCurry", 17, "DejaVu Sans", true, true},
    {"VTCurry", 32, "DejaVu Sans", true, true},
};
const char FIRST_CODE = ' ', LAST_CODE = '~';
const uint32_t ATLAS_WIDTH = 256;

uint32_t SheetHeight(uint32_t size)
{
    uint32_t power = 8;
    while (power < size)
        power *= 2;
    return power;
}

formats::FontSource RenderFont(const FontFace& font)
{
    // A surface only to measure with.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(probe);
    cairo_select_font_face(cr, font.face, CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // The size names the line's height: the face is scaled to fill it.
    cairo_set_font_size(cr, font.size);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    double faceSize = font.size * font.size / (extents.ascent + extents.descent);
    if (font.shown)
        faceSize = std::max(faceSize, Canvas(1, 1).LeastTextSize());
    cairo_set_font_size(cr, faceSize);
    cairo_font_extents(cr, &extents);
    const uint32_t lineHeight = std::max(font.size, static_cast<unsigned>(std::ceil(extents.ascent + extents.descent)));

    formats::FontSource out;
    out.lineHeight = static_cast<uint16_t>(lineHeight);
    std::vector<std::pair<char, uint32_t>> cells; // code, cell width
    uint32_t x = 0, rows = 1;
    for (char code = FIRST_CODE; code <= LAST_CODE; ++code)
    {
        const char text[2] = {code, 0};
        cairo_text_extents_t glyph;
        cairo_text_extents(cr, text, &glyph);
        const uint32_t width =
            static_cast<uint32_t>(std::ceil(std::max(glyph.x_advance, glyph.x_bearing + glyph.width)));
        if (x + width > ATLAS_WIDTH)
        {
            x = 0;
            ++rows;
        }
        cells.push_back({code, std::max(width, 1u)});
        x += width + 1;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(probe);

    out.textureWidth = static_cast<uint16_t>(ATLAS_WIDTH);
    out.textureHeight = static_cast<uint16_t>(SheetHeight(rows * (lineHeight + 1)));
    cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_A8, out.textureWidth, out.textureHeight);
    cr = cairo_create(atlas);
    cairo_select_font_face(cr, font.face, CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, faceSize);
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    x = 0;
    uint32_t top = 0;
    for (const auto& cell : cells)
    {
        if (x + cell.second > ATLAS_WIDTH)
        {
            x = 0;
            top += lineHeight + 1;
        }
        const char text[2] = {cell.first, 0};
        cairo_move_to(cr, x, top + std::round(extents.ascent));
        cairo_show_text(cr, text);
        cairo_text_extents_t glyph;
        cairo_text_extents(cr, text, &glyph);
        formats::FontGlyph g;
        g.left = static_cast<int32_t>((uint64_t(x) << 16) / out.textureWidth);
        g.right = static_cast<int32_t>((uint64_t(x + cell.second) << 16) / out.textureWidth);
        g.top = static_cast<int32_t>((uint64_t(top) << 16) / out.textureHeight);
        g.bottom = static_cast<int32_t>((uint64_t(top + lineHeight) << 16) / out.textureHeight);
        g.code = static_cast<uint8_t>(cell.first);
        g.width = static_cast<int16_t>(cell.second);
        g.advance = static_cast<int16_t>(std::lround(glyph.x_advance));
        g.spacing = 0;
        out.glyphs.push_back(g);
        x += cell.second + 1;
    }
    cairo_destroy(cr);
    cairo_surface_flush(atlas);
    const unsigned char* data = cairo_image_surface_get_data(atlas);
    const int stride = cairo_image_surface_get_stride(atlas);
    for (uint32_t y = 0; y < out.textureHeight; ++y)
        out.alpha.insert(out.alpha.end(), data + y * stride, data + y * stride + out.textureWidth);
    cairo_surface_destroy(atlas);
    return out;
}
} // namespace

formats::FontSource TitleFont(const std::string& name, unsigned size)
{
    for (const FontFace& font : FONTS)
        if (name == font.name && size == font.size)
            return RenderFont(font);
    return {};
}

bool WriteFonts(const std::string& folder)
{
    if (!MakeFolder(folder + "/Fonts"))
        return false;
    for (const FontFace& font : FONTS)
        if (!formats::WriteFontFiles(folder + "/Fonts", font.name, font.size, RenderFont(font)))
            return false;
    return true;
}
} // namespace placeholder
