/*
 * Sets up the family members' test room. SetUp creates the game scene manager and the badges, then
 * a TestRoom with its own heroine and bone HUD, and makes that room the current scene.
 * DestroyCharacters undoes these steps, clearing the members before the room. Add and Remove keep
 * the members in m_members. RoomFrame advances sound, engine, HUD, members, heroine and sequencer
 * as one step, and RunRoomOut repeats it until the queue empties. SeedDrawing reseeds rand so a
 * test can force a random draw.
 */
#pragma once
// The family members' test room: a one-screen room (a test double of the rooms, never
// shipped) that is the game scene manager's current scene, the heroine on its
// sequencer, badges, and small libraries for every member. Every sequence of a member
// library has a "Hotspot0" of 0,0-40,20 and no "Origin" point, so a member at x
// takes taps on (x..x+40, 120..140). Sequences are two frames at 12 fps (166 ms);
// "Picks_up_Mogga" and the dog's reactions three. Clips are short tones.
#include "CharacterFixture.h"
#include "engine/sound/SoundManager.h"
#include "framework/ui/BadgeManager.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/WalkingSet.h"
#include "game/shell/GameSceneManager.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace exploretest
{
// Counts the cat-queried hook that the bedroom and the kitchen override.
class TestRoom : public game::GameSimpleNavScene
{
public:
    // The bone display is the fixture's own.
    TestRoom() : GameSimpleNavScene(true, "Room_BG", true, true) { DeleteAnim(boneHud); }
    // Clears the room's pointer to the HUD, which m_hud owns and deletes.
    ~TestRoom() override { boneHud = nullptr; }
    // Counted so tests can check that a pick-up reached the hook exactly once, or not at all while
    // walking.
    void SetMoggaQueried() override { ++moggaQueried; }
    int moggaQueried = 0;
};

// A seed under which the next GetRandomU32(n) draws the wanted value.
inline unsigned SeedDrawing(u32 wanted, u32 n)
{
    // Tries seeds from 1 upward until the first rand() under a seed, taken mod n, equals wanted;
    // for example, SeedDrawing(2, 5) stops at the first seed whose rand() % 5 is 2. wanted must be
    // below n for the loop to end.
    for (unsigned seed = 1;; ++seed)
    {
        srand(seed);
        if (static_cast<u32>(rand()) % n == wanted)
        {
            // The test draw consumed that rand() value, so reseeding makes the caller's next draw
            // repeat it.
            srand(seed);
            return seed;
        }
    }
}

// Adds the shared hotspot to a tile sequence; two frames unless told otherwise.
inline formats::AnimSequence Seq(const char* name, u32 frames = 2)
{
    return WithHotspot(testsupport::TileSequence(H(name), frames));
}

class FamilyFixture : public CharacterFixture
{
protected:
    // Every member stands at x = 100, so taps are written as offsets from it, and the cat pick-up
    // walks her to 133.
    static constexpr int MEMBER_X = 100;

    std::vector<std::pair<std::string, u32>> Clips() const override
    {
        std::vector<std::pair<std::string, u32>> clips;
        // The += runs before each push, so these seven clips get lengths 120, 140, up to 240,
        // while all other clips get 120.
        u32 ms = 100;
        for (const char* clip :
             {"QUQU0053b", "QUQU0055", "QUNA0097", "QUNA0098", "SFX_DobboBark", "SFX_MoggaMeow", "SFX_DobboChew"})
            clips.push_back({clip, ms += 20});
        for (const char* prefix : {"QUQU00", "QUMO00", "QUDA00", "QUBR00"})
            for (int n = 12; n <= 22; ++n)
                clips.push_back({prefix + std::to_string(n), 120});
        // The heroine's replies, QUQU0056 to QUQU0070.
        for (int n = 56; n <= 70; ++n)
            clips.push_back({"QUQU00" + std::to_string(n), 120});
        // The baby's babble lines, QURU0001 to QURU0009.
        for (int n = 1; n <= 9; ++n)
            clips.push_back({"QURU000" + std::to_string(n), 120});
        return clips;
    }

    void SaveLibraries(const testsupport::AnimFolder& folder) override
    {
        std::vector<formats::AnimSequence> movement;
        // Both walking sets' three front sequences, then the pick-up with three frames.
        for (const game::WalkingSet* set : {&game::WalkingSet::DRESS, &game::WalkingSet::MOGGA})
            for (const char* name : {set->frontHold, set->frontToLeft, set->frontToRight})
                movement.push_back(testsupport::TileSequence(H(name), 2));
        movement.push_back(testsupport::TileSequence(H("Picks_up_Mogga"), 3));
        folder.Save("Quilla_Movement_Dress", testsupport::TileResource(movement));
        folder.Save("Quilla_LipFlap_Library",
                    testsupport::TileResource({testsupport::TileSequence(H("Side_Idle24"), 2)}));
        SaveMember(folder, "Mogga", {"Mogga_Sleeping_Idle", "Mogga_Sleeping_Purr", "Mogga_Sleeping_Meow"}, {});
        SaveMember(folder, "Dobbo", {"Dobbo_Idle_Wag"},
                   {"Dobbo_Idle_Excited", "Dobbo_Eats_Bone", "Dobbo_Bark", "Dobbo_Flip", "Dobbo_Stands_Back_Legs",
                    "Dobbo_Roll_Over", "Dobbo_Run_In_Circle", "Dobbo_Stands_Front_Legs"});
        SaveMember(folder, "Baby_Rudwick", {"Explorer_Idle", "Explorer_Giggle", "Explorer_Idle_B", "Explorer_Wave"},
                   {});
        SaveMember(folder, "Stranger", {"Stand"}, {});
        SaveMember(folder, "Mum", {"Phone_Nod", "Phone_Listen", "Phone_ToQuilla", "Phone_FromQuilla"}, {});
        SaveMember(folder, "Mum_LipFlap_Library", {"Phone_Talking"}, {});
        for (const char* name : {"Dad", "Bram"})
            SaveMember(folder, name,
                       {"Explorer_Idle_1", "Explorer_Idle_2", "Explorer_Idle_3", "Explorer_Listen",
                        "Explorer_Listening", "Explorer_ToQuilla", "Explorer_FromQuilla", "Explorer_LookQuilla",
                        "Explorer_LookBack"},
                       {});
        for (const char* name : {"Dad_LipFlap_Library", "Bram_LipFlap_Library"})
            SaveMember(folder, name, {"Explorer_Talk"}, {});
        // One-frame HUD sequences; tests set BoneHud1 for a held bone and expect BoneHud0 once it
        // is fed.
        SaveBoneHud(folder);
    }

    // Idles are saved first with two frames each, then reactions with three, in the order given.
    static void SaveMember(const testsupport::AnimFolder& folder, const char* library,
                           const std::vector<const char*>& idles, const std::vector<const char*>& reactions)
    {
        std::vector<formats::AnimSequence> sequences;
        for (const char* name : idles)
            sequences.push_back(Seq(name));
        for (const char* name : reactions)
            sequences.push_back(Seq(name, 3));
        folder.Save(library, testsupport::TileResource(sequences));
    }

    static void SaveBoneHud(const testsupport::AnimFolder& folder)
    {
        folder.Save("BoneCollectHud", testsupport::TileResource({testsupport::TileSequence(H("BoneHud0"), 1),
                                                                 testsupport::TileSequence(H("BoneHud1"), 1)}));
    }

    // The base setup runs first, so m_pool and m_data exist before the heroine and HUD are built
    // from them.
    void SetUp() override
    {
        CharacterFixture::SetUp();
        game::GameSceneManager::Create();
        CreateBadges();
        m_room.reset(new TestRoom());
        // The heroine runs on the room's own sequencer, which is the one every member added later
        // shares.
        m_room->quilla = new game::ExplorationQuilla(m_pool, &m_room->sequencer, false);
        m_room->walking = false;
        m_hud.reset(new il::TileAnimation(m_data.GetAnimData("BoneCollectHud")));
        m_room->boneHud = m_hud.get();
        SceneAccess::Set(*ilfw::SceneManager::sm_pInstance, m_room.get());
        // Cleared so that no room object counts as running, a state in which tests expect some
        // members to refuse taps.
        game::bRunning = false;
    }

    // Members go before the room, so none is destroyed after the sequencer it queued on.
    void DestroyCharacters() override
    {
        m_members.clear();
        // Unsets the current scene only when a scene manager instance still exists.
        if (ilfw::SceneManager::sm_pInstance != nullptr)
            SceneAccess::Set(*ilfw::SceneManager::sm_pInstance, nullptr);
        m_room.reset();
        m_hud.reset();
        ilfw::BadgeManager::Destroy();
        game::GameSceneManager::Destroy();
        game::bRunning = false;
    }

    // Places the member at MEMBER_X on the room's sequencer and calls Init; m_members keeps
    // ownership, and the returned pointer lives until Remove or teardown.
    game::FamilyMember* Add(const char* name, const char* first = "")
    {
        m_members.emplace_back(new game::FamilyMember(name, first, m_pool, m_room->sequencer, MEMBER_X));
        m_members.back()->Init();
        return m_members.back().get();
    }

    // The member must have come from Add and not been removed already.
    void Remove(game::FamilyMember* member)
    {
        m_members.erase(std::find_if(m_members.begin(), m_members.end(),
                                     [member](const std::unique_ptr<game::FamilyMember>& m)
                                     { return m.get() == member; }));
    }

    // A frame of the room: clock and sound ends, the sound manager's counts,
    // animations, characters, sequencer.
    void RoomFrame(u32 ms = 40)
    {
        SoundFixture::Frame(ms);
        il::SoundManager::sm_pInstance->Update(ms);
        m_engine.Update(ms);
        m_hud->Update(ms);
        for (auto& member : m_members)
            member->Update(ms);
        m_room->quilla->Update(ms);
        // The sequencer updates last, after the animations and characters its steps wait on have
        // advanced this frame.
        m_room->sequencer.Update(ms);
    }

    // Returns the number of frames run; the limit (400 frames of 40 ms) ends the loop if the queue
    // never empties.
    int RunRoomOut(int limit = 400)
    {
        int frames = 0;
        for (; !m_room->sequencer.IsEmpty() && frames < limit; ++frames)
            RoomFrame();
        return frames;
    }

    // The point (100 + dx, 120 + dy); At(0, 0) through At(40, 20) covers a member's "Hotspot0",
    // edges included.
    static il::Vector2 At(int dx, int dy) { return il::Vector2(il::Fixed(MEMBER_X + dx), il::Fixed(120 + dy)); }
    game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    il::TileAnimation* Her() { return m_room->quilla->GetIdleAnim(); }
    ilfw::Sequencer& RoomSeq() { return m_room->sequencer; }

    std::unique_ptr<TestRoom> m_room;
    std::unique_ptr<il::TileAnimation> m_hud;
    std::vector<std::unique_ptr<game::FamilyMember>> m_members;
};
} // namespace exploretest
