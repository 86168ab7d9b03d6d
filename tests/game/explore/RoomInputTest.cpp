// The room's input: swallowed taps, buttons, the hint button's base part, the
// inactivity highlight and the arrows' flashing.
#include "RoomFixture.h"

namespace
{
using exploretest::H;
using game::GameSimpleNavScene;
using roomtest::At;
using roomtest::Story;
using roomtest::u32;

class RoomInput : public roomtest::RoomFixture
{
};

// A tap while she walks is used up and changes nothing but the inactivity clock; a
// button only clicks; a tap on nothing is not used by the base.
TEST_F(RoomInput, TapsAndButtons)
{
    Story story;
    story.walkIn = 1;
    GameSimpleNavScene* room = Room(story);
    room->inactiveTime = 500;
    EXPECT_TRUE(room->StylusDownR(At(placeholder::ROOM_RIGHT_ARROW)));
    EXPECT_EQ(Save().GetData_CurrentRoom(), 1u);
    EXPECT_EQ(room->inactiveTime, 0u);
    room = Room(Story(), true, false);
    room->inactiveTime = 500;
    room->PressedB();
    EXPECT_EQ(Playing(6), "h_KROM_DefaultClickSfx_6");
    EXPECT_EQ(room->inactiveTime, 0u);
    room->PressedDpad(false, true, false, false);
    EXPECT_FALSE(room->walking);
    EXPECT_EQ(Save().GetData_CurrentRoom(), 1u);
    EXPECT_FALSE(room->StylusDownR(il::Vector2(il::Fixed(200), il::Fixed(60))));
}

// The hint button's base part: her speech stops for the hint, the hint sound plays.
TEST_F(RoomInput, HintBase)
{
    Story story;
    story.timeOfDay = 5;
    GameSimpleNavScene* room = Room(story);
    Frames(40);
    room->PressedHint();
    EXPECT_TRUE(room->quilla->busy);
    EXPECT_EQ(Playing(6), "h_KROM_HintButtonSfx_6");
    EXPECT_TRUE(room->sequencer.IsEmpty() || !room->sequencer.HasSeqID(1));
}

// Without input for more than 10000 ms first (30000 later) a clickable is highlighted
// with its sound and 2000 ms after it; input ends it at once. Not before time of day
// 2, not while an arrow flashes.
TEST_F(RoomInput, InactivityHighlight)
{
    GameSimpleNavScene* room = Room(Story());
    Frame(10000);
    EXPECT_EQ(room->highlightedIndex, -1);
    Frame(1);
    ASSERT_NE(room->highlightedIndex, -1);
    EXPECT_LT(static_cast<size_t>(room->highlightedIndex), room->clickables.size());
    Frames(2, 1);
    EXPECT_EQ(Playing(10), "SFX_HotspotFlash");
    EXPECT_FALSE(room->highlightSequencer.IsEmpty());
    room->StylusDownR(il::Vector2(il::Fixed(200), il::Fixed(60)));
    EXPECT_EQ(room->highlightedIndex, -1);
    EXPECT_TRUE(room->highlightSequencer.IsEmpty());
    Frame(30000);
    EXPECT_EQ(room->highlightedIndex, -1);
    Frame(1);
    EXPECT_NE(room->highlightedIndex, -1);

    Story early;
    early.timeOfDay = 1;
    room = Room(early);
    Frames(400, 33);
    EXPECT_EQ(room->highlightedIndex, -1);
    room = Room(Story());
    room->FlashLeftArrow(true);
    const u32 before = room->inactiveTime;
    Frames(10);
    EXPECT_EQ(room->inactiveTime, before);
}

// An arrow flash toggles after more than 500 ms each time; switching it off leaves
// the arrow on "Active".
TEST_F(RoomInput, ArrowFlash)
{
    GameSimpleNavScene* room = Room(Story());
    room->FlashLeftArrow(true);
    il::TileAnimation* arrow = room->leftArrow->anim;
    std::vector<int> toggles;
    u32 shown = arrow->GetLastSequenceHash();
    for (int ms = 1; ms <= 1503; ++ms)
    {
        Frame(1);
        if (arrow->GetLastSequenceHash() != shown)
        {
            toggles.push_back(ms);
            shown = arrow->GetLastSequenceHash();
        }
    }
    // The flash's clock and state are shared by every room and carry over from earlier
    // flashes: the first toggle may come sooner, or show nothing (an earlier room left
    // the state on "Select" while this arrow shows "Active"); then one every 501 ms.
    ASSERT_GE(toggles.size(), 2u);
    EXPECT_LE(toggles[0], 1002);
    EXPECT_EQ(toggles[1] - toggles[0], 501);
    room->FlashLeftArrow(false);
    EXPECT_EQ(arrow->GetLastSequenceHash(), H("Active"));
}
} // namespace
