// The painting activity's parts on the placeholder title, without the scene: the area
// set built from each painting's data and table row, the areas' questions by visual
// type, the colour map's look-up, the pots' looks and the heroine's lines.
#include "StandIn.h"
#include "StandInFiles.h"
#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "engine/sound/SoundPlayer.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a3/A3Area.h"
#include "game/activities/a3/A3AreaInputMap.h"
#include "game/activities/a3/A3AreaSet.h"
#include "game/activities/a3/A3PaintPot.h"
#include "game/activities/a3/A3Quilla.h"
#include "game/shell/GameSoundManager.h"
#include "game/shell/GameUtil.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/TextureFileWriter.h"
#include "tools/formats/WavWriter.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
using game::A3Area;
using game::A3AreaSet;
using game::A3Painting;

// Each test gets a temporary folder holding the title, a fresh path registry and game host, and
// one animation data map that every area set and pot in the test reads from.
class PaintingParts : public ::testing::Test
{
protected:
    // The folder tree is set before the title is linked into it, and the registry is destroyed
    // before it is created so that one left by an earlier test is dropped before this test's
    // registry is built.
    void SetUp() override
    {
        standin::UseFolderTree(m_folder.Path());
        // The shared title, with textures of the test's own: the colour-map tests
        // replace them.
        gametest::LinkTitleOwning(m_folder.Path(), {"Textures"});
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
        il::GameHost::Create();
        // The map lives in the fixture because the area sets and pots keep using it after they are
        // built, so it has to outlive them.
        m_data.reset(new il::AnimDataMap());
    }
    // TearDown undoes SetUp in reverse order: first the animation map, then the host, then the
    // registry.
    void TearDown() override
    {
        m_data.reset();
        il::GameHost::Destroy();
        il::PathRegistry::Destroy();
    }

    // Builds painting's area set from the shared animation data; the caller owns the result, and
    // the painting index is the game's zero-based one.
    std::unique_ptr<A3AreaSet> Set(il::u16 painting)
    {
        return std::unique_ptr<A3AreaSet>(new A3AreaSet(painting, *m_data));
    }
    // One area of painting 0 with a value shown as the type.
    std::unique_ptr<A3AreaSet> Question(A3Painting::VisualTypes type, il::u16 value, il::u32 seed)
    {
        // Painting 0 has five areas in groups 0 to 4 (see the first test), so giving every group
        // the same value makes area 0 ask about that value whatever its group.
        std::unique_ptr<A3AreaSet> set = Set(0);
        std::map<il::u16, il::u16> values = {{0, value}, {1, value}, {2, value}, {3, value}, {4, value}};
        set->SetAnswerType(type);
        // The host's seed is set right before SetAnswers so that the same seed, type and value
        // build the same question each time.
        il::GameHost::s_pGameHost->SetRandomSeed(seed);
        set->SetAnswers(values);
        return set;
    }
    void WriteMap(il::u16 painting, const formats::Bytes& bytes)
    {
        // The file name is one-based while the painting index is zero-based: painting 0 writes
        // A3_Painting1.tex, and painting 2's map is A3_Painting3.tex.
        const std::string path = (m_folder / "Title/Textures/A3_Painting") + std::to_string(painting + 1) + ".tex";
        std::remove(path.c_str());
        // An ASSERT in a void helper ends only the helper, so a failed write leaves the calling
        // test running on whatever file is still there.
        ASSERT_TRUE(tools::WriteFile(path, bytes));
    }

    // The temporary folder outlives every set, map and pot the test builds, because the title's
    // textures and written maps are read from it.
    testsupport::TempFolder m_folder;
    std::unique_ptr<il::AnimDataMap> m_data;
};

