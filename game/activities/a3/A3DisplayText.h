#pragma once
// The text a paint pot or a painting area shows (a number or a maths fact): the font,
// how the text is drawn (black, centred, with a soft white shadow) and the surface it
// is drawn on. The owner calls Initialise once and places the surface; the destructor
// gives the font back to the font manager.
#include "engine/graphics/TextSurface.h"

#include <string>

namespace il
{
class Font;
}

namespace game
{
struct A3DisplayText
{
    ~A3DisplayText();

    // Takes "VTCurry" 10 from the font manager and sets up a 256 x 64 surface of at
    // most 32 glyphs at depth 190.
    void Initialise();
    // The surface holds just this text, centred on its position.
    void Show(const std::string& text);

    il::Font* m_pFont = nullptr;
    il::TextProperties m_properties = {};
    il::TextSurface m_surface;
};
} // namespace game
