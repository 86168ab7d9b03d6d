/*
 * Tests a pop-up that plays badge and level-up notices, each with its own text animation and
 * jingle. SetUp saves the frame art and both text animations into an animation folder, copies one
 * sound clip under each jingle's name, and creates the sound manager, all before it builds the
 * pop-up. TearDown releases them in the reverse order. Step advances one 100 ms frame and returns
 * what that frame shows, so a test can compare a compact trace of the whole run.
 */
#include "game/shell/GameRewardPopUp.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimation.h"
#include "game/shell/GameSoundManager.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/support/AnimFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
using il::u32;
using namespace soundtest;

// The frame's "Badge" sequence: three frames whose "BadgeText" point moves.
formats::AnimResource FrameArt()
{
    formats::AnimSequence badge = testsupport::TileSequence(il::HashLiteral("Badge"), 3);
    // The point's three positions are (10, 20), (30, 40) and (50, 60) for frames 0 to 2; the idle
    // test expects the texts at (10, 20), the first frame's point.
    badge.points = {{il::HashLiteral("BadgeText"), {{10, 20}, {30, 40}, {50, 60}}}};
    return testsupport::TileResource({badge});
}

class GameRewardPopUpTest : public SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        m_anims.reset(new testsupport::AnimFolder());
        m_anims->Save("RewardPopUp", FrameArt());
        // The badge text gets 30 frames, enough for the badge numbers 5 and 7 used later to be
        // shown as frames; the level-up text needs only one.
        m_anims->Save("RewardPopUpText",
                      testsupport::TileResource({testsupport::TileSequence(il::HashLiteral("Achieved"), 30)}));
        m_anims->Save("LevelUpText",
                      testsupport::TileResource({testsupport::TileSequence(il::HashLiteral("Achieved"), 1)}));
        const std::string audio = standin::GetFolders().title + "/Audio";
        std::filesystem::create_directories(audio);
        // Both jingles are copies of the same clip, so Step can tell them apart only by file name.
        for (const char* jingle : {"h_KROM_BadgeSfx_6", "h_KROM_Level_Up_6"})
            std::filesystem::copy_file(OggClip("jingle", 2000) + ".ogg", audio + "/" + jingle + ".ogg");
        game::GameSoundManager::Create();
        m_popUp.reset(new game::GameRewardPopUp());
    }
    void TearDown() override
    {
        m_popUp.reset();
        m_anims.reset();
        SoundFixture::TearDown();
    }

    // What a frame shows: the visible text ("badge <frame>", "level-up") or "-", and
    // the jingles started in that frame.
    std::string Step()
    {
        // Only the audio starts added after this count are reported, so each jingle appears only
        // in the frame that started it.
        const size_t started = standin::AudioStarts().size();
        Frame(100);
        m_popUp->Update(100);
        std::string shown = "-";
        if (m_popUp->GetBadgeTextAnimation()->IsVisible())
            shown = "badge " + std::to_string(m_popUp->GetBadgeTextAnimation()->GetCurrentFrame());
        // The level-up text takes precedence when both texts are visible in the same frame.
        if (m_popUp->GetLevelUpTextAnimation()->IsVisible())
            shown = "level-up";
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = started; i < starts.size(); ++i)
            shown += " + " + std::filesystem::path(starts[i].path).stem().string();
        return shown;
    }

    std::unique_ptr<testsupport::AnimFolder> m_anims;
    std::unique_ptr<game::GameRewardPopUp> m_popUp;
};

TEST_F(GameRewardPopUpTest, StartsIdleWithTheTextsHiddenOnTheFramesPoint)
{
    il::TileAnimation* frame = m_popUp->GetBadgeAnimation();
    EXPECT_EQ(frame->GetLastSequenceHash(), il::HashLiteral("Badge"));
    EXPECT_EQ(frame->GetCurrentFrame(), 0);
    EXPECT_TRUE(frame->IsVisible());
    for (il::TileAnimation* text : {m_popUp->GetBadgeTextAnimation(), m_popUp->GetLevelUpTextAnimation()})
    {
        EXPECT_FALSE(text->IsVisible());
        EXPECT_EQ(text->GetPosition(), il::Vector3(il::Fixed(10), il::Fixed(20), il::Fixed()));
    }
    // An idle pop-up reports no notice and does not take input.
    EXPECT_FALSE(m_popUp->IsNotificationShowing());
    EXPECT_FALSE(m_popUp->HandleInput());
}

// Two badges and a level-up asked for in one frame play as three notices in request
// order, each text shown while the frame plays and hidden after it, each jingle at its
// notice's turn; the texts ride on the frame's moving point.
TEST_F(GameRewardPopUpTest, QueuedNoticesPlayInRequestOrder)
{
    m_popUp->ShowBadge(5);
    m_popUp->ShowBadge(7);
    m_popUp->ShowLevelUp();
    EXPECT_TRUE(m_popUp->IsNotificationShowing());
    std::vector<std::string> trace;
    for (int i = 0; i < 40; ++i)
    {
        const std::string shown = Step();
        // Consecutive identical frames are collapsed, so the 40 steps reduce to the twelve-entry
        // trace below, however long each text stays up.
        if (trace.empty() || trace.back() != shown)
            trace.push_back(shown);
        if (shown.find(" + ") != std::string::npos)
        {
            EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(8)) << shown;
        }
        // The texts must follow the frame's "BadgeText" point in every frame, with z fixed at
        // zero.
        const il::Vector3 point =
            m_popUp->GetBadgeAnimation()->GetPoint(il::HashLiteral("BadgeText"), -1, il::AnimFile::CURRENT_SEQUENCE);
        EXPECT_EQ(m_popUp->GetBadgeTextAnimation()->GetPosition(), il::Vector3(point.x, point.y, il::Fixed()));
        EXPECT_EQ(m_popUp->GetLevelUpTextAnimation()->GetPosition(), il::Vector3(point.x, point.y, il::Fixed()));
    }
    // Each notice leaves the same four entries: the text shown, then its jingle, then the text's
    // frame set (5 and 7 for the two badges), then hidden. The level-up notice follows the same
    // pattern.
    const std::vector<std::string> expected = {"badge 0",  "badge 0 + h_KROM_BadgeSfx_6",  "badge 5",  "-",
                                               "badge 5",  "badge 5 + h_KROM_BadgeSfx_6",  "badge 7",  "-",
                                               "level-up", "level-up + h_KROM_Level_Up_6", "level-up", "-"};
    EXPECT_EQ(trace, expected);
    EXPECT_FALSE(m_popUp->IsNotificationShowing());
    const std::vector<standin::AudioStart> starts = standin::AudioStarts();
    // Exactly one jingle starts per notice, each at priority 50.
    ASSERT_EQ(starts.size(), 3u);
    for (const standin::AudioStart& start : starts)
        EXPECT_EQ(start.priority, 50);
}
} // namespace
