#include "framework/scenes/NisScene.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/InputScript.h"

#include "DoneRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::u32;
using namespace il::EngineButton;

typedef std::vector<std::string> Journal;

class NisSceneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder.Save("Story", testsupport::TileResource({testsupport::TileSequence(il::HashLiteral("Black"), 1),
                                                          testsupport::TileSequence(il::HashLiteral("Page1"), 3)}));
        m_folder.Save("Overlay", testsupport::TileResource({testsupport::TileSequence(il::HashLiteral("Page1"), 2),
                                                            testsupport::TileSequence(il::HashLiteral("Idle"), 2)}));
        il::Input::Create(1);
        m_scene.reset(new ilfw::NisScene("Story", "Overlay"));
        m_scene->GetView(0)->SetScreen(&m_screen);
    }
    void TearDown() override
    {
        m_scene.reset();
        il::Input::Destroy();
    }

    // One frame as the title runs it: input first, then the update.
    void Frame(u32 triggered, bool touch = false)
    {
        testsupport::ScriptInput(m_screen, triggered, testsupport::TouchAt(160, 120, touch));
        EXPECT_TRUE(m_scene->GetView(0)->HandleInput());
        m_scene->Update(100);
    }

    testsupport::AnimFolder m_folder;
    il::Screen m_screen{0, 320, 240, 320, 240};
    Journal m_journal;
    scenetest::DoneRecorder m_manager{m_journal};
    std::unique_ptr<ilfw::NisScene> m_scene;
};

TEST_F(NisSceneTest, ShowsBlackUntilPlayedThenPage1TwoSecondsMoreAndEndsOnce)
{
    il::TileAnimation* main = m_scene->GetMainAnimation();
    EXPECT_EQ(main->GetLastSequenceHash(), il::HashLiteral("Black"));
    EXPECT_EQ(main->GetPosition().z, Fixed(2));
    EXPECT_EQ(m_scene->GetSecondAnimation()->GetLastSequenceHash(), il::HashLiteral("Idle"));
    EXPECT_EQ(m_scene->GetSecondAnimation()->GetPosition().z, Fixed(1));
    EXPECT_EQ(m_scene->GetView(3), m_scene->GetView(0));
    EXPECT_FALSE(m_scene->GetEngine().HasAnimation(main));
    m_scene->Enter();
    EXPECT_TRUE(m_scene->GetEngine().HasAnimation(main));
    EXPECT_FALSE(m_scene->GetEngine().HasAnimation(m_scene->GetSecondAnimation()));
    m_scene->Update(500);
    EXPECT_EQ(main->GetLastSequenceHash(), il::HashLiteral("Black"));

    m_scene->Play();
    int ended = -1, done = -1;
    for (int frame = 0; frame < 60; ++frame)
    {
        Frame(0);
        if (ended < 0 && main->GetLastSequenceHash() == il::HashLiteral("Page1") && main->IsAnimEnded())
            ended = frame;
        if (done < 0 && !m_journal.empty())
            done = frame;
    }
    ASSERT_GE(ended, 0);
    // Twenty frames of 100 ms after the end, and the sequencer's frame per item.
    EXPECT_GE(done - ended, 20);
    EXPECT_LE(done - ended, 23);
    EXPECT_EQ(m_journal, (Journal{"done 2"}));
    EXPECT_TRUE(m_scene->IsComplete());
}

TEST_F(NisSceneTest, SkipsOnFaceAndShoulderButtonsAndNewTouchesOnly)
{
    const struct
    {
        bool skippable;
        u32 buttons;
        bool touch;
        bool skips;
    } rows[] = {
        {true, eA, false, true},
        {true, eB, false, true},
        {true, eLeftShoulder, false, true},
        {true, eRightShoulder, false, true},
        {true, 0, true, true},
        {true, eUp | eDown, false, false},
        {true, eLeft | eRight, false, false},
        {true, eHint | eMenu, false, false},
        {false, eA | eB, false, false},
        {false, eLeftShoulder, true, false},
    };
    for (const auto& row : rows)
    {
        m_scene.reset(new ilfw::NisScene("Story", nullptr));
        m_scene->GetView(0)->SetScreen(&m_screen);
        m_scene->SetSkippable(row.skippable);
        m_journal.clear();
        Frame(row.buttons, row.touch);
        EXPECT_EQ(m_scene->IsComplete(), row.skips) << row.buttons << " touch " << row.touch;
        EXPECT_EQ(m_journal.size(), row.skips ? 1u : 0u);
        // A touch held on is not new.
        if (row.touch)
        {
            m_scene.reset(new ilfw::NisScene("Story", nullptr));
            m_scene->GetView(0)->SetScreen(&m_screen);
            Frame(0, true);
            EXPECT_FALSE(m_scene->IsComplete());
        }
        Frame(0, false);
    }
}

TEST_F(NisSceneTest, ASkipInTheFrameTheTimelineCompletesEndsTheSceneOnce)
{
    m_scene->Enter();
    m_scene->SeqComplete();
    Frame(eA);
    EXPECT_EQ(m_journal, (Journal{"done 2"}));
    Frame(eB);
    EXPECT_EQ(m_journal, (Journal{"done 2"}));
}

TEST_F(NisSceneTest, PlayingAgainStartsTheTimelineAnew)
{
    m_scene->Enter();
    m_scene->Play();
    for (int i = 0; i < 10; ++i)
        Frame(0);
    m_scene->Play();
    for (int i = 0; i < 20; ++i)
        Frame(0);
    EXPECT_TRUE(m_journal.empty());
}

TEST_F(NisSceneTest, DeletingMidTimelineLeavesNothingBehind)
{
    m_scene->Enter();
    m_scene->SeqAnim(m_scene->GetSecondAnimation(), il::HashLiteral("Page1"), false);
    m_scene->SeqAnim(m_scene->GetMainAnimation(), il::HashLiteral("Page1"), false);
    Frame(0);
    m_scene.reset();
    EXPECT_TRUE(m_journal.empty());
}
} // namespace
