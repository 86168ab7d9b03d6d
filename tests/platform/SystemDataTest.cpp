/*
 * Checks the answers of CSystemData, VXN::CSystem, VXN::CMicroDownloads, VXN::CMetaInfo and
 * BaseUtils against a temporary folder tree and values set through the standin helpers. Paths are
 * built from the folders that standin::UseFolderTree sets under the temporary folder. Names that
 * are empty or that could climb out of their folder with ".." or "/" yield an empty path.
 * standin::Reset restores the defaults of player 0 and no downloads.
 */
#include "SystemData.h"
#include "BaseUtils.h"
#include "StandIn.h"
#include "StandInFiles.h"
#include "VXN/MetaInfo.h"
#include "VXN/MicroDownloads.h"
#include "VXN/System.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
using testsupport::TempFolder;

TEST(SystemData, AnswersTheConfiguredFolders)
{
    TempFolder temp;
    // UseFolderTree returns the folder paths it set, and the title folder exists afterwards, as
    // checked below.
    const standin::Folders folders = standin::UseFolderTree(temp.Path());
    CSystemData* system = CSystemData::Instance();
    EXPECT_EQ(system->GetCurrentTitlePath().raw(), temp / "Title");
    EXPECT_EQ(system->GetBasePath().raw(), temp / "Base");
    EXPECT_EQ(system->GetCartPath().raw(), temp / "Cart");
    EXPECT_EQ(system->GetDownloadsPath().raw(), temp / "Downloads");
    EXPECT_EQ(system->GetBaseTutorialPath().raw(), temp / "Base/Tutorials/");
    EXPECT_TRUE(testsupport::PathExists(folders.title));
    EXPECT_EQ(system->GetCurrentGamePackageID().raw(), "Quilla");

    // A player's data folder is made on the first ask; ids that could leave the
    // data root get none.
    const std::string data = system->GetLocalDataPath(-1, "Quilla").raw();
    // The id follows "Player" directly, so -1 gives "Player-1".
    EXPECT_EQ(data, temp / "LocalData/Player-1/Quilla");
    EXPECT_TRUE(testsupport::PathExists(data));
    for (const char* package : {"", "..", "a/b"})
        EXPECT_EQ(system->GetLocalDataPath(1, package).raw(), "") << package;

    // With empty folders nothing can be built, so both lookups give an empty path.
    standin::SetFolders(standin::Folders());
    EXPECT_EQ(system->GetLocalDataPath(1, "Quilla").raw(), "");
    EXPECT_EQ(system->GetBaseTutorialPath().raw(), "");
}

TEST(SystemData, FindAudioLooksUpPlainNamesInTheSystemSounds)
{
    TempFolder temp;
    standin::UseFolderTree(temp.Path());
    const std::string click = temp.WriteFile("Base/Audio/h_KROM_DefaultClickSfx_6.ogg", std::string("ogg"));
    // This file exists, but reaching it takes "..", so its lookup still fails.
    temp.WriteFile("Base/secret.ogg", std::string("ogg"));
    const struct
    {
        const char* name;
        std::string path;
    } cases[] = {
        {"h_KROM_DefaultClickSfx_6.ogg", click}, {"missing.ogg", ""}, {"../secret.ogg", ""}, {"", ""}, {"..", ""}};
    // Only the plain name under Base/Audio is found; missing, climbing and empty names all yield
    // "".
    for (const auto& c : cases)
        EXPECT_EQ(CSystemData::Instance()->FindAudio(c.name).raw(), c.path) << c.name;
}

