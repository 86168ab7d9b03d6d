// The title's text drawing keeps every word legible on the device's screen: a capital
// under nine pixels, by its size, by the picture's scaling or by shrinking to a width,
// is refused; a note's words too long for their width wrap instead; and the game's own
// font writes its numbers and words as large at every size it loads.
#include "tools/title/Canvas.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
using placeholder::Canvas;
using placeholder::TextTooSmall;

// A picture filling its canvas, with a word at the smallest size.
void BoxedWord(Canvas& canvas)
{
    canvas.Box(0, 0, 80, 40, 0xFFFFFFFFu);
    canvas.Text("Sofa", 40, 20, Canvas::SMALL_TEXT, 0x000000FFu);
}

struct SmallCase
{
    const char* what;
    std::function<void(Canvas&)> draw;
};

TEST(CanvasText, RefusesCapitalsUnderNinePixels)
{
    const SmallCase cases[] = {
        {"a small size", [](Canvas& c) { c.Text("Stool", 40, 20, 7, 0x000000FFu); }},
        {"a tag's small size", [](Canvas& c) { c.Tag("Quilla", 40, 20, 9, 0x202020FFu, 0xFFFFFFFFu); }},
        {"a note's small size", [](Canvas& c) { c.Note("Window", 40, 0, 8, 60, 0xFFFFFFFFu, 0x000000FFu); }},
        {"shrunk to a width", [](Canvas& c) { c.Text("Cupboard", 40, 20, Canvas::SMALL_TEXT, 0x000000FFu, 30); }},
        {"narrowed past half",
         [](Canvas& c) { placeholder::NarrowText(c, "Sunglasses", 40, 20, Canvas::SMALL_TEXT, 0x000000FFu, 20); }},
        {"a picture fitted smaller", [](Canvas& c) { placeholder::FitInto(c, 0, 0, 40, 20, 80, 40, BoxedWord); }},
    };
    for (const SmallCase& small : cases)
    {
        Canvas canvas(80, 40);
        EXPECT_THROW(small.draw(canvas), TextTooSmall) << small.what;
    }
    Canvas canvas(80, 40);
    EXPECT_NO_THROW(canvas.Text("Stool", 40, 20, Canvas::SMALL_TEXT, 0x000000FFu)) << "the smallest size";
    EXPECT_GE(canvas.Capital(canvas.LeastTextSize()), Canvas::MIN_CAPITAL - 0.01);
    Canvas large(160, 80);
    EXPECT_NO_THROW(placeholder::FitInto(large, 0, 0, 160, 80, 80, 40, BoxedWord)) << "fitted as large";
}

// Lines of a note as drawn: the words it kept and the box's height.
TEST(CanvasText, NoteWrapsALongWordAndMeasuresAsItDraws)
{
    struct Case
    {
        const char* text;
        double width;
        int lines;
    };
    const Case cases[] = {{"Sink", 60, 1}, {"Cutting Board", 60, 2}, {"Cupboard", 44, 2}, {"Cupboard", 30, 3}};
    for (const Case& note : cases)
    {
        Canvas canvas(80, 80);
        const double height = canvas.NoteHeight(note.text, Canvas::SMALL_TEXT, note.width);
        const double bottom = canvas.Note(note.text, 40, 0, Canvas::SMALL_TEXT, note.width, 0xFFFFFFFFu, 0x000000FFu);
        EXPECT_EQ(bottom, height) << note.text;
        const double line = std::round(canvas.LeastTextSize() * 1.15);
        EXPECT_NEAR(height, note.lines * std::round(Canvas::SMALL_TEXT * 1.15) + 2, line) << note.text;
        ASSERT_EQ(canvas.WordsDrawn().size(), 1u);
        EXPECT_LE(canvas.WordsDrawn()[0].right - canvas.WordsDrawn()[0].left, note.width) << note.text;
    }
}
// The rows of a glyph's cell where its ink is at least half covered.
int InkedRows(const formats::FontSource& font, char code)
{
    for (const formats::FontGlyph& glyph : font.glyphs)
        if (glyph.code == static_cast<uint8_t>(code))
        {
            const auto at = [](int32_t fraction, int size)
            { return static_cast<int>((int64_t(fraction) * size) >> 16); };
            int rows = 0;
            for (int y = at(glyph.top, font.textureHeight); y < at(glyph.bottom, font.textureHeight); ++y)
                for (int x = at(glyph.left, font.textureWidth); x < at(glyph.right, font.textureWidth); ++x)
                    if (font.alpha[static_cast<size_t>(y * font.textureWidth + x)] >= 128)
                    {
                        ++rows;
                        break;
                    }
            return rows;
        }
    return 0;
}

TEST(TitleFonts, TheGamesFontSetsCapitalsAndDigitsNinePixelsHighAtEverySize)
{
    for (unsigned size : {10u, 12u, 14u, 17u, 32u})
    {
        const formats::FontSource font = placeholder::TitleFont("VTCurry", size);
        ASSERT_FALSE(font.glyphs.empty()) << size;
        for (char code : {'H', '4', '7'})
            EXPECT_GE(InkedRows(font, code), Canvas::MIN_CAPITAL) << code << " at size " << size;
        EXPECT_GE(font.lineHeight, size);
    }
}
} // namespace
