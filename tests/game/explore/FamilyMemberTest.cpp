#include "game/explore/FamilyMember.h"

#include "FamilyFixture.h"
#include "engine/graphics/ScreenManager.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/StoryWalker.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/TestSupport.h"

namespace
{
using exploretest::H;
using exploretest::SeedDrawing;
using game::FamilyMember;
using il::u32;

class Family : public exploretest::FamilyFixture
{
protected:
    void SaveLibraries(const testsupport::AnimFolder& folder) override
    {
        FamilyFixture::SaveLibraries(folder);
        // A member outside the table, with a known and an unknown "SoundFX" marker.
        formats::AnimSequence chew = exploretest::Seq("Chew");
        chew.callbacks = {{il::HashLiteral("SoundFX"), {H("SFX_DobboChew"), 0}}};
        formats::AnimSequence odd = exploretest::Seq("Odd");
        odd.callbacks = {{il::HashLiteral("SoundFX"), {12345, 0}}};
        folder.Save("Stranger", testsupport::TileResource({exploretest::Seq("Stand"), chew, odd}));
    }

    // The clips started since the given count of starts.
    static std::vector<std::string> StartedSince(size_t count)
    {
        const std::vector<std::string> all = Started();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(count), all.end());
    }

    static bool Contains(const std::vector<std::string>& clips, const std::string& clip)
    {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }

    // Runs the room out, noting every sequence the animation starts.
    std::vector<u32> SequencesWhileRunning(il::TileAnimation* animation)
    {
        std::vector<u32> seen = {animation->GetLastSequenceHash()};
        for (int frame = 0; frame < 400 && !RoomSeq().IsEmpty(); ++frame)
        {
            RoomFrame();
            if (seen.back() != animation->GetLastSequenceHash())
                seen.push_back(animation->GetLastSequenceHash());
        }
        return seen;
    }
};

// Each member at (x, 120) on its depth; the pets play their first sequence, the
// talking members show their idle animation from Init on.
TEST_F(Family, ConstructionPlacesEachMember)
{
    const struct
    {
        const char* name;
        const char* first;
        int depth;
        bool talking;
    } rows[] = {
        {"Mogga", "Mogga_Sleeping_Idle", 0, false},
        {"Dobbo", "Dobbo_Idle_Wag", 21, false},
        {"Baby_Rudwick", "Explorer_Idle", 21, false},
        {"Stranger", "Stand", 21, false},
        {"Mum", "Phone_Nod", 21, true},
        {"Bram", "Explorer_Idle_1", 21, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        FamilyMember* member = Add(row.name, row.first);
        EXPECT_EQ(member->IsExplorationCharacter(), row.talking);
        il::TileAnimation* own = member->GetOwnAnim();
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own == member->GetIdleAnim(), row.talking);
        EXPECT_EQ(own->GetPosition(), il::Vector3(il::Fixed(MEMBER_X), il::Fixed(120), il::Fixed(row.depth)));
        if (!row.talking)
        {
            EXPECT_EQ(own->GetLastSequenceHash(), H(row.first));
        }
    }
}

