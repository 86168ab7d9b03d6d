#include "engine/core/Hash.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/TileAnimation.h"
#include "game/shell/FernhollowLogoNis.h"
#include "game/shell/GameIntroOutroNis.h"
#include "game/shell/GameSoundManager.h"
#include "game/shell/GameTitleCardNis.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/framework/scenes/DoneRecorder.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/InputScript.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using il::u32;
using namespace il::EngineButton;
using namespace soundtest;

// Filled by the recorder; the tests compare it with a single "done 2" or with nothing.
typedef std::vector<std::string> Journal;
typedef std::function<game::GameNisScene*()> MakeScene;

// Ordered as the makers in Start and as ids 21 to 30, so id - 21 indexes both: id 24 is A2_Outro1
// and OutroA2Scene.
const char* const INTRO_OUTRO[] = {"A1_Intro1", "A1_Outro1", "A2_Intro1", "A2_Outro1", "A3_Intro1",
                                   "A3_Outro1", "A4_Intro1", "A4_Outro1", "A5_Intro1", "A5_Outro1"};

class GameNisSceneTest : public SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        m_anims.reset(new testsupport::AnimFolder());
        using testsupport::TileSequence;
        // The logo's resource holds "Black" and "Idle", the title card's only "Idle", and
        // IntroOutro one sequence per name above, so each scene finds the sequences it plays.
        m_anims->Save("FernhollowLogo", testsupport::TileResource({TileSequence(il::HashLiteral("Black"), 1),
                                                                   TileSequence(il::HashLiteral("Idle"), 3)}));
        m_anims->Save("GameTitleCard", testsupport::TileResource({TileSequence(il::HashLiteral("Idle"), 3)}));
        std::vector<formats::AnimSequence> clips;
        for (const char* name : INTRO_OUTRO)
            clips.push_back(TileSequence(il::HashString(name), 3));
        m_anims->Save("IntroOutro", testsupport::TileResource(clips));
        // The click and the 1500 ms clip are generated and copied under the names the scenes play;
        // the click is what Clicks counts, and QUQU0001 is the clip the title card waits for.
        const std::string audio = standin::GetFolders().title + "/Audio";
        std::filesystem::create_directories(audio);
        std::filesystem::copy_file(OggClip("click", 100) + ".ogg", audio + "/h_KROM_DefaultClickSfx_6.ogg");
        std::filesystem::copy_file(OggClip("title", 1500) + ".ogg", audio + "/QUQU0001.ogg");
        game::GameSoundManager::Create();
        il::Input::Create(1);
    }
    void TearDown() override
    {
        // The scene goes first, while input and the sound services still exist.
        m_scene.reset();
        il::Input::Destroy();
        m_anims.reset();
        SoundFixture::TearDown();
    }

    // Builds and enters a scene as the game scene manager does for the id.
    void Start(u32 id)
    {
        const MakeScene makers[] = {
            [] { return new game::IntroA1Scene(); }, [] { return new game::OutroA1Scene(); },
            [] { return new game::IntroA2Scene(); }, [] { return new game::OutroA2Scene(); },
            [] { return new game::IntroA3Scene(); }, [] { return new game::OutroA3Scene(); },
            [] { return new game::IntroA4Scene(); }, [] { return new game::OutroA4Scene(); },
            [] { return new game::IntroA5Scene(); }, [] { return new game::OutroA5Scene(); },
        };
        m_scene.reset();
        // Ids 9 and 10 are built directly; any other id is taken as 21 to 30 and indexes the
        // makers with id - 21.
        if (id == 9)
            m_scene.reset(new game::FernhollowLogoNis());
        else if (id == 10)
            m_scene.reset(new game::GameTitleCardNis());
        else
            m_scene.reset(makers[id - 21]());
        // Only the intros and outros are skippable; the view is pointed at the test's screen
        // before Enter, and the journal is cleared after it, so only what the steps cause is
        // recorded.
        m_scene->SetSkippable(id != 9 && id != 10);
        m_scene->GetView(0)->SetScreen(&m_screen);
        m_scene->Enter();
        m_journal.clear();
    }

    // One frame as the title runs it: the clock and the sound ends, input, the scene,
    // the sound manager.
    void Step(u32 triggered = 0, bool touch = false)
    {
        Frame(100);
        testsupport::ScriptInput(m_screen, triggered, testsupport::TouchAt(160, 120, touch));
        // HandleInput must report true on every step, whatever the scripted input.
        EXPECT_TRUE(m_scene->GetView(0)->HandleInput());
        m_scene->Update(100);
        il::SoundManager::sm_pInstance->Update(100);
    }

    static int Count(const std::string& stem)
    {
        // Matches the file's stem exactly, over every start since the run began, so callers take
        // differences or look for a first start.
        int count = 0;
        for (const standin::AudioStart& start : standin::AudioStarts())
            count += std::filesystem::path(start.path).stem() == stem ? 1 : 0;
        return count;
    }
    static int Clicks() { return Count("h_KROM_DefaultClickSfx_6"); }

    std::unique_ptr<testsupport::AnimFolder> m_anims;
    il::Screen m_screen{0, 320, 240, 320, 240};
    Journal m_journal;
    scenetest::DoneRecorder m_manager{m_journal};
    std::unique_ptr<game::GameNisScene> m_scene;
};