TEST_F(PaintingParts, AreaSetsTakeTheirAreasFromTheDataAndTheirGroupsFromTheTable)
{
    // Each case gives the expected group of each area by index: painting 8 has seven areas, with
    // groups 0 and 2 used twice, and painting 9 has six, with group 0 used twice.
    const struct
    {
        il::u16 painting;
        std::vector<il::u16> groups;
    } cases[] = {
        {0, {0, 1, 2, 3, 4}},
        {8, {0, 0, 1, 2, 3, 4, 2}},
        {9, {0, 1, 2, 0, 3, 4}},
    };
    for (const auto& c : cases)
    {
        std::unique_ptr<A3AreaSet> set = Set(c.painting);
        ASSERT_EQ(set->Size(), c.groups.size()) << c.painting;
        for (il::u16 k = 0; k < set->Size(); ++k)
        {
            EXPECT_EQ(set->GetArea(k)->m_uGroup, c.groups[k]) << c.painting << " area " << k;
            // Area k is found by the key at index k of A3_AREA_DATA, so keys go by area index and
            // do not depend on the painting.
            EXPECT_EQ(set->GetAreaByColor(game::A3_AREA_DATA[k].m_uColourKey), set->GetArea(k));
        }
        // A key that no area of the set has gives null rather than some other area.
        EXPECT_EQ(set->GetAreaByColor(0xFFFF), nullptr);
    }
}

// The title paints each area in its group's paint, the paint its group's pot shows:
// its table of groups must be the game's.
TEST_F(PaintingParts, TheTitlePaintsEveryAreaOfAGroupInThatGroupsPaint)
{
    // Every painting of the placeholder title must have the set's area count and group table;
    // otherwise the title would paint an area in a different paint from its pot.
    for (int painting = 0; painting < placeholder::A3_PAINTINGS; ++painting)
    {
        std::unique_ptr<A3AreaSet> set = Set(static_cast<il::u16>(painting));
        ASSERT_EQ(set->Size(), placeholder::A3AreaCount(painting)) << painting;
        for (il::u16 k = 0; k < set->Size(); ++k)
            EXPECT_EQ(placeholder::A3AreaGroup(painting, k), set->GetArea(k)->m_uGroup) << painting << " area " << k;
    }
}

TEST_F(PaintingParts, CountsAndLookUpsFollowThePaintedAreasOfAGroup)
{
    // Painting 8: group 0 has areas 0 and 1, group 2 areas 3 and 6.
    std::unique_ptr<A3AreaSet> set = Set(8);
    // Only the groups of the pots are set; group 7 has no area in painting 8, whose groups run
    // from 0 to 4.
    game::A3PaintPot zero, two, none;
    zero.m_uGroup = 0;
    two.m_uGroup = 2;
    none.m_uGroup = 7;
    // With both areas of group 2 unpainted, the look-up gives the lower index, area 3.
    EXPECT_EQ(set->GetACorrespondingArea(&two), set->GetArea(3));
    // Matched(false) still takes area 3 out of the unpainted areas, leaving area 6 as group 2's
    // only one: one filled and one unfilled.
    set->GetArea(3)->Matched(false);
    EXPECT_EQ(set->GetACorrespondingArea(&two), set->GetArea(6));
    EXPECT_EQ(set->GetAllCorrespondingAreas(&two), std::vector<A3Area*>{set->GetArea(6)});
    EXPECT_EQ(set->GetFilledCount(&two), 1);
    EXPECT_EQ(set->GetUnfilledCount(&two), 1);
    set->GetArea(6)->Matched(false);
    // When every area of the group is painted, the single look-up gives null and the list is
    // empty.
    EXPECT_EQ(set->GetACorrespondingArea(&two), nullptr);
    EXPECT_TRUE(set->GetAllCorrespondingAreas(&two).empty());
    // A group with no areas counts zero both filled and unfilled.
    EXPECT_EQ(set->GetFilledCount(&none) + set->GetUnfilledCount(&none), 0);
    // Painting area 0 makes area 1 the set's first unpainted area and leaves group 0 with one
    // unfilled area.
    set->GetArea(0)->Matched(false);
    EXPECT_EQ(set->GetUnfilledArea(), set->GetArea(1));
    EXPECT_EQ(set->GetUnfilledCount(&zero), 1);
}

