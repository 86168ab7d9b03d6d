// The tour's contact sheet: shots in rows of four under their captions, each cell the
// size of the largest shot; a shot that cannot be read fails the sheet, naming it.
#include "tools/sheet/ContactSheet.h"
#include "PngWriter.h"
#include "tests/support/PngPicture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using testsupport::TempFolder;

// The pixel as 0xRRGGBBFF.
uint32_t At(const testsupport::Picture& picture, int x, int y)
{
    const std::vector<int> rgb = picture.At(uint32_t(x), uint32_t(y));
    return uint32_t(rgb[0]) << 24 | uint32_t(rgb[1]) << 16 | uint32_t(rgb[2]) << 8 | 0xFFu;
}

TEST(ContactSheet, PutsEachShotUnderItsCaptionFourToARow)
{
    TempFolder folder;
    const uint32_t colours[] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu, 0xFFFF00FFu, 0x00FFFFFFu};
    std::vector<sheet::Shot> shots;
    for (int i = 0; i < 5; ++i)
    {
        // One shot smaller than the others: the cells take the largest.
        const uint32_t w = i == 2 ? 20 : 40, h = 30;
        const std::string path = folder / ("shot" + std::to_string(i) + ".png");
        ASSERT_TRUE(standin::WritePng(path, std::vector<uint32_t>(w * h, colours[i]), w, h));
        shots.push_back({"scene " + std::to_string(i), path});
    }
    std::string error;
    ASSERT_TRUE(sheet::WriteContactSheet(folder / "sheet.png", shots, error)) << error;
    const testsupport::Picture page = testsupport::ReadPng(folder / "sheet.png");
    const int stepX = 40 + sheet::MARGIN, stepY = 30 + sheet::CAPTION_H + sheet::MARGIN;
    ASSERT_EQ(page.width, uint32_t(sheet::MARGIN + 4 * stepX));
    ASSERT_EQ(page.height, uint32_t(sheet::MARGIN + 2 * stepY));
    for (int i = 0; i < 5; ++i)
    {
        const int left = sheet::MARGIN + (i % 4) * stepX, top = sheet::MARGIN + (i / 4) * stepY + sheet::CAPTION_H;
        EXPECT_EQ(At(page, left + 5, top + 15), colours[i]) << i;
        // The caption strip above the shot holds its words, light on the dark ground.
        int light = 0;
        for (int y = top - sheet::CAPTION_H; y < top; ++y)
            for (int x = left; x < left + 40; ++x)
                light += (At(page, x, y) >> 24) > 0xC0;
        EXPECT_GT(light, 20) << i;
    }
    // Beside the narrow shot, and in the row's empty cells, the ground shows.
    EXPECT_EQ(At(page, sheet::MARGIN + 2 * stepX + 30, sheet::MARGIN + sheet::CAPTION_H + 15),
              At(page, sheet::MARGIN + 2 * stepX, 2));
    EXPECT_EQ(At(page, sheet::MARGIN + 3 * stepX + 5, sheet::MARGIN + stepY + sheet::CAPTION_H + 15),
              At(page, sheet::MARGIN + 2 * stepX, 2));

    shots.push_back({"missing", folder / "none.png"});
    EXPECT_FALSE(sheet::WriteContactSheet(folder / "sheet2.png", shots, error));
    EXPECT_NE(error.find("none.png"), std::string::npos) << error;
    EXPECT_FALSE(testsupport::PathExists(folder / "sheet2.png"));
}
} // namespace
