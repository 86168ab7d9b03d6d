/*
 * Builds the scene table. Each entry pairs a scene id with a factory that takes the scene
 * manager's Order; for the story scene the room kind is also part of the pairing. Small templates
 * cover the recurring shapes: plain construction, cut-scenes made unskippable, menus handed to the
 * manager's BuildMenuScene, activities told whether this is a first visit, and rooms given the
 * story's background and arrows. The main menu is the one factory that also reads the manager's
 * new-badge and new-extras flags.
 */
#include "game/module/GameScenes.h"

#include "game/activities/a1/A1Scene.h"
#include "game/activities/a2/A2Scene.h"
#include "game/activities/a3/A3Scene.h"
#include "game/activities/a4/A4Scene.h"
#include "game/activities/a5/A5Scene.h"
#include "game/explore/Backyard.h"
#include "game/explore/Bathroom.h"
#include "game/explore/Bedroom.h"
#include "game/explore/BedtimeNISScene.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/Kitchen.h"
#include "game/explore/MorningNISScene.h"
#include "game/explore/NightToDay.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/BadgeMenu.h"
#include "game/menus/MainMenu.h"
#include "game/menus/MicroModMenu.h"
#include "game/menus/PlayAgain.h"
#include "game/shell/FernhollowLogoNis.h"
#include "game/shell/GameIntroOutroNis.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameTitleCardNis.h"

namespace game
{
namespace
{
using Order = SceneFactory::Order;

// These ids are named only here; the other entries take their ids from the scene classes or from
// GameSceneManager.
const il::u32 LOGO = 9;
const il::u32 TITLE_CARD = 10;
const il::u32 DRESS_UP = 13;
const il::u32 BADGE_MENU = 33;
const il::u32 MICRO_MOD_MENU = 34;
// Every play-again menu (36 to 40) is built as this one.
const il::u32 PLAY_AGAIN = 35;
// This kind marks every entry that is not the story scene.
const StoryScene::eKind NOT_STORY = StoryScene::eNone;

// The cut-scenes 21 to 30 take no arguments, so the order goes unused.
template <typename T>
il::Scene* Build(const Order&)
{
    return new T();
}

// The licensor logo and the title card play to their end: no button or touch skips them.
template <typename T>
il::Scene* BuildUnskippable(const Order&)
{
    // Skipping is switched off before the scene manager ever gets the scene.
    T* scene = new T();
    scene->SetSkippable(false);
    return scene;
}

template <typename T>
il::Scene* BuildMenu(const Order& order)
{
    // Menus are built with two null names and passed to the scene manager, whose BuildMenuScene
    // gives back the scene that is returned.
    return order.scenes.BuildMenuScene(new T(nullptr, nullptr));
}

il::Scene* BuildMainMenu(const Order& order)
{
    // Both flags are taken from the scene manager each time the menu is built, and they go to the
    // menu together with firstTime.
    const bool newBadges = order.scenes.TakeNewBadges();
    const bool newExtras = order.scenes.TakeNewExtras();
    return order.scenes.BuildMenuScene(new MainMenu(order.firstTime, newBadges, newExtras, nullptr, nullptr));
}

template <typename T>
il::Scene* BuildActivity(const Order& order)
{
    // Activities get only the order's firstTime flag.
    return new T(order.firstTime);
}

// A story room of the one-screen kind, on the time of day's background and arrows.
template <typename Room>
il::Scene* BuildRoom(const Order& order)
{
    // A one-screen room gets the story's background and left and right arrows, plus firstTime.
    return new Room(order.firstTime, order.story.background, order.story.leftArrow, order.story.rightArrow);
}

il::Scene* BuildLivingRoom(const Order& order)
{
    // The living room gets the story's view where the other rooms get a background.
    return new GameScrollerNavScene(order.firstTime, order.story.view, order.story.leftArrow, order.story.rightArrow);
}

// Eight entries share GameSceneManager::STORY and differ only in the story kind. Ids 21 to 30
// alternate intro and outro for activities one to five.
const SceneFactory FACTORIES[] = {
    {LOGO, NOT_STORY, &BuildUnskippable<FernhollowLogoNis>},
    {TITLE_CARD, NOT_STORY, &BuildUnskippable<GameTitleCardNis>},
    {A1Scene::SCENE_ID, NOT_STORY, &BuildActivity<A1Scene>},
    {DRESS_UP, NOT_STORY, &BuildActivity<A2Scene>},
    {A3Scene::SCENE_ID, NOT_STORY, &BuildActivity<A3Scene>},
    {A4Scene::SCENE_ID, NOT_STORY, &BuildActivity<A4Scene>},
    {A5Scene::SCENE_ID, NOT_STORY, &BuildActivity<A5Scene>},
    {GameSceneManager::STORY, StoryScene::eBathroom, &BuildRoom<Bathroom>},
    {GameSceneManager::STORY, StoryScene::eBedroom, &BuildRoom<Bedroom>},
    {GameSceneManager::STORY, StoryScene::eLivingRoom, &BuildLivingRoom},
    {GameSceneManager::STORY, StoryScene::eKitchen, &BuildRoom<Kitchen>},
    {GameSceneManager::STORY, StoryScene::eBackyard, &BuildRoom<Backyard>},
    {GameSceneManager::STORY, StoryScene::eBedtimeNis, &BuildRoom<BedtimeNISScene>},
    {GameSceneManager::STORY, StoryScene::eNightToDay, &BuildRoom<NightToDay>},
    {GameSceneManager::STORY, StoryScene::eMorningNis, &BuildRoom<MorningNISScene>},
    {21, NOT_STORY, &Build<IntroA1Scene>},
    {22, NOT_STORY, &Build<OutroA1Scene>},
    {23, NOT_STORY, &Build<IntroA2Scene>},
    {24, NOT_STORY, &Build<OutroA2Scene>},
    {25, NOT_STORY, &Build<IntroA3Scene>},
    {26, NOT_STORY, &Build<OutroA3Scene>},
    {27, NOT_STORY, &Build<IntroA4Scene>},
    {28, NOT_STORY, &Build<OutroA4Scene>},
    {29, NOT_STORY, &Build<IntroA5Scene>},
    {30, NOT_STORY, &Build<OutroA5Scene>},
    {GameSceneManager::MAIN_MENU, NOT_STORY, &BuildMainMenu},
    {GameSceneManager::ACTIVITY_PICKER, NOT_STORY, &BuildMenu<ActivityPicker>},
    {BADGE_MENU, NOT_STORY, &BuildMenu<BadgeMenu>},
    {MICRO_MOD_MENU, NOT_STORY, &BuildMenu<MicroModMenu>},
    {PLAY_AGAIN, NOT_STORY, &BuildMenu<PlayAgain>},
};
} // namespace

// The count is worked out from the array, so adding an entry needs no other change.
const SceneFactories GAME_SCENES = {FACTORIES, sizeof(FACTORIES) / sizeof(FACTORIES[0])};
} // namespace game