TEST_F(GameNisSceneTest, ButtonsClickAndSkipAsTheSceneAllows)
{
    const struct
    {
        u32 scene;
        u32 buttons;
        bool touch;
        int clicks;
        bool skips;
    } rows[] = {
        {9, eA, false, 0, false},     {9, eLeftShoulder | eRightShoulder, false, 0, false},
        {10, 0, true, 0, false},      {9, eUp, false, 1, false},
        {10, eB, false, 1, false},    {10, eHint, false, 1, false},
        {21, eA, false, 1, true},     {24, eRightShoulder, false, 1, true},
        {30, 0, true, 1, true},       {27, eB, false, 2, true},
        {22, eLeft, false, 1, false}, {26, eMenu, false, 0, false},
    };
    // Each row starts the scene afresh and steps once with the input, once with none; a skip must
    // journal exactly "done 2": the logo clicks on Up without skipping, intro 21 clicks and skips
    // on A, and 22 clicks on Left without skipping.
    for (const auto& row : rows)
    {
        Start(row.scene);
        const int before = Clicks();
        Step(row.buttons, row.touch);
        Step(); // lets the touch go
        EXPECT_EQ(Clicks() - before, row.clicks) << row.scene << " buttons " << row.buttons;
        EXPECT_EQ(m_journal, row.skips ? Journal{"done 2"} : Journal{}) << row.scene << " buttons " << row.buttons;
    }
}

TEST_F(GameNisSceneTest, ASkipAfterTheEndOnlyClicks)
{
    // Two steps after Play are enough for the intro to report done before A is pressed; the late A
    // then clicks but journals nothing more.
    Start(21);
    m_scene->Play();
    Step();
    Step();
    ASSERT_EQ(m_journal, (Journal{"done 2"}));
    const int before = Clicks();
    Step(eA);
    EXPECT_EQ(Clicks() - before, 1);
    EXPECT_EQ(m_journal, (Journal{"done 2"}));
}

// Intros and outros start their sequence and complete in the next frame, the sequence
// playing on.
TEST_F(GameNisSceneTest, IntrosAndOutrosCompleteAsTheirSequenceStarts)
{
    for (u32 id = 21; id <= 30; ++id)
    {
        Start(id);
        m_scene->Play();
        Step();
        EXPECT_EQ(m_scene->GetMainAnimation()->GetLastSequenceHash(), il::HashString(INTRO_OUTRO[id - 21])) << id;
        EXPECT_TRUE(m_journal.empty()) << id;
        Step();
        EXPECT_EQ(m_journal, (Journal{"done 2"})) << id;
        EXPECT_FALSE(m_scene->GetMainAnimation()->IsAnimEnded()) << id;
    }
}

TEST_F(GameNisSceneTest, LogoShowsIdleThenASecond)
{
    Start(9);
    // Before Play the logo shows "Black"; done must come 10 to 13 frames, about a second at 100
    // ms, after the animation ends, with no click.
    EXPECT_EQ(m_scene->GetMainAnimation()->GetLastSequenceHash(), il::HashLiteral("Black"));
    m_scene->Play();
    int ended = -1, done = -1;
    for (int frame = 0; frame < 40 && done < 0; ++frame)
    {
        Step();
        if (ended < 0 && m_scene->GetMainAnimation()->IsAnimEnded())
            ended = frame;
        if (!m_journal.empty())
            done = frame;
    }
    ASSERT_GE(ended, 0);
    EXPECT_GE(done - ended, 10);
    EXPECT_LE(done - ended, 13);
    EXPECT_EQ(Clicks(), 0);
}

// The title card waits for its clip: it starts once "Idle" has ended, and the scene
// ends a second after the clip's end, not before.
TEST_F(GameNisSceneTest, TitleCardWaitsForItsClip)
{
    Start(10);
    m_scene->Play();
    int ended = -1, clip = -1, done = -1;
    for (int frame = 0; frame < 60 && done < 0; ++frame)
    {
        Step();
        if (ended < 0 && m_scene->GetMainAnimation()->IsAnimEnded())
            ended = frame;
        if (clip < 0 && Count("QUQU0001") == 1)
            clip = frame;
        if (!m_journal.empty())
            done = frame;
    }
    ASSERT_GE(ended, 0);
    // The clip must start after the animation has ended; the 25 to 28 frame window leaves room for
    // where the start and end fall between frames.
    EXPECT_GT(clip, ended);
    // 1500 ms of clip and 1000 ms of wait, in 100 ms frames.
    EXPECT_GE(done - clip, 25);
    EXPECT_LE(done - clip, 28);
    EXPECT_EQ(m_journal, (Journal{"done 2"}));
}

TEST_F(GameNisSceneTest, DeletingTheTitleCardStopsItsClip)
{
    Start(10);
    m_scene->Play();
    for (int frame = 0; frame < 40 && Count("QUQU0001") == 0; ++frame)
        Step();
    ASSERT_EQ(Count("QUQU0001"), 1);
    // The same IsPlaying(10) query is true while the scene lives and false one frame after it is
    // deleted.
    ASSERT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(10));
    m_scene.reset();
    Frame(100);
    EXPECT_FALSE(il::SoundManager::sm_pInstance->IsPlaying(10));
}
} // namespace
