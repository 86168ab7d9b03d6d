// The surfing activity's parts on the placeholder title, without the scene: names and
// answers, the sea-animal set's placing, slides, tricks and taps, the HUD's options,
// hits and highlights, the answer coordinator's options and animals by question kind,
// and the heroine's lines and tricks.
#include "StandIn.h"
#include "StandInAudio.h"
#include "StandInFiles.h"
#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundPlayer.h"
#include "game/activities/a1/A1AnimalSet.h"
#include "game/activities/a1/A1Answer.h"
#include "game/activities/a1/A1AnswerCoordinator.h"
#include "game/activities/a1/A1Context.h"
#include "game/activities/a1/A1Dialogue.h"
#include "game/activities/a1/A1Hud.h"
#include "game/activities/a1/A1QuestionManager.h"
#include "game/activities/a1/A1Quilla.h"
#include "game/shell/GameSoundManager.h"
#include "tests/game/activities/a1/A1TestSupport.h"
#include "tests/support/AnimFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using a1test::ClipsSince;
using a1test::Contains;
using a1test::Has;
using a1test::Mark;
using game::A1Answer;
using game::A1Animals::Animals;
namespace Animal = game::A1Animals;

// Passed as the sequence argument of GetPoint and GetRect throughout these tests.
const il::u32 CURRENT = il::AnimFile::CURRENT_SEQUENCE;

// An answer that counts the live ones, so that leaks and double deletes show.
class CountedAnswer : public game::A1SizeComparingAnswer
{
public:
    // The constructor and destructor keep s_live in step, and TearDown expects it back at zero, so
    // an answer that the animal set or HUD never deletes, or deletes twice, shows up there.
    CountedAnswer(bool right, Animals animal) : A1SizeComparingAnswer(right, animal) { ++s_live; }
    ~CountedAnswer() override { --s_live; }
    static int s_live;
};
int CountedAnswer::s_live = 0;

// The question manager of the coordinator tests: it only records the choice.
class RecordingManager : public game::A1QuestionManager
{
public:
    // Built with a null base argument; ProcessAnswer only stores the answer, so what HandleAnswer
    // passed on can be read from m_pChosen.
    RecordingManager() : A1QuestionManager(nullptr) {}
    void ProcessAnswer(A1Answer* answer) override { m_pChosen = answer; }
    A1Answer* m_pChosen = nullptr;
};

class SurfingParts : public ::testing::Test
{
protected:
    // The temp folder and the title link come first, and the path registry is destroyed and
    // re-created after them so that it works from this folder; seed 11 fixes the random choices;
    // the animation context points at this fixture's engine and data map, and the pool points at
    // that context, which A1Context is given.
    void SetUp() override
    {
        standin::UseFolderTree(m_folder.Path());
        a1test::LinkTitle(m_folder.Path(), true);
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
        il::GameHost::Create();
        il::GameHost::s_pGameHost->SetRandomSeed(11);
        il::SoundPlayer::Create(16, false);
        il::SoundPlayer::m_pSoundPlayer->Initialize("Audio/");
        game::GameSoundManager::Create();
        m_data.reset(new il::AnimDataMap());
        m_animation.m_pAnimationEngine = &m_engine;
        m_animation.m_pAnimDataMap = m_data.get();
        m_pool.m_pAnimationContext = &m_animation;
        CountedAnswer::s_live = 0;
    }
    // The context goes before the background it was given, and both go before the data map their
    // animations come from; the services follow, roughly in reverse of their creation.
    void TearDown() override
    {
        m_context.reset();
        m_background.reset();
        m_data.reset();
        il::SoundManager::Destroy();
        il::SoundPlayer::m_pSoundPlayer->Shutdown();
        il::SoundPlayer::Destroy();
        il::GameHost::Destroy();
        il::PathRegistry::Destroy();
        EXPECT_EQ(CountedAnswer::s_live, 0);
    }

