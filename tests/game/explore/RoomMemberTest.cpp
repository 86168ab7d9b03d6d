// The room's family member draw, the bone HUD, the gift box and the activity launch.
#include "RoomFixture.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/GiftTables.h"

namespace
{
using exploretest::H;
using game::GameSimpleNavScene;
using roomtest::At;
using roomtest::Story;
using roomtest::u32;

class RoomMember : public roomtest::RoomFixture
{
protected:
    // The member placed in a room built for the story, or "" for none.
    std::string MemberOf(const Story& story, unsigned seed)
    {
        srand(seed);
        GameSimpleNavScene* room = Room(story, true, true, false);
        return room->familyMember != nullptr ? room->familyMember->GetName() : "";
    }
};

// Who stands in the room by location, time of day and the last member placed.
TEST_F(RoomMember, Draw)
{
    const struct
    {
        u32 location;
        u32 timeOfDay;
        il::u8 last;
        std::vector<std::string> allowed;
        il::u8 lastAfter;
    } rows[] = {
        {1, 3, 1, {"Mogga"}, 0},
        {1, 3, 0, {"Dobbo"}, 1},
        {1, 3, 255, {"Mogga", "Dobbo"}, 255},
        {5, 3, 1, {""}, 1},
        {5, 3, 2, {"Dobbo"}, 1},
        {0, 3, 2, {""}, 2},
        {4, 3, 2, {"Mogga", "Dobbo", "Dad", "Bram", "Baby_Rudwick"}, 255},
        {1, 5, 2, {""}, 2},
        {4, 10, 2, {""}, 2},
    };
    for (const auto& row : rows)
        for (unsigned seed = 1; seed <= 4; ++seed)
        {
            SCOPED_TRACE(::testing::Message() << row.location << " " << row.timeOfDay << " seed " << seed);
            Story story;
            story.location = row.location;
            story.timeOfDay = row.timeOfDay;
            story.lastMember = row.last;
            const std::string member = MemberOf(story, seed);
            EXPECT_NE(std::find(row.allowed.begin(), row.allowed.end(), member), row.allowed.end()) << member;
            if (row.lastAfter != 255)
                EXPECT_EQ(Save().GetData_LastFamilyMember(), row.lastAfter);
            else
                EXPECT_NE(Save().GetData_LastFamilyMember(), row.last);
        }
}

// A dish waiting in the kitchen, or the cat in her arms: nobody.
TEST_F(RoomMember, NoMemberWithDishOrCat)
{
    Story story;
    story.lastMember = 1;
    Save().SetData_KitchenDish(2);
    EXPECT_EQ(MemberOf(story, 1), "");
    Save().SetData_KitchenDish(0);
    story.catCarried = true;
    EXPECT_EQ(MemberOf(story, 1), "");
    EXPECT_EQ(m_room->frontHold, H("Front_Mogga"));
    // A new day never starts with the cat in her arms.
    story.timeOfDay = 2;
    EXPECT_EQ(MemberOf(story, 1), "");
    EXPECT_FALSE(Save().GetData_MoggaCarried());
    EXPECT_EQ(m_room->frontHold, H("Front_Pose_Hold"));
}

// The bone HUD: offered by a tap while she carries a bone, withdrawn by the next tap
// elsewhere; no HUD at dinner time.
TEST_F(RoomMember, BoneHud)
{
    Story story;
    story.boneCarried = true;
    GameSimpleNavScene* room = Room(story);
    EXPECT_EQ(room->boneHud->GetLastSequenceHash(), H("BoneHud1"));
    EXPECT_EQ(room->boneHud->GetCurrentFrame(), 1);
    EXPECT_TRUE(room->StylusDownR(At(placeholder::ROOM_BONE_HUD)));
    EXPECT_TRUE(room->boneOffered);
    EXPECT_EQ(room->boneHud->GetLastSequenceHash(), H("BoneHud1_Highlight"));
    EXPECT_EQ(Playing(11), "h_KROM_MenuSelectSfx_6");
    EXPECT_FALSE(room->StylusDownR(il::Vector2(il::Fixed(200), il::Fixed(60))));
    EXPECT_FALSE(room->boneOffered);
    EXPECT_EQ(room->boneHud->GetLastSequenceHash(), H("BoneHud1"));

    story.boneCarried = false;
    room = Room(story);
    EXPECT_EQ(room->boneHud->GetLastSequenceHash(), H("BoneHud0"));
    EXPECT_FALSE(room->StylusDownR(At(placeholder::ROOM_BONE_HUD)));
    EXPECT_FALSE(room->boneOffered);
    story.timeOfDay = 10;
    EXPECT_EQ(Room(story)->boneHud, nullptr);
}

// Opening the day's gift box: the item is found, the box counted, the slot emptied;
// at most one badge (first item, all items, fifth box); the item vanishes.
TEST_F(RoomMember, GiftBoxes)
{
    const u32 NONE = 99;
    const u32 ALL_BUT_30 = game::ALL_GIFT_ITEMS_MASK & ~(1u << 30);
    const struct
    {
        u32 foundBefore;
        u32 openedBefore;
        u32 item;
        u32 badge;
    } rows[] = {
        {0x1FF, 0, 12, 8},
        {0x1FF | ALL_BUT_30, 9, 30, 10},
        {0x1FF | (1u << 9), 4, 12, 9},
        {0x1FF | (1u << 9), 5, 12, NONE},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.item);
        for (ilfw::BadgeManager::Badge& badge : m_badges)
            badge.awarded = 0;
        Save().SetData_ItemsFound(row.foundBefore);
        Save().SetData_StoryCounters(7, row.openedBefore);
        Save().SetData_GiftBoxRoom(0, 4);
        Save().SetData_GiftBoxRoom(1, 1);
        Save().SetData_GiftBoxItem(1, row.item);
        GameSimpleNavScene* room = Room(Story());
        ASSERT_NE(room->giftBox, nullptr);
        EXPECT_EQ(room->giftBoxSlot, 1u);
        room->StylusDownR(At(placeholder::ROOM_GIFT_BOX));
        EXPECT_TRUE(room->busy);
        EXPECT_EQ(Save().GetData_ItemsFound(), row.foundBefore | (1u << row.item));
        EXPECT_EQ(Save().GetData_StoryCounters(7), row.openedBefore + 1);
        EXPECT_EQ(Save().GetData_GiftBoxItem(1), 0u);
        EXPECT_EQ(room->giftBox->GetLastSequenceHash(), H(game::DressUpItemName(row.item)));
        for (u32 badge : {8u, 9u, 10u})
            EXPECT_EQ(Badge(badge), badge == row.badge) << badge;
        RunUntil([room] { return room->giftBox == nullptr; }, 300);
        EXPECT_EQ(room->giftBox, nullptr);
        EXPECT_EQ(room->giftFrame, nullptr);
        RunUntil([room] { return room->sequencer.IsEmpty(); }, 600);
        EXPECT_FALSE(room->busy);
        if (row.badge == 8)
        {
            EXPECT_TRUE(WasStarted("QUNA0100"));
        }
    }
}

