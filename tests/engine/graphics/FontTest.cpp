/*
 * Tests Font and FontManager using font files that the FontWriter tool writes into a temporary
 * Fonts folder. The manager keeps one font per name and size, reference counts it, hashes the
 * whole "name_size" stem and logs unknown releases. MeasureText and FormatText are traced against
 * LayoutFont, a tiny font whose widths, spacing and texture edges can be worked out by hand.
 * Further cases cover a glyph listed twice, characters with no glyph, layout into GL buffers, and
 * missing or damaged files. The fixture requires a ready display and the Fonts folder before it
 * creates the manager.
 */
#include "engine/graphics/Font.h"
#include "engine/core/Hash.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/GLBuffer.h"
#include "engine/graphics/GLTexture.h"

#include "tests/engine/graphics/AssetFolders.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/FontWriter.h"

#include "Kesto/KestoOpenGLConfig.h"

#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using il::Fixed;

namespace
{
// The right edge is always left + 0x1000, and top and bottom are the same for every glyph. Texture
// coordinates therefore tell glyphs apart by their left edge alone.
formats::FontGlyph Glyph(uint16_t code, int16_t width, int16_t advance, int16_t spacing, int32_t left = 0)
{
    formats::FontGlyph g;
    g.code = code;
    g.width = width;
    g.advance = advance;
    g.spacing = spacing;
    g.left = left;
    g.right = left + 0x1000;
    g.top = 0x100;
    g.bottom = 0x8000;
    return g;
}

// a (advance 6, spacing 1), space (advance 3), b (advance 6, spacing 1), z with a
// zero advance; line height 7 on a 16 x 8 texture.
formats::FontSource LayoutFont()
{
    formats::FontSource font;
    font.lineHeight = 7;
    font.textureWidth = 16;
    font.textureHeight = 8;
    // 128 fully opaque texels. The damaged-texture case cuts this to 127, one byte short.
    font.alpha.assign(16 * 8, 0xFF);
    font.glyphs = {Glyph('a', 5, 6, 1, 0x2000), Glyph(' ', 0, 3, 0), Glyph('b', 5, 6, 1, 0x4000), Glyph('z', 2, 0, 4)};
    return font;
}

class FontTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_display.IsReady());
        m_assets.Folder("Fonts");
        il::FontManager::Create();
        m_pManager = il::FontManager::sm_pInstance;
    }
    void TearDown() override
    {
        // Resets the static bound-texture record, so the next test does not skip its first bind.
        il::FontManager::Destroy();
        il::GLTexture::UnBind();
    }

    void WriteFont(const std::string& name, unsigned size, const formats::FontSource& font)
    {
        const std::string stem = "Fonts/" + formats::FontStem(name, size);
        m_assets.Write(stem + ".fdata", formats::WriteFontData(font));
        m_assets.Write(stem + ".ftex", formats::WriteFontTexture(font));
    }

    Vantrel::Kesto::KestoOpenGLConfig m_display{2, 14};
    graphicstest::AssetFolders m_assets;
    il::FontManager* m_pManager = nullptr;
};

TEST_F(FontTest, ManagerSharesOneFontPerNameAndSize)
{
    WriteFont("Debug", 7, LayoutFont());
    il::Font* first = m_pManager->GetFont("Debug", 7);
    il::Font* second = m_pManager->GetFont("Debug", 7);
    ASSERT_EQ(first, second);
    EXPECT_EQ(first->GetName(), "Debug");
    EXPECT_EQ(first->GetHeight(), 7);
    EXPECT_EQ(m_pManager->GetFontCount(), 1u);
    const il::FontData* record = m_pManager->FindRecord(first);
    ASSERT_NE(record, nullptr);
    // Two GetFont calls for the same name and size share one record, which counts two references.
    EXPECT_EQ(record->referenceCount, 2u);
    EXPECT_STREQ(record->name, "Debug");
    EXPECT_EQ(record->size, 7u);
    EXPECT_EQ(record->hash, il::HashString("Debug_7"));

    il::Font* other = m_pManager->GetFont("Debug", 8); // missing files: an empty font of its own
    EXPECT_NE(other, first);
    EXPECT_EQ(m_pManager->GetFontCount(), 2u);

    m_pManager->ReleaseFont(first);
    EXPECT_EQ(m_pManager->FindRecord(first)->referenceCount, 1u);
    m_pManager->ReleaseFont(second);
    // The second release drops the count to zero and removes the record. Only Debug 8 remains.
    EXPECT_EQ(m_pManager->FindRecord(first), nullptr);
    EXPECT_EQ(m_pManager->GetFontCount(), 1u);

    // A pointer the manager did not hand out changes nothing. The manager's
    // destruction releases what is still held.
    m_pManager->ReleaseFont(first);
    EXPECT_TRUE(testsupport::LogContains("FontManager: release of a font it did not hand out"));
    EXPECT_EQ(m_pManager->GetFontCount(), 1u);
}

