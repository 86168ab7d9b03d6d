/*
 * Checks the app manager, the allocation switch, view-frame changes and the gallery by reading
 * back what the standin:: records hold after each call. standin::Reset empties every one of those
 * records, so the checks that count entries reset first. The gallery tests pass a two-row,
 * one-pixel-wide image as a tMediaInfo. They then compare the path SaveFile answers with the
 * pixels recorded for that save.
 */
#include "AllocOveride.h"
#include "AppManager.h"
#include "GalleryIO.h"
#include "GameViewFrameIO.h"
#include "StandIn.h"
#include "StandInApp.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{
TEST(AppManager, KeepsACopyOfTheTutorialArgumentsAndCountsPops)
{
    char text[32];
    // The 25 characters and their terminator fit the 32-byte buffer. The buffer is rewritten after
    // PushApp, so the recorded arguments can match only if PushApp kept its own copy.
    std::strcpy(text, "tutorialId=MN.1.2&myNum=4");
    CAppManager::Instance()->PushApp("/base/Tutorials/MN_Tutorials.swf", text);
    // The caller's text is gone after the call.
    std::strcpy(text, "overwritten");
    CAppManager::Instance()->PushApp("/base/Tutorials/Other.swf", nullptr);
    CAppManager::Instance()->PopApp();
    CAppManager::Instance()->PopApp();

    const std::vector<standin::TutorialRequest> requests = standin::TutorialRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/base/Tutorials/MN_Tutorials.swf");
    EXPECT_EQ(requests[0].arguments, "tutorialId=MN.1.2&myNum=4");
    // A null argument text is recorded as an empty string, not left out.
    EXPECT_EQ(requests[1].arguments, "");
    EXPECT_EQ(standin::PopRequestCount(), 2u);

    EXPECT_TRUE(AllocOverideEnable());
    EXPECT_EQ(standin::AllocOverideEnableCount(), 1u);
    CGameViewFrameIO::ChangeViewFrame("Surfing", "Default");
    ASSERT_EQ(standin::ViewFrameChanges().size(), 1u);
    EXPECT_EQ(standin::ViewFrameChanges()[0].frame, "Surfing");
    EXPECT_EQ(standin::ViewFrameChanges()[0].fallback, "Default");

    // One Reset clears all four records at once; the gallery tests rely on this before each save.
    standin::Reset();
    EXPECT_TRUE(standin::TutorialRequests().empty());
    EXPECT_EQ(standin::PopRequestCount(), 0u);
    EXPECT_EQ(standin::AllocOverideEnableCount(), 0u);
    EXPECT_TRUE(standin::ViewFrameChanges().empty());
}

TEST(Gallery, CopiesTheRowsOfAUsableRecordAndRefusesTheRest)
{
    // Two rows of one RGB pixel, each row padded to 4 bytes.
    const uint8_t rows[] = {255, 0, 0, 9, 0, 0, 255, 9};
    // Only one byte lies behind the oversized case, so SaveFile has to refuse it from the sizes it
    // states.
    const uint8_t big = 0;
    // Going by the cases, the fields are the width, the number of rows, the bytes in a row, the
    // pixels and the layout, with 4 as RGB here. For example, width 2 needs 6 bytes a row, but
    // only 4 are given.
    const struct
    {
        const char* what;
        tMediaInfo media;
        bool stored;
    } cases[] = {
        {"padded rows", {1, 2, 4, rows, 4, ""}, true},
        {"no pixels", {1, 2, 4, nullptr, 4, ""}, false},
        {"zero width", {0, 2, 4, rows, 4, ""}, false},
        {"zero rows", {1, 0, 4, rows, 4, ""}, false},
        {"rows shorter than the width", {2, 2, 4, rows, 4, ""}, false},
        {"a layout other than RGB", {1, 2, 4, rows, 3, ""}, false},
        // 65536 x 65536 rows would wrap a 32-bit size to 0.
        {"size past 4 GiB", {65536, 65536, 65536, &big, 4, ""}, false},
    };
    for (const auto& c : cases)
    {
        standin::Reset();
        CGalleryIO gallery;
        // Every case records exactly one save, refused or not. A refused save has no pixels and
        // answers an empty path; the stored one answers Gallery/Picture1.
        const std::string answer = gallery.SaveFile(c.media, 3, "", true).raw();
        const std::vector<standin::GallerySave> saves = standin::GallerySaves();
        ASSERT_EQ(saves.size(), 1u) << c.what;
        EXPECT_EQ(saves[0].contentType, 3u) << c.what;
        EXPECT_TRUE(saves[0].flag) << c.what;
        EXPECT_EQ(answer, c.stored ? "Gallery/Picture1" : "") << c.what;
        EXPECT_EQ(saves[0].pixels.empty(), !c.stored) << c.what;
    }

    standin::Reset();
    const tMediaInfo media = {1, 2, 4, rows, 4, ""};
    // With the answer set to empty and the flag false, the pixels are still recorded byte for
    // byte, the padding bytes of 9 included.
    standin::SetGalleryAnswer("");
    EXPECT_EQ(CGalleryIO().SaveFile(media, 3, "", false).raw(), "");
    EXPECT_EQ(standin::GallerySaves()[0].pixels, std::vector<uint8_t>(rows, rows + sizeof rows));
}

TEST(Gallery, StoresPngFilesInItsFolderAndAnswersTheirPaths)
{
    standin::Reset();
    testsupport::TempFolder folder;
    standin::SetGalleryFolder(folder.Path());
    const uint8_t rows[] = {255, 0, 0, 9, 0, 0, 255, 9};
    const tMediaInfo media = {1, 2, 4, rows, 4, ""};
    // Numbering carries on across saves, so the second save into the same folder becomes
    // Picture2.png.
    EXPECT_EQ(CGalleryIO().SaveFile(media, 3, "", true).raw(), folder / "Picture1.png");
    EXPECT_EQ(CGalleryIO().SaveFile(media, 3, "", true).raw(), folder / "Picture2.png");
    const std::vector<uint8_t> png = testsupport::ReadFileBytes(folder / "Picture1.png");
    // The signature, then the header chunk's big-endian width 1 and height 2.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin() + 1, png.begin() + 4), std::vector<uint8_t>({'P', 'N', 'G'}));
    EXPECT_EQ(std::vector<uint8_t>(png.begin() + 16, png.begin() + 24), std::vector<uint8_t>({0, 0, 0, 1, 0, 0, 0, 2}));

    // A scripted failure and a folder that cannot take the file store nothing.
    standin::SetGalleryFails(true);
    EXPECT_EQ(CGalleryIO().SaveFile(media, 3, "", true).raw(), "");
    standin::SetGalleryFails(false);
    standin::SetGalleryFolder(folder / "missing");
    EXPECT_EQ(CGalleryIO().SaveFile(media, 3, "", true).raw(), "");
    // The two failed saves are still recorded, with empty paths, and neither leaves a Picture3.png
    // behind.
    const std::vector<standin::GallerySave> saves = standin::GallerySaves();
    ASSERT_EQ(saves.size(), 4u);
    EXPECT_EQ(saves[1].path, folder / "Picture2.png");
    EXPECT_EQ(saves[2].path, "");
    EXPECT_EQ(saves[3].path, "");
    EXPECT_FALSE(testsupport::PathExists(folder / "Picture3.png"));
}
} // namespace