// The talking members' gesture lists and regular idle cycles.
TEST_F(Family, TalkingMembersBuildTheirGesturesAndIdles)
{
    const struct
    {
        const char* name;
        size_t clips;
        const char* clip;
        std::vector<const char*> gestures;
        std::vector<const char*> idleCycle;
    } rows[] = {
        {"Mum",
         6,
         "QUMO0003",
         {"Phone_LookAround", "Phone_LeanFwdTalk", "Phone_Idle1", "Phone_Idle1", "Phone_Recoil"},
         {"Phone_Nod", "Phone_Nod"}},
        {"Dad",
         5,
         "QUDA0020",
         {"Explorer_Talking", "Explorer_Idle1"},
         {"Explorer_Idle_1", "Explorer_Idle_2", "Explorer_Idle_3", "Explorer_Idle_1"}},
        {"Bram",
         5,
         "QUBR0014",
         {"Explorer_LiftRobotTalk", "Explorer_Idle1", "Explorer_Idle1"},
         {"Explorer_Idle_1", "Explorer_Idle_2", "Explorer_Idle_3", "Explorer_Idle_1"}},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        FamilyMember* member = Add(row.name);
        const game::LipSynchData& table = member->GetLipSynchData();
        EXPECT_EQ(table.size(), row.clips);
        std::vector<u32> expected;
        for (const char* name : row.gestures)
            expected.push_back(H(name));
        ASSERT_EQ(table.count(row.clip), 1u);
        EXPECT_EQ(table.at(row.clip), expected);

        member->RegularIdle();
        il::TileAnimation* idle = member->GetIdleAnim();
        std::vector<u32> cycle = {idle->GetLastSequenceHash()};
        for (int frame = 0; frame < 60 && cycle.size() < row.idleCycle.size(); ++frame)
        {
            const il::u16 before = idle->GetCurrentFrame();
            RoomFrame(100);
            // A new play starts over at frame 0, the same sequence included.
            if (idle->GetCurrentFrame() < before)
                cycle.push_back(idle->GetLastSequenceHash());
        }
        std::vector<u32> idles;
        for (const char* name : row.idleCycle)
            idles.push_back(H(name));
        EXPECT_EQ(cycle, idles);
        Remove(member);
    }
}

// A tap on a talking member plays one of its five conversations with the heroine: the
// drawn one, its two lines in the table's order.
TEST_F(Family, TalkingMembersHoldTheirFiveConversations)
{
    const struct
    {
        const char* name;
        const char* lines[5][2];
    } rows[] = {
        {"Mum",
         {{"QUQU0061", "QUMO0015"},
          {"QUMO0016", "QUQU0062"},
          {"QUQU0063", "QUMO0017"},
          {"QUMO0018", "QUQU0064"},
          {"QUQU0065", "QUMO0019"}}},
        {"Dad",
         {{"QUDA0018", "QUQU0066"},
          {"QUQU0067", "QUDA0019"},
          {"QUDA0020", "QUQU0068"},
          {"QUQU0069", "QUDA0021"},
          {"QUDA0022", "QUQU0070"}}},
        {"Bram",
         {{"QUBR0012", "QUQU0056"},
          {"QUQU0057", "QUBR0013"},
          {"QUBR0014", "QUQU0058"},
          {"QUQU0059", "QUBR0015"},
          {"QUBR0016", "QUQU0060"}}},
    };
    for (const auto& row : rows)
    {
        FamilyMember* member = Add(row.name);
        for (u32 drawn = 0; drawn < 5; ++drawn)
        {
            SCOPED_TRACE(std::string(row.name) + " conversation " + std::to_string(drawn + 1));
            const size_t before = Started().size();
            SeedDrawing(drawn, 5);
            ASSERT_TRUE(member->ClickedOn(At(20, 10)));
            RunRoomOut();
            EXPECT_EQ(StartedSince(before), (std::vector<std::string>{row.lines[drawn][0], row.lines[drawn][1]}));
            // The end leaves the heroine out: she stays as the conversation left her.
            EXPECT_FALSE(member->IsInConversation());
        }
        Remove(member);
    }
    EXPECT_EQ(Save().GetData_FamilyClicks(), 15u);
}

// Talking members take a tap on their "Hotspot0" (edges included) whatever their
// visibility or a running room object; the others only when visible and no object runs.
TEST_F(Family, TapsPassTheCommonTests)
{
    const struct
    {
        const char* name;
        const char* first;
        int dx, dy;
        bool visible, running, taken;
    } rows[] = {
        {"Mum", "", 40, 20, true, false, true},
        {"Mum", "", 41, 0, true, false, false},
        {"Dad", "", 0, 0, false, true, true},
        {"Dobbo", "Dobbo_Idle_Wag", 40, 20, true, false, true},
        {"Dobbo", "Dobbo_Idle_Wag", 0, -1, true, false, false},
        {"Dobbo", "Dobbo_Idle_Wag", 0, 0, true, true, false},
        {"Mogga", "Mogga_Sleeping_Idle", 0, 0, false, false, false},
        {"Baby_Rudwick", "Explorer_Idle", 10, 10, true, true, false},
        {"Stranger", "Stand", 20, 10, true, false, true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.name) + " at +" + std::to_string(row.dx) + ",+" + std::to_string(row.dy));
        FamilyMember* member = Add(row.name, row.first);
        member->GetOwnAnim()->SetVisible(row.visible);
        game::bRunning = row.running;
        const u32 clicks = Save().GetData_FamilyClicks();
        const size_t starts = Started().size();
        EXPECT_EQ(member->ClickedOn(At(row.dx, row.dy)), row.taken);
        EXPECT_EQ(Save().GetData_FamilyClicks(), clicks + (row.taken && member->IsExplorationCharacter() ? 1 : 0));
        // A refused tap (and a member outside the table) changes nothing.
        if (!row.taken || std::string(row.name) == "Stranger")
        {
            EXPECT_TRUE(RoomSeq().IsEmpty());
            EXPECT_EQ(Started().size(), starts);
        }
        RoomSeq().Empty();
        game::bRunning = false;
        Remove(member);
    }
}

