/*
 * Exercises ilfw::Menu through RingMenu, a four-button subclass whose overridden hooks log each
 * call to a shared journal before passing it to the base class. The journal therefore shows both
 * the order of hooks and which hooks the base class calls from inside others. The MenuTest fixture
 * saves the button art, creates one controller and the menu in SetUp, and tears them down in
 * reverse order. Each test frame goes through Frame, which sets the controller's triggered bits,
 * or through Touch, which scripts a touch; both then call HandleInput. Tests check the journal,
 * the selected id and each button's state name.
 */
#include "framework/ui/Menu.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/WaitSeqItem.h"
#include "framework/ui/Button.h"

#include "ButtonFixture.h"
#include "tests/framework/scenes/DoneRecorder.h"
#include "tests/support/InputScript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using il::Fixed;
using il::u32;
using namespace il::EngineButton;

// Each entry is a hook name, followed by a button id when a button was involved; the menu and
// m_manager are both given the fixture's one journal.
typedef std::vector<std::string> Journal;

// Four buttons in a row, ids 1 to 4, the i-th centred on (40 + 70 (i - 1), 110). The
// right links run 1 > 2 > 3 > 4 > 1, the left links back; up, down and the shoulders
// link each button to itself. Every hook writes itself down before the framework's.
class RingMenu : public ilfw::Menu
{
public:
    RingMenu(il::TileAnimData* data, Journal& journal) : ilfw::Menu(nullptr, "Backdrop"), m_journal(journal)
    {
        for (u32 i = 0; i < 4; ++i)
        {
            // Button i is placed at x = 20 + 70 i, y = 100, z = 5, so the four sit at x 20, 90,
            // 160 and 230, 70 apart; the menu owns them through m_buttons.
            m_buttons.emplace_back(
                new ilfw::Button(data, m_animationEngine, il::Vector3(Fixed(20 + 70 * i), Fixed(100), Fixed(5))));
            // Ids run 1 to 4, so B(id) can index m_buttons[id - 1] and the journal uses the same
            // ids as the tests.
            m_buttons.back()->m_uId = i + 1;
            m_buttons.back()->Enable();
        }
        for (u32 i = 0; i < 4; ++i)
        {
            ilfw::Button* self = B(i + 1);
            // The fourth and fifth links are the left and right neighbours. For button 1 (i = 0)
            // they are (0 + 3) % 4 + 1 = 4 and (0 + 1) % 4 + 1 = 2. For button 4 (i = 3) they are
            // 3 and 1, which closes the ring.
            AddButton(self, self, self, B((i + 3) % 4 + 1), B((i + 1) % 4 + 1), self, self);
        }
    }
    // Empties the menu's sequencer first, then frees the buttons, all before the base Menu
    // destructor runs.
    ~RingMenu() override
    {
        m_sequencer.Empty();
        m_buttons.clear();
    }

    // Valid for ids 1 to 4 only.
    ilfw::Button* B(u32 id) { return m_buttons[id - 1].get(); }
    ilfw::Sequencer& Queue() { return m_sequencer; }
    il::TileAnimation* Background() { return m_pBackground; }

    // Notes before calling the base, so anything the base Select calls, such as the Deselect of
    // the old button, is logged after the "select" line; the key tests expect "select 3" then
    // "deselect 1".
    void Select(ilfw::Button* b) override
    {
        Note("select", b);
        ilfw::Menu::Select(b);
    }
    void Deselect() override
    {
        Note("deselect", GetSelected());
        ilfw::Menu::Deselect();
    }
    void Trigger() override
    {
        Note("trigger", GetSelected());
        ilfw::Menu::Trigger();
    }
    void Untrigger() override
    {
        Note("untrigger", GetSelected());
        ilfw::Menu::Untrigger();
    }
    void Activate() override
    {
        Note("activate", GetSelected());
        ilfw::Menu::Activate();
    }
    // Logs but does not call the base, so touching a disabled button only adds "invalid" to the
    // journal.
    void Invalid(ilfw::Button* b) override { Note("invalid", b); }
    // Passes nullptr, so the entry is plain "back" even when a button is selected.
    void Back() override
    {
        Note("back", nullptr);
        ilfw::Menu::Back();
    }

private:
    void Note(const char* what, ilfw::Button* b)
    {
        // Gives "deselect" alone when nothing is selected, as in the first touch test, and
        // "deselect 1" otherwise.
        m_journal.push_back(std::string(what) + (b != nullptr ? " " + std::to_string(b->m_uId) : ""));
    }