TEST_F(PaintingParts, ThePaintedLookShowsWhereTheUnpaintedOneFadesAndTheLastAreaShowsTheFinishedPicture)
{
    std::unique_ptr<A3AreaSet> set = Set(0);
    A3Area* area = set->GetArea(0);
    // The highlight can show before the area is painted, and its filled look stays hidden until
    // Matched and Show.
    area->Hilight();
    EXPECT_TRUE(area->GetHighlight()->IsVisible());
    EXPECT_FALSE(area->GetFilled()->IsVisible());
    area->Matched(true);
    area->Show();
    EXPECT_FALSE(area->GetUnfilled()->IsVisible());
    EXPECT_TRUE(area->GetFilled()->IsVisible());
    EXPECT_FALSE(area->GetHighlight()->IsVisible());
    // The area's fade (250 ms), then the set's: a 100 ms pause and a 500 ms fade.
    EXPECT_FALSE(set->GetPaintingAnimation()->IsVisible());
    // Three 100 ms frames reach 300 ms, past the area's 250 ms fade, so the body layer of the
    // unpainted look has gone fully transparent.
    for (int frame = 0; frame < 3; ++frame)
        set->Update(100);
    EXPECT_EQ(area->GetUnfilled()->GetLayerAlpha(il::HashLiteral("Body")), il::Fixed(0));
    // The finished picture comes in the frame after the area's fade.
    EXPECT_FALSE(set->GetPaintingAnimation()->IsVisible());
    // The fourth frame, at 400 ms, is the first one past the 250 ms fade plus the 100 ms pause.
    set->Update(100);
    EXPECT_TRUE(set->GetPaintingAnimation()->IsVisible());
    // Eight more frames reach 1200 ms, well past 250 + 100 + 500 = 850 ms. By then the finished
    // picture has replaced every area's painted look, and the set reports idle.
    for (int frame = 0; frame < 8; ++frame)
        set->Update(100);
    for (il::u16 k = 0; k < set->Size(); ++k)
        EXPECT_EQ(set->GetArea(k)->GetFilled()->GetLayerAlpha(il::HashLiteral("Body")), il::Fixed(0)) << k;
    EXPECT_TRUE(set->IsIdle());
}