TEST_F(FontTest, StemsAreHashedWhole)
{
    // The two stems agree in their first 30 characters.
    const std::string common(30, 'L');
    formats::FontSource tall = LayoutFont();
    tall.lineHeight = 12;
    WriteFont(common + "X", 7, LayoutFont());
    WriteFont(common + "Y", 7, tall);
    il::Font* x = m_pManager->GetFont((common + "X").c_str(), 7);
    il::Font* y = m_pManager->GetFont((common + "Y").c_str(), 7);
    EXPECT_NE(x, y);
    EXPECT_EQ(x->GetHeight(), 7);
    EXPECT_EQ(y->GetHeight(), 12);
    EXPECT_EQ(m_pManager->FindRecord(x)->hash, il::HashString(common + "X_7"));
    // The stored name also keeps all 31 characters.
    EXPECT_STREQ(m_pManager->FindRecord(x)->name, std::string(30, 'L').append("X").c_str());
}

TEST_F(FontTest, MeasuresAndLaysOutOneLine)
{
    WriteFont("Debug", 7, LayoutFont());
    const il::Font& font = *m_pManager->GetFont("Debug", 7);

    const struct
    {
        const char* text;
        int width;
        il::u32 triangles;
    } cases[] = {
        {"a b", 16, 4},               // 6 + 0 + 3 + 1 + 6
        {"", 0, 0},     {"zb", 6, 4}, // z advances nothing, so b gets no spacing
        {"  ", 6, 0},                 // spaces advance but draw nothing
        {"ab", 13, 4},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        // 99 is a sentinel, so an untouched output would show up as a failure.
        il::u32 triangles = 99;
        const il::Vector2 size = font.MeasureText(c.text, &triangles);
        EXPECT_EQ(size.x, Fixed(c.width));
        EXPECT_EQ(size.y, Fixed(7));
        EXPECT_EQ(triangles, c.triangles);

        // Each drawn glyph uses 12 shorts: two triangles of three (x, y) points. The -1 fill shows
        // where writing stopped.
        std::vector<il::s16> vertices(12 * 8, -1);
        std::vector<Fixed> texCoords(12 * 8);
        il::u32 formatted = 99;
        il::Vector2 laidOut;
        font.FormatText(c.text, vertices.data(), texCoords.data(), formatted, &laidOut);
        EXPECT_EQ(formatted, c.triangles);
        EXPECT_EQ(laidOut, size);
    }

    // "a b": a at x = 0 and b at x = 6 + 3 + 1 = 10, two triangles each.
    std::vector<il::s16> v(36, -1);
    std::vector<Fixed> t(36);
    il::u32 triangles = 0;
    font.FormatText("a b", v.data(), t.data(), triangles);
    // a spans x 0 to 5 and b spans 10 to 15, both from y 0 to 7. The triangles are (left,top),
    // (left,bottom), (right,bottom) and (left,top), (right,bottom), (right,top).
    const std::vector<il::s16> expected = {0,  0, 0,  7, 5,  7, 0,  0, 5,  7, 5,  0,
                                           10, 0, 10, 7, 15, 7, 10, 0, 15, 7, 15, 0};
    EXPECT_EQ(std::vector<il::s16>(v.begin(), v.begin() + 24), expected);
    EXPECT_EQ(v[24], -1); // nothing beyond the two glyphs
    const il::s32 left = 0x4000, right = 0x5000, top = 0x100, bottom = 0x8000;
    // b was built with left 0x4000, so its right edge is 0x5000. It is the second glyph written,
    // so its coordinates start at entry 12.
    const il::s32 st[12] = {left, top, left, bottom, right, bottom, left, top, right, bottom, right, top};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(t[12 + i].GetRaw(), st[i]) << i;
}

TEST_F(FontTest, LaterEntryForTheSameCodeWins)
{
    formats::FontSource source = LayoutFont();
    // A second entry for 'a' with width 9 and advance 11. Both the measure and the lookup must use
    // it rather than the first entry.
    source.glyphs.push_back(Glyph('a', 9, 11, 0));
    WriteFont("Debug", 7, source);
    const il::Font& font = *m_pManager->GetFont("Debug", 7);
    EXPECT_EQ(font.MeasureText("a").x, Fixed(11));
    ASSERT_NE(font.FindCharacter('a'), nullptr);
    EXPECT_EQ(font.FindCharacter('a')->width, 9);
}