    // Writes the test's own version of an animation in place of the title's link.
    void SaveAnim(const std::string& name, const std::vector<formats::AnimSequence>& sequences)
    {
        const std::string stem = m_folder / ("Title/AnimData/" + name);
        // All three files of the title's version are removed, so that only the written resource is
        // found under this name.
        for (const char* extension : {".anim", ".tex", ".til"})
            std::filesystem::remove(stem + extension);
        // An ASSERT failing here returns from this helper only; the calling test carries on.
        ASSERT_TRUE(formats::SaveTileAnim(stem, formats::WriteTileAnim(testsupport::TileResource(sequences))));
    }
    // Built once, on first use, playing "Ambient" at its "Origin" anchor; its named points (Fly1,
    // Swim3, Hud0, Hud1) are where the tests expect animals and plates to be.
    il::TileAnimation* Background()
    {
        if (!m_background)
        {
            m_background.reset(new il::TileAnimation(m_data->GetAnimData("A1_Background")));
            m_background->SetAnchor(il::HashLiteral("Origin"));
            m_background->Play(il::HashLiteral("Ambient"), 0);
        }
        return m_background.get();
    }
    // Built once on first use, after the background; a test that reloads data must reset m_context
    // and m_background so that the next call builds them again from the new data.
    game::A1Context& Context()
    {
        if (!m_context)
            m_context.reset(new game::A1Context(&m_pool, &m_sequencer, Background()));
        return *m_context;
    }
    il::Vector2 Point(const char* name) { return XY(Background()->GetPoint(il::HashString(name), -1, CURRENT)); }
    static il::Vector2 XY(const il::Vector3& v) { return il::Vector2(v.x, v.y); }
    static il::Vector2 Middle(const il::Rectangle& rect)
    {
        // For example, left 0, right 20, top 0 and bottom 10 give (10, 5).
        return il::Vector2((rect.left + rect.right) / il::Fixed(2), (rect.top + rect.bottom) / il::Fixed(2));
    }
    // The sequencer and the animations, as a scene's frames run them.
    void Run(ilfw::Sequencer& sequencer, int updates = 200)
    {
        // Each step advances the sequencer and then the animation engine by 100. The loop stops
        // once the queue is empty, or after the given number of steps, so a sequence that never
        // ends shows up as failed expectations and not as a hang.
        for (int i = 0; i < updates && !sequencer.IsEmpty(); ++i)
        {
            sequencer.Update(100);
            m_engine.Update(100);
        }
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<il::AnimDataMap> m_data;
    il::AnimationEngine m_engine;
    il::AnimationContext m_animation;
    il::ContextPool m_pool;
    ilfw::Sequencer m_sequencer;
    std::unique_ptr<il::TileAnimation> m_background;
    std::unique_ptr<game::A1Context> m_context;
};

TEST_F(SurfingParts, AnimalNamesClipsAndAnswersFollowTheirTables)
{
    // Animal 9 lies outside the five kinds: its name comes back as "SeaTurtle" and all its clips
    // are empty. SailFish uses the same end clip whether plural or not.
    const struct
    {
        il::u32 animal;
        const char *name, *mid, *endPlural, *end;
    } cases[] = {
        {0, "Pelican", "QUNA0127", "QUNA0132", "QUNA0137"}, {1, "SeaTurtle", "QUNA0129", "QUNA0134", "QUNA0139"},
        {2, "SeaLion", "QUNA0128", "QUNA0133", "QUNA0138"}, {3, "SailFish", "QUNA0126", "QUNA0131", "QUNA0131"},
        {4, "Dolphin", "QUNA0125", "QUNA0130", "QUNA0135"}, {9, "SeaTurtle", "", "", ""},
    };
    for (const auto& c : cases)
    {
        const Animals animal = static_cast<Animals>(c.animal);
        EXPECT_EQ(Animal::GetAnimalString(animal), c.name);
        EXPECT_EQ(Animal::GetAnimalAssetName(animal), std::string("A1_") + c.name);
        EXPECT_EQ(game::A1Dialogue::GetSoundAnimalMid(animal, false), c.mid);
        EXPECT_EQ(game::A1Dialogue::GetSoundAnimalEnd(animal, true), c.endPlural);
        EXPECT_EQ(game::A1Dialogue::GetSoundAnimalEnd(animal, false), c.end);
    }
    // Only counting answers carry text; both comparing kinds report none.
    const game::A1CountingAnswer ten(true, "10");
    EXPECT_TRUE(ten.UsesText());
    EXPECT_EQ(ten.GetText(), "10");
    EXPECT_FALSE(game::A1GroupComparingAnswer(false, Animal::Dolphin, 3).UsesText());
    EXPECT_FALSE(game::A1SizeComparingAnswer(true, Animal::Pelican).UsesText());
}

// Placing, sliding out (answers freed), an eleventh animal, overlapping taps.
TEST_F(SurfingParts, AnimalsArePlacedOnTheirPointsSlideAndAnswerTaps)
{
    // Slot 0 is a pelican with a right answer, slot 1 a sea lion with no answer, and slot 2 a
    // dolphin with a wrong answer.
    game::A1AnimalSet& set = *Context().GetAnimalSet();
    set.AddAnimal(Animal::Pelican, new CountedAnswer(true, Animal::Pelican));
    set.AddAnimal(Animal::SeaLion, nullptr);
    set.AddAnimal(Animal::Dolphin, new CountedAnswer(false, Animal::Dolphin));
    const il::Fixed width = 320;

    // The pelican starts at depth 400, 320 to the left of and 75 above its Fly1 point, and leaves
    // to 320 right of Fly1.
    il::TileAnimation* pelican = set.GetAnimation(0);
    EXPECT_EQ(pelican->GetPosition().z, il::Fixed(400));
    EXPECT_EQ(XY(pelican->GetPosition()), Point("Fly1") - il::Vector2(width, 75));
    EXPECT_EQ(set.GetMoveOffMap().at(pelican).m_destination, Point("Fly1") + il::Vector2(width, 0));
    il::TileAnimation* dolphin = set.GetAnimation(2);
    // The dolphin starts 320 left of and 20 below Swim3, comes on to Swim3 and leaves to 320 right
    // of and 25 below it.
    EXPECT_EQ(XY(dolphin->GetPosition()), Point("Swim3") + il::Vector2(-width, 20));
    EXPECT_EQ(set.GetMoveOnMap().at(dolphin).m_destination, Point("Swim3"));
    EXPECT_EQ(set.GetMoveOffMap().at(dolphin).m_destination, Point("Swim3") + il::Vector2(width, 25));
    EXPECT_EQ(dolphin->GetHScale(), il::Fixed::FromRaw(0x13333));
    for (const auto& move : set.GetMoveOnMap())
        EXPECT_LT(move.second.m_startDelay, il::Fixed(400));

    // A skip leaves the slide-in running; at its end every animal is in place.
    set.MoveAnimalsOn();
    // One update starts the slide-in before the skip. The skip does not end it, and only the run
    // that follows places the dolphin.
    set.Update(100);
    set.SkipSkippableContent();
    EXPECT_FALSE(set.IsFinishedSequence());
    Run(set.GetSequencer());
    EXPECT_EQ(XY(dolphin->GetPosition()), Point("Swim3"));

    // The animal added earlier answers where two overlap.
    dolphin->SetPosition(XY(pelican->GetPosition()));
    // With the dolphin moved onto the pelican, the middle of the pelican's hotspot gives slot 0's
    // answer. The sea lion has no answer, so tapping it gives nullptr, as does a point over no
    // animal.
    EXPECT_EQ(set.GetAnswer(Middle(pelican->GetRect(il::HashLiteral("Hotspot0"), -1, CURRENT))), set.GetSlotAnswer(0));
    EXPECT_EQ(set.GetAnswer(Middle(set.GetAnimation(1)->GetRect(il::HashLiteral("Hotspot0"), -1, CURRENT))), nullptr);
    EXPECT_EQ(set.GetAnswer(il::Vector2(1, 1)), nullptr);

    // Seven turtles fill slots 3 to 9. The sailfish, an eleventh, is not added, and since the
    // count stays 10 and only two answers are still alive, its answer has been deleted.
    for (int i = 3; i < 10; ++i)
        set.AddAnimal(Animal::SeaTurtle, nullptr);
    set.AddAnimal(Animal::SailFish, new CountedAnswer(true, Animal::SailFish));
    EXPECT_EQ(set.GetCount(), 10);
    EXPECT_EQ(CountedAnswer::s_live, 2);

    // Once the slide-out has run, the set is empty, both move maps are cleared and every answer is
    // freed.
    set.MoveAnimalsOff();
    Run(set.GetSequencer());
    EXPECT_EQ(set.GetCount(), 0);
    EXPECT_TRUE(set.GetMoveOnMap().empty());
    EXPECT_TRUE(set.GetMoveOffMap().empty());
    EXPECT_EQ(CountedAnswer::s_live, 0);
}

// One sound for all tricks, matching the trick of the animal that makes it.
TEST_F(SurfingParts, ATrickSoundMatchesTheTrickOfItsAnimal)
{
    game::A1AnimalSet& set = *Context().GetAnimalSet();
    // Each seed gives a different random trick. In every case exactly one clip is heard within two
    // updates of 10.
    for (il::u32 seed = 1; seed <= 6; ++seed)
    {
        set.ClearAnimals();
        set.AddAnimal(Animal::Dolphin, nullptr);
        set.AddAnimal(Animal::SeaLion, nullptr);
        il::GameHost::s_pGameHost->SetRandomSeed(seed);
        const size_t mark = Mark();
        set.PlayAnimalTrick();
        set.Update(10);
        set.Update(10);
        const std::vector<std::string> clips = ClipsSince(mark);
        ASSERT_EQ(clips.size(), 1u) << seed;
        const std::string& sound = clips.front();
        // substr drops the clip's first four characters and its last one. For a clip made of a
        // four-character prefix, "Dolphin" and a digit d, this gives "Dolphin", and the expected
        // sequence is "Dolphin_Reward" followed by d.
        const std::string name = sound.substr(4, sound.size() - 5);
        const il::u16 slot = name == "Dolphin" ? 0 : 1;
        EXPECT_EQ(set.GetAnimation(slot)->GetLastSequenceHash(), il::HashString(name + "_Reward" + sound.back()))
            << sound;
        // When the trick's sequence has run, the animal is back on its idle sequence.
        Run(set.GetSequencer());
        EXPECT_EQ(set.GetAnimation(slot)->GetLastSequenceHash(), il::HashString(name + "_Idle"));
    }
}

// What a picture shows: the columns and the pixels that differ from its ground (clear,
// or the colour of its corner inside the card's edge), grown by the scale it is drawn at.
struct Extent
{
    // Columns shown and pixels shown, both already multiplied by the drawing scale.
    double width = 0, area = 0;
};

Extent Shown(const placeholder::StoredPicture& picture, bool onCard, double scale)
{
    // On a card the ground is the pixel at row 4, column 4, just inside the outline. Off the card
    // the ground is clear, and a pixel counts as shown when its low byte is at least 0x80.
    const uint32_t ground = onCard ? picture.rgba[4 * picture.width + 4] : 0;
    const auto differs = [ground, onCard](uint32_t rgba) { return onCard ? rgba != ground : (rgba & 0xFFu) >= 0x80u; };
    // left starts past the last column and right at 0, so a picture with no shown pixel ends with
    // right < left and a width of 0.
    uint32_t left = picture.width, right = 0, pixels = 0;
    // The card's edge (its outline) is ground too.
    const uint32_t margin = onCard ? 3 : 0;
    // A margin of 3 skips the outline on each side; with a width of 10, only columns 3 to 6 are
    // checked.
    for (uint32_t y = margin; y + margin < picture.height; ++y)
        for (uint32_t x = margin; x + margin < picture.width; ++x)
            if (differs(picture.rgba[y * picture.width + x]))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                ++pixels;
            }
    // Width grows with the scale and area with its square. Shown columns 4 to 13 at scale 1.5 give
    // a width of 15, and 100 pixels give an area of 225.
    return {right >= left ? (right - left + 1) * scale : 0, pixels * scale * scale};
}

