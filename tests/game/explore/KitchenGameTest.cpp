// The kitchen in the whole game, headless on the placeholder title: in from the story
// button at lunch, after lunch with a dish, and at dinner.
#include "StandInAudio.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimation.h"
#include "game/explore/Clickable.h"
#include "game/explore/Kitchen.h"
#include "tests/game/shell/WholeGameFixture.h"
#include "tools/title/PlaceholderTitle.h"

#include <algorithm>

namespace
{
using gametest::STORY;

const il::u32 COOKING = 15;

class KitchenGame : public gametest::WholeGame
{
protected:
    bool Draws() const override { return false; }

    // From the main menu's story button into story mode at the time of day.
    game::Kitchen* EnterStory(il::s32 timeOfDay)
    {
        Settings().SetS32Value("Skip To Time Of Day", timeOfDay);
        if (!ChooseInMainMenu(game::MainMenu::eStoryButton))
            return nullptr;
        RunToScene(STORY);
        return dynamic_cast<game::Kitchen*>(Scenes().GetScene());
    }

    // A tap on the kitchen as its input gets it (hit tests read the drawn frame).
    static bool Tap(game::Kitchen* kitchen, const il::Vector2& point)
    {
        kitchen->GetWorldEngine().Draw();
        return kitchen->StylusDownR(point);
    }

    template <typename Predicate>
    bool RunUntil(Predicate done, int limit = 300)
    {
        for (int i = 0; i < limit; ++i)
        {
            if (done())
                return true;
            Frame();
        }
        return done();
    }

    static std::vector<std::string> StartedOf(const std::vector<std::string>& names)
    {
        std::vector<std::string> found;
        for (const standin::AudioStart& start : standin::AudioStarts())
        {
            const size_t slash = start.path.rfind('/');
            const std::string name = start.path.substr(slash + 1, start.path.rfind('.') - slash - 1);
            if (std::find(names.begin(), names.end(), name) != names.end())
                found.push_back(name);
        }
        return found;
    }
};

// Lunch: Mum's call after the heroine stands, her answer, then the cooking activity
// with the story activity and the cooking flag recorded.
TEST_F(KitchenGame, LunchLeadsToCooking)
{
    game::Kitchen* kitchen = EnterStory(6);
    ASSERT_NE(kitchen, nullptr);
    EXPECT_NE(kitchen->lunchMum, nullptr);
    EXPECT_TRUE(Save().GetData_CookingFromStory());
    ASSERT_TRUE(RunToScene(COOKING));
    EXPECT_EQ(StartedOf({"QUMO0002", "QUQU0024"}), (std::vector<std::string>{"QUMO0002", "QUQU0024"}));
    EXPECT_EQ(Save().GetData_StoryActivity(), 3);
}

// After lunch with a dish: the dish stands, Mum on the phone talks about it, and a tap
// on the dish clears the dish word.
TEST_F(KitchenGame, AfterLunchDish)
{
    Save().SetData_TimeOfDay(7);
    Save().SetData_CurrentRoom(4);
    Save().SetData_KitchenDish(3);
    game::Kitchen* kitchen = EnterStory(-1);
    ASSERT_NE(kitchen, nullptr);
    ASSERT_NE(kitchen->dish, nullptr);
    EXPECT_EQ(kitchen->dish->GetName(), "Pizza");
    ASSERT_NE(kitchen->phoneMum, nullptr);
    RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); });
    EXPECT_EQ(StartedOf({"QUQU0025", "QUMO0003", "QUQU0026"}),
              (std::vector<std::string>{"QUQU0025", "QUMO0003", "QUQU0026"}));
    const il::Rectangle dish =
        kitchen->dish->anim->GetRect(il::HashLiteral("Hotspot0"), -1, il::AnimFile::CURRENT_SEQUENCE);
    EXPECT_TRUE(
        Tap(kitchen, il::Vector2((dish.left + dish.right) / il::Fixed(2), (dish.top + dish.bottom) / il::Fixed(2))));
    EXPECT_EQ(Save().GetData_KitchenDish(), 0u);
}

// Dinner: a talk with Dad ends the evening towards the living room.
TEST_F(KitchenGame, DinnerTalkEndsTheEvening)
{
    game::Kitchen* kitchen = EnterStory(10);
    ASSERT_NE(kitchen, nullptr);
    ASSERT_TRUE(kitchen->dinner);
    RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); });
    const placeholder::ScreenPoint dad = placeholder::KITCHEN_DINERS[1];
    EXPECT_TRUE(Tap(kitchen, il::Vector2(il::Fixed(dad.x), il::Fixed(dad.y))));
    // The longest of Dad's talks (her counting to ten among them) with the closing lines
    // and the fade lasts about half a minute.
    EXPECT_TRUE(RunUntil([] { return dynamic_cast<game::Kitchen*>(Scenes().GetScene()) == nullptr; }, 600));
    EXPECT_EQ(Save().GetData_CurrentRoom(), 3u);
    EXPECT_EQ(Save().GetData_TimeOfDay(), 11u);
    EXPECT_EQ(Save().GetData_KitchenClicks() & game::Kitchen::DAD_TALKED, game::Kitchen::DAD_TALKED);
}
} // namespace