// The idle cycles: what follows each ended sequence; the dog's reactions stand.
TEST_F(Family, PetsCycleTheirIdles)
{
    const struct
    {
        const char* name;
        const char* now;
        const char* next;
    } rows[] = {
        {"Mogga", "Mogga_Sleeping_Idle", "Mogga_Sleeping_Purr"},
        {"Mogga", "Mogga_Sleeping_Purr", "Mogga_Sleeping_Meow"},
        {"Mogga", "Mogga_Sleeping_Meow", "Mogga_Sleeping_Idle"},
        {"Baby_Rudwick", "Explorer_Idle", "Explorer_Giggle"},
        {"Baby_Rudwick", "Explorer_Giggle", "Explorer_Idle_B"},
        {"Baby_Rudwick", "Explorer_Idle_B", "Explorer_Wave"},
        {"Baby_Rudwick", "Explorer_Wave", "Explorer_Idle"},
        {"Dobbo", "Dobbo_Idle_Wag", "Dobbo_Idle_Wag"},
        {"Dobbo", "Dobbo_Idle_Excited", "Dobbo_Idle_Excited"},
        {"Dobbo", "Dobbo_Flip", "Dobbo_Flip"},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.name) + " " + row.now);
        FamilyMember* member = Add(row.name, row.now);
        il::TileAnimation* own = member->GetOwnAnim();
        while (!own->IsAnimEnded())
            own->Update(40);
        member->Update(40);
        EXPECT_EQ(own->GetLastSequenceHash(), H(row.next));
        // A replayed sequence starts over; one left standing stays ended.
        EXPECT_EQ(own->IsAnimEnded(), std::string(row.now) == row.next && std::string(row.now) != "Dobbo_Idle_Wag");
        Remove(member);
    }
}

// A "SoundFX" marker plays its sound once in the effects category; an unknown one is
// logged and plays nothing.
TEST_F(Family, SoundMarkersPlayTheMembersSounds)
{
    FamilyMember* member = Add("Stranger", "Chew");
    member->Update(0);
    EXPECT_EQ(Started(), (std::vector<std::string>{"SFX_DobboChew"}));
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(10));
    member->Update(0);
    EXPECT_EQ(Started().size(), 1u);
    member->GetOwnAnim()->Play(H("Odd"), 0);
    member->Update(0);
    EXPECT_TRUE(testsupport::LogContains("Fatal error: Could not find VO with hash 12345"));
    EXPECT_EQ(Started().size(), 1u);
}

