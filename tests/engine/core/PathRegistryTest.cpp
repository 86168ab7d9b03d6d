#include "engine/core/PathRegistry.h"

#include "StandInFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
using testsupport::TempFolder;

class PathRegistryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folders, player and package are set before Create so that the registry builds from
        // them.
        m_folders = standin::UseFolderTree(m_temp.Path());
        standin::SetPlayerID(2);
        standin::SetGamePackageID("QUILLA-PKG");
        il::PathRegistry::Create();
        m_pRegistry = il::PathRegistry::sm_pInstance;
    }
    // Destroy clears the instance, so the next test's Create builds a new one.
    void TearDown() override { il::PathRegistry::Destroy(); }

    std::string Title(const std::string& relative) const { return m_folders.title + relative; }

    TempFolder m_temp;
    standin::Folders m_folders;
    il::PathRegistry* m_pRegistry = nullptr;
};

TEST_F(PathRegistryTest, BuildsOneListPerAssetKindFromThePlatformFolders)
{
    ASSERT_NE(m_pRegistry, nullptr);
    // The save folder is the local-data folder plus Player<id> and the package id. Create makes it
    // on disk, which is checked below.
    const std::string save = m_folders.localData + "/Player2/QUILLA-PKG";
    const struct
    {
        const std::vector<std::string>& list;
        std::vector<std::string> expected;
    } cases[] = {
        {m_pRegistry->m_vWorldsPaths, {Title("/Worlds")}},
        {m_pRegistry->m_vModelsPaths, {Title("/Models")}},
        {m_pRegistry->m_vAnimDataPaths, {Title("/AnimData")}},
        {m_pRegistry->m_vAudioPaths,
         {Title("/Audio"), Title("/Audio/Music"), Title("/Audio/SFX"), Title("/Audio/Dialogue"),
          Title("/Audio/Memory")}},
        {m_pRegistry->m_vTexturesPaths, {Title("/Textures")}},
        {m_pRegistry->m_vScriptsPaths, {Title("/Scripts")}},
        {m_pRegistry->m_vFontsPaths, {Title("/Fonts")}},
        {m_pRegistry->m_vSavePaths, {save}},
        {m_pRegistry->m_vLevelsPaths, {Title("/Levels")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.list, c.expected);
    EXPECT_EQ(m_pRegistry->GetSavePath(), save);
    EXPECT_TRUE(testsupport::PathExists(save));
    EXPECT_EQ(m_pRegistry->GetBasePath(), m_folders.base);
    EXPECT_EQ(m_pRegistry->GetCartPath(), m_folders.cart);
    EXPECT_EQ(m_pRegistry->GetDownloadPath(), m_folders.downloads);
    EXPECT_EQ(m_pRegistry->GetStreamingExtension(), ".ogg");
    EXPECT_EQ(m_pRegistry->GetMemoryExtension(), ".wav");

    // The title folder is asked anew on every call.
    standin::Folders moved = m_folders;
    moved.title = m_temp / "Elsewhere";
    standin::SetFolders(moved);
    EXPECT_EQ(m_pRegistry->GetAppPath(), moved.title);

    il::PathRegistry::Create(); // a second Create keeps the instance
    EXPECT_EQ(il::PathRegistry::sm_pInstance, m_pRegistry);
}

TEST_F(PathRegistryTest, FindFileTakesTheLastFolderThatHasTheFile)
{
    // click.wav exists in both Audio and Audio/SFX. SFX comes later in the audio list, so its copy
    // is the one found.
    const std::string inAudio = m_temp.WriteFile("Title/Audio/click.wav", std::string("a"));
    const std::string inSfx = m_temp.WriteFile("Title/Audio/SFX/click.wav", std::string("b"));
    const std::string onlyInAudio = m_temp.WriteFile("Title/Audio/hum.wav", std::string("c"));
    const std::string package = m_temp.MakeFolder("Downloads/pkg/Files");
    m_temp.WriteFile("Title/Textures/rug.tex", std::string("d"));
    // The package folder is appended after the title's Textures folder, so its rug.tex is
    // preferred.
    const std::string packageRug = m_temp.WriteFile("Downloads/pkg/Files/rug.tex", std::string("e"));
    std::vector<std::string> textures = m_pRegistry->m_vTexturesPaths;
    textures.push_back(package);
    const std::vector<std::string> none;

    const struct
    {
        const std::vector<std::string>& folders;
        std::string name;
        bool found;
        std::string path;
    } cases[] = {
        {m_pRegistry->m_vAudioPaths, "click.wav", true, inSfx},
        {m_pRegistry->m_vAudioPaths, "hum.wav", true, onlyInAudio},
        {m_pRegistry->m_vAudioPaths, inAudio, true, inAudio},           // an existing path stands as it is
        {textures, "rug.tex", true, packageRug},                        // a package wins over the title
        {m_pRegistry->m_vAudioPaths, "SFX", true, Title("/Audio/SFX")}, // folders count
        {m_pRegistry->m_vAudioPaths, "missing.wav", false, ""},
        {none, "missing.wav", false, ""},
    };
    for (const auto& c : cases)
    {
        // Seeded with "stale" to show that a failed search clears the output to an empty string.
        std::string path = "stale";
        EXPECT_EQ(m_pRegistry->FindFile(c.folders, c.name, path), c.found) << c.name;
        EXPECT_EQ(path, c.path) << c.name;
    }
}

TEST_F(PathRegistryTest, NamesFromDataStayInsideTheSearchFolders)
{
    m_temp.WriteFile("Title/Levels/Room.fun", std::string("1\n"));
    m_temp.WriteFile("Title/Levels/Sub/Deep.fun", std::string("1\n"));
    const std::string secret = m_temp.WriteFile("Title/secret.bin", std::string("s"));
    // The names using "..", the absolute path, a "." part, an empty part, a trailing slash, an
    // empty string and an embedded NUL are all refused. The NUL name would read as Room.fun to C
    // string functions, yet it is still refused. Only plain relative names inside Levels are
    // found.
    const struct
    {
        std::string name;
        bool found;
        std::string path;
    } cases[] = {
        {"Room.fun", true, Title("/Levels/Room.fun")},
        {"Sub/Deep.fun", true, Title("/Levels/Sub/Deep.fun")},
        {"../secret.bin", false, ""},
        {"Sub/../../secret.bin", false, ""},
        {secret, false, ""}, // absolute
        {"./Room.fun", false, ""},
        {"Sub//Deep.fun", false, ""},
        {"Sub/", false, ""},
        {"", false, ""},
        {std::string("Room.fun\0/../x", 14), false, ""},
    };
    for (const auto& c : cases)
    {
        std::string path = "stale";
        EXPECT_EQ(m_pRegistry->FindDataFile(m_pRegistry->m_vLevelsPaths, c.name, path), c.found) << c.name;
        EXPECT_EQ(path, c.path) << c.name;
    }
    // Each refusal is logged together with the name that was refused.
    EXPECT_TRUE(testsupport::LogContains("PathRegistry: refused file name from data: ../secret.bin"));

    // A relative name that exists in the working folder is not taken from there.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The working folder is switched to the temp root, where Here.fun is written, and switched
    // back at the end.
    ASSERT_EQ(chdir(m_temp.Path().c_str()), 0);
    m_temp.WriteFile("Here.fun", std::string("1\n"));
    std::string path;
    EXPECT_FALSE(m_pRegistry->FindDataFile(m_pRegistry->m_vLevelsPaths, "Here.fun", path));
    EXPECT_TRUE(m_pRegistry->FindFile(m_pRegistry->m_vLevelsPaths, "Here.fun", path)); // internal callers keep it
    ASSERT_EQ(chdir(cwd), 0);
}

TEST(PathRegistry, EmptyPlatformFoldersGiveBareSubFolders)
{
    // With every folder empty, each list holds only its bare subfolder: an empty root plus
    // "/Fonts" gives "/Fonts".
    standin::SetFolders(standin::Folders());
    il::PathRegistry::Create();
    ASSERT_NE(il::PathRegistry::sm_pInstance, nullptr);
    EXPECT_EQ(il::PathRegistry::sm_pInstance->m_vFontsPaths, std::vector<std::string>{"/Fonts"});
    EXPECT_EQ(il::PathRegistry::sm_pInstance->GetSavePath(), "");
    il::PathRegistry::Destroy();
    EXPECT_EQ(il::PathRegistry::sm_pInstance, nullptr);
    il::PathRegistry::Destroy(); // nothing when there is none
}
} // namespace
