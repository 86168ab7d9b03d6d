// The paint canvas's picture and thumbnail files and its export to the gallery.
#include "engine/graphics/GraphicsUtil2D.h"
#include "tests/framework/ui/CanvasFixture.h"
#include "tools/formats/CanvasFileWriter.h"

#include "StandInApp.h"

#include <vector>

namespace
{
using canvastest::At;
using canvastest::BLACK;
using canvastest::BLUE;
using canvastest::GREEN;
using canvastest::RED;
using il::Fixed;
using il::Vector3;
using ilfw::Canvas;
using testsupport::ReadFileBytes;

// Adds a helper that fills the whole canvas with one colour inside a paint pass.
class CanvasFiles : public canvastest::CanvasTest
{
protected:
    static void Paint(Canvas& canvas, const Vector3& colour)
    {
        // Drawing is bracketed by BeginPaint and EndPaint, as in every test here; Clear is given
        // alpha 1.
        canvas.BeginPaint();
        canvas.Clear(colour, Fixed(1));
        canvas.EndPaint();
    }
};

TEST_F(CanvasFiles, APictureFileIsLittleEndianPixelsThenAsManyZeroBytes)
{
    // Hand-written: a 2 x 1 picture, red then green in 5-6-5.
    const std::vector<uint8_t> file = {0x00, 0xF8, 0xE0, 0x07, 0, 0, 0, 0};
    // 0xF800 is written low byte first as 00 F8, and the two pixels' 4 bytes are followed by 4
    // zero bytes.
    EXPECT_EQ(formats::WriteCanvasPicture({0xF800, 0x07E0}), file);
    testsupport::WriteFileBytes(m_folder / "Tiny", file);
    std::unique_ptr<Canvas> canvas = Make(2, 1);
    canvas->Load(m_folder / "Tiny");
    EXPECT_COLOUR(*canvas, 0, 0, RED);
    EXPECT_COLOUR(*canvas, 1, 0, GREEN);
    canvas->Undo();
    EXPECT_COLOUR(*canvas, 0, 0, RED);
    canvas->Save(m_folder / "Again");
    // Saving what was loaded reproduces the hand-written bytes exactly.
    EXPECT_EQ(ReadFileBytes(m_folder / "Again"), file);
}

TEST_F(CanvasFiles, ASaveKeepsThePreviousPictureAsTheBackupCopy)
{
    std::unique_ptr<Canvas> canvas = Make();
    // The saved picture covers the 320 x 240 painted area, not the 512 x 256 texture.
    const std::string path = m_folder / "Picture";
    Paint(*canvas, RED);
    canvas->Save(path);
    Paint(*canvas, BLUE);
    canvas->Save(path);
    EXPECT_EQ(ReadFileBytes(path), formats::WriteCanvasPicture(std::vector<il::u16>(320 * 240, 0x001F)));
    // The second save keeps the first, red picture in ".bak" and writes the blue one under the
    // name.
    EXPECT_EQ(ReadFileBytes(path + ".bak"), formats::WriteCanvasPicture(std::vector<il::u16>(320 * 240, 0xF800)));
}

TEST_F(CanvasFiles, DamagedPictureFilesAreRefusedAndTheBackupCopyStandsIn)
{
    const formats::Bytes red = formats::WriteCanvasPicture(std::vector<il::u16>(320 * 240, 0xF800));
    // One byte short and one byte long: only the exact length is accepted.
    const formats::Bytes shortFile(red.begin(), red.end() - 1);
    formats::Bytes longFile = red;
    longFile.push_back(0);
    const struct
    {
        const char* what;
        const formats::Bytes* main;
        const formats::Bytes* backup;
        bool read;
    } rows[] = {
        {"no files", nullptr, nullptr, false},
        {"a short main file", &shortFile, nullptr, false},
        {"a long main file", &longFile, nullptr, false},
        {"a good main file", &red, nullptr, true},
        {"a short main file and a backup", &shortFile, &red, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Each row uses its own file name, so files from earlier rows cannot affect it.
        const std::string path = m_folder / (std::string("Damaged ") + row.what);
        if (row.main != nullptr)
            testsupport::WriteFileBytes(path, *row.main);
        if (row.backup != nullptr)
            testsupport::WriteFileBytes(path + ".bak", *row.backup);
        std::unique_ptr<Canvas> canvas = Make();
        // Painted green first so that a refused load can be seen leaving the picture green.
        Paint(*canvas, GREEN);
        EXPECT_EQ(canvas->IsSaved(path), row.read);
        // IsSaved reads without touching the picture.
        EXPECT_COLOUR(*canvas, 5, 5, GREEN);
        canvas->Load(path);
        EXPECT_COLOUR(*canvas, 5, 5, row.read ? RED : GREEN);
    }
}

TEST_F(CanvasFiles, AThumbnailIsEveryFourthPixelShownInA128By64Texture)
{
    std::unique_ptr<Canvas> canvas = Make();
    canvas->BeginPaint();
    canvas->DrawSolidTriangle(At(0, 0), At(0, 400), At(400, 0), RED, Fixed(1), false);
    canvas->DrawPoint(At(9, 5), 2, BLUE, Fixed(1), false);
    canvas->EndPaint();
    const std::string path = m_folder / "Thumb";
    canvas->SaveThumbnail(path);
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    // 80 x 60 pixels of 2 bytes each is 9600 bytes.
    ASSERT_EQ(bytes.size(), 9600u);
    // Thumbnail pixel (2, 1) is canvas pixel (8, 4); pixel (79, 59) lies past the triangle.
    EXPECT_EQ(bytes[(2 + 1 * 80) * 2] | bytes[(2 + 1 * 80) * 2 + 1] << 8, 0x001F);
    EXPECT_EQ(bytes[0] | bytes[1] << 8, 0xF800);
    // The last pixel is canvas (316, 236); 316 + 236 = 552 is past the triangle's edge at x + y =
    // 400, so it stays black.
    EXPECT_EQ(bytes[9598] | bytes[9599] << 8, 0x0000);

    il::GLTexture texture(il::TextureFormat::eRGB);
    canvas->LoadThumbnail(path, texture);
    EXPECT_EQ(texture.GetWidth(), 128u);
    // The 80 x 60 thumbnail is held in a 128 x 64 texture.
    EXPECT_EQ(texture.GetHeight(), 64u);
    // Drawn 1:1 at the screen's corner, texel row 0 at the top.
    testsupport::BeginPixelDrawing();
    // Blending is replaced so the screen holds the texel colours unchanged.
    glBlendFunc(GL_ONE, GL_ZERO);
    il::DrawTexture(texture, Vector3(), Vector3(Fixed(128), Fixed(64), Fixed()), il::Vector2(),
                    il::Vector2(Fixed(1), Fixed(1)));
    // The mask drops the low byte so that only the three colour bytes are compared.
    EXPECT_EQ(standin::ScreenPixel(0, 0) & 0xFFFFFF00u, 0xFF000000u);
    EXPECT_EQ(standin::ScreenPixel(2, 1) & 0xFFFFFF00u, 0x0000FF00u);
    EXPECT_EQ(standin::ScreenPixel(79, 59) & 0xFFFFFF00u, 0u);

    // Files that cannot be opened are skipped; the texture keeps what it had.
    canvas->SaveThumbnail(m_folder / "missing/Thumb");
    canvas->LoadThumbnail(m_folder / "missing/Thumb", texture);
    // Both the failed save and the failed load log that the file could not be opened.
    EXPECT_TRUE(testsupport::LogContains("cannot open"));
    // The texture keeps the size from the earlier load.
    EXPECT_EQ(texture.GetWidth(), 128u);
}

TEST_F(CanvasFiles, TheGalleryGetsTheRgbPictureAndItsAnswerDecidesTheResult)
{
    standin::SetGalleryFolder(m_folder.MakeFolder("Gallery"));
    std::unique_ptr<Canvas> canvas = Make();
    Paint(*canvas, RED);
    EXPECT_TRUE(canvas->SaveToGallery(true));
    EXPECT_TRUE(testsupport::LogContains("Canvas::SaveToGallery() path:" + (m_folder / "Gallery/Picture1.png")));
    EXPECT_TRUE(testsupport::PathExists(m_folder / "Gallery/Picture1.png"));
    const std::vector<standin::GallerySave> saves = standin::GallerySaves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].width, 320u);
    EXPECT_EQ(saves[0].height, 240u);
    // Three bytes per pixel: 320 × 3 = 960.
    EXPECT_EQ(saves[0].bytesPerRow, 960u);
    EXPECT_EQ(saves[0].layout, 4u);
    EXPECT_EQ(saves[0].contentType, 3u);
    // The flag recorded by the gallery is the argument given to SaveToGallery.
    EXPECT_TRUE(saves[0].flag);
    std::vector<uint8_t> red;
    for (int i = 0; i < 320 * 240; ++i)
        red.insert(red.end(), {255, 0, 0});
    EXPECT_EQ(saves[0].pixels, red);

    standin::SetGalleryFails(true);
    // When the gallery fails, the call returns false and logs, but the attempt is still recorded
    // as the second save.
    EXPECT_FALSE(canvas->SaveToGallery(false));
    EXPECT_TRUE(testsupport::LogContains("Canvas::SaveToGallery() failed"));
    EXPECT_FALSE(standin::GallerySaves()[1].flag);
}
} // namespace