// The size questions compare the kinds by size, so a person must see it: each kind
// looks larger than the one before it in the sea (its picture at the scale the game
// gives it) and on its answer card, the largest at least twice as wide as the
// smallest; and an animal is tapped anywhere it is drawn.
TEST_F(SurfingParts, EachKindLooksLargerThanTheKindBeforeIt)
{
    game::A1AnimalSet& set = *Context().GetAnimalSet();
    Extent sea[placeholder::A1_KINDS], card[placeholder::A1_KINDS];
    for (int kind = 0; kind < placeholder::A1_KINDS; ++kind)
    {
        set.AddAnimal(static_cast<Animals>(kind), new CountedAnswer(true, static_cast<Animals>(kind)));
        il::TileAnimation* animal = set.GetAnimation(static_cast<il::u16>(kind));
        const placeholder::StoredPicture picture = placeholder::A1AnimalPicture(kind, false);
        // The sea picture is measured at the animal's horizontal scale; the card is measured as
        // stored, at scale 1.
        sea[kind] = Shown(picture, false, animal->GetHScale().ToFloat());
        card[kind] = Shown(placeholder::A1AnimalPicture(kind, true), true, 1);
        // The hotspot covers the whole picture as drawn.
        const il::Rectangle hotspot = animal->GetRect(il::HashLiteral("Hotspot0"), -1, CURRENT);
        // One unit of slack on each side allows for rounding of the fixed-point hotspot against
        // the scaled width.
        EXPECT_GE((hotspot.right - hotspot.left).ToFloat() + 1, picture.width * animal->GetHScale().ToFloat() - 1)
            << kind;
        if (kind == 0)
            continue;
        EXPECT_GT(sea[kind].width, sea[kind - 1].width) << kind;
        // Each step must grow the area by more than 15%, not just by a pixel.
        EXPECT_GT(sea[kind].area, sea[kind - 1].area * 1.15) << kind;
        EXPECT_GT(card[kind].width, card[kind - 1].width) << kind;
        EXPECT_GT(card[kind].area, card[kind - 1].area * 1.15) << kind;
    }
    // Kind 4, the last in the table, is measured against kind 0, the first.
    EXPECT_GE(sea[4].width, 2 * sea[0].width);
    EXPECT_GE(card[4].width, 2 * card[0].width);
}