    // Refers to the fixture's journal, which is declared before m_menu and so outlives it.
    Journal& m_journal;
    std::vector<std::unique_ptr<ilfw::Button>> m_buttons;
};

class MenuTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The art is saved before the "Button" data is loaded, and the buttons are built on that
        // data.
        uitest::SaveButtonArt(m_folder);
        // One controller; Frame drives controller 0.
        il::Input::Create(1);
        m_data.reset(new il::TileAnimData("Button", false, false));
        m_menu.reset(new RingMenu(m_data.get(), m_journal));
        m_menu->SetScreen(&m_screen);
    }
    void TearDown() override
    {
        // Reverse of SetUp: the menu, whose buttons were built on m_data, goes before the data,
        // and both go before Input.
        m_menu.reset();
        m_data.reset();
        il::Input::Destroy();
    }

    // One frame's input: the buttons triggered this frame, or a touch at a pixel.
    bool Frame(u32 triggered)
    {
        // Writing m_uTriggered makes the keys count as pressed on this frame; HandleInput's result
        // says whether the menu took them.
        il::Input::s_pInput->GetController(0)->m_uTriggered = triggered;
        return m_menu->HandleInput();
    }
    bool Touch(int x, int y, bool pressed)
    {
        testsupport::ScriptInput(m_screen, 0, testsupport::TouchAt(x, y, pressed));
        return m_menu->HandleInput();
    }
    // Matches the placement in RingMenu: CentreX(1) = 40 and CentreX(4) = 250, and every centre is
    // at y = 110.
    static int CentreX(u32 id) { return 40 + 70 * static_cast<int>(id - 1); }
    const char* State(u32 id) { return m_menu->B(id)->GetState(); }

    testsupport::AnimFolder m_folder;
    il::Screen m_screen{0, 320, 240, 320, 240};
    Journal m_journal;
    // Built on the same journal as the menu, so its entry ("done 5" in the first test) is checked
    // in order with the menu's.
    scenetest::DoneRecorder m_manager{m_journal};
    std::unique_ptr<il::TileAnimData> m_data;
    std::unique_ptr<RingMenu> m_menu;
};

TEST_F(MenuTest, WithoutASelectionOnlyBackAndHomeAreTaken)
{
    // This is the id reported when nothing is selected.
    EXPECT_EQ(m_menu->GetSelectedId(), 0xFFFFFFFFu);
    EXPECT_EQ(m_menu->Background()->GetLastSequenceHash(), il::HashLiteral("Idle"));
    // Without a selection, the directions, shoulders and A are refused and log nothing.
    for (u32 key : {u32(eUp), u32(eDown), u32(eLeft), u32(eRight), u32(eLeftShoulder), u32(eRightShoulder), u32(eA)})
        EXPECT_FALSE(Frame(key)) << key;
    EXPECT_TRUE(m_journal.empty());
    EXPECT_EQ(m_menu->GetSelected(), nullptr);

    for (u32 key : {u32(eB), u32(eMenu)})
    {
        m_journal.clear();
        // The previous pass left input locked, so it is unlocked before each key.
        m_menu->UnlockInput();
        EXPECT_TRUE(Frame(key));
        // Back is logged first, then the recorder's "done 5", and input ends up locked.
        EXPECT_EQ(m_journal, (Journal{"back", "done 5"}));
        EXPECT_TRUE(m_menu->IsInputLocked());
        // Locked: nothing more is taken.
        EXPECT_FALSE(Frame(key));
        EXPECT_EQ(m_journal.size(), 2u);
    }
}