// The question an area builds is always a true statement of its value, in the shape
// of its type, and its clips say what its text shows.
TEST_F(PaintingParts, AreaQuestionsStateTheirValueInTheShapeOfTheirType)
{
    // These are the clip names for the plus, minus and equals words in the en-us locale; the
    // locale test shows en-gb uses another minus clip.
    const std::string plus = "QUNA0163", minus = "QUNA0164", equals = "QUNA0166";
    // The test uses mid for a number followed by more of the fact and end for a number that closes
    // a run of clips.
    const auto mid = [](int n) { return game::GameUtil::NumberMiddleInflection(static_cast<il::u16>(n)); };
    const auto end = [](int n) { return game::GameUtil::NumberEndInflection(static_cast<il::u16>(n)); };
    // Forty seeds for each type and value exercise the random choice of operands and of the form
    // the fact takes.
    for (il::u32 seed = 1; seed <= 40; ++seed)
        for (A3Painting::VisualTypes type :
             {A3Painting::eAddition, A3Painting::eSubtraction, A3Painting::eDoubles, A3Painting::eThreeTerm})
            for (il::u16 n : {1, 2, 5, 9, 10})
            {
                // Doubles can only make even values, so odd values are skipped.
                if (type == A3Painting::eDoubles && n % 2 == 1)
                    continue;
                std::unique_ptr<A3AreaSet> set = Question(type, n, seed);
                const A3Area& area = *set->GetArea(0);
                int t[3] = {0, 0, 0};
                char op[2] = {0, 0};
                const std::string& text = area.GetDisplayText();
                // The fact comes in two forms: with the equals sign first, as in "=3+4", or last,
                // as in "3+4=" or "3+4 =".
                const bool first = text[0] == '=';
                // The optional '=' is skipped before scanning. For "3+4=", the second %c takes '='
                // and the final %d fails, so read is 4; for "=3+4" it is 3. That is why two-term
                // facts only require at least 3.
                const int read =
                    sscanf(text.c_str() + (first ? 1 : 0), "%d%c%d%c%d", &t[0], &op[0], &t[1], &op[1], &t[2]);
                const std::string where = text + " type " + std::to_string(type) + " seed " + std::to_string(seed);
                // Whatever the form, the clip list starts with the value.
                std::vector<std::string> clips = {end(n)};
                if (first)
                    clips.insert(clips.end(), {end(n), equals});
                if (type == A3Painting::eThreeTerm)
                {
                    ASSERT_EQ(read, 5) << where;
                    // A three-term fact a+b-c states the value, and the value is one of its first
                    // two terms, as in "5+3-3" for 5.
                    EXPECT_EQ(t[0] + t[1] - t[2], n) << where;
                    EXPECT_TRUE(t[0] == n || t[1] == n) << where;
                    clips.insert(clips.end(), {end(t[0]), plus, mid(t[1]), minus, end(t[2])});
                }
                else
                {
                    ASSERT_GE(read, 3) << where;
                    // Doubles are checked as additions whose two operands are equal.
                    const bool add = type != A3Painting::eSubtraction;
                    EXPECT_EQ(op[0], add ? '+' : '-') << where;
                    EXPECT_EQ(add ? t[0] + t[1] : t[0] - t[1], n) << where;
                    EXPECT_EQ(area.GetTutorialVariables(), "&operand1=" + std::to_string(t[0]) + "&operand2=" +
                                                               std::to_string(t[1]) + "&result=" + std::to_string(n))
                        << where;
                    // The second operand takes its closing form only in the equals-first form,
                    // where nothing follows it; otherwise the equals word and the value come after
                    // it.
                    clips.insert(clips.end(), {mid(t[0]), add ? plus : minus, first ? end(t[1]) : mid(t[1])});
                    if (type == A3Painting::eSubtraction)
                    {
                        // A subtraction's first operand is at most 10, except for the value 10,
                        // which the next test shows as "11-1".
                        EXPECT_TRUE(t[0] <= 10 || n == 10) << where;
                    }
                    if (type == A3Painting::eAddition && n == 10)
                    {
                        // An addition making 10 never starts with 10, so "10+0" is not dealt.
                        EXPECT_NE(t[0], 10) << where;
                    }
                    if (type == A3Painting::eDoubles)
                    {
                        EXPECT_EQ(t[0], t[1]) << where;
                    }
                }
                if (!first)
                {
                    clips.insert(clips.end(), {equals, end(n)});
                    // Only additions leave a space before a trailing equals sign; subtractions,
                    // doubles and three-term facts end in "=" directly.
                    const bool spaced = text.substr(text.size() - 2) == " =";
                    EXPECT_EQ(spaced, type == A3Painting::eAddition) << where;
                    EXPECT_EQ(text.back(), '=') << where;
                }
                EXPECT_EQ(area.GetQuestionClips(), clips) << where;
            }
}
// For these values the fact admits one form only, so two different seeds must give the same text.
TEST_F(PaintingParts, QuestionsWithoutChoiceReadTheSameUnderEverySeed)
{
    const struct
    {
        A3Painting::VisualTypes type;
        il::u16 value;
        std::string fact; // the text without its equals sign
        std::vector<std::string> clips;
    } cases[] = {
        {A3Painting::eNumeral, 7, "7", {"QUNA0384"}}, {A3Painting::eDots, 4, "Dot4", {"QUNA0381"}},
        {A3Painting::eSubtraction, 9, "10-1", {}},    {A3Painting::eSubtraction, 10, "11-1", {}},
        {A3Painting::eDoubles, 8, "4+4", {}},
    };
    for (const auto& c : cases)
        for (il::u32 seed : {3u, 77u})
        {
            std::unique_ptr<A3AreaSet> set = Question(c.type, c.value, seed);
            const A3Area& area = *set->GetArea(0);
            std::string text = area.GetDisplayText();
            // The equals signs are removed so that either form compares equal to the bare fact.
            text.erase(std::remove(text.begin(), text.end(), '='), text.end());
            EXPECT_EQ(text, c.fact) << c.fact;
            // An empty clip list in a case means the clips are not checked for that case.
            if (!c.clips.empty())
            {
                EXPECT_EQ(area.GetQuestionClips(), c.clips) << c.fact;
            }
            // Only dots show the picture cue; every other type shows its text surface instead.
            EXPECT_EQ(area.GetVisualCue()->IsVisible(), c.type == A3Painting::eDots) << c.fact;
            EXPECT_EQ(area.GetTextSurface().IsVisible(), c.type != A3Painting::eDots) << c.fact;
        }
    // The dots show their picture; numerals and facts leave no tutorial variables
    // behind them but the facts' own.
    std::unique_ptr<A3AreaSet> dots = Question(A3Painting::eDots, 4, 1);
    EXPECT_EQ(dots->GetArea(0)->GetVisualCue()->GetLastSequenceHash(), il::HashLiteral("Dot4"));
    EXPECT_EQ(dots->GetArea(0)->GetTutorialVariables(), "");
}