// An idle of one frame, or none, starts on frame 0.
TEST_F(SurfingParts, AnIdleOfOneFrameOrNoneStartsOnFrameZero)
{
    // Each pass saves a pelican with an idle of the given length and a two-frame reward. It then
    // drops the context, data map and background so that Context() loads the saved file; the
    // context goes first because its animations come from the old map.
    for (uint32_t frames : {1u, 0u})
    {
        formats::AnimSequence idle = testsupport::TileSequence(il::HashLiteral("Pelican_Idle"), frames);
        formats::AnimSequence other = testsupport::TileSequence(il::HashLiteral("Pelican_Reward1"), 2);
        SaveAnim("A1_Pelican", {idle, other});
        m_context.reset();
        m_data.reset(new il::AnimDataMap());
        m_animation.m_pAnimDataMap = m_data.get();
        m_background.reset();
        game::A1AnimalSet& set = *Context().GetAnimalSet();
        for (int i = 0; i < 3; ++i)
        {
            set.AddAnimal(Animal::Pelican, nullptr);
            EXPECT_EQ(set.GetAnimation(static_cast<il::u16>(i))->GetCurrentFrame(), 0) << frames;
        }
    }
}

TEST_F(SurfingParts, TheHudShowsHitsAndHidesItsOptions)
{
    game::A1Hud& hud = *Context().GetHud();
    // Hit points are always taken from plate 1's hotspots, whichever plate is shown.
    const auto optionAt = [&hud](il::u16 i)
    { return Middle(hud.GetPlate(1)->GetRect(il::HashString("Hotspot" + std::to_string(i)), -1, CURRENT)); };

    // One number: option 0 alone.
    hud.MarkAllOptionAsUnused();
    A1Answer* one[] = {new game::A1CountingAnswer(true, "3")};
    hud.SetOptions(1, one);
    hud.Show();
    Run(m_sequencer);
    EXPECT_TRUE(hud.GetPlate(0)->IsVisible());
    EXPECT_TRUE(hud.GetText(0).IsVisible());
    EXPECT_FALSE(hud.GetPlate(1)->IsVisible());
    EXPECT_FALSE(hud.GetIcon(0)->IsVisible());
    EXPECT_EQ(hud.GetAnswer(optionAt(0)), one[0]);
    EXPECT_EQ(hud.GetAnswer(optionAt(1)), nullptr);
    EXPECT_EQ(XY(hud.GetPlate(0)->GetPosition()), Point("Hud0"));

    // Three animals, two alike: a wrong tapped animal hides both.
    hud.MarkAllOptionAsUnused();
    A1Answer* three[] = {new game::A1SizeComparingAnswer(false, Animal::SeaLion),
                         new game::A1SizeComparingAnswer(true, Animal::Pelican),
                         new game::A1SizeComparingAnswer(false, Animal::SeaLion)};
    hud.SetOptions(3, three);
    // SetOptions puts the plate 100 above its point; Show and a run slide it down onto the point,
    // as the single-option block saw at Hud0.
    EXPECT_EQ(XY(hud.GetPlate(0)->GetPosition()), Point("Hud0") - il::Vector2(0, 100));
    hud.Show();
    Run(m_sequencer);
    EXPECT_EQ(XY(hud.GetIcon(2)->GetPosition()),
              XY(hud.GetPlate(1)->GetPoint(il::HashLiteral("Option2"), -1, CURRENT)));
    EXPECT_EQ(hud.GetAnswer(optionAt(1)), three[1]);
    // The tapped answer is a separate object with the same kind and rightness as the sea lions.
    // Both sea lion options and their icons are hidden, and tapping option 0 then finds nothing.
    game::A1SizeComparingAnswer tapped(false, Animal::SeaLion);
    hud.HideWrongAnswer(&tapped);
    EXPECT_FALSE(hud.IsInUse(0));
    EXPECT_FALSE(hud.IsInUse(2));
    EXPECT_FALSE(hud.GetIcon(2)->IsVisible());
    EXPECT_EQ(hud.GetAnswer(optionAt(0)), nullptr);
    hud.Show();
    Run(m_sequencer);
    EXPECT_FALSE(hud.GetIcon(0)->IsVisible());

    // The hint flash lasts until the queue reaches its end; the right answer's
    // highlight stays through the slide-out, which leaves the options visible.
    hud.FlashCa();
    EXPECT_TRUE(hud.GetHighlight(1)->IsVisible());
    m_sequencer.Update(10);
    EXPECT_FALSE(hud.GetHighlight(1)->IsVisible());
    hud.HighlightCa();
    hud.Hide();
    Run(m_sequencer);
    EXPECT_TRUE(hud.GetHighlight(1)->IsVisible());
    EXPECT_TRUE(hud.GetIcon(1)->IsVisible());
    EXPECT_EQ(XY(hud.GetPlate(1)->GetPosition()), Point("Hud1") - il::Vector2(0, 100));
    hud.Show();
    EXPECT_FALSE(hud.GetHighlight(1)->IsVisible());
}

