#pragma once
// The living room in the whole game on the placeholder title: a save prepared at a
// pan and time of day, the main menu's story button, and the room as scene 20. Taps
// and buttons go through the stand-in's input; frames are 100 ms on the manual clock
// and draw nothing unless a test reads the screen. The first-entry greeting counts as
// played unless a test clears it.
#include "StandInInput.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimation.h"
#include "game/explore/Clickable.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/StoryWalker.h"
#include "tests/game/explore/HashName.h"
#include "tests/game/shell/WholeGameFixture.h"
#include "tests/support/TestSupport.h"

#include <Kesto/ButtonMPI.h>

#include <functional>
#include <string>

namespace livingtest
{
using game::GameScrollerNavScene;
using il::Fixed;

using exploretest::H;

// A save's story state for the room.
struct Visit
{
    il::u32 location = 2;
    il::u8 timeOfDay = 3;
    il::s32 walkIn = 0;
    // Leaving the menu moves the times of day 5, 9 and 13 on; an arrival at one of
    // them (from an activity) is prepared between the menu's end and the room.
    il::u8 arrivalTime = 0;
};

class LivingRoom : public gametest::WholeGame
{
protected:
    bool Draws() const override { return false; }

    void SetUp() override
    {
        GameScrollerNavScene::s_FirstEntryThisPowerOn = true;
        WholeGame::SetUp();
    }

    // The save prepared as asked, then in through the main menu's story button.
    GameScrollerNavScene* Enter(const Visit& visit)
    {
        Prepare(visit);
        if (!ChooseInMainMenu(game::MainMenu::eStoryButton))
            return nullptr;
        if (visit.arrivalTime != 0)
        {
            RunUntil([] { return Scenes().GetScene() == nullptr; });
            Save().SetData_TimeOfDay(visit.arrivalTime);
        }
        RunToScene(20);
        return Room();
    }

    void Prepare(const Visit& visit)
    {
        Save().SetData_CurrentRoom(visit.location);
        Save().SetData_TimeOfDay(visit.timeOfDay);
        Save().SetData_PendingWalkIn(visit.walkIn);
        Save().SetData_FirstMorningDone(true);
    }

    static GameScrollerNavScene* Room() { return dynamic_cast<GameScrollerNavScene*>(Scenes().GetScene()); }

    // A tap at a screen point: down in one frame, up in the next. The frame before
    // draws, as taps on animations hit only the tiles of a frame drawn.
    void Tap(int x, int y)
    {
        m_app->Update();
        standin::AdvanceClock(100);
        WholeGame::Tap(x, y);
    }

    // Frames until the condition holds (at most limit); false when it never did.
    bool RunUntil(const std::function<bool()>& condition, int limit = 300)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (condition())
                return true;
            Frame();
        }
        return condition();
    }

    // Frames until the room stands with nothing queued and input open.
    bool Settle(int limit = 300)
    {
        return RunUntil(
            []
            {
                GameScrollerNavScene* room = Room();
                return room != nullptr && !room->walking && !room->busy && room->sequencer.IsEmpty() &&
                       !room->IsInputLocked();
            },
            limit);
    }

    // The screen point over the middle of an object's hotspot in the current pan.
    static il::Vector2 ScreenCentre(il::TileAnimation* animation, Fixed panLeft)
    {
        const il::Rectangle rect = animation->GetRect(H("Hotspot0"), -1, il::AnimFile::CURRENT_SEQUENCE);
        return il::Vector2((rect.left + rect.right) / 2 - panLeft, (rect.top + rect.bottom) / 2);
    }

    // An object of the world layer (screen points are level points less panLeft), or of
    // the screen layer.
    void TapObject(il::TileAnimation* animation, bool screenLayer = false)
    {
        const il::Vector2 at = ScreenCentre(animation, screenLayer ? Fixed() : Room()->panLeft);
        Tap(at.x.ToInt(), at.y.ToInt());
    }

    static int LogCount(const std::string& needle)
    {
        int count = 0;
        for (const std::string& line : testsupport::LogLines())
            count += line.find(needle) != std::string::npos ? 1 : 0;
        return count;
    }
};
} // namespace livingtest
