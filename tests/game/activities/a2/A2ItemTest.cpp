// The draggable item icon: drag, drop on the heroine, glide back on the scene's
// time-line.
#include "game/activities/a2/A2Item.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/activities/a2/A2Quilla.h"
#include "tests/game/activities/a2/A2Fixture.h"

namespace
{
using game::A2Item;
using game::eDressUpItems;

// HOME is where the icon rests and returns to. DROP differs in both coordinates, so AtHome and
// AtDrop cannot both hold.
const il::Vector2 HOME(il::Fixed(100), il::Fixed(50));
const il::Vector2 DROP(il::Fixed(200), il::Fixed(150));

class A2ItemTest : public a2test::A2DataFixture
{
protected:
    void SetUp() override
    {
        a2test::A2DataFixture::SetUp();
        // Only the idle pictures these tests show: item 1's, and item 4's under its own icon name
        // Bathing_Suit.
        m_folder.Save("A2_ItemIcons", testsupport::TileResource({a2test::Sequence("Tiara_Idle", 1),
                                                                 a2test::Sequence("Bathing_Suit_Idle", 1)}));
        m_quilla.reset(new game::A2Quilla(*m_map, false));
        // The icon gets the fixture's time-line, where a plain release queues its steps, and the
        // map that loads the sheets saved above.
        m_item.reset(new A2Item(m_timeLine, *m_map));
        m_item->SetType(static_cast<eDressUpItems>(1));
        m_item->SetOrigin(HOME);
    }
    void TearDown() override
    {
        // The time-line's items point at the icon.
        m_timeLine.Empty();
        // The base teardown comes last, after the objects built on the sound and save objects it
        // created are gone.
        m_item.reset();
        m_quilla.reset();
        a2test::A2DataFixture::TearDown();
    }
    // Fixed coordinates are compared exactly, so a glide must land exactly on HOME.
    bool AtHome() const { return m_item->GetPosition().x == HOME.x && m_item->GetPosition().y == HOME.y; }
    bool AtDrop() const { return m_item->GetPosition().x == DROP.x && m_item->GetPosition().y == DROP.y; }

    ilfw::Sequencer m_timeLine;
    std::unique_ptr<game::A2Quilla> m_quilla;
    std::unique_ptr<A2Item> m_item;
};

TEST_F(A2ItemTest, ANewIconRestsAtItsOriginShowingItsIdlePicture)
{
    EXPECT_TRUE(AtHome());
    EXPECT_EQ(Whole(300), m_item->GetDepth());
    EXPECT_EQ(il::HashLiteral("Tiara_Idle"), Shown(m_item.get()));
    EXPECT_TRUE(m_item->CanBeDragged());
    // Items with an icon name of their own use it.
    m_item->SetType(static_cast<eDressUpItems>(4));
    EXPECT_EQ(il::HashLiteral("Bathing_Suit_Idle"), Shown(m_item.get()));
}

TEST_F(A2ItemTest, ADropElsewhereGlidesBackAfterWhatTheTimeLineHolds)
{
    // The first Drag picks the icon up: it becomes dragged and see-through at DRAG_ALPHA. A second
    // Drag only moves it.
    m_item->Drag(DROP);
    EXPECT_TRUE(m_item->IsBeingDragged());
    EXPECT_EQ(A2Item::DRAG_ALPHA, m_item->GetAlpha());
    m_item->Drag(DROP); // already dragged: only moves
    EXPECT_TRUE(AtDrop());

    // The wait goes in ahead of the steps Release appends. It is not among the three that
    // HasSeqID(0) counts, and it holds them back.
    m_timeLine.AppendItem(new ilfw::WaitSeqItem(300, 1));
    m_item->Release();
    EXPECT_FALSE(m_item->IsBeingDragged());
    EXPECT_FALSE(m_item->CanBeDragged());
    EXPECT_EQ(3u, m_timeLine.HasSeqID(0)); // snap-back sound, glide, back-at-origin
    for (int i = 0; i < 4; ++i)
        m_timeLine.Update(100);
    // The wait held the glide back: the icon stays at the drop point, see-through.
    EXPECT_TRUE(AtDrop());
    EXPECT_EQ(A2Item::DRAG_ALPHA, m_item->GetAlpha());
    EXPECT_FALSE(m_item->CanBeDragged());
    // This allows up to six 50 ms updates and stops once the queue drains. By then the glide has
    // put the icon at HOME, opaque and draggable again.
    for (int i = 0; i < 6 && !m_timeLine.IsEmpty(); ++i)
        m_timeLine.Update(50);
    EXPECT_TRUE(m_timeLine.IsEmpty());
    EXPECT_TRUE(AtHome());
    EXPECT_EQ(Whole(1), m_item->GetAlpha());
    EXPECT_TRUE(m_item->CanBeDragged());
}

TEST_F(A2ItemTest, ADropOnTheHeroineDressesHerSlotAndReturnsAtOnce)
{
    struct Case
    {
        il::u32 item;
        int wornSlot; // category, or -1 for none
    };
    // Hat 13 fills slot 1, outfit 23 slot 2 and accessory 27 slot 0, while 31, off the catalogue,
    // dresses nothing. Each row gets a fresh heroine, so earlier clothes do not carry over.
    const Case cases[] = {{13, 1}, {23, 2}, {27, 0}, {31, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.item);
        m_quilla.reset(new game::A2Quilla(*m_map, false));
        m_item->SetType(static_cast<eDressUpItems>(c.item));
        m_item->Drag(DROP);
        // A drop on the heroine sends the icon straight home and queues nothing on the time-line.
        m_item->ReleaseOnQuilla(m_quilla.get());
        EXPECT_TRUE(AtHome());
        EXPECT_EQ(Whole(1), m_item->GetAlpha());
        EXPECT_TRUE(m_item->CanBeDragged());
        EXPECT_TRUE(m_timeLine.IsEmpty());
        EXPECT_EQ(c.wornSlot == 1, m_quilla->IsHatWorn());
        EXPECT_EQ(c.wornSlot == 2, m_quilla->IsOutfitWorn());
        EXPECT_EQ(c.wornSlot == 0, m_quilla->IsAccessoryWorn());
    }
}

TEST_F(A2ItemTest, MovingBackAfterADropOnTheHeroineIsInstantButStillSnaps)
{
    m_item->Drag(DROP);
    m_item->ReleaseOnQuilla(m_quilla.get());
    // The icon is put back at DROP so that StartMovingBack has some distance to cover.
    m_item->SetPosition(DROP);
    m_item->StartMovingBack();
    EXPECT_EQ(3u, m_timeLine.HasSeqID(0));
    // Each Update(0) runs one step in order: sound, move, then back-at-origin. Dragging is only
    // enabled again by the third step.
    m_timeLine.Update(0); // the sound, fire-and-forget
    m_timeLine.Update(0); // the move, 0 ms: placed at once
    EXPECT_TRUE(AtHome());
    EXPECT_FALSE(m_item->CanBeDragged());
    m_timeLine.Update(0);
    EXPECT_TRUE(m_item->CanBeDragged());
}
} // namespace