// Hotspots sharing an edge: the lower-numbered option takes the point on it.
TEST_F(SurfingParts, APointOnASharedHotspotEdgeBelongsToTheLowerOption)
{
    // One frame with the origin at 0,0 and three hotspots of height 10 that touch at x 20 and x
    // 40, spanning x 0 to 60.
    formats::AnimSequence plate = testsupport::TileSequence(il::HashLiteral("Idle"), 1);
    plate.points.push_back({il::HashLiteral("Origin"), {{0, 0}}});
    const int16_t edges[][2] = {{0, 20}, {20, 40}, {40, 60}};
    for (int i = 0; i < 3; ++i)
    {
        plate.points.push_back(
            {il::HashString("Option" + std::to_string(i)), {{static_cast<int16_t>(10 + 20 * i), 5}}});
        plate.rects.push_back({il::HashString("Hotspot" + std::to_string(i)), {{edges[i][0], 0, edges[i][1], 10}}});
    }
    SaveAnim("A1_Hud", {plate});
    game::A1Hud& hud = *Context().GetHud();
    A1Answer* answers[] = {new game::A1CountingAnswer(false, "1"), new game::A1CountingAnswer(true, "2"),
                           new game::A1CountingAnswer(false, "4")};
    hud.SetOptions(3, answers);
    // Without Show, the plate stays where SetOptions put it, 100 above Hud1. x 20 lies on the edge
    // shared by options 0 and 1 and goes to 0; x 40 goes to 1; x 60, the right edge of option 2,
    // is still inside it; x 61 is outside every hotspot.
    const il::Vector2 plate1 = Point("Hud1") - il::Vector2(0, 100);
    EXPECT_EQ(hud.GetAnswer(plate1 + il::Vector2(20, 5)), answers[0]);
    EXPECT_EQ(hud.GetAnswer(plate1 + il::Vector2(40, 10)), answers[1]);
    EXPECT_EQ(hud.GetAnswer(plate1 + il::Vector2(60, 0)), answers[2]);
    EXPECT_EQ(hud.GetAnswer(plate1 + il::Vector2(61, 0)), nullptr);
}

