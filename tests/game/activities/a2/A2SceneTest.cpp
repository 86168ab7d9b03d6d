// The dress-up scene in the whole game on the placeholder title: reached from the
// activity picker, announcing new finds, dressed by scripted drags, themed sets,
// photos, comments, Done and the back button.
#include "game/activities/a2/A2Scene.h"
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInFiles.h"
#include "StandInInput.h"
#include "StandInProfile.h"
#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/ui/Menu.h"
#include "game/activities/a2/A2Item.h"
#include "game/activities/a2/A2ItemWindow.h"
#include "game/activities/a2/A2Quilla.h"
#include "game/menus/ActivityPicker.h"
#include "game/menus/MainMenu.h"
#include "game/module/GameApp.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"
#include "tests/game/shell/WholeGameFixture.h"
#include "tools/title/DressUpArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace
{
using game::A2Scene;
using game::GameSceneManager;

// The scene id that GetSceneId reports for dress-up, and the id Enter asks EnterActivity for.
const il::u32 DRESS_UP = 13;
using gametest::PICKER;

// Spots on the placeholder's layout (tools/title/DressUpArt.h), offsets from each
// part's top-left corner: a window's icon and arrows (16 pixels square), a point on the
// heroine's chest and one beside her, the camera and Done.
struct Spot
{
    int16_t x, y;
};
// Adds the offset to a layout corner and narrows the result to the stylus's int16_t coordinates.
Spot SpotAt(placeholder::ScreenPoint corner, int dx, int dy)
{
    return {static_cast<int16_t>(corner.x + dx), static_cast<int16_t>(corner.y + dy)};
}
using placeholder::DRESS_UP_WINDOWS;
// Windows 0, 1 and 2 open on items 6, 0 and 3, the first accessory, hat and outfit, so the index
// follows the heroine's layer categories.
const Spot ICONS[3] = {SpotAt(DRESS_UP_WINDOWS[0], 50, 26), SpotAt(DRESS_UP_WINDOWS[1], 50, 26),
                       SpotAt(DRESS_UP_WINDOWS[2], 50, 26)};
// The arrows sit 100 and 4 pixels in from each window's left edge, at the same height.
const Spot RIGHT_ARROWS[3] = {SpotAt(DRESS_UP_WINDOWS[0], 100, 30), SpotAt(DRESS_UP_WINDOWS[1], 100, 30),
                              SpotAt(DRESS_UP_WINDOWS[2], 100, 30)};
const Spot LEFT_ARROWS[3] = {SpotAt(DRESS_UP_WINDOWS[0], 4, 30), SpotAt(DRESS_UP_WINDOWS[1], 4, 30),
                             SpotAt(DRESS_UP_WINDOWS[2], 4, 30)};
const Spot ON_QUILLA = SpotAt(placeholder::DRESS_UP_HEROINE, 18, 64);
// A dragged icon hangs from the stylus by its top-left corner: this far right, it
// misses her.
const Spot OFF_QUILLA = SpotAt(placeholder::DRESS_UP_HEROINE, placeholder::DRESS_UP_HEROINE_W + 48, 64);
const Spot CAMERA = SpotAt(placeholder::DRESS_UP_CAMERA, 10, 10);
const Spot DONE = SpotAt(placeholder::DRESS_UP_DONE, 12, 11);
// An absolute screen point, not an offset from a layout corner.
const Spot BACK = {10, 10};

class DressUpGame : public gametest::WholeGame
{
protected:
    void SetUp() override
    {
        // These statics outlive a scene, and the rhythms of first item, comments and first arrow
        // depend on them. Resetting them before the game starts lets each test begin as a new
        // program run.
        A2Scene::s_bIsFirstItemActivation = true;
        A2Scene::s_uiItemActivations = 0;
        A2Scene::s_uiTimesArrowsWerePressed = 0;
        WholeGame::SetUp();
    }
    // Nothing here reads the screen.
    bool Draws() const override { return false; }

    static A2Scene* Scene()
    {
        // Returns null when any other scene is showing, so callers can ASSERT on it.
        return Scenes().GetSceneId() == DRESS_UP ? dynamic_cast<A2Scene*>(Scenes().GetScene()) : nullptr;
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    // Main menu, activity picker, dress-up: the scene as it starts its intro.
    A2Scene* Enter()
    {
        // EXPECT, not ASSERT: a failed entry is reported, and the null from Scene() then stops the
        // caller's ASSERT_NE.
        EXPECT_TRUE(EnterActivity(2, DRESS_UP));
        return Scene();
    }
    // Enters and lets the intro run out.
    A2Scene* EnterAndSettle()
    {
        A2Scene* scene = Enter();
        // Stops once the sequencer is empty and she is silent, after at most 200 frames; a null
        // scene skips the loop.
        for (int i = 0; scene && i < 200 && !(scene->GetSequencer().IsEmpty() && !scene->GetQuilla()->IsPlayingVo());
             ++i)
            Frame();
        return scene;
    }

    static void Touch(Spot s)
    {
        // Events are flushed at once so the next Frame sees the touch.
        standin::TouchDown(s.x, s.y);
        standin::FlushEvents();
    }
    static void Lift(Spot s)
    {
        standin::TouchUp(s.x, s.y);
        standin::FlushEvents();
    }
    void Tap(Spot s)
    {
        // Down and up fall on separate frames, so the scene sees a press, then a release.
        Touch(s);
        Frame();
        Lift(s);
        Frame();
    }
    // Down on from, held along to, up there.
    void DragTo(Spot from, Spot to)
    {
        Touch(from);
        Frame();
        // The midpoint touch gives the drag a move between press and release; for example x 60 to
        // x 100 passes x 80.
        Touch({static_cast<int16_t>((from.x + to.x) / 2), static_cast<int16_t>((from.y + to.y) / 2)});
        Frame();
        Touch(to);
        Frame();
        Lift(to);
        Frame();
    }

    // The number of audio starts so far; pass it to StartedSince or CountSince to look only at
    // later starts.
    static size_t Mark() { return standin::AudioStarts().size(); }
    static bool StartedSince(size_t mark, const std::string& clip)
    {
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = mark; i < starts.size(); ++i)
            if (std::filesystem::path(starts[i].path).stem().string() == clip)
                return true;
        return false;
    }
    static int CountSince(size_t mark, const std::string& clip)
    {
        int n = 0;
        const std::vector<standin::AudioStart> starts = standin::AudioStarts();
        for (size_t i = mark; i < starts.size(); ++i)
            n += std::filesystem::path(starts[i].path).stem().string() == clip;
        return n;
    }
};

TEST_F(DressUpGame, AFirstVisitAnnouncesNothingAndPlaysTheIntro)
{
    const size_t mark = Mark();
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    // The music, the first-visit intro QUQU0136 and QUNA0145 all start, but not QUQU0137, which
    // the new-finds test expects instead.
    EXPECT_TRUE(StartedSince(mark, "MUS_Quilla_DressUp"));
    EXPECT_TRUE(StartedSince(mark, "QUQU0136"));
    EXPECT_FALSE(StartedSince(mark, "QUQU0137"));
    EXPECT_TRUE(StartedSince(mark, "QUNA0145"));
    for (int category = 0; category < 3; ++category)
        EXPECT_FALSE(scene->IsNewItem(category));
    // With nothing new, each window opens on its category's first item.
    EXPECT_EQ(6u, static_cast<il::u32>(scene->GetWindow(0)->GetItem()->GetType()));
    EXPECT_EQ(0u, static_cast<il::u32>(scene->GetWindow(1)->GetItem()->GetType()));
    EXPECT_EQ(3u, static_cast<il::u32>(scene->GetWindow(2)->GetItem()->GetType()));
    EXPECT_TRUE(scene->GetQuilla()->HasPlayedIntroSequence());
}

TEST_F(DressUpGame, NewFindsOpenTheirWindowsOnTheNewestAndCatchUpTheAnnouncedMask)
{
    // Two new hats and one accessory; bit 31 is no item and announces nothing.
    const il::u32 found = 511u | (1u << 10) | (1u << 14) | (1u << 26) | 0x80000000u;
    // 511 covers items 0 to 8. New are hats 10 and 14 and accessory 26, and bit 31 is set as well.
    Save().SetData_ItemsFound(found);
    Save().SetData_ItemsShown(511u);
    const size_t mark = Mark();
    A2Scene* scene = Enter();
    ASSERT_NE(nullptr, scene);
    EXPECT_TRUE(scene->IsNewItem(0));
    EXPECT_TRUE(scene->IsNewItem(1));
    EXPECT_FALSE(scene->IsNewItem(2));
    // Each window opens on its category's highest new item, so hat 14 beats 10.
    EXPECT_EQ(26u, static_cast<il::u32>(scene->GetWindow(0)->GetItem()->GetType()));
    EXPECT_EQ(14u, static_cast<il::u32>(scene->GetWindow(1)->GetItem()->GetType()));
    // The shown mask catches up to the found mask, bit 31 included.
    EXPECT_EQ(found, Save().GetData_ItemsShown());
    // The hat window flashes its icon once the intro has finished.
    bool flashed = false;
    for (int i = 0; i < 200 && !flashed; ++i)
    {
        Frame();
        // The flash is detected only by the hat icon's sequence hash.
        flashed = scene->GetWindow(1)->GetItem()->GetLastSequenceHash() == il::HashLiteral("Top_Hat_Highlighted");
    }
    EXPECT_TRUE(flashed);
    EXPECT_TRUE(StartedSince(mark, "QUQU0137"));
}

TEST_F(DressUpGame, DropsDressTheHeroineOrGlideBack)
{
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    game::A2Quilla* quilla = scene->GetQuilla();

    // A hat dropped on her: worn, the window steps on to the next found hat.
    DragTo(ICONS[1], ON_QUILLA);
    // Hat 0 is worn, the window steps on to hat 1, and the worn mask gains bit 0, giving 1.
    EXPECT_TRUE(quilla->IsHatWorn());
    EXPECT_EQ(0u, static_cast<il::u32>(quilla->GetHat()));
    EXPECT_EQ(1u, static_cast<il::u32>(scene->GetWindow(1)->GetItem()->GetType()));
    EXPECT_EQ(il::HashLiteral("Quilla_Default_Dress_All_Arms_In"), quilla->GetBody()->GetLastSequenceHash());
    EXPECT_EQ(1u, Save().GetData_ItemsWorn());

    // Dropped beside her: it glides back and cannot be picked up on its way.
    game::A2Item* outfit = scene->GetWindow(2)->GetItem();
    const size_t mark = Mark();
    // A drag without a midpoint, held on a frame of its own so the glide starts after the lift.
    Touch(ICONS[2]);
    Frame();
    Touch(OFF_QUILLA);
    Frame();
    Lift(OFF_QUILLA);
    Frame();
    EXPECT_FALSE(quilla->IsOutfitWorn());
    // While it glides back it cannot be dragged, and the tap below picks nothing up.
    EXPECT_FALSE(outfit->CanBeDragged());
    Tap(OFF_QUILLA);
    EXPECT_EQ(nullptr, scene->GetDraggedItem());
    Frames(5);
    EXPECT_TRUE(outfit->CanBeDragged());
    // Five frames later it is draggable again and back at its origin's x.
    EXPECT_EQ(outfit->GetOrigin().x, outfit->GetPosition().x);
    EXPECT_TRUE(StartedSince(mark, "SFX_Snapback"));

    // The same item again while worn glides back too.
    scene->GetWindow(1)->SetItem(static_cast<game::eDressUpItems>(0));
    // Item 0 is still worn, so this drop snaps back and the window keeps item 0.
    DragTo(ICONS[1], ON_QUILLA);
    EXPECT_FALSE(scene->GetWindow(1)->GetItem()->CanBeDragged());
    EXPECT_EQ(0u, static_cast<il::u32>(scene->GetWindow(1)->GetItem()->GetType()));
    // The glide must finish before the next drag can pick the icon up.
    Frames(5);

    // An outfit on her: the leotard body.
    DragTo(ICONS[2], ON_QUILLA);
    // Outfit 3, the window's default, switches the body to the leotard picture.
    EXPECT_TRUE(quilla->IsOutfitWorn());
    EXPECT_EQ(il::HashLiteral("Quilla_Default_Leotard_All_Arms_In"), quilla->GetBody()->GetLastSequenceHash());
}

TEST_F(DressUpGame, WindowsStepOnlyThroughFoundItemsUnlessAllAreFound)
{
    // Items 0 to 8 plus 17 are found, so the outfit window can reach 3, 4, 5 and 17.
    Save().SetData_ItemsFound(511u | (1u << 17));
    Save().SetData_ItemsShown(511u | (1u << 17));
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    game::A2ItemWindow* outfits = scene->GetWindow(2);
    const struct
    {
        bool right;
        il::u32 expected;
    } steps[] = {{true, 4}, {true, 5}, {true, 17}, {true, 3}, {false, 17}, {false, 5}};
    const size_t mark = Mark();
    for (const auto& step : steps)
    {
        Tap(step.right ? RIGHT_ARROWS[2] : LEFT_ARROWS[2]);
        EXPECT_EQ(step.expected, static_cast<il::u32>(outfits->GetItem()->GetType()));
    }
    // Only the first arrow press of the program run is explained.
    EXPECT_EQ(1, CountSince(mark, "QUNA0145b"));
    // Each of the six presses plays the select sound.
    EXPECT_EQ(6, CountSince(mark, "h_KROM_MenuSelectSfx_6"));
    il::Settings::s_pSettings->SetBoolValue("All Dress Up Items Found", true);
    // With every item allowed, outfits run 5, 17, 18, and a step left from hat 0 wraps to 16, the
    // last hat.
    Tap(RIGHT_ARROWS[2]);
    EXPECT_EQ(17u, static_cast<il::u32>(outfits->GetItem()->GetType()));
    Tap(RIGHT_ARROWS[2]);
    EXPECT_EQ(18u, static_cast<il::u32>(outfits->GetItem()->GetType()));
    Tap(LEFT_ARROWS[1]);
    EXPECT_EQ(16u, static_cast<il::u32>(scene->GetWindow(1)->GetItem()->GetType()));
    il::Settings::s_pSettings->SetBoolValue("All Dress Up Items Found", false);
    // The only found item of its category: both arrows click and keep it.
    Save().SetData_ItemsFound(1u << 6);
    Tap(RIGHT_ARROWS[0]);
    Tap(LEFT_ARROWS[0]);
    EXPECT_EQ(6u, static_cast<il::u32>(scene->GetWindow(0)->GetItem()->GetType()));
}

TEST_F(DressUpGame, AThemedSetChangesTheBackdropAndRewardsOnce)
{
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    const size_t mark = Mark();
    scene->GetWindow(1)->SetItem(static_cast<game::eDressUpItems>(10));
    // Hat 10 and outfit 20 alone still leave the default set; accessory 27 completes the pirate
    // set.
    DragTo(ICONS[1], ON_QUILLA);
    scene->GetWindow(2)->SetItem(static_cast<game::eDressUpItems>(20));
    DragTo(ICONS[2], ON_QUILLA);
    EXPECT_EQ(game::A2DressUpItems::SET_DEFAULT, scene->GetCurrentSet());
    scene->GetWindow(0)->SetItem(static_cast<game::eDressUpItems>(27));
    DragTo(ICONS[0], ON_QUILLA);
    EXPECT_EQ(game::A2DressUpItems::SET_PIRATE, scene->GetCurrentSet());
    // Ten frames let the backdrop change and its sounds start.
    Frames(10);
    EXPECT_EQ(il::HashLiteral("Pirate"), scene->GetBackground()->GetLastSequenceHash());
    EXPECT_TRUE(StartedSince(mark, "SFX_DressupPirate"));
    EXPECT_TRUE(StartedSince(mark, "QUQU0145"));
    // Sets are bits by set number: 0x05 is bit 0 for the default and bit 2 for the pirate.
    EXPECT_EQ(0x05, Save().GetData_ItemSetsVisited());
    EXPECT_TRUE(Save().GetData_Badge(28));

    // Back to Default, then the pirate again: backdrop and line again.
    scene->GetWindow(0)->SetItem(static_cast<game::eDressUpItems>(8));
    // Accessory 8 breaks the set and brings back the default backdrop.
    DragTo(ICONS[0], ON_QUILLA);
    Frames(10);
    EXPECT_EQ(il::HashLiteral("Default"), scene->GetBackground()->GetLastSequenceHash());
    // A new mark, so only sounds from the second pirate entry are counted.
    const size_t again = Mark();
    scene->GetWindow(0)->SetItem(static_cast<game::eDressUpItems>(27));
    DragTo(ICONS[0], ON_QUILLA);
    Frames(10);
    EXPECT_TRUE(StartedSince(again, "SFX_DressupPirate"));
}

TEST_F(DressUpGame, AllSixBackdropsGiveTheAchievementOnce)
{
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    // Bits 0 to 4 mark five backdrops. Circus, set 5, adds bit 5 to make 0x3F and earns the
    // achievement.
    Save().SetData_ItemSetsVisited(0x1F);
    scene->ChangeToSet(game::A2DressUpItems::SET_CIRCUS);
    EXPECT_EQ(0x3F, Save().GetData_ItemSetsVisited());
    EXPECT_TRUE(Save().GetData_AchievementAwarded(7));
}

// Comments: the first item of a program run, then every third; the beret always; a set
// line takes a comment's place without counting.
TEST_F(DressUpGame, CommentsFollowTheirRhythm)
{
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    game::A2Quilla* quilla = scene->GetQuilla();
    const struct
    {
        il::u32 hat;
        bool comment;
    } items[] = {{2, true}, {9, false}, {11, false}, {2, true}, {12, true}, {9, false}, {11, true}};
    for (const auto& item : items)
    {
        quilla->SetHat(static_cast<game::eDressUpItems>(item.hat));
        scene->ChangedItem(static_cast<game::eDressUpItems>(item.hat));
        EXPECT_EQ(item.comment, quilla->IsPlayingVo()) << item.hat;
        // The comment is stopped so the next IsPlayingVo reflects only the next item.
        quilla->StopVo();
    }
    // The count includes the beret's activation.
    EXPECT_EQ(7, A2Scene::s_uiItemActivations);
}

TEST_F(DressUpGame, TheTenthItemEverWornGivesItsBadgeEvenInASet)
{
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    // 0x1FF without bit 1 leaves items 0 and 2 to 8, which is eight items.
    Save().SetData_ItemsWorn(0x1FF & ~(1u << 1)); // eight items, none of the set
    game::A2Quilla* quilla = scene->GetQuilla();
    quilla->SetHat(static_cast<game::eDressUpItems>(13));
    scene->ChangedItem(static_cast<game::eDressUpItems>(13));
    EXPECT_FALSE(Save().GetData_Badge(27));
    quilla->SetOutfit(static_cast<game::eDressUpItems>(23));
    // Outfit 23 is the tenth item and also completes the space set with hat 13; the badge is still
    // given.
    scene->ChangedItem(static_cast<game::eDressUpItems>(23));
    EXPECT_EQ(game::A2DressUpItems::SET_SPACE, scene->GetCurrentSet());
    EXPECT_EQ(10u, scene->GetNumberOfItemsWorn());
    EXPECT_TRUE(Save().GetData_Badge(27));
}

TEST_F(DressUpGame, TheCameraStoresTheOutfitAndTheFirstPhotoLinePlaysOncePerSave)
{
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    // Outfit 3, the window's default, goes on before the photo.
    DragTo(ICONS[2], ON_QUILLA);
    const size_t mark = Mark();
    Tap(CAMERA);
    Frames(10);
    EXPECT_TRUE(StartedSince(mark, "SFX_Camera"));
    EXPECT_TRUE(StartedSince(mark, "QUQU0151"));
    EXPECT_FALSE(Save().GetData_NoPhotoYet());
    // The photo records outfit 3 as bit 3, with set 0.
    EXPECT_EQ(1u << 3, Save().GetData_PhotoOutfit());
    EXPECT_EQ(0, Save().GetData_PhotoItemSet());
    EXPECT_TRUE(Save().GetData_Badge(26));
    const size_t second = Mark();
    Tap(CAMERA);
    Tap(CAMERA);
    Frames(10);
    // Both later photos click the camera, but the first-photo line does not return.
    EXPECT_EQ(2, CountSince(second, "SFX_Camera"));
    EXPECT_FALSE(StartedSince(second, "QUQU0151"));
}

TEST_F(DressUpGame, DoneWaitsForTheClosingLineAndCountsTheVisitOnce)
{
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    const size_t mark = Mark();
    Tap(DONE);
    // Done keeps the scene open while her closing line plays.
    EXPECT_TRUE(scene->IsDonePressed());
    EXPECT_TRUE(scene->GetQuilla()->IsPlayingVo());
    EXPECT_EQ(DRESS_UP, Scenes().GetSceneId());
    // Item input is ignored from now on.
    Tap(CAMERA);
    // The camera tap after Done takes no photo, so the no-photo flag stays set.
    EXPECT_TRUE(Save().GetData_NoPhotoYet());
    EXPECT_TRUE(RunToScene(PICKER));
    EXPECT_TRUE(StartedSince(mark, "QUQU0152"));
    // The visit is counted once when the scene reaches the picker.
    EXPECT_EQ(1u, Save().GetData_RoundsCompleted(1));
}

TEST_F(DressUpGame, TheBackButtonDuringASnapBackOrTheIntroFreesNothingTwice)
{
    A2Scene* scene = Enter();
    ASSERT_NE(nullptr, scene);
    // One frame into the intro the sequencer is still busy.
    Frame();
    // Mid-intro: a drag that glides back, then the back button while it is queued.
    Touch(ICONS[0]);
    Frame();
    Touch(OFF_QUILLA);
    Frame();
    Lift(OFF_QUILLA);
    Frame();
    // The back button is pressed while the snap-back is queued.
    Tap(BACK);
    EXPECT_TRUE(RunToScene(PICKER));
    // Leaving this way also counts the visit once.
    EXPECT_EQ(1u, Save().GetData_RoundsCompleted(1));
}
TEST_F(DressUpGame, AnArrowPressCutsTheArrowFlashShort)
{
    A2Scene* scene = EnterAndSettle();
    ASSERT_NE(nullptr, scene);
    game::A2ItemWindow* window = scene->GetWindow(2);
    // One frame shows window 2's left arrow flashing.
    scene->FlashItemArrows();
    Frame();
    EXPECT_EQ(il::HashLiteral("Left_Highlight"),
              window->GetArrow(game::A2ItemWindow::LEFT_ARROW)->GetLastSequenceHash());
    // Pressing the right arrow stops only this window's flash.
    Touch(RIGHT_ARROWS[2]);
    Frame();
    // The other windows' flashes run on.
    EXPECT_FALSE(scene->GetWindow(0)->GetSequencer().IsEmpty());
    Frame();
    // The next frame puts the left arrow back to idle and the right arrow pressed.
    EXPECT_EQ(il::HashLiteral("Left_Idle"), window->GetArrow(game::A2ItemWindow::LEFT_ARROW)->GetLastSequenceHash());
    EXPECT_EQ(il::HashLiteral("Right_Pressed"),
              window->GetArrow(game::A2ItemWindow::RIGHT_ARROW)->GetLastSequenceHash());
    Lift(RIGHT_ARROWS[2]);
    // Six frames after the lift the right arrow is idle again.
    Frames(6);
    EXPECT_EQ(il::HashLiteral("Right_Idle"), window->GetArrow(game::A2ItemWindow::RIGHT_ARROW)->GetLastSequenceHash());
}

// Each hint once per rotation after the hint click; with every item found the
// find-more-items hint is never dealt.
TEST_F(DressUpGame, HintsDealEachTypeOnceAfterTheHintClick)
{
    const struct
    {
        il::u32 found;
        bool findMore;
    } cases[] = {{511u, true}, {0x7FFFFFFFu, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.found);
        // A fresh game for each save.
        TearDown();
        SetUp();
        Save().SetData_ItemsFound(c.found);
        Save().SetData_ItemsShown(c.found);
        A2Scene* scene = EnterAndSettle();
        ASSERT_NE(nullptr, scene);
        const size_t mark = Mark();
        for (int i = 0; i < (c.findMore ? 4 : 3); ++i)
        {
            // Each press waits up to 100 frames for the hint's sequencer to empty before the next
            // press.
            scene->PressedHint();
            for (int f = 0; f < 100 && !scene->GetSequencer().IsEmpty(); ++f)
                Frame();
        }
        // Each press plays the hint button sound once.
        EXPECT_EQ(c.findMore ? 4 : 3, CountSince(mark, "h_KROM_HintButtonSfx_6"));
        for (const char* clip : {"QUNA0147", "QUNA0148", "QUNA0149"})
            EXPECT_EQ(1, CountSince(mark, clip)) << clip;
        // QUNA0150 is the find-more hint, dealt only while items remain unfound.
        EXPECT_EQ(c.findMore ? 1 : 0, CountSince(mark, "QUNA0150"));
    }
}
} // namespace
