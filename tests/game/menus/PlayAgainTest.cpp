#include "game/menus/PlayAgain.h"

#include "tests/game/menus/MenuFixture.h"

#include <string>
#include <vector>

namespace
{
using game::PlayAgain;
using il::u32;
using menutest::Journal;
using namespace il::EngineButton;

class TestPlayAgain : public PlayAgain
{
public:
    TestPlayAgain() : PlayAgain(nullptr, nullptr) {}
    ilfw::Sequencer& Queue() { return m_sequencer; }
};

class PlayAgainTest : public menutest::MenuFixture
{
protected:
    TestPlayAgain& Build()
    {
        TestPlayAgain* prompt = new TestPlayAgain();
        Use(prompt);
        prompt->Open();
        return *prompt;
    }
    TestPlayAgain& Prompt() { return static_cast<TestPlayAgain&>(*m_menu); }
    ilfw::Sequencer& Queue() override { return Prompt().Queue(); }
};

// Opening plays the prompt sound (category 8), then the question when it has ended.
TEST_F(PlayAgainTest, OpensWithThePromptSoundThenTheQuestion)
{
    Build();
    EXPECT_FALSE(Prompt().IsInputLocked());
    EXPECT_EQ(Prompt().GetSelected(), nullptr);
    Step();
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(8));
    EXPECT_FALSE(il::SoundManager::sm_pInstance->IsPlaying(1));
    RunQueue();
    EXPECT_EQ(m_journal, (Journal{"h_KROM_PromptSfx_6@0", "CANA0078@0"}));
}

// A and a tap on Yes answer 6, B and a tap on No answer 5, each at once (cutting the
// prompt off), after the select sound has started; later input is ignored.
TEST_F(PlayAgainTest, AnswersEndTheSceneAndLockTheInput)
{
    const struct
    {
        u32 key; // 0: tap the button
        PlayAgain::eButtonId button;
        Journal heard;
    } rows[] = {
        {eA, PlayAgain::eYesButton, {"h_KROM_PromptSfx_6@0", "h_KROM_MenuSelectSfx_6@1", "done 6"}},
        {eB, PlayAgain::eNoButton, {"h_KROM_PromptSfx_6@0", "h_KROM_MenuSelectSfx_6@2", "done 5"}},
        {0, PlayAgain::eYesButton, {"h_KROM_PromptSfx_6@0", "h_KROM_MenuSelectSfx_6@1", "done 6"}},
        {0, PlayAgain::eNoButton, {"h_KROM_PromptSfx_6@0", "h_KROM_MenuSelectSfx_6@2", "done 5"}},
    };
    for (const auto& row : rows)
    {
        m_journal.clear();
        Build();
        Step();
        if (row.key != 0)
            EXPECT_TRUE(Press(row.key));
        else
            TapButton(Prompt().GetButton(row.button));
        EXPECT_TRUE(Prompt().IsInputLocked());
        EXPECT_EQ(Prompt().GetSelectedId(), static_cast<u32>(row.button));
        EXPECT_TRUE(Press(eB));
        EXPECT_TRUE(Press(eA));
        RunQueue();
        EXPECT_EQ(m_journal, row.heard) << row.key << " " << row.button;
        EXPECT_EQ(standin::AudioChannelCount(), 1u) << "the prompt was cut; the select sound plays on";
        EXPECT_FALSE(il::SoundManager::sm_pInstance->IsPlaying(1));
        m_menu.reset();
    }
}

// The d-pad, the shoulders, hint and a tap beside the buttons click in category 7;
// home does nothing; none of them answers.
TEST_F(PlayAgainTest, OtherInputOnlyClicksAndHomeDoesNothing)
{
    Build();
    RunQueue();
    for (u32 key : {eUp, eDown, eLeft, eRight, eLeftShoulder, eRightShoulder, eHint, eMenu})
    {
        m_journal.clear();
        EXPECT_TRUE(Press(key));
        EXPECT_EQ(m_journal, key == eMenu ? Journal{} : Journal{"h_KROM_DefaultClickSfx_6@0"}) << key;
        if (key != eMenu)
        {
            EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(7));
        }
    }
    m_journal.clear();
    EXPECT_TRUE(Tap(300, 10));
    EXPECT_EQ(m_journal, (Journal{"h_KROM_DefaultClickSfx_6@0"}));
    EXPECT_FALSE(Prompt().IsInputLocked());
    EXPECT_EQ(Prompt().GetSelected(), nullptr);
}
} // namespace
