/*
 * Checks how the game's sound manager is configured and how it behaves: each category's slot
 * count, priority and rules, music ducking while a voice plays, the global cap on streaming
 * sounds, and the resident sound group. The fixture writes one resident sound file before calling
 * `GameSoundManager::Create`, then keeps the global instance that `Create` installs. Each test
 * plays sounds through that instance and checks flags, the log, or the group registry.
 */
#include "game/shell/GameSoundManager.h"

#include "engine/sound/SoundGroup.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <typeinfo>

namespace
{
using game::GameSoundManager;
using il::SoundManager;
using il::StreamingSound;
using il::u32;
using namespace soundtest;

class GameSoundManagerTest : public SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        // Only one of the two resident sounds exists.
        const std::string memory = m_folders.title + "/Audio/Memory";
        std::filesystem::create_directories(memory);
        // The file holds 1600 mono samples at 16 kHz, which is 0.1 s. Only this name is written,
        // so the other resident sound stays missing.
        ASSERT_TRUE(tools::WriteFile(memory + "/SFX_DinnerTable.wav",
                                     tools::MakePcm16Wav(std::vector<int16_t>(1600, 900), 1, 16000)));
        GameSoundManager::Create();
        m_pManager = SoundManager::sm_pInstance;
    }

    il::SoundCategoryData* Category(u32 id) { return m_pManager->GetCategory(id); }

    // The rules a category holds, by class name.
    std::vector<std::string> Rules(u32 id)
    {
        std::vector<std::string> names;
        for (il::SoundRule* rule : Category(id)->GetRules())
        {
            // `typeid` names are compiler-specific and may be mangled, so they are matched by
            // substring. Rules outside the four known names are left out, and the list keeps the
            // order of `GetRules`.
            const char* name = typeid(*rule).name();
            for (const char* known : {"OverrideSame", "OverrideAny", "DuckMusic", "RestoreMusic"})
                if (std::string(name).find(known) != std::string::npos)
                    names.push_back(known);
        }
        return names;
    }

    SoundManager* m_pManager = nullptr;
};

TEST_F(GameSoundManagerTest, SetsUpThirteenCategoriesWithTheirSlotsPrioritiesAndRules)
{
    struct Row
    {
        u32 slots;
        u32 priority;
        std::vector<std::string> rules;
    };
    // The rows are indexed by category id. Category 3 has no slots, and only category 1 ducks and
    // restores music.
    const Row rows[GameSoundManager::CATEGORY_COUNT] = {
        {1, 150, {}},
        {1, 100, {"DuckMusic", "RestoreMusic"}},
        {2, 50, {}},
        {0, 50, {}},
        {2, 50, {"OverrideSame", "OverrideAny"}},
        {1, 50, {}},
        {1, 50, {}},
        {2, 50, {}},
        {1, 80, {}},
        {1, 90, {}},
        {2, 60, {}},
        {1, 200, {}},
        {1, 250, {}},
    };
    for (u32 id = 0; id < GameSoundManager::CATEGORY_COUNT; ++id)
    {
        SCOPED_TRACE("category " + std::to_string(id));
        ASSERT_NE(Category(id), nullptr);
        EXPECT_EQ(Category(id)->GetSlotCount(), rows[id].slots);
        EXPECT_EQ(Category(id)->GetPriority(), rows[id].priority);
        EXPECT_EQ(Rules(id), rows[id].rules);
    }
    // One past the last category has no data, so a sound played there is refused.
    EXPECT_EQ(Category(GameSoundManager::CATEGORY_COUNT), nullptr);
    EXPECT_FALSE(m_pManager->Play(Streaming(), GameSoundManager::CATEGORY_COUNT, false));

    // A second Create keeps the manager.
    GameSoundManager::Create();
    EXPECT_EQ(SoundManager::sm_pInstance, m_pManager);
}

// With zero slots, category 3 refuses a sound whichever flag is passed, and no audio start is ever
// recorded.
TEST_F(GameSoundManagerTest, CategoryThreeRefusesEverySound)
{
    StreamingSound* sound = Streaming();
    EXPECT_FALSE(m_pManager->Play(sound, 3, false));
    EXPECT_FALSE(m_pManager->Play(sound, 3, true));
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(standin::AudioStarts().empty());
}