// The walk through the link graph, from the keys that drive it.
TEST_F(MenuTest, KeysWalkTheLinksPastDisabledButtons)
{
    // Each row gives the buttons to disable after enabling all, the button selected first, the
    // keys of one frame, and the button selected after it. Disabled buttons are skipped along the
    // same direction; in {3}, 4, left the walk goes 4 to 3, skips it, and lands on 2.
    const struct
    {
        std::vector<u32> disabled;
        u32 from;
        u32 keys;
        u32 selected;
    } rows[] = {
        {{}, 1, eRight, 2},
        {{2}, 1, eRight, 3},
        {{2, 3}, 1, eRight, 4},
        {{2, 3, 4}, 1, eRight, 1}, // no enabled button within three links
        {{}, 1, eLeft, 4},
        {{3}, 4, eLeft, 2},
        {{}, 2, eUp, 2}, // a link to itself
        {{}, 2, eRightShoulder, 2},
        {{}, 2, eUp | eDown | eRight, 2}, // up wins
        {{}, 2, eRight | eLeft, 3},       // right wins over left
        {{}, 2, eLeft | eRightShoulder, 1},
    };
    // Where several keys are set, the rows show up before down and right, right before left, and
    // left before the right shoulder, whose link from 2 would keep 2.
    for (const auto& row : rows)
    {
        for (u32 id = 1; id <= 4; ++id)
            m_menu->B(id)->Enable();
        for (u32 id : row.disabled)
            m_menu->B(id)->Disable();
        // Selecting before clearing keeps the setup's hooks out of the comparison.
        m_menu->Select(m_menu->B(row.from));
        m_journal.clear();
        // Even when the link leads back to the same button, the old one is deselected and the new
        // one selected again.
        EXPECT_TRUE(Frame(row.keys));
        EXPECT_EQ(m_menu->GetSelectedId(), row.selected) << row.from << " keys " << row.keys;
        EXPECT_STREQ(State(row.selected), "Select");
        // Exactly one selection, preceded by the deselection of the old button.
        EXPECT_EQ(m_journal,
                  (Journal{"select " + std::to_string(row.selected), "deselect " + std::to_string(row.from)}))
            << row.from << " keys " << row.keys;
    }
}

TEST_F(MenuTest, ReselectingRestartsTheSelectSequence)
{
    for (u32 id : {2, 3, 4})
        m_menu->B(id)->Disable();
    m_menu->Select(m_menu->B(1));
    m_menu->Update(100);
    ASSERT_EQ(m_menu->B(1)->GetAnimation()->GetCurrentFrame(), 1);
    // With only button 1 enabled, every step right within three links is disabled, so Navigate
    // falls back to button 1 itself. Reselecting it sends its select animation from frame 1,
    // reached after 100 ms, back to frame 0.
    EXPECT_EQ(m_menu->Navigate(ilfw::eMenuRight), m_menu->B(1));
    EXPECT_EQ(m_menu->B(1)->GetAnimation()->GetCurrentFrame(), 0);
}

TEST_F(MenuTest, AOnTheSelectionTriggersAndActivates)
{
    m_menu->Select(m_menu->B(3));
    m_journal.clear();
    // A with a selection logs trigger, then activate, for the selected button, and leaves it
    // selected in state "Activate".
    EXPECT_TRUE(Frame(eA));
    EXPECT_EQ(m_journal, (Journal{"trigger 3", "activate 3"}));
    EXPECT_STREQ(State(3), "Activate");
    EXPECT_EQ(m_menu->GetSelectedId(), 3u);
    // Other keys with a selection are taken too.
    EXPECT_TRUE(Frame(eHint));
}

TEST_F(MenuTest, TouchSelectsTriggersAndActivatesThenReleaseUntriggers)
{
    // With nothing selected, touching button 2 selects it, triggers it and activates it in one
    // frame. The base Select's deselect has no id to log.
    EXPECT_TRUE(Touch(CentreX(2), 110, true));
    EXPECT_EQ(m_journal, (Journal{"select 2", "deselect", "trigger 2", "activate 2"}));
    EXPECT_STREQ(State(2), "Activate");
    m_journal.clear();
    // The release untriggers the button, which settles in "Active" and stays selected.
    Touch(CentreX(2), 110, false);
    EXPECT_EQ(m_journal, (Journal{"untrigger 2"}));
    EXPECT_STREQ(State(2), "Active");
    EXPECT_EQ(m_menu->GetSelectedId(), 2u);
}