// Options and animals by question kind; a question with one wrong text gets two
// options, each with its own answer.
TEST_F(SurfingParts, TheCoordinatorPutsEachKindsOptionsAndAnimalsInPlace)
{
    RecordingManager manager;
    game::A1AnswerCoordinator coordinator(&Context(), &manager);
    EXPECT_EQ(Context().GetAnswerCoordinator(), &coordinator);
    game::A1Hud& hud = *Context().GetHud();
    game::A1AnimalSet& set = *Context().GetAnimalSet();
    // Each case gives the question type, two counts and two wrong texts, then the expected number
    // of distinct options, the animals in the sea and how many of those animals answer.
    const struct
    {
        il::u32 type;
        il::u16 counts[2];
        const char* wrong[2];
        int options;
        il::u16 animals;
        int answeringAnimals;
    } cases[] = {
        {0, {0, 0}, {"", ""}, 3, 3, 3},   {1, {0, 0}, {"", ""}, 3, 3, 3},   {2, {3, 0}, {"", ""}, 1, 3, 0},
        {3, {7, 1}, {"6", "9"}, 3, 8, 0}, {4, {4, 2}, {"", ""}, 2, 6, 6},   {5, {2, 3}, {"", ""}, 2, 5, 5},
        {6, {2, 0}, {"3", "4"}, 3, 1, 0}, {6, {1, 0}, {"2", "3"}, 3, 0, 0}, {7, {1, 0}, {"3", "4"}, 3, 2, 0},
        {3, {4, 0}, {"", "5"}, 2, 4, 0},  {9, {3, 0}, {"", ""}, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        const std::string where = "type " + std::to_string(c.type) + " count " + std::to_string(c.counts[0]);
        game::A1Question question;
        question.type = c.type;
        question.counts[0] = c.counts[0];
        question.counts[1] = c.counts[1];
        question.animals[0] = Animal::Dolphin;
        question.animals[1] = Animal::SeaLion;
        question.animals[2] = Animal::Pelican;
        question.wrongAnswers[0] = c.wrong[0];
        question.wrongAnswers[1] = c.wrong[1];
        question.tapAnimals = c.answeringAnimals != 0;
        // Clearing the options first keeps the previous question's options out of this count.
        hud.MarkAllOptionAsUnused();
        coordinator.SetupForQuestion(question);
        std::set<A1Answer*> answers;
        int rights = 0;
        for (il::u16 i = 0; i < game::A1Hud::OPTIONS; ++i)
            if (hud.IsInUse(i))
            {
                answers.insert(hud.GetOptionAnswer(i));
                rights += hud.GetOptionAnswer(i)->IsRightAnswer() ? 1 : 0;
            }
        // Answers are collected by pointer, so a set as large as the option count means each
        // option has its own answer; exactly one must be right whenever there are options.
        EXPECT_EQ(static_cast<int>(answers.size()), c.options) << where;
        EXPECT_EQ(rights, c.options > 0 ? 1 : 0) << where;
        ASSERT_EQ(set.GetCount(), c.animals) << where;
        int answering = 0, firstGroup = 0;
        for (il::u16 slot = 0; slot < set.GetCount(); ++slot)
        {
            const A1Answer* answer = set.GetSlotAnswer(slot);
            answering += answer != nullptr ? 1 : 0;
            firstGroup += set.GetKind(slot) == Animal::Dolphin ? 1 : 0;
            if (answer != nullptr)
            {
                // An animal's answer is right exactly when the animal is a dolphin, the question's
                // first kind.
                EXPECT_EQ(answer->IsRightAnswer(), set.GetKind(slot) == Animal::Dolphin) << where;
            }
        }
        EXPECT_EQ(answering, c.answeringAnimals) << where;
        // The number the question names swims in the sea.
        if (c.type >= 2 && c.type <= 5)
        {
            // For example, type 4 with counts 4 and 2 gives six animals, four of them dolphins.
            EXPECT_EQ(firstGroup, c.counts[0]) << where;
        }
    }

    // An option over an animal answers with the option; without animal taps an animal
    // is no answer.
    game::A1Question size;
    size.type = 0;
    size.animals[0] = Animal::Dolphin;
    size.animals[1] = Animal::SeaLion;
    size.animals[2] = Animal::Pelican;
    size.tapAnimals = true;
    coordinator.SetupForQuestion(size);
    hud.Show();
    Run(m_sequencer);
    const il::Vector2 option = Middle(hud.GetPlate(1)->GetRect(il::HashLiteral("Hotspot0"), -1, CURRENT));
    // Animal 0 is moved onto option 0's hotspot: the option wins that tap. A tap on animal 1's
    // hotspot then gives that slot's answer.
    set.GetAnimation(0)->SetPosition(option);
    EXPECT_TRUE(coordinator.HandleAnswer(option));
    EXPECT_EQ(manager.m_pChosen, hud.GetOptionAnswer(0));
    const il::Vector2 animal = Middle(set.GetAnimation(1)->GetRect(il::HashLiteral("Hotspot0"), -1, CURRENT));
    EXPECT_TRUE(coordinator.HandleAnswer(animal));
    EXPECT_EQ(manager.m_pChosen, set.GetSlotAnswer(1));
    size.tapAnimals = false;
    coordinator.SetupForQuestion(size);
    // With animal taps off, the same question set up again takes no answer from an animal's
    // position.
    EXPECT_FALSE(coordinator.HandleAnswer(XY(set.GetAnimation(1)->GetPosition())));
}

TEST_F(SurfingParts, TheHeroinesLinesAndTricksDealAsHerListsSay)
{
    game::A1Quilla& quilla = *Context().GetQuilla();
    const auto run = [this, &quilla]()
    {
        // Up to 400 steps of 50 each, ending as soon as her sequence finishes.
        for (int i = 0; i < 400 && !quilla.IsFinishedSequence(); ++i)
        {
            quilla.Update(50);
            m_engine.Update(50);
        }
    };
    // Five right-answer lines: the four in some order, then a new pass.
    size_t mark = Mark();
    for (int i = 0; i < 5; ++i)
    {
        quilla.PlayCa();
        run();
    }
    std::vector<std::string> lines = ClipsSince(mark);
    ASSERT_EQ(lines.size(), 5u);
    // The first four lines are the four right-answer clips in some order; the fifth starts a new
    // pass and is not checked against them.
    EXPECT_EQ(std::set<std::string>(lines.begin(), lines.begin() + 4),
              std::set<std::string>({"QUQU0126", "QUQU0127", "QUQU0128", "QUQU0129"}));
    EXPECT_TRUE(quilla.GetBody()->IsVisible());
    EXPECT_EQ(quilla.GetBody()->GetLastSequenceHash(), il::HashLiteral("IdleLoop"));

    // The tricks alternate; trick 2 says its line with gestures first.
    std::vector<std::string> tricks;
    for (int i = 0; i < 4; ++i)
    {
        mark = Mark();
        quilla.PlayCaAndTrick();
        run();
        const std::vector<std::string> clips = ClipsSince(mark);
        tricks.push_back(clips.back());
        if (clips.back() == "SFX_SurfTrick02")
            EXPECT_EQ(clips, std::vector<std::string>({"QUQU0123", "SFX_SurfTrick02"}));
        else
            EXPECT_EQ(clips, std::vector<std::string>({"QUQU0122", "SFX_SurfTrick01"}));
    }
    // The two tricks alternate: the first and third are the same, the second and fourth are the
    // same, and the first two differ.
    EXPECT_NE(tricks[0], tricks[1]);
    EXPECT_EQ(tricks[0], tricks[2]);
    EXPECT_EQ(tricks[1], tricks[3]);

    // Wrong answers: "QUQU0131" after the reaction with gestures, the others over it,
    // in the first step.
    int later = 0;
    for (int i = 0; i < 4; ++i)
    {
        mark = Mark();
        quilla.PlayWa();
        quilla.Update(10);
        const std::vector<std::string> first = ClipsSince(mark);
        mark = Mark();
        run();
        const std::vector<std::string> after = ClipsSince(mark);
        if (!after.empty())
        {
            ++later;
            EXPECT_TRUE(first.empty());
            EXPECT_EQ(after, std::vector<std::string>({"QUQU0131"}));
        }
        else
        {
            ASSERT_EQ(first.size(), 1u);
            EXPECT_NE(first[0], "QUQU0131");
        }
    }
    // Of the four wrong-answer reactions, exactly one plays QUQU0131, after the first update; each
    // of the other three plays a single other clip within that first update.
    EXPECT_EQ(later, 1);

    // A skip during the intro keeps only the return to idle.
    quilla.PlayIntro();
    quilla.Update(10);
    quilla.Update(10);
    EXPECT_TRUE(quilla.GetVoAnim()->IsVisible());
    quilla.SkipSkippableContent();
    // The skip leaves her sequence unfinished until one more update has brought her body back; a
    // list name she does not know gives an empty list.
    EXPECT_FALSE(quilla.IsFinishedSequence());
    quilla.Update(10);
    EXPECT_TRUE(quilla.IsFinishedSequence());
    EXPECT_TRUE(quilla.GetBody()->IsVisible());
    EXPECT_EQ(quilla.GetSequenceList("QUQU9999").size(), 0u);
}
} // namespace