TEST(TitleManager, AnswersPlayerLocaleCheatsAndPackages)
{
    // Defaults before anything is set: player 0, locale "en-us" and cheats off.
    EXPECT_EQ(VXN::CSystem().GetCurrentPlayerID(), 0);
    EXPECT_EQ(VXN::CSystem().GetLocale().raw(), "en-us");
    EXPECT_FALSE(VXN::CSystem().AreCheatsEnabled());
    standin::SetPlayerID(3);
    standin::SetLocale("en-gb");
    standin::SetCheatsEnabled(true);
    standin::SetDownloadedPackages(3, {"/p/b", "/p/a"});
    EXPECT_EQ(VXN::CSystem().GetCurrentPlayerID(), 3);
    EXPECT_EQ(VXN::CSystem().GetLocale().raw(), "en-gb");
    EXPECT_TRUE(VXN::CSystem().AreCheatsEnabled());
    const std::vector<Glib::ustring> folders = VXN::CMicroDownloads().get(3);
    ASSERT_EQ(folders.size(), 2u);
    EXPECT_EQ(folders[0].raw(), "/p/b");
    // The folders come back in the order given, not sorted.
    EXPECT_EQ(folders[1].raw(), "/p/a");
    // Packages are kept per player, so player 1 has none.
    EXPECT_TRUE(VXN::CMicroDownloads().get(1).empty());

    standin::Reset();
    EXPECT_EQ(VXN::CSystem().GetCurrentPlayerID(), 0);
    EXPECT_TRUE(VXN::CMicroDownloads().get(3).empty());
}

TEST(TitleManager, MetaInfoReadsTheDescriptionFile)
{
    TempFolder temp;
    const std::string package = temp.MakeFolder("pkg");
    standin::MetaInfo info;
    info.packageId = "VNT-QUILLA-MM-00-000001";
    info.shortName = "Snow Day";
    info.productId = 4711;
    info.partNumber = "PN-1";
    info.packageVersion = "1.0.2";
    ASSERT_TRUE(standin::WriteMetaInfo(package, info));
    const VXN::CMetaInfo meta(package);
    EXPECT_TRUE(meta.IsValid());
    EXPECT_EQ(meta.GetPackageId().raw(), info.packageId);
    EXPECT_EQ(meta.GetShortName().raw(), info.shortName);
    EXPECT_EQ(meta.GetProductId(), 4711u);
    EXPECT_EQ(meta.GetPartNumber().raw(), "PN-1");
    EXPECT_EQ(meta.GetPackageVersion().raw(), "1.0.2");

    EXPECT_FALSE(VXN::CMetaInfo(temp / "missing").IsValid());

    // Damaged descriptions: values that are not UTF-8, numbers out of range,
    // lines without "=", carriage returns.
    temp.WriteFile("bad/meta.inf", std::string("PackageId=\xff\xfe\r\nShortName=Ok\r\nProductId=4294967296\nnoise\n"
                                               "PartNumber=a=b"));
    // A value that is not UTF-8 reads as empty and a \r before the line end is dropped. 4294967296
    // is 2^32, too big for the product id, so it reads as 0. A line without "=" is skipped, and
    // only the first "=" splits key from value.
    const VXN::CMetaInfo bad(temp / "bad");
    EXPECT_TRUE(bad.IsValid());
    EXPECT_EQ(bad.GetPackageId().raw(), "");
    EXPECT_EQ(bad.GetShortName().raw(), "Ok");
    EXPECT_EQ(bad.GetProductId(), 0u);
    EXPECT_EQ(bad.GetPartNumber().raw(), "a=b");

    temp.WriteFile("huge/meta.inf", std::string(70000, 'x'));
    // A 70000-byte description is rejected as a whole.
    EXPECT_FALSE(VXN::CMetaInfo(temp / "huge").IsValid());
}

TEST(BaseUtils, FileExistsForFilesAndFolders)
{
    TempFolder temp;
    temp.WriteFile("a.txt", std::string("a"));
    EXPECT_TRUE(BaseUtils::Instance()->FileExists(temp / "a.txt"));
    // A folder counts as existing too.
    EXPECT_TRUE(BaseUtils::Instance()->FileExists(temp.Path()));
    EXPECT_FALSE(BaseUtils::Instance()->FileExists(temp / "b.txt"));
}
} // namespace