// A saved item that is no dress-up item, a time of day without gifts or a background
// without a place for one: no gift box (the damaged item logged).
TEST_F(RoomMember, NoGiftBox)
{
    Save().SetData_GiftBoxRoom(0, 1);
    for (u32 item : {0u, 5u, 31u, 0xFFFFFFFFu})
    {
        Save().SetData_GiftBoxItem(0, item);
        standin::ClearDebugLines();
        EXPECT_EQ(Room(Story())->giftBox, nullptr);
        EXPECT_EQ(testsupport::LogContains("no dress-up item"), item != 0) << item;
    }
    Save().SetData_GiftBoxItem(0, 12);
    Story noon;
    noon.timeOfDay = 5;
    EXPECT_EQ(Room(noon)->giftBox, nullptr);
    Prepare(Story());
    m_room.reset();
    roomtest::SceneAccess::Set(Scenes(), nullptr);
    std::unique_ptr<GameSimpleNavScene> bare(new GameSimpleNavScene(true, "BG_None", false, false));
    EXPECT_EQ(bare->giftBox, nullptr);
}

// A door while she carries the cat: the cat is put down first, she is back at her
// rest place, then the scene ends with reason 6 into the story's activity.
TEST_F(RoomMember, LaunchWithTheCat)
{
    Save().SetData_StoryActivity(0);
    Story story;
    story.catCarried = true;
    GameSimpleNavScene* room = Room(story);
    room->LaunchActivity();
    RunUntil([this] { return Ended(); }, 900);
    EXPECT_TRUE(Ended());
    EXPECT_EQ(PendingScene(), 12u);
    EXPECT_EQ(HerX(), il::Fixed(225));
    EXPECT_TRUE(Badge(3));
    EXPECT_FALSE(Save().GetData_MoggaCarried());
}
} // namespace