// The cat: the heroine walks to 33 pixels right of it with the room's input off; on
// arrival she says her line, picks it up (the cat disappears), carries it and walks
// back to her rest place; the input returns with the last step.
TEST_F(Family, HeroinePicksUpTheCat)
{
    FamilyMember* cat = Add("Mogga", "Mogga_Sleeping_Idle");
    ASSERT_TRUE(cat->ClickedOn(At(5, 5)));
    EXPECT_TRUE(m_room->quilla->busy);
    EXPECT_TRUE(m_room->busy);
    EXPECT_EQ(m_room->targetX, il::Fixed(MEMBER_X + 33));
    for (int frame = 0; frame < 5; ++frame)
        RoomFrame();
    EXPECT_EQ(m_room->moggaQueried, 0); // still walking
    EXPECT_TRUE(cat->GetOwnAnim()->IsVisible());

    m_room->walking = false;
    int pickedUp = -1, hidden = -1, carried = -1, frame = 0;
    bool busyThroughout = true;
    for (; frame < 400 && !RoomSeq().IsEmpty(); ++frame)
    {
        busyThroughout = busyThroughout && m_room->busy;
        RoomFrame();
        if (pickedUp < 0 && Her()->GetLastSequenceHash() == H("Picks_up_Mogga"))
            pickedUp = frame;
        if (hidden < 0 && !cat->GetOwnAnim()->IsVisible())
            hidden = frame;
        if (carried < 0 && Save().GetData_MoggaCarried())
            carried = frame;
    }
    EXPECT_TRUE(busyThroughout);
    EXPECT_FALSE(m_room->busy);
    EXPECT_EQ(m_room->moggaQueried, 1);
    EXPECT_TRUE(WasStarted("QUQU0053b"));
    EXPECT_TRUE(WasStarted("SFX_MoggaMeow"));
    EXPECT_GE(pickedUp, 0);
    EXPECT_LE(pickedUp, hidden);
    EXPECT_LT(hidden, carried);
    EXPECT_EQ(m_room->frontHold, H("Front_Mogga"));
    EXPECT_EQ(m_room->targetX, il::Fixed(225));
    EXPECT_EQ(Save().GetData_MoggaPickUps(), 1u);
    // Hidden and carried, it takes no more taps.
    EXPECT_FALSE(cat->ClickedOn(At(5, 5)));
}

// The pick-up achievement comes with the 31st pick-up.
TEST_F(Family, ThirtyFirstPickUpEarnsTheAchievement)
{
    const struct
    {
        u32 before;
        bool awarded;
    } rows[] = {{29, false}, {30, true}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.before);
        Save().SetData_AchievementAwarded(8, false);
        Save().SetData_MoggaPickUps(row.before);
        FamilyMember* cat = Add("Mogga", "Mogga_Sleeping_Idle");
        ASSERT_TRUE(cat->ClickedOn(At(5, 5)));
        cat->OnReached();
        EXPECT_EQ(Save().GetData_MoggaPickUps(), row.before + 1);
        EXPECT_EQ(Save().GetData_AchievementAwarded(8), row.awarded);
        RoomSeq().Empty();
        Remove(cat);
    }
}

// The excited dog: the heroine's line only with a bone held, the narrator's hints
// only with a bone held in the run that found the save's first bone; a new tap
// restarts the reaction instead of queuing a second one.
TEST_F(Family, DogGetsExcited)
{
    const struct
    {
        bool bone, hint;
        u32 items;
    } rows[] = {{false, false, 4}, {false, true, 4}, {true, false, 4}, {true, true, 6}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.bone ? "bone" : "no bone") + (row.hint ? ", first bone" : ""));
        Save().SetData_BoneCarried(row.bone);
        game::GameSceneManager::Get()->firstBoneHint = row.hint;
        FamilyMember* dog = Add("Dobbo", "Dobbo_Idle_Wag");
        ASSERT_TRUE(dog->ClickedOn(At(5, 5)));
        EXPECT_TRUE(dog->m_bBoneReady);
        EXPECT_TRUE(m_room->quilla->busy);
        EXPECT_EQ(RoomSeq().HasSeqID(FamilyMember::EXCITED_ID), row.items);
        EXPECT_EQ(RoomSeq().HasSeqID(1), row.bone ? 1u : 0u);
        RoomFrame();
        RoomFrame();
        ASSERT_TRUE(dog->ClickedOn(At(5, 5)));
        EXPECT_EQ(RoomSeq().HasSeqID(FamilyMember::EXCITED_ID), row.items);
        const size_t before = Started().size();
        const std::vector<u32> seen = SequencesWhileRunning(dog->GetOwnAnim());
        const std::vector<std::string> clips = StartedSince(before);
        EXPECT_EQ(Contains(clips, "QUQU0055"), row.bone);
        EXPECT_EQ(Contains(clips, "QUNA0097") && Contains(clips, "QUNA0098"), row.bone && row.hint);
        EXPECT_EQ(seen.back(), H("Dobbo_Idle_Wag"));
        EXPECT_TRUE(Save().GetData_BoneCarried() == row.bone);
        Remove(dog);
    }
}

