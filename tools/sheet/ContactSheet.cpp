/*
 * Composes screenshots into one PNG page. Every shot is loaded first, so the cell size is the
 * largest width and the largest height among them. The page is then sized from the cell, the
 * column count and the caption strip, and painted dark. Each cell gets its caption above the shot,
 * which is painted at its own size in the cell's top-left. The Surface alias frees every loaded
 * image on each return path.
 */
#include "tools/sheet/ContactSheet.h"
#include "tools/title/Canvas.h"

#include <cairo.h>

#include <algorithm>
#include <memory>

namespace sheet
{
namespace
{
using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

const double BACKGROUND[3] = {0.16, 0.16, 0.18};
const double INK[3] = {1.0, 1.0, 1.0};

void Caption(cairo_t* cairo, const std::string& text, double cx, double top, double width)
{
    cairo_select_font_face(cairo, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = 15;
    cairo_set_font_size(cairo, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cairo, text.c_str(), &extents);
    // The caption only ever shrinks, scaled by width over advance. A 300-pixel caption at size 15
    // over a 200-pixel cell becomes size 10.
    if (extents.x_advance > width)
    {
        size *= width / extents.x_advance;
        cairo_set_font_size(cairo, size);
        cairo_text_extents(cairo, text.c_str(), &extents);
    }
    cairo_set_source_rgb(cairo, INK[0], INK[1], INK[2]);
    // Centred both ways on the ink box inside the caption strip.
    cairo_move_to(cairo, cx - extents.width / 2 - extents.x_bearing,
                  top + CAPTION_H / 2.0 - extents.height / 2 - extents.y_bearing);
    cairo_show_text(cairo, text.c_str());
}
} // namespace

bool WriteContactSheet(const std::string& out, const std::vector<Shot>& shots, std::string& error)
{
    // Registers the font-cache release once, so the caches the captions use are freed at exit.
    placeholder::ReleaseFontCachesAtExit();
    std::vector<Surface> pictures;
    int cellW = 1, cellH = 1;
    for (const Shot& shot : shots)
    {
        pictures.emplace_back(cairo_image_surface_create_from_png(shot.path.c_str()), &cairo_surface_destroy);
        // A failed load yields an error surface rather than null, so the status is what is
        // checked.
        if (cairo_surface_status(pictures.back().get()) != CAIRO_STATUS_SUCCESS)
        {
            error = "cannot read " + shot.path;
            return false;
        }
        cellW = std::max(cellW, cairo_image_surface_get_width(pictures.back().get()));
        cellH = std::max(cellH, cairo_image_surface_get_height(pictures.back().get()));
    }
    const int count = static_cast<int>(shots.size());
    // Six shots give 4 columns and 2 rows. No shots still gives a one-cell page of plain
    // background.
    const int columns = std::max(1, std::min(COLUMNS, count));
    const int rows = std::max(1, (count + columns - 1) / columns);
    const int stepX = cellW + MARGIN, stepY = cellH + CAPTION_H + MARGIN;
    Surface page(cairo_image_surface_create(CAIRO_FORMAT_RGB24, MARGIN + columns * stepX, MARGIN + rows * stepY),
                 &cairo_surface_destroy);
    cairo_t* cairo = cairo_create(page.get());
    cairo_set_source_rgb(cairo, BACKGROUND[0], BACKGROUND[1], BACKGROUND[2]);
    cairo_paint(cairo);
    for (int i = 0; i < count; ++i)
    {
        const int left = MARGIN + (i % columns) * stepX, top = MARGIN + (i / columns) * stepY;
        Caption(cairo, shots[size_t(i)].caption, left + cellW / 2.0, top, cellW);
        cairo_set_source_surface(cairo, pictures[size_t(i)].get(), left, top + CAPTION_H);
        cairo_paint(cairo);
    }
    cairo_destroy(cairo);
    // The context is destroyed first; the surface stays alive through page.
    if (cairo_surface_write_to_png(page.get(), out.c_str()) != CAIRO_STATUS_SUCCESS)
    {
        error = "cannot write " + out;
        return false;
    }
    return true;
}
} // namespace sheet
