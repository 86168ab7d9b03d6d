// Bitmap fonts: ".fdata" and ".ftex" shared through the font manager, then a text
// from the input laid out, measured and drawn by a text surface as the overlay and
// the error screen do.
#include "engine/graphics/Font.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/TextSurface.h"
#include "tests/fuzz/FuzzTitle.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(true);
    const std::vector<fuzz::Bytes> parts = fuzz::Split(bytes, size, 3);
    title.Write("Fonts/Fuzz_12.fdata", parts[0]);
    title.Write("Fonts/Fuzz_12.ftex", parts[1]);
    const std::string text(parts[2].begin(), parts[2].end());

    il::FontManager::Create();
    il::Font* font = il::FontManager::sm_pInstance->GetFont("Fuzz", 12);
    il::u32 triangles = 0;
    font->MeasureText(text, &triangles);
    {
        il::TextSurface surface;
        surface.Initialise(320, 240, 64);
        const il::TextProperties properties = il::TextProperties::Make(
            il::Vector3(il::Fixed(1), il::Fixed(1), il::Fixed(1)), il::Fixed(1), il::Vector3(), il::Fixed(1), 1, 1);
        surface.DrawText(text, font, il::Fixed(10), il::Fixed(20), properties);
        surface.Update(16);
        surface.Draw();
    }
    il::FontManager::sm_pInstance->ReleaseFont(font);
    il::FontManager::Destroy();
    return 0;
}
