// The heroine in the rooms' object responses, in the whole game on the placeholder
// title: each room's objects tapped through their click cycles say every line that the
// title's object pictures carry on their markers; and the responses that hide her and
// show a picture of her of their own (the sofa jump, the piano, the doll, the snowball
// throw) show one heroine with one name tag on every frame, from the tap to their end.
#include "StandInAudio.h"
#include "StandInDisplay.h"
#include "game/explore/Clickable.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/GameSimpleNavScene.h"
#include "tests/game/shell/WholeGameFixture.h"
#include "tests/support/TestSupport.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using gametest::STORY;

const std::vector<placeholder::Animation>& Objects()
{
    static const std::vector<placeholder::Animation> objects = placeholder::ClickablesAnimations();
    return objects;
}

const placeholder::Animation* Library(const std::string& name)
{
    for (const placeholder::Animation& animation : Objects())
        if (animation.name == name)
            return &animation;
    return nullptr;
}

bool Holds(const placeholder::Animation& library, const std::string& sequence)
{
    for (const placeholder::Sequence& s : library.sequences)
        if (s.name == sequence)
            return true;
    return false;
}

// An object of a room's library where the title draws it (the living room's in the
// room's own space), and the taps that run through its click cycle.
struct Target
{
    std::string name;
    int x, y;
    int taps;
};

// Every object but the door (which leaves the room), the bones too.
std::vector<Target> Targets(const std::string& libraryName)
{
    std::vector<Target> targets;
    const placeholder::Animation* library = Library(libraryName);
    if (library == nullptr)
        return targets;
    for (const placeholder::Sequence& s : library->sequences)
    {
        const size_t idle = s.name.rfind("_Idle");
        const bool bone = s.name.compare(0, 4, "Bone") == 0 && s.name.find('_') == std::string::npos;
        if (!bone && (idle == std::string::npos || idle + 5 != s.name.size()))
            continue;
        const std::string name = bone ? s.name : s.name.substr(0, idle);
        if (Holds(*library, name + "_Sparkle"))
            continue;
        int clicks = 0;
        while (Holds(*library, name + "_Click" + std::to_string(clicks + 1)))
            ++clicks;
        targets.push_back({name, s.left + s.width / 2, s.top + s.height / 2, clicks > 0 ? clicks : 1});
    }
    return targets;
}

// A heroine line on a marker of the title's object pictures.
struct PlacedLine
{
    std::string line, library, sequence;
};

std::vector<PlacedLine> PlacedLines()
{
    std::vector<PlacedLine> lines;
    for (const placeholder::Animation& animation : Objects())
        for (const placeholder::Sequence& s : animation.sequences)
        {
            std::vector<const char*> markers = {s.marker};
            for (const auto& more : s.moreMarkers)
                markers.push_back(more.first);
            for (const char* marker : markers)
                if (marker != nullptr && std::string(marker).compare(0, 4, "QUQU") == 0)
                    lines.push_back({marker, animation.name, s.name});
        }
    return lines;
}

// The responses' own pictures belong to the object that shows them.
const std::pair<const char*, const char*> RESPONSE_OWNERS[] = {{"Backyard_Anims", "Snowball"},
                                                               {"Livingroom_Sofa_Clickable", "Sofa"},
                                                               {"Livingroom_Piano_Clickable", "Piano"},
                                                               {"BedRoom_Anims", "Doll"}};

// The object whose taps play a line's sequence.
std::string Owner(const PlacedLine& placed)
{
    for (const auto& owner : RESPONSE_OWNERS)
        if (placed.library == owner.first)
            return owner.second;
    return placed.sequence.substr(0, placed.sequence.find("_Click"));
}

// A room of the story as the story button enters it by day: where its camera stands in
// the room (the living room's right half is a location of its own), and the libraries of
// its objects and their responses.
struct RoomVisit
{
    const char* room;
    il::u32 location;
    int cameraX;
    std::vector<const char*> libraries;
};

const RoomVisit VISITS[] = {
    {"Bathroom", 0, 0, {"Bathroom_Clickables"}},
    {"Bedroom", 1, 0, {"Bedroom_Clickables", "BedRoom_Anims"}},
    {"LivingRoomLeft", 2, 0, {"Livingroom_Clickables", "Livingroom_Sofa_Clickable"}},
    {"LivingRoomRight",
     3,
     static_cast<int>(placeholder::SCREEN_W),
     {"Livingroom_Clickables", "Livingroom_Piano_Clickable"}},
    {"Kitchen", 4, 0, {"Kitchen_Clickables"}},
    {"Backyard", 5, 0, {"Backyard_Clickables", "Backyard_Anims"}},
};

bool Plays(const RoomVisit& visit, const std::string& library)
{
    for (const char* own : visit.libraries)
        if (library == own)
            return true;
    return false;
}

// Whether the visit's screen shows the object where the title draws it.
bool InView(const RoomVisit& visit, const std::string& object)
{
    for (const char* library : visit.libraries)
        for (const Target& target : Targets(library))
            if (target.name == object && target.x >= visit.cameraX &&
                target.x < visit.cameraX + static_cast<int>(placeholder::SCREEN_W))
                return true;
    return false;
}