TEST_F(GameSoundManagerTest, AVoiceDucksCategoryZeroAndTheMusicUntilItEnds)
{
    StreamingSound music;
    m_pManager->SetBackgroundMusic(&music);
    m_pManager->PlayBackgroundMusic(OggClip("tone", 1000), false);
    StreamingSound* skating = Make<StreamingSound>(OggClip("tone", 1000), true);
    StreamingSound* line = Make<StreamingSound>(OggClip("half", 500), true);
    ASSERT_TRUE(m_pManager->Play(skating, 0, false));
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_FALSE(skating->GetIsDucked());

    // The 500 ms line in category 1 triggers its duck rule. For the 300 ms that follow, both the
    // category-0 sound and the music stay ducked.
    ASSERT_TRUE(m_pManager->Play(line, 1, false));
    for (int frame = 0; frame < 3; ++frame)
    {
        Frame(100);
        m_pManager->Update(100);
        EXPECT_TRUE(skating->GetIsDucked());
        EXPECT_TRUE(music.GetIsDucked());
    }
    // The total is now 550 ms, past the line's 500 ms. The restore rule lifts the duck on both.
    Frame(250); // the line has ended
    m_pManager->Update(250);
    EXPECT_FALSE(line->IsPlaying());
    EXPECT_FALSE(skating->GetIsDucked());
    EXPECT_FALSE(music.GetIsDucked());
    m_pManager->SetBackgroundMusic(nullptr);
}

TEST_F(GameSoundManagerTest, FourStreamingSoundsPlayAtOnceAndAFifthReplacesOne)
{
    StreamingSound* quiet = Streaming(20, 100, "quiet");
    ASSERT_TRUE(m_pManager->Play(quiet, 2, false));
    ASSERT_TRUE(m_pManager->Play(Streaming(90), 2, false));
    ASSERT_TRUE(m_pManager->Play(Streaming(90), 7, false));
    ASSERT_TRUE(m_pManager->Play(Streaming(90), 7, false));
    // The four plays spread over categories 2 and 7 fill the streaming class without hitting the
    // limit.
    EXPECT_EQ(m_pManager->GetClassCount(il::SoundClass::eStreaming), 4u);
    EXPECT_FALSE(testsupport::LogContains("Global limit reached"));

    // The fifth streaming sound goes into category 10. The log reports the global limit and names
    // the clip stopped for lower priority, which is the one built as "quiet".
    ASSERT_TRUE(m_pManager->Play(Streaming(80), 10, false));
    EXPECT_TRUE(testsupport::LogContains("SoundManager::Play: Global limit reached, stopping lower priority sound [" +
                                         OggClip("quiet", 1000) + "]"));
    EXPECT_FALSE(quiet->IsPlaying());
}

TEST_F(GameSoundManagerTest, KeepsTheResidentSoundsThatExistUntilUnloaded)
{
    // Only the file written in `SetUp` is found, registered with type Ambient and priority 100.
    il::MemorySound* dinner = il::SoundGroup::FindSound("SFX_DinnerTable");
    ASSERT_NE(dinner, nullptr);
    EXPECT_EQ(dinner->GetType(), u32(ilfw::FrameworkSoundType::Ambient));
    EXPECT_EQ(dinner->GetPriority(), 100u);
    EXPECT_EQ(il::SoundGroup::FindSound("SFX_TracingLoop"), nullptr); // no file
    EXPECT_TRUE(m_pManager->PlayFromGroup("SFX_DinnerTable", 10, 100));

    // Unloading removes the sound from the group, so lookups and group playback both fail
    // afterwards.
    static_cast<GameSoundManager*>(m_pManager)->UnloadResidentSFX();
    EXPECT_EQ(il::SoundGroup::FindSound("SFX_DinnerTable"), nullptr);
    EXPECT_FALSE(m_pManager->PlayFromGroup("SFX_DinnerTable", 10, 100));

    // Destroying the manager takes its group out of the registry.
    SoundManager::Destroy();
    EXPECT_EQ(il::SoundGroup::GetGroup(GameSoundManager::RESIDENT_GROUP_ID), nullptr);
}
} // namespace
