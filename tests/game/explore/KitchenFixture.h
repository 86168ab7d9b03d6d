#pragma once
// The kitchen on the placeholder title as the scene manager's current scene, with the
// sound manager's resident effects loaded (the dinner's table sound among them).
#include "RoomFixture.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimation.h"
#include "game/explore/DinnerCharacter.h"
#include "game/explore/Kitchen.h"
#include "game/shell/GameSoundManager.h"

namespace kitchentest
{
using roomtest::Story;
using roomtest::u32;

class KitchenFixture : public roomtest::RoomFixture
{
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        Sounds().LoadResidentSFX();
    }

    void TearDown() override
    {
        Close();
        Sounds().UnloadResidentSFX();
        RoomFixture::TearDown();
    }

    static game::GameSoundManager& Sounds()
    {
        return *static_cast<game::GameSoundManager*>(il::SoundManager::sm_pInstance);
    }

    // A visit to the kitchen for the story, at location 4, entered and drawn once.
    game::Kitchen* Visit(Story story, bool enter = true)
    {
        story.location = 4;
        game::Kitchen* kitchen = Build<game::Kitchen>(story, enter, "BG_Kitchen", true, true);
        if (enter)
        {
            Frame(0);
            Draw();
        }
        return kitchen;
    }

    game::Kitchen& K() { return static_cast<game::Kitchen&>(*m_room); }

    // A tap as the room gets it, after a draw (hit tests read the drawn frame).
    bool Tap(const il::Vector2& point)
    {
        Draw();
        return K().StylusDownR(point);
    }

    static il::Vector2 Middle(const il::TileAnimation* animation, const char* rect = "Hotspot0")
    {
        const il::Rectangle r = animation->GetRect(il::HashString(rect), -1, il::AnimFile::CURRENT_SEQUENCE);
        return il::Vector2((r.left + r.right) / il::Fixed(2), (r.top + r.bottom) / il::Fixed(2));
    }

    static std::vector<game::DinnerCharacter*> Diners(game::Kitchen& kitchen)
    {
        return {kitchen.dinnerMum, kitchen.dinnerDad, kitchen.dinnerBram, kitchen.dinnerRudwick, kitchen.dinnerQuilla};
    }

    static bool BubblesShown(game::Kitchen& kitchen)
    {
        for (game::DinnerCharacter* diner : Diners(kitchen))
            if (!diner->GetWordBubble()->IsVisible())
                return false;
        return true;
    }

    static bool BubblesHidden(game::Kitchen& kitchen)
    {
        for (game::DinnerCharacter* diner : Diners(kitchen))
            if (diner->GetWordBubble()->IsVisible())
                return false;
        return true;
    }

    static size_t CountStarted(const std::string& clip)
    {
        const std::vector<std::string> names = Started();
        return static_cast<size_t>(std::count(names.begin(), names.end(), clip));
    }

    // The rooms share their arrow-flash clocks for the program run: a test that flashes
    // the arrows brings them back to a fresh run's state (just turned to "Active").
    void SettleArrowFlash()
    {
        for (game::Clickable* arrow : {K().leftArrow, K().rightArrow})
        {
            const bool left = arrow == K().leftArrow;
            left ? K().FlashLeftArrow(true) : K().FlashRightArrow(true);
            const u32 active = il::HashLiteral("Active");
            u32 shown = arrow->anim->GetLastSequenceHash();
            for (int ms = 0; ms < 2100; ++ms)
            {
                left ? K().DoFlashLeftArrow(1) : K().DoFlashRightArrow(1);
                const u32 now = arrow->anim->GetLastSequenceHash();
                if (now != shown && now == active)
                    break;
                shown = now;
            }
            left ? K().FlashLeftArrow(false) : K().FlashRightArrow(false);
        }
    }

    // Dinner, entered, the opening line said and the bubbles shown.
    game::Kitchen* Dinner()
    {
        Story story;
        story.timeOfDay = 9;
        game::Kitchen* kitchen = Visit(story);
        RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); }, 400);
        return kitchen;
    }
};
} // namespace kitchentest
