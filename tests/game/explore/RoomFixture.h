#pragma once
// A one-screen room on the placeholder title, as the game scene manager's current
// scene (story mode, scene 20) without a scene change: the test sets the save record,
// builds the room (base or a subclass), enters it and runs its frames under the manual
// clock; a room that ends its scene leaves the manager's next record pending.
#include "CharacterFixture.h"
#include "engine/sound/SoundManager.h"
#include "framework/ui/BadgeManager.h"
#include "game/explore/Clickable.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/shell/GameSceneManager.h"
#include "tests/game/shell/WholeGameFixture.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace roomtest
{
using exploretest::H;
using il::u32;

using gametest::STORY;

inline il::Vector2 At(const placeholder::ScreenPoint& p) { return il::Vector2(il::Fixed(p.x), il::Fixed(p.y)); }

using exploretest::SceneAccess;

// The story's state a room is built for.
struct Story
{
    u32 location = 1;
    u32 timeOfDay = 3;
    il::s32 walkIn = 0;
    bool catCarried = false;
    bool boneCarried = false;
    il::u8 lastMember = 255;
};

class RoomFixture : public exploretest::PlaceholderFixture
{
protected:
    void SetUp() override
    {
        PlaceholderFixture::SetUp();
        CreateBadges();
        RenewScenes();
        game::bRunning = false;
    }

    // A fresh scene manager in story mode at scene 20 (a scene end is taken once).
    static void RenewScenes()
    {
        game::GameSceneManager::Destroy();
        game::GameSceneManager::Create();
        Scenes().SetSceneData(Scenes().GetSceneDataFromTable(STORY));
    }

    void TearDown() override
    {
        Close();
        ilfw::BadgeManager::Destroy();
        game::GameSceneManager::Destroy();
        game::bRunning = false;
        PlaceholderFixture::TearDown();
    }

    static void Prepare(const Story& story)
    {
        Save().SetData_CurrentRoom(story.location);
        Save().SetData_TimeOfDay(static_cast<il::u8>(story.timeOfDay));
        Save().SetData_PendingWalkIn(story.walkIn);
        Save().SetData_MoggaCarried(story.catCarried);
        Save().SetData_BoneCarried(story.boneCarried);
        Save().SetData_LastFamilyMember(story.lastMember);
    }

    // Builds the room for the story and makes it current; entered when asked.
    template <typename Room = game::GameSimpleNavScene, typename... Args>
    Room* Build(const Story& story, bool enter, Args... args)
    {
        Close();
        RenewScenes();
        Prepare(story);
        Room* room = new Room(true, args...);
        m_room.reset(room);
        SceneAccess::Set(Scenes(), room);
        if (enter)
            room->Enter();
        return room;
    }

    // The base room on the bathroom's background, entered, run for a 0 ms frame and drawn.
    game::GameSimpleNavScene* Room(const Story& story, bool left = true, bool right = true, bool enter = true)
    {
        game::GameSimpleNavScene* room = Build(story, enter, "BG_Bathroom", left, right);
        if (enter)
        {
            Frame(0);
            Draw();
        }
        return room;
    }

    // Animations load the frame that tile hit tests read when they are drawn.
    void Draw() { m_room->GetWorldEngine().Draw(); }

    void Close()
    {
        if (game::GameSceneManager::Get() != nullptr)
            SceneAccess::Set(Scenes(), nullptr);
        m_room.reset();
    }

    // One frame of the room: clock and sound ends, then the room's update.
    void Frame(u32 ms = 33)
    {
        SoundFixture::Frame(ms);
        il::GameHost::s_pGameHost->Update();
        il::SoundManager::sm_pInstance->Update(ms);
        m_room->Update(ms);
    }

    void Frames(int n, u32 ms = 33)
    {
        for (int i = 0; i < n; ++i)
            Frame(ms);
    }

    // Frames until the predicate holds (at most limit); the frames run.
    template <typename Predicate>
    int RunUntil(Predicate done, int limit = 600, u32 ms = 33)
    {
        int frames = 0;
        for (; !done() && frames < limit; ++frames)
            Frame(ms);
        return frames;
    }

    bool Ended() const { return !Scenes().GetSequencer().IsEmpty(); }
    u32 PendingScene() const { return Scenes().GetPendingSceneData().id; }

    // The name of the (oldest) sound playing in the category, or "".
    static std::string Playing(u32 category)
    {
        il::Sound* sound = il::SoundManager::sm_pInstance->GetSound(category);
        return sound != nullptr && sound->IsPlaying() ? sound->GetName() : std::string();
    }

    static int CountStarted(const std::string& clip)
    {
        const std::vector<std::string> names = Started();
        return static_cast<int>(std::count(names.begin(), names.end(), clip));
    }
    // The clips started so far that are in names, in order.
    static std::vector<std::string> StartedOf(const std::vector<std::string>& names)
    {
        std::vector<std::string> found;
        for (const std::string& clip : Started())
            if (std::find(names.begin(), names.end(), clip) != names.end())
                found.push_back(clip);
        return found;
    }

    static game::GameSceneManager& Scenes() { return *game::GameSceneManager::Get(); }
    static game::GameSaveGame& Save() { return *game::GameSaveGame::s_pSaveGame; }
    il::TileAnimation* Her() { return m_room->quilla->GetIdleAnim(); }
    u32 HerSequence() { return Her()->GetLastSequenceHash(); }
    il::Fixed HerX() { return Her()->GetPosition().x; }

    std::unique_ptr<game::GameSimpleNavScene> m_room;
};
} // namespace roomtest