// The locale is set before the question is built, and the set is rebuilt after the switch so the
// new question is made under en-us.
TEST_F(PaintingParts, TheSpokenClipsAreTakenOneByOneAndTheMinusWordFollowsTheLocale)
{
    standin::SetLocale("en-gb");
    std::unique_ptr<A3AreaSet> set = Question(A3Painting::eSubtraction, 9, 5);
    A3Area& area = *set->GetArea(0);
    const std::vector<std::string> clips = area.GetQuestionClips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "QUNA0165"), clips.end());
    // Each call hands out the next clip in order.
    for (const std::string& clip : clips)
        EXPECT_EQ(area.GetNextAudioQuestionBit(), clip);
    // Once the clips are used up, further calls keep returning an empty string instead of starting
    // over.
    EXPECT_EQ(area.GetNextAudioQuestionBit(), "");
    EXPECT_EQ(area.GetNextAudioQuestionBit(), "");
    standin::SetLocale("en-us");
    set = Question(A3Painting::eSubtraction, 9, 5);
    const std::vector<std::string> us = set->GetArea(0)->GetQuestionClips();
    EXPECT_NE(std::find(us.begin(), us.end(), "QUNA0164"), us.end());
}

// A 2 x 2 map, bytes written by hand: the first stored row is the bottom screen line.
TEST_F(PaintingParts, TheColourMapReadsTheTexelUnderTheStylusFromTheBottomRowUp)
{
    const formats::Bytes map = {3,    0,    0,    0,    2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, // format 3, 2 x 2, raw
                                0x00, 0xF8, 0xFF, 0x07,                                     // stored row 0: areas 1, 2
                                0xE0, 0xFF, 0x1F, 0x00};                                    // stored row 1: areas 3, 4
    WriteMap(0, map);
    // The set and the input map are both built after the write, so the map reads these bytes.
    std::unique_ptr<A3AreaSet> set = Set(0);
    game::A3AreaInputMap input(0);
    const struct
    {
        il::Fixed x, y;
        int area; // -1: none
    } taps[] = {
        {0, 0, 2}, {1.5, 0.5, 3}, {0, 1, 0}, {1, 1.9, 1}, {2, 0, -1}, {0, 2, -1}, {-0.5, 0, -1}, {0, -0.25, -1},
    };
    for (const auto& tap : taps)
    {
        A3Area* area = input.GetAreaPressed(set.get(), il::Vector2(tap.x, tap.y));
        EXPECT_EQ(area, tap.area < 0 ? nullptr : set->GetArea(static_cast<il::u16>(tap.area)))
            << float(tap.x) << "," << float(tap.y);
    }
    // A null set gives null before anything is read from the map.
    EXPECT_EQ(input.GetAreaPressed(nullptr, il::Vector2(0, 0)), nullptr);
}