TEST_F(MenuTest, DraggingOntoAnotherButtonDeselectsWithoutMovingTheSelection)
{
    Touch(CentreX(1), 110, true);
    m_journal.clear();
    // Moving the held touch onto an "Active" button only deselects button 1; the selection stays
    // and neither button changes state.
    Touch(CentreX(2), 110, true);
    EXPECT_EQ(m_journal, (Journal{"deselect 1"}));
    EXPECT_STREQ(State(1), "Active");
    EXPECT_STREQ(State(2), "Active");
    EXPECT_EQ(m_menu->GetSelectedId(), 1u);
    m_journal.clear();
    // Releasing over button 2 still untriggers button 1, the selected one.
    Touch(CentreX(2), 110, false);
    EXPECT_EQ(m_journal, (Journal{"untrigger 1"}));

    // Onto a button in "Trigger" the selection follows.
    m_menu->B(3)->SetState("Trigger");
    Touch(CentreX(1), 110, true);
    m_journal.clear();
    // Button 3 is in "Trigger", so the drag selects it, and the base Select then deselects 1.
    Touch(CentreX(3), 110, true);
    EXPECT_EQ(m_journal, (Journal{"select 3", "deselect 1"}));
    EXPECT_EQ(m_menu->GetSelectedId(), 3u);
}

TEST_F(MenuTest, TouchesThatFindNoUsableButtonChangeNothing)
{
    m_menu->B(1)->Disable();
    m_menu->B(2)->SetLocked(true);
    m_menu->B(3)->SetVisible(false);
    // Only the disabled button reports "invalid". The locked and hidden buttons and the empty
    // point at x = 300 log nothing, and nothing gets selected.
    Touch(CentreX(1), 110, true);
    EXPECT_EQ(m_journal, (Journal{"invalid 1"}));
    Touch(CentreX(1), 110, false);
    for (int x : {CentreX(2), CentreX(3), 300})
    {
        Touch(x, 110, true);
        Touch(x, 110, false);
    }
    EXPECT_EQ(m_journal, (Journal{"invalid 1"}));
    EXPECT_EQ(m_menu->GetSelected(), nullptr);
    // Disable left button 1 in "Inactive", and touching it did not change that.
    EXPECT_STREQ(State(1), "Inactive");
}

TEST_F(MenuTest, PauseFreezesAnimationsAndTheQueueAndLocksInput)
{
    m_menu->Select(m_menu->B(1));
    // A zero-length wait, which a running queue finishes on the next Update.
    m_menu->Queue().AppendItem(new ilfw::WaitSeqItem(0));
    m_menu->Pause();
    m_journal.clear();
    // While paused, 100 ms moves neither the animation nor the queue, and B is refused.
    m_menu->Update(100);
    EXPECT_EQ(m_menu->B(1)->GetAnimation()->GetCurrentFrame(), 0);
    EXPECT_FALSE(m_menu->Queue().IsEmpty());
    EXPECT_FALSE(Frame(eB));
    EXPECT_TRUE(m_journal.empty());

    // Resume also unlocks input, and the same 100 ms now advances button 1 to frame 1 and finishes
    // the wait.
    m_menu->Resume();
    EXPECT_FALSE(m_menu->IsInputLocked());
    m_menu->Update(100);
    EXPECT_EQ(m_menu->B(1)->GetAnimation()->GetCurrentFrame(), 1);
    EXPECT_TRUE(m_menu->Queue().IsEmpty());
}

TEST_F(MenuTest, ASecondRegistrationKeepsTheFirstLinks)
{
    ilfw::Button* one = m_menu->B(1);
    // Registering button 1 again with every link pointing to itself is ignored, so its right link
    // still leads to 2.
    m_menu->AddButton(one, one, one, one, one, one, one);
    m_menu->Select(one);
    EXPECT_EQ(m_menu->Navigate(ilfw::eMenuRight), m_menu->B(2));
}
} // namespace