// The visit taps the object whose taps play the line.
bool Reaches(const RoomVisit& visit, const PlacedLine& placed)
{
    return Plays(visit, placed.library) && InView(visit, Owner(placed));
}

// Under the ARM emulator the rooms' runs cost some two and a half minutes, most of it
// the game's frames (drawn, for the pictures): they run natively and under the
// sanitizers, and the tour's story part walks the rooms under the emulator.
#if defined(__arm__)
const bool UNDER_EMULATOR = true;
#else
const bool UNDER_EMULATOR = false;
#endif

class RoomResponses : public gametest::WholeGame
{
protected:
    void SetUp() override
    {
        if (UNDER_EMULATOR)
            GTEST_SKIP() << "the rooms' runs cost minutes under the emulator; the tour walks the rooms there";
        WholeGame::SetUp();
    }

    bool Draws() const override { return m_drawn; }

    bool EnterRoom(il::u32 location)
    {
        Save().SetData_CurrentRoom(location);
        Save().SetData_TimeOfDay(3);
        Save().SetData_FirstMorningDone(true);
        Save().SetData_PendingWalkIn(0);
        if (!ChooseInMainMenu(game::MainMenu::eStoryButton))
            return false;
        return RunToScene(STORY) && RunUntilSettled();
    }

    // The room stands with nothing queued, the gate open and input taken.
    static bool Settled()
    {
        il::Scene* scene = Scenes().GetScene();
        if (game::bRunning || scene == nullptr || scene->IsInputLocked())
            return false;
        if (auto* room = dynamic_cast<game::GameSimpleNavScene*>(scene))
            return !room->walking && !room->busy && room->sequencer.IsEmpty();
        if (auto* room = dynamic_cast<game::GameScrollerNavScene*>(scene))
            return !room->walking && !room->busy && room->sequencer.IsEmpty();
        return false;
    }

    static il::Fixed PanLeft()
    {
        auto* room = dynamic_cast<game::GameScrollerNavScene*>(Scenes().GetScene());
        return room != nullptr ? room->panLeft : il::Fixed();
    }

    // Frames (each then looked at, when asked) until the room has settled.
    bool RunUntilSettled(const std::function<void()>& look = {}, int limit = 400)
    {
        for (int i = 0; i < limit && !Settled(); ++i)
        {
            Frame();
            if (look)
                look();
        }
        return Settled();
    }

    // A tap on the object where the title draws it, and its response to its end; false
    // when the object is out of view. The frame before draws (taps hit drawn tiles).
    bool TapThrough(const Target& target, const std::function<void()>& look = {})
    {
        const int x = target.x - PanLeft().ToInt(), y = target.y;
        if (x < 0 || x >= static_cast<int>(placeholder::SCREEN_W))
            return false;
        m_app->Update();
        standin::AdvanceClock(100);
        shelltest::Tap(x, y,
                       [&]
                       {
                           Frame();
                           if (look)
                               look();
                       });
        EXPECT_TRUE(RunUntilSettled(look)) << target.name;
        return true;
    }

    static bool Heard(const std::string& clip)
    {
        for (const standin::AudioStart& start : standin::AudioStarts())
            if (start.path.find("/" + clip + ".") != std::string::npos)
                return true;
        return false;
    }

    bool m_drawn = false;
};

class RoomLines : public RoomResponses, public ::testing::WithParamInterface<RoomVisit>
{
};

// Every heroine line on the markers of the room's pictures is heard; a line that is not
// is named with why.
TEST_P(RoomLines, EveryObjectLineIsHeard)
{
    const RoomVisit& visit = GetParam();
    ASSERT_TRUE(EnterRoom(visit.location));
    ASSERT_EQ(PanLeft().ToInt(), visit.cameraX);
    for (const char* library : visit.libraries)
        for (const Target& target : Targets(library))
            for (int tap = 0; tap < target.taps; ++tap)
                TapThrough(target);
    for (const PlacedLine& placed : PlacedLines())
    {
        if (!Reaches(visit, placed) || Heard(placed.line))
            continue;
        const std::string owner = Owner(placed);
        ADD_FAILURE() << placed.line << " on " << placed.library << " " << placed.sequence << " is never heard: "
                      << (!testsupport::LogContains("Clicked on " + owner + ",")
                              ? "the " + std::string(visit.room) + " places no " + owner + " where the title draws it"
                              : owner + "'s taps never play " + placed.sequence + ", or its line is dropped");
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomLines, ::testing::ValuesIn(VISITS),
                         [](const ::testing::TestParamInfo<RoomVisit>& info) { return info.param.room; });

// Every heroine line on the markers stands where a room above taps.
TEST(RoomLinesCover, EveryPlacedLineIsReachedByAVisit)
{
    for (const PlacedLine& placed : PlacedLines())
    {
        bool reached = false;
        for (const RoomVisit& visit : VISITS)
            reached = reached || Reaches(visit, placed);
        EXPECT_TRUE(reached) << placed.line << " on " << placed.library << " " << placed.sequence << ": no room taps "
                             << Owner(placed) << " where the title draws it";
    }
}
} // namespace