// A refused map holds no pixels. The size limit is checked on the header: the large
// map's stream is garbage, which a load would report instead.
TEST_F(PaintingParts, MapsOfOtherFormatsShortOrLargeOrMissingFindWhatTheirTexelsSayOrNothing)
{
    formats::Bytes largeGarbled = formats::WriteTextureFile(4, 2048, 1, formats::Bytes(2048, 0), true);
    // Every byte after the header is overwritten, so only the header's size can refuse this map.
    std::fill(largeGarbled.begin() + il::TextureFile::HEADER_SIZE, largeGarbled.end(), 0xFF);
    const struct
    {
        const char* what;
        il::u16 painting;
        formats::Bytes file; // empty: no file
        int area;            // at (0, 0); -1: none
        const char* log;     // a line the load leaves; "" none
    } cases[] = {
        {"32-bit texel", 0, formats::WriteTextureFile(0, 1, 1, {0xE0, 0xFF, 0, 0}, false), 2, ""},
        {"one-byte format 4", 1, formats::WriteTextureFile(4, 1, 1, {0x00}, true), 5, ""},
        // Kept: formats the map does not read give key 0, area 6's key.
        {"one-byte format 5 on six areas", 1, formats::WriteTextureFile(5, 1, 1, {0x1F}, false), 5, ""},
        {"one-byte format 5 on five areas", 0, formats::WriteTextureFile(5, 1, 1, {0x1F}, false), -1, ""},
        {"short raw pixels", 1, formats::WriteTextureFile(3, 4, 4, formats::Bytes(8, 0), false), -1,
         "pixels beyond the end"},
        {"short packed pixels", 1, formats::WriteTextureFile(3, 4, 4, formats::Bytes(8, 0), true), -1, "is short"},
        {"unknown format", 1, formats::WriteTextureFile(9, 1, 1, {0, 0, 0, 0}, false), -1, "unknown pixel type"},
        {"too large", 1, largeGarbled, -1, "too large"},
        {"4096 x 4096 header alone", 1, formats::WriteTextureFile(0, 4096, 4096, {}, false), -1,
         "pixels beyond the end"},
    };
    // The debug lines are cleared for each case, so a log match can only come from that case's
    // load.
    for (const auto& c : cases)
    {
        standin::ClearDebugLines();
        WriteMap(c.painting, c.file);
        std::unique_ptr<A3AreaSet> set = Set(c.painting);
        game::A3AreaInputMap input(c.painting);
        A3Area* area = input.GetAreaPressed(set.get(), il::Vector2(0, 0));
        EXPECT_EQ(area, c.area < 0 ? nullptr : set->GetArea(static_cast<il::u16>(c.area))) << c.what;
        // A map is usable exactly when it holds pixels, whether it was refused or accepted.
        EXPECT_EQ(input.GetTexture().GetPixels() != nullptr, input.IsUsable()) << c.what;
        if (*c.log != '\0')
        {
            EXPECT_TRUE(testsupport::LogContains(c.log)) << c.what;
        }
    }
    // With painting index 2's file removed, the map reports it as not found and gives null for any
    // tap.
    std::remove((m_folder / "Title/Textures/A3_Painting3.tex").c_str());
    game::A3AreaInputMap missing(2);
    EXPECT_FALSE(missing.IsFound());
    std::unique_ptr<A3AreaSet> set = Set(2);
    EXPECT_EQ(missing.GetAreaPressed(set.get(), il::Vector2(20, 100)), nullptr);
}

TEST_F(PaintingParts, PotsShowTheirValueAndWearTheLooksOfTheirPlace)
{
    game::A3PaintPot pots[2];
    // Every pot is placed at (100, 100); the index passed decides the looks, with the odd pot
    // taking the second looks.
    for (int i = 0; i < 2; ++i)
        pots[i].SetupAnimations(*m_data, il::Vector2(100, 100), i);
    // Before SetupAnswer, a shown pot displays only its body, with neither a cue nor text.
    pots[0].SetVisible(true);
    EXPECT_TRUE(pots[0].GetPotAnimation()->IsVisible());
    EXPECT_FALSE(pots[0].GetCueAnimation()->IsVisible());
    EXPECT_FALSE(pots[0].GetText().m_surface.IsVisible());

    pots[0].m_visualType = A3Painting::eDots;
    pots[0].m_uValue = 4;
    // A dots pot shows its value as the cue picture; a numeral pot shows text, even for 14.
    pots[0].SetupAnswer();
    pots[1].m_visualType = A3Painting::eNumeral;
    pots[1].m_uValue = 14;
    pots[1].m_uGroup = 3;
    pots[1].SetupAnswer();
    for (game::A3PaintPot& pot : pots)
        pot.SetVisible(true);
    EXPECT_TRUE(pots[0].GetCueAnimation()->IsVisible());
    EXPECT_EQ(pots[0].GetCueAnimation()->GetLastSequenceHash(), il::HashLiteral("Dot4"));
    EXPECT_FALSE(pots[0].GetText().m_surface.IsVisible());
    EXPECT_FALSE(pots[1].GetCueAnimation()->IsVisible());
    EXPECT_TRUE(pots[1].GetText().m_surface.IsVisible());

    // Pot 1 (odd) wears the second looks, each look in the paint of the pot's group
    // (pot 0 group 0, pot 1 group 3) from the answer on; an exhausted pot stays exhausted.
    EXPECT_EQ(pots[1].GetPotAnimation()->GetLastSequenceHash(), il::HashLiteral("Idle2Paint3"));
    const struct
    {
        // Each look is a member call applied to both pots, and the expected sequence names follow
        // it.
        void (game::A3PaintPot::*look)();
        const char* plain;
        const char* second;
    } looks[] = {{&game::A3PaintPot::Select, "SelectedPaint0", "Selected2Paint3"},
                 {&game::A3PaintPot::Highlight, "SelectedPaint0", "Selected2Paint3"},
                 {&game::A3PaintPot::Deselect, "IdlePaint0", "Idle2Paint3"},
                 {&game::A3PaintPot::Exhausted, "ExhaustedPaint0", "Exhausted2Paint3"},
                 {&game::A3PaintPot::Deselect, "ExhaustedPaint0", "Exhausted2Paint3"}};
    for (const auto& look : looks)
    {
        (pots[0].*look.look)();
        (pots[1].*look.look)();
        EXPECT_EQ(pots[0].GetPotAnimation()->GetLastSequenceHash(), il::HashString(look.plain)) << look.plain;
        EXPECT_EQ(pots[1].GetPotAnimation()->GetLastSequenceHash(), il::HashString(look.second)) << look.second;
    }
    // The 40 x 40 pot centred on its point, edges included, shown or not.
    pots[0].SetVisible(false);
    // The pot is 40 x 40 centred on (100, 100): 80 and 119 are inside, 120 is not, and the test
    // holds while the pot is hidden.
    EXPECT_TRUE(pots[0].IsPressed(il::Vector2(80, 80)));
    EXPECT_TRUE(pots[0].IsPressed(il::Vector2(119, 119)));
    EXPECT_FALSE(pots[0].IsPressed(il::Vector2(120, 100)));
    EXPECT_EQ(pots[0].GetPosition(), il::Vector2(100, 100));
}