// The bone is fed only on a tap with both the dog's ready flag and the room's
// bone-offered flag set; then the HUD empties, the bone goes, the drawn trick is seen
// and shown, and the badges follow the tricks seen.
TEST_F(Family, DogEatsTheOfferedBoneAndDoesATrick)
{
    const struct
    {
        bool ready, offered;
        u32 tricksBefore, draw, tricksAfter;
        bool fed, topTrainer;
    } rows[] = {
        {false, true, 0, 0, 0, false, false},     {true, false, 0, 0, 0, false, false},
        {true, true, 0, 2, 0x04, true, false},    {true, true, 0x1E, 0, 0x1F, true, true},
        {true, true, 0x0F, 0, 0x0F, true, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.ready) + std::to_string(row.offered) + " draw " + std::to_string(row.draw));
        m_badges[4].awarded = 0;
        m_badges[5].awarded = 0;
        Save().SetData_BoneCarried(true);
        Save().SetData_DogReactions(row.tricksBefore);
        m_room->boneOffered = row.offered;
        m_hud->Hold(H("BoneHud1"), 0, false, false);
        FamilyMember* dog = Add("Dobbo", "Dobbo_Idle_Wag");
        dog->m_bBoneReady = row.ready;
        SeedDrawing(row.draw, 5);
        ASSERT_TRUE(dog->ClickedOn(At(5, 5)));
        EXPECT_EQ(Save().GetData_BoneCarried(), !row.fed);
        EXPECT_EQ(RoomSeq().HasSeqID(FamilyMember::DOG_ID), row.fed ? 4u : 0u);
        if (row.fed)
        {
            EXPECT_FALSE(m_room->boneOffered);
            EXPECT_FALSE(dog->m_bBoneReady);
            EXPECT_EQ(m_hud->GetLastSequenceHash(), H("BoneHud0"));
            EXPECT_EQ(Save().GetData_DogReactions(), row.tricksAfter);
            EXPECT_EQ(m_badges[4].awarded, 1);
            EXPECT_EQ(m_badges[5].awarded, row.topTrainer ? 1 : 0);
            const std::vector<u32> seen = SequencesWhileRunning(dog->GetOwnAnim());
            EXPECT_EQ(seen, (std::vector<u32>{H("Dobbo_Idle_Wag"), H("Dobbo_Eats_Bone"), H("Dobbo_Bark"),
                                              H(FamilyMember::DobboTricks[row.draw]), H("Dobbo_Idle_Wag")}));
            EXPECT_TRUE(WasStarted("SFX_DobboBark"));
        }
        RoomSeq().Empty();
        Remove(dog);
    }
}

// While a bone is held the dog barks (draw 0) or wags (draw 1) each time its clock
// passes 6000 ms; frames without a bone do not count.
TEST_F(Family, DogBarksWhileABoneIsHeld)
{
    FamilyMember* dog = Add("Dobbo", "Dobbo_Idle_Wag");
    Save().SetData_BoneCarried(true);
    dog->Update(3000);
    dog->Update(3000);
    EXPECT_EQ(dog->GetBarkClock(), 6000u);
    EXPECT_TRUE(RoomSeq().IsEmpty());
    SeedDrawing(0, 2);
    dog->Update(1);
    EXPECT_EQ(dog->GetBarkClock(), 0u);
    EXPECT_EQ(RoomSeq().HasSeqID(FamilyMember::DOG_ID), 2u);
    EXPECT_EQ(RoomSeq().HasSeqID(0), 1u); // the bark
    RoomSeq().Empty();

    dog->Update(4000);
    Save().SetData_BoneCarried(false);
    dog->Update(5000);
    EXPECT_EQ(dog->GetBarkClock(), 4000u);
    EXPECT_TRUE(RoomSeq().IsEmpty());
    Save().SetData_BoneCarried(true);
    SeedDrawing(1, 2);
    dog->Update(2001);
    EXPECT_EQ(RoomSeq().HasSeqID(FamilyMember::DOG_ID), 1u);
    EXPECT_EQ(RoomSeq().HasSeqID(0), 0u);
}

