/*
 * Tests how DownloadManager catalogues downloaded packages and widens the file search paths. Each
 * fixture points the folder tree at a temporary folder and creates the PathRegistry. A test writes
 * package folders that hold a description, registers their paths as the player's downloads, then
 * calls Start, whose Create reads them at once. Packages are keyed by the six characters after
 * ID_PREFIX. Each one with a "/Files" folder is appended, in ascending number order, to the
 * registry's search lists after the title's own folders.
 */
#include "engine/core/DownloadManager.h"
#include "engine/core/PathRegistry.h"

#include "StandInFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
// The same ID goes to SetPlayerID and to SetDownloadedPackages, so the manager finds the list
// registered for the current player.
const int32_t PLAYER = 2;
// 16 characters before the package number.
const std::string ID_PREFIX = "QUILLA-MICROMOD-";

class DownloadManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        standin::UseFolderTree(m_temp.Path());
        standin::SetPlayerID(PLAYER);
        il::PathRegistry::Create();
    }
    void TearDown() override
    {
        il::DownloadManager::Destroy();
        il::PathRegistry::Destroy();
    }

    // A package folder with a description and, when files is set, a "/Files" folder.
    std::string Package(const std::string& name, const std::string& id, const std::string& shortName = "Extra",
                        bool files = true)
    {
        // Returns the package folder itself, not its "/Files" child, and this is the path the
        // tests pass to Start.
        const std::string folder = m_temp.MakeFolder("Downloads/" + name);
        standin::MetaInfo info;
        info.packageId = id;
        info.shortName = shortName;
        EXPECT_TRUE(standin::WriteMetaInfo(folder, info));
        if (files)
            m_temp.MakeFolder("Downloads/" + name + "/Files");
        return folder;
    }

    il::DownloadManager* Start(const std::vector<std::string>& folders)
    {
        // Must come before Create, which reads the registered folders while it is created; a later
        // change to the list takes effect only through FindDownloads.
        standin::SetDownloadedPackages(PLAYER, folders);
        return il::DownloadManager::Create();
    }

    testsupport::TempFolder m_temp;
};

TEST_F(DownloadManagerTest, NoPackagesAddNothing)
{
    const std::vector<std::string> before = il::PathRegistry::sm_pInstance->m_vAudioPaths;
    il::DownloadManager* manager = Start({});
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(il::DownloadManager::Get(), manager);
    // A second Create returns the existing instance and makes no new one.
    EXPECT_EQ(il::DownloadManager::Create(), manager);
    EXPECT_FALSE(manager->IsDownloaded("000001"));
    EXPECT_EQ(manager->GetEntryCount(), 0u);
    EXPECT_EQ(manager->GetPath("000001"), nullptr);
    // With no packages, the audio paths stay as the registry built them.
    EXPECT_EQ(il::PathRegistry::sm_pInstance->m_vAudioPaths, before);
}

TEST_F(DownloadManagerTest, PackagesAreCataloguedByNumberAndSearchedHighestFirst)
{
    const std::string two = Package("b", ID_PREFIX + "000002");
    const std::string one = Package("a", ID_PREFIX + "000001");
    m_temp.WriteFile("Downloads/a/Files/rug.tex", std::string("one"));
    m_temp.WriteFile("Downloads/b/Files/rug.tex", std::string("two"));
    m_temp.WriteFile("Title/Textures/rug.tex", std::string("title"));
    // The folders are given highest number first, yet the search lists below end up in ascending
    // order.
    il::DownloadManager* manager = Start({two, one});
    EXPECT_TRUE(manager->IsDownloaded("000001"));
    EXPECT_TRUE(manager->IsDownloaded("000002"));
    EXPECT_STREQ(manager->GetPath("000002"), two.c_str());

    const il::PathRegistry& registry = *il::PathRegistry::sm_pInstance;
    const std::string title = m_temp / "Title";
    const std::vector<std::string> audio = {
        title + "/Audio",        title + "/Audio/Music", title + "/Audio/SFX", title + "/Audio/Dialogue",
        title + "/Audio/Memory", one + "/Files",         two + "/Files"};
    EXPECT_EQ(registry.m_vAudioPaths, audio); // one folder per package, not per audio kind
    for (const std::vector<std::string>* list :
         {&registry.m_vWorldsPaths, &registry.m_vModelsPaths, &registry.m_vAnimDataPaths, &registry.m_vTexturesPaths,
          &registry.m_vScriptsPaths, &registry.m_vFontsPaths, &registry.m_vLevelsPaths, &registry.m_vSavePaths})
    {
        // Every other list holds one title folder, followed by the two packages.
        ASSERT_EQ(list->size(), 3u);
        EXPECT_EQ((*list)[1], one + "/Files");
        EXPECT_EQ((*list)[2], two + "/Files");
    }
    std::string path;
    ASSERT_TRUE(registry.FindFile(registry.m_vTexturesPaths, "rug.tex", path));
    // The match comes from the last-listed folder that holds the file, so the highest-numbered
    // package beats both the lower one and the title's own texture.
    EXPECT_EQ(path, two + "/Files/rug.tex");
}