TEST_F(PaintingParts, TheHeroineSpeaksWithTheGesturesOfHerTableAndOnlyTheVoiceForOtherClips)
{
    // The context pool, sound player and game sound manager all exist before A3Quilla is built,
    // and the end of the test tears the sound side down in reverse.
    il::AnimationEngine engine;
    il::AnimationContext context;
    context.m_pAnimationEngine = &engine;
    context.m_pAnimDataMap = m_data.get();
    il::ContextPool pool;
    pool.m_pAnimationContext = &context;
    il::SoundPlayer::Create(16, false);
    il::SoundPlayer::m_pSoundPlayer->Initialize("Audio/");
    game::GameSoundManager::Create();
    game::A3Quilla quilla(pool);
    size_t gestures = 0;
    // The lip-sync table maps a clip name to the hashes of its gestures; the total counts every
    // gesture of every row.
    for (const auto& row : quilla.GetLipSynchData())
        gestures += row.second.size();
    EXPECT_EQ(quilla.GetLipSynchData().size(), 27u);
    EXPECT_EQ(gestures, 113u);
    EXPECT_EQ(quilla.GetLipSynchData().at("QUQU0165k"), std::vector<il::u32>(2, il::HashLiteral("Idle16Talk")));

    // A placeholder gesture lasts as many frames as its name says ("NodOnceTalk" and
    // "OneArmTalk" 12): the introduction's 68 frames at 12 a second, 5.7 s.
    ilfw::Sequencer sequencer;
    quilla.PlayVo(sequencer, "QUQU0154", true);
    EXPECT_EQ(sequencer.HasSeqID(1), 2u);
    int frames = 0;
    // The loop stops at 100 frames, so a sequence that never empties fails the bounds below
    // instead of hanging the test.
    for (; frames < 100 && !sequencer.IsEmpty(); ++frames)
        sequencer.Update(100);
    // 56 to 58 frames of 100 ms each match the 68 gesture frames at 12 a second, about 5.7 s.
    EXPECT_GE(frames, 56);
    EXPECT_LE(frames, 58);
    // A clip with no row in the table queues no gestures, so one update empties the sequencer.
    quilla.PlayVo(sequencer, "QUQU0999", false);
    EXPECT_EQ(quilla.GetLipSynchData().count("QUQU0999"), 0u);
    sequencer.Update(100);
    EXPECT_TRUE(sequencer.IsEmpty());
    // The sound manager is destroyed before the player it plays through is shut down and
    // destroyed.
    il::SoundManager::Destroy();
    il::SoundPlayer::m_pSoundPlayer->Shutdown();
    il::SoundPlayer::Destroy();
}
} // namespace