TEST_F(FontTest, CharactersWithoutAGlyphAreSkippedAndReportedOnce)
{
    WriteFont("Debug", 7, LayoutFont());
    const il::Font& font = *m_pManager->GetFont("Debug", 7);
    il::u32 triangles = 0;
    // Both characters without a glyph add nothing, so the width equals that of "ab": 6 + 1 + 6 =
    // 13.
    EXPECT_EQ(font.MeasureText("a\xE9"
                               "b!",
                               &triangles)
                  .x,
              Fixed(13));
    EXPECT_EQ(triangles, 4u);
    std::vector<il::s16> v(48);
    std::vector<Fixed> t(48);
    il::Vector2 size;
    font.FormatText("a\xE9"
                    "b!",
                    v.data(), t.data(), triangles, &size);
    EXPECT_EQ(triangles, 4u);
    EXPECT_EQ(size.x, Fixed(13));
    // b's first x is 7 (6 + 1), so the skipped character between a and b moved nothing.
    EXPECT_EQ(v[12], 7); // b follows a directly, with its spacing

    int reports = 0;
    for (const std::string& line : testsupport::LogLines())
        reports += line.find("no glyph for character") != std::string::npos;
    // Across both calls and both missing characters, the log holds only one such line.
    EXPECT_EQ(reports, 1);
}

TEST_F(FontTest, LaysOutIntoGLBuffersCoveringEveryCharacter)
{
    WriteFont("Debug", 7, LayoutFont());
    const il::Font& font = *m_pManager->GetFont("Debug", 7);
    il::GLBuffer vertices, texCoords;
    il::u32 triangles = 0;
    font.FormatText("a b", vertices, texCoords, triangles);
    EXPECT_EQ(triangles, 4u);
    GLint bytes = 0;
    vertices.Bind();
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    // Buffers are sized for every character of the text, the space included, not only for drawn
    // glyphs: 3 characters × 12 shorts × 2 bytes = 72, and 3 × 12 Fixed values × 4 bytes = 144.
    EXPECT_EQ(bytes, 3 * 24);
    texCoords.Bind();
    glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
    EXPECT_EQ(bytes, 3 * 48);
    texCoords.UnBind();
}

// Missing and damaged font files give a log line and an empty font, never a read
// outside the file's block.
TEST_F(FontTest, DamagedFontFilesGiveAnEmptyFont)
{
    // Starts from a valid glyph table for the four-glyph font; each case damages one copy of it.
    const std::vector<uint8_t> good = formats::WriteFontData(LayoutFont());
    const struct
    {
        const char* name;
        std::function<void(std::vector<uint8_t>& fdata, std::vector<uint8_t>& ftex)> damage;
        const char* log;
        int width; // of "ab" as the font then measures it
    } cases[] = {
        {"empty data", [](std::vector<uint8_t>& d, std::vector<uint8_t>&) { d.clear(); }, "has no header", 0},
        {"data shorter than its header", [](std::vector<uint8_t>& d, std::vector<uint8_t>&) { d.resize(7); },
         "has no header", 0},
        {"count beyond the entries", [](std::vector<uint8_t>& d, std::vector<uint8_t>&) { d[0] = 5; },
         "cannot hold 5 entries", 0},
        {"last entry cut short", [](std::vector<uint8_t>& d, std::vector<uint8_t>&) { d.pop_back(); },
         "cannot hold 4 entries", 0},
        {"count of 65535", [](std::vector<uint8_t>& d, std::vector<uint8_t>&) { d[0] = d[1] = 0xFF; },
         "cannot hold 65535 entries", 0},
        // The glyph table stands without its texture: text measures but shows nothing.
        {"texture shorter than its size", [](std::vector<uint8_t>&, std::vector<uint8_t>& t) { t.resize(127); },
         "shorter than the 16 x 8 texture", 13},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> fdata = good;
        std::vector<uint8_t> ftex = LayoutFont().alpha;
        c.damage(fdata, ftex);
        m_assets.Write("Fonts/Bad_7.fdata", fdata);
        m_assets.Write("Fonts/Bad_7.ftex", ftex);
        // Built directly rather than through the manager, so each case loads the damaged files
        // afresh.
        il::Font font("Bad", 7);
        EXPECT_TRUE(testsupport::LogContains(c.log));
        EXPECT_EQ(font.MeasureText("ab").x, Fixed(c.width));
    }

    il::Font missing("Nowhere", 9);
    EXPECT_TRUE(testsupport::LogContains("Font: cannot find Nowhere_9.fdata"));
    il::u32 triangles = 99;
    EXPECT_EQ(missing.MeasureText("abc", &triangles), il::Vector2());
    EXPECT_EQ(triangles, 0u);
    // A font that could not load reports zero height and measures every text as empty.
    EXPECT_EQ(missing.GetHeight(), 0);
}
} // namespace