TEST_F(DownloadManagerTest, DescriptionsDecideWhatIsCatalogued)
{
    const std::string exact = Package("exact", ID_PREFIX + "000010", "Exactly twenty-two");
    const std::string tooShort = Package("short", ID_PREFIX + "00011");
    const std::string noMeta = m_temp.MakeFolder("Downloads/nometa/Files");
    const std::string noFiles = Package("nofiles", ID_PREFIX + "000012", "No files", false);
    const std::string first = Package("first", ID_PREFIX + "000013XYZ", "First");
    const std::string second = Package("second", ID_PREFIX + "000013", "Second");
    const std::string notUtf8 = Package("bad", ID_PREFIX + "\xff\xff\xff\xff\xff\xff");
    // substr drops "/Files" (six characters), so the folder passed is the package with no
    // description. The last entry does not exist on disk.
    il::DownloadManager* manager = Start({exact, tooShort, noMeta.substr(0, noMeta.size() - 6), noFiles, first, second,
                                          notUtf8, m_temp / "Downloads/absent"});
    // A five-digit number after the prefix is not catalogued, but a package with no "/Files"
    // folder still is. The folder with no description, the unreadable ID and the absent folder add
    // no entry, since the count comes to four.
    const struct
    {
        const char* number;
        bool downloaded;
    } cases[] = {{"000010", true}, {"00011", false}, {"000012", true}, {"000013", true}};
    for (const auto& c : cases)
        EXPECT_EQ(manager->IsDownloaded(c.number), c.downloaded) << c.number;
    EXPECT_EQ(manager->GetEntryCount(), 4u); // both "000013" packages fill a slot
    // Of the two packages numbered 000013, the one listed later is the one returned. Only that one
    // is added to the search lists below.
    EXPECT_STREQ(manager->GetPath("000013"), second.c_str());

    // Only catalogued packages with a "/Files" folder are searched.
    const std::vector<std::string> expected = {m_temp / "Title/Fonts", exact + "/Files", second + "/Files"};
    EXPECT_EQ(il::PathRegistry::sm_pInstance->m_vFontsPaths, expected);
}

TEST_F(DownloadManagerTest, LongFolderPathsAndNamesAreKeptSafe)
{
    // A cut folder path plus "/Files" would name the decoy's folder.
    const std::string longName(70, 'p');
    // The name and the short name are long too, so the package path runs past 63 characters.
    const std::string folder = Package(longName, ID_PREFIX + "000020", std::string(40, 'n'));
    ASSERT_GT(folder.size(), 63u);
    const std::string cut = folder.substr(0, 63);
    // Strips the temporary folder and its slash, so the decoy is written at the cut path's
    // relative location.
    m_temp.WriteFile(cut.substr(m_temp.Path().size() + 1) + "/Files/rug.tex", std::string("decoy"));
    m_temp.WriteFile("Downloads/" + longName + "/Files/rug.tex", std::string("real"));

    il::DownloadManager* manager = Start({folder});
    EXPECT_STREQ(manager->GetPath("000020"), folder.c_str());
    const il::PathRegistry& registry = *il::PathRegistry::sm_pInstance;
    EXPECT_EQ(registry.m_vTexturesPaths.back(), folder + "/Files");
    std::string path;
    ASSERT_TRUE(registry.FindFile(registry.m_vTexturesPaths, "rug.tex", path));
    // Reading "real" shows that the full path was kept all the way into the search list.
    EXPECT_EQ(testsupport::ReadFileBytes(path), std::vector<uint8_t>({'r', 'e', 'a', 'l'}));
}

TEST_F(DownloadManagerTest, RebuildingTheCatalogueForgetsThePreviousOne)
{
    const std::string one = Package("a", ID_PREFIX + "000001");
    il::DownloadManager* manager = Start({one});
    EXPECT_TRUE(manager->IsDownloaded("000001"));
    standin::SetDownloadedPackages(PLAYER, {});
    // FindDownloads rebuilds the catalogue from the now empty list, which drops the earlier entry.
    manager->FindDownloads();
    EXPECT_FALSE(manager->IsDownloaded("000001"));
    EXPECT_EQ(manager->GetEntryCount(), 0u);
}
} // namespace