// The baby brother waves and says the drawn line at once in the voice category,
// without the sequencer; AlmostWords widens the range to eight lines.
TEST_F(Family, BabyBrotherBabbles)
{
    const struct
    {
        bool almostWords;
        u32 draw;
        const char* line;
    } rows[] = {{false, 0, "QURU0001"}, {false, 4, "QURU0005"}, {true, 7, "QURU0008"}};
    FamilyMember* baby = Add("Baby_Rudwick", "Explorer_Idle");
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.line);
        Save().SetData_ModAlmostWords(row.almostWords);
        SeedDrawing(row.draw, row.almostWords ? 8 : 5);
        ASSERT_TRUE(baby->ClickedOn(At(5, 5)));
        EXPECT_EQ(baby->GetOwnAnim()->GetLastSequenceHash(), H("Explorer_Wave"));
        EXPECT_EQ(Started().back(), row.line);
        EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(1));
        EXPECT_TRUE(RoomSeq().IsEmpty());
        il::SoundManager::sm_pInstance->Stop(1);
    }
}

// Outside the rooms there is no room and no heroine: the cat and the dog take the
// tap and do nothing more; a talking member has nobody to talk with.
TEST_F(Family, OutsideTheRoomsTapsDoNothingMore)
{
    exploretest::SceneAccess::Set(*ilfw::SceneManager::sm_pInstance, nullptr);
    EXPECT_EQ(FamilyMember::GetSimpleScene(), nullptr);
    EXPECT_EQ(FamilyMember::GetScrollerScene(), nullptr);
    EXPECT_EQ(FamilyMember::GetQuillaCharacter(), nullptr);
    EXPECT_EQ(FamilyMember::GetQuilla(), nullptr);
    for (const char* name : {"Mogga", "Dobbo"})
    {
        SCOPED_TRACE(name);
        FamilyMember* member = Add(name, name == std::string("Mogga") ? "Mogga_Sleeping_Idle" : "Dobbo_Idle_Wag");
        EXPECT_TRUE(member->ClickedOn(At(5, 5)));
        EXPECT_TRUE(RoomSeq().IsEmpty());
        EXPECT_FALSE(m_room->busy);
        member->OnReached();
        EXPECT_TRUE(RoomSeq().IsEmpty());
    }
    FamilyMember* mum = Add("Mum");
    EXPECT_TRUE(testsupport::LogContains("Mum has no conversations"));
    EXPECT_TRUE(mum->ClickedOn(At(5, 5)));
    EXPECT_EQ(Save().GetData_FamilyClicks(), 1u);
    EXPECT_TRUE(RoomSeq().IsEmpty());
}

// Members deleted while the room's sequencer lives on (mum rebuilt after lunch) take
// their queued steps with them; the sequencer runs on without touching them.
TEST_F(Family, DeletedMembersLeaveNothingQueued)
{
    Save().SetData_BoneCarried(true);
    FamilyMember* cat = Add("Mogga", "Mogga_Sleeping_Idle");
    FamilyMember* dog = Add("Dobbo", "Dobbo_Idle_Wag");
    FamilyMember* mum = Add("Mum");
    ASSERT_TRUE(cat->ClickedOn(At(5, 5)));
    m_room->walking = false;
    RoomFrame();
    RoomFrame(); // the cat's pick-up steps wait in the queue
    ASSERT_TRUE(dog->ClickedOn(At(5, 5)));
    ASSERT_TRUE(mum->ClickedOn(At(5, 5)));
    RoomFrame();
    Remove(cat);
    Remove(dog);
    Remove(mum);
    EXPECT_EQ(RoomSeq().HasSeqID(FamilyMember::EXCITED_ID), 0u);
    RunRoomOut();
    EXPECT_TRUE(RoomSeq().IsEmpty());
    FamilyMember* later = Add("Mum");
    ASSERT_TRUE(later->ClickedOn(At(5, 5)));
    RunRoomOut();
    EXPECT_TRUE(RoomSeq().IsEmpty());
}