namespace
{
// A response that shows its own picture of her, and where: the room, the object's
// library and name, and her clothes.
struct OwnPicture
{
    const char* response;
    il::u32 location;
    const char* library;
    const char* object;
    bool winter;
};

const OwnPicture OWN_PICTURES[] = {
    {"SofaJump", 2, "Livingroom_Clickables", "Sofa", false},
    {"Piano", 3, "Livingroom_Clickables", "Piano", false},
    {"Doll", 1, "Bedroom_Clickables", "Doll", false},
    {"SnowballThrow", 5, "Backyard_Clickables", "Snowball", true},
};

// Her name tag's letters as her own picture draws them.
const placeholder::ShownWords& HerTag(bool winter)
{
    static const std::vector<placeholder::ShownWords> dress =
        placeholder::TitleLettering("Quilla_Movement_Dress", "Front_Pose_Hold");
    static const std::vector<placeholder::ShownWords> coat =
        placeholder::TitleLettering("Quilla_Movement_Winter_Clothes", "Front_Winter_Clothes");
    const std::vector<placeholder::ShownWords>& words = winter ? coat : dress;
    for (const placeholder::ShownWords& shown : words)
        if (shown.text == "Quilla")
            return shown;
    static const placeholder::ShownWords none;
    return none;
}

// Whether the screen shows the tag's drawn pixels with its box's corner at (x, y), each
// channel within 12; a few pixels lighter than drawn are snow passing over.
bool TagAt(const std::vector<uint32_t>& screen, const placeholder::ShownWords& tag, int x, int y, bool snow)
{
    const placeholder::StoredPicture& picture = tag.picture;
    int lighter = 0;
    for (uint32_t row = 0; row < picture.height; ++row)
        for (uint32_t column = 0; column < picture.width; ++column)
        {
            const uint32_t drawn = picture.rgba[row * picture.width + column];
            if ((drawn & 0xFFu) == 0)
                continue;
            const uint32_t shown = screen[static_cast<size_t>(y + static_cast<int>(row)) * placeholder::SCREEN_W +
                                          static_cast<size_t>(x + static_cast<int>(column))];
            bool same = true;
            int lift = 0;
            for (int shift = 8; shift < 32; shift += 8)
            {
                const int d = static_cast<int>((shown >> shift) & 0xFFu) - static_cast<int>((drawn >> shift) & 0xFFu);
                same = same && std::abs(d) <= 12;
                lift += d;
            }
            if (same)
                continue;
            if (!snow || lift <= 0 || ++lighter > 10)
                return false;
        }
    return true;
}

// How many of her tags the screen shows whole.
int TagsShown(const std::vector<uint32_t>& screen, const placeholder::ShownWords& tag, bool snow)
{
    const int w = static_cast<int>(tag.picture.width), h = static_cast<int>(tag.picture.height);
    if (screen.size() != placeholder::SCREEN_W * placeholder::SCREEN_H || w == 0)
        return -1;
    int found = 0;
    for (int y = 0; y + h <= static_cast<int>(placeholder::SCREEN_H); ++y)
        for (int x = 0; x + w <= static_cast<int>(placeholder::SCREEN_W); ++x)
            if (TagAt(screen, tag, x, y, snow))
            {
                ++found;
                x += w;
            }
    return found;
}

class OwnPictures : public RoomResponses, public ::testing::WithParamInterface<OwnPicture>
{
};

// From the tap to the response's end, every frame shows her once: one name tag, hers or
// the response's picture of her, never both and never none.
TEST_P(OwnPictures, ShowHerOnceOnEveryFrame)
{
    const OwnPicture& own = GetParam();
    m_drawn = true;
    ASSERT_TRUE(EnterRoom(own.location));
    const placeholder::ShownWords& tag = HerTag(own.winter);
    ASSERT_GT(tag.picture.width, 0u);
    ASSERT_EQ(TagsShown(standin::ReadScreen(), tag, own.winter), 1) << "before the tap";
    const Target* target = nullptr;
    const std::vector<Target> targets = Targets(own.library);
    for (const Target& candidate : targets)
        if (candidate.name == own.object)
            target = &candidate;
    ASSERT_NE(target, nullptr);
    int frame = 0;
    std::vector<std::string> wrong;
    const bool tapped =
        TapThrough(*target,
                   [&]
                   {
                       const int tags = TagsShown(standin::ReadScreen(), tag, own.winter);
                       if (tags != 1)
                           wrong.push_back("frame " + std::to_string(frame) + ": " + std::to_string(tags) + " tags");
                       ++frame;
                   });
    ASSERT_TRUE(tapped);
    EXPECT_TRUE(testsupport::LogContains(std::string("Clicked on ") + own.object + ","));
    EXPECT_GT(frame, 4);
    EXPECT_TRUE(wrong.empty()) << ::testing::PrintToString(wrong);
}

INSTANTIATE_TEST_SUITE_P(Responses, OwnPictures, ::testing::ValuesIn(OWN_PICTURES),
                         [](const ::testing::TestParamInfo<OwnPicture>& info) { return info.param.response; });
} // namespace