// The living room as the current scene: its walking heroine on its sequencer.
class LivingRoomFamily : public Family
{
protected:
    void SetUp() override
    {
        Family::SetUp();
        // A world scene needs the screen for its backgrounds.
        il::ScreenManager::Create();
        for (const char* pool : {"PlayerCollision", "PlayerInteraction", "PlayerBody"})
            m_scene.pools.AddDefinition(pool, 0, false);
        m_living.reset(new game::GameScrollerNavScene(0));
        m_walker.reset(new game::StoryWalker(m_scene.pool, m_living->sequencer,
                                             m_scene.animData.GetAnimData("Quilla_Movement_Dress")));
        m_walker->Init();
        m_living->quilla = m_walker.get();
        m_living->pan1Point = il::Vector3(il::Fixed(480), il::Fixed(120), il::Fixed(0));
        m_living->walking = false;
        m_living->boneHud = m_hud.get();
        exploretest::SceneAccess::Set(*ilfw::SceneManager::sm_pInstance, m_living.get());
    }

    void DestroyCharacters() override
    {
        m_livingMembers.clear();
        exploretest::SceneAccess::Set(*ilfw::SceneManager::sm_pInstance, nullptr);
        m_living.reset();
        m_walker.reset();
        il::ScreenManager::Destroy();
        Family::DestroyCharacters();
    }

    FamilyMember* AddHere(const char* name, const char* first)
    {
        m_livingMembers.emplace_back(new FamilyMember(name, first, m_pool, m_living->sequencer, MEMBER_X));
        return m_livingMembers.back().get();
    }

    void RunLivingRoomOut()
    {
        for (int frame = 0; frame < 400 && !m_living->sequencer.IsEmpty(); ++frame)
        {
            SoundFixture::Frame(40);
            il::SoundManager::sm_pInstance->Update(40);
            m_engine.Update(40);
            m_scene.animations.Update(40);
            for (auto& member : m_livingMembers)
                member->Update(40);
            m_living->sequencer.Update(40);
        }
    }

    leveltest::LevelScene m_scene;
    std::unique_ptr<game::GameScrollerNavScene> m_living;
    std::unique_ptr<game::StoryWalker> m_walker;
    std::vector<std::unique_ptr<FamilyMember>> m_livingMembers;
};

// The walker's heroine is the heroine; the pick-up marks the living room's flag, gives
// the walker the cat-carrying set and walks her back to "Pan1"; the bone offered in
// the living room is fed.
TEST_F(LivingRoomFamily, PetsActOnTheLivingRoom)
{
    EXPECT_EQ(FamilyMember::GetScrollerScene(), m_living.get());
    EXPECT_EQ(FamilyMember::GetQuillaCharacter(), static_cast<game::ExplorationQuilla*>(m_walker.get()));
    FamilyMember* cat = AddHere("Mogga", "Mogga_Sleeping_Idle");
    ASSERT_TRUE(cat->ClickedOn(At(5, 5)));
    EXPECT_TRUE(m_living->busy);
    EXPECT_EQ(m_living->targetX, il::Fixed(MEMBER_X + 33));
    m_living->walking = false;
    RunLivingRoomOut();
    EXPECT_TRUE(m_living->moggaQueried);
    EXPECT_EQ(m_walker->frontHold, H("Front_Mogga"));
    EXPECT_EQ(m_living->targetX, il::Fixed(480));
    EXPECT_FALSE(m_living->busy);
    EXPECT_TRUE(Save().GetData_MoggaCarried());
    EXPECT_EQ(m_room->moggaQueried, 0);

    FamilyMember* dog = AddHere("Dobbo", "Dobbo_Idle_Wag");
    Save().SetData_BoneCarried(true);
    m_living->boneOffered = true;
    dog->m_bBoneReady = true;
    ASSERT_TRUE(dog->ClickedOn(At(5, 5)));
    EXPECT_FALSE(m_living->boneOffered);
    EXPECT_FALSE(Save().GetData_BoneCarried());
    EXPECT_EQ(m_hud->GetLastSequenceHash(), H("BoneHud0"));
}
} // namespace
