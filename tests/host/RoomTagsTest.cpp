// The story rooms' names as a person reads them: on a screenshot of each room with the
// heroine standing, every object's name on its card and every figure's name tag shows
// whole, pixel for pixel as the title draws it, so that no tag hides another and no
// figure, arrow or thing of the room lies over a name (the cat mat's and the photo of
// her last outfit in the bedroom among them); and the cat lying on her mat shows her
// body, not only her tags.
#ifdef QUILLA_GAME_MODULE_PATH
#include "game/shell/GameSaveGame.h"
#include "tests/host/HostSupport.h"
#include "tests/host/LiveHost.h"
#include "tests/host/StoryWordsOnScreen.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace room_tags
{
using hosttest::Picture;
using placeholder::ShownWords;

// The photo of her last outfit in the bedroom: its set, and every kind of item worn in it
// (the first hat, outfit and extra).
const char* const PHOTO_SET = "Space";
const il::u8 PHOTO_SET_NUMBER = 1;
const il::u32 PHOTO_OUTFIT = 0xFFFFFFFFu;

// The figures whose library a room may load (the family, the pets, the cat mat, the
// kitchen's table and clock, the bathroom's leaky pipe, the bedroom's photo), with a
// sequence that shows their tag.
struct Figure
{
    const char* animation;
    const char* sequence;
};
const Figure FIGURES[] = {
    {"Dobbo", "Dobbo_Idle_Wag"},  {"Mogga", "Mogga_Sleeping_Idle"},  {"Mum", "Phone_Nod"},
    {"Dad", "Explorer_Idle_1"},   {"Bram", "Explorer_Idle_1"},       {"Baby_Rudwick", "Explorer_Idle"},
    {"Kitchen_Table", "Explore"}, {"BG_Bathroom_Ambient", "Idle"},   {"BG_Kitchen_Ambient", "Idle2"},
    {"CatMat", "Idle"},           {"A2_Background_Small", PHOTO_SET}};

// A screenshot of a room: the objects whose cards stand there (the day's bone, the
// gift box and a dish aside), the camera's x in the room, and the heroine's clothes.
struct RoomShot
{
    const char* shot;
    const char* library;
    std::vector<const char*> objects;
    int cameraX = 0;
    // The backyard: the heroine in her winter clothes, the snow falling over all.
    bool winter = false;
    // Whether the family member the room loaded stands in view.
    bool family = true;
};

// What a room's part of the host's output loaded: the figures in it.
std::vector<Figure> FiguresLoaded(const std::string& log)
{
    std::vector<Figure> figures;
    for (const Figure& figure : FIGURES)
        if (log.find("Load animation: " + std::string(figure.animation) + "\n") != std::string::npos)
            figures.push_back(figure);
    return figures;
}

// Each card's words at their place and each figure's tag somewhere, else a line
// saying which is hidden.
std::vector<std::string> HiddenWords(const Picture& shot, const RoomShot& room, const std::vector<Figure>& figures)
{
    std::vector<std::string> hidden;
    for (const char* object : room.objects)
        for (const ShownWords& words : placeholder::StoryWords(room.library, std::string(object) + "_Idle"))
        {
            const int x = words.left - room.cameraX, y = words.top;
            if (!hosttest::WordsOnScreen(shot, words, x, y))
                continue;
            const hosttest::WordsDifference difference = hosttest::WordsDiffer(shot, words, x, y, room.winter);
            if (!difference.Whole())
                hidden.push_back(std::string(room.shot) + ": \"" + words.text + "\" of " + object + " at " +
                                 std::to_string(x) + "," + std::to_string(y) + ", " +
                                 std::to_string(difference.covered + difference.snowy) + " pixels covered");
        }
    // Each card's letters legible where it stands (the snow aside, which may cross them).
    for (const char* object : room.objects)
        if (!room.winter)
            for (const std::string& line :
                 hosttest::IllegibleWords(shot, {room.library, std::string(object) + "_Idle", 0, -room.cameraX, 0}))
                hidden.push_back(std::string(room.shot) + ": " + line);
    std::vector<Figure> tagged = room.family ? figures : std::vector<Figure>();
    tagged.push_back({room.winter ? "Quilla_Movement_Winter_Clothes" : "Quilla_Movement_Dress", "Front_Pose_Hold"});
    for (const Figure& figure : tagged)
        for (const ShownWords& words : placeholder::StoryWords(figure.animation, figure.sequence))
            if (!hosttest::WordsShowAnywhere(shot, words, room.winter))
                hidden.push_back(std::string(room.shot) + ": \"" + words.text + "\" of " + figure.animation +
                                 " is nowhere whole");
    return hidden;
}

// Where the cat lies, her feet on the room's family point, she shows at least this
// much fur (a body some 24 by 9 pixels and her head), in front of her mat and clear of
// her name tag and of what she says.
const int CAT_FUR_SHOWN = 200;
const int CAT_W = 56, CAT_H = 50;

// In a shot where the cat lies in view: her fur pixels on the screen, else -1.
int CatFurShown(const Picture& shot, const RoomShot& room, const std::vector<Figure>& figures)
{
    bool cat = false;
    for (const Figure& figure : figures)
        cat = cat || std::string(figure.animation) == "Mogga";
    if (!cat || !room.family)
        return -1;
    const bool living = std::string(room.library) == "Livingroom_Clickables";
    const placeholder::ScreenPoint feet =
        living ? placeholder::LIVING_ROOM_FAMILY_MEMBER : placeholder::ROOM_FAMILY_MEMBER;
    int fur = 0;
    for (int y = feet.y - CAT_H; y < feet.y; ++y)
        for (int x = feet.x - room.cameraX - CAT_W / 2; x < feet.x - room.cameraX + CAT_W / 2; ++x)
            fur += x >= 0 && x < int(shot.width) &&
                   hosttest::NearRgb(shot.At(uint32_t(x), uint32_t(y)), placeholder::CAT_FUR, 24);
    return fur;
}

const std::vector<const char*> BATHROOM = {"Floss",     "Mirror", "Picture",     "Slippers", "Sink",
                                           "TissueBox", "Toilet", "ToiletPaper", "Towel",    "Bathtub"};
const std::vector<const char*> BEDROOM = {"Bed", "Doll", "Rug", "ToyChest", "Poster", "Window", "Mirror"};
const std::vector<const char*> LIVING_ROOM = {"Book", "Lamp", "Piano", "Sofa", "Blocks", "PictureFrame"};
const std::vector<const char*> KITCHEN = {"Cupboard", "Cutlery", "CuttingBoard", "Fridge", "Plant1",
                                          "Plant2",   "TeaPot",  "Toaster",      "Window", "Pot"};
const std::vector<const char*> BACKYARD = {"Icicles", "Snowball", "Snowman", "Squirrel", "Trash_Can",
                                           "Window1", "Window2",  "Window3", "Pond"};

// One run of the story from the main menu on a prepared save: its taps, and each
// screenshot's frame with the room it shows.
struct StoryRun
{
    const char* what;
    std::function<void(game::GameSaveGame&)> save;
    std::string taps;
    std::vector<std::pair<uint32_t, RoomShot>> shots;
    // Run under the emulator too (the others are long for it).
    bool underEmulator = false;
};

// The story at a time of day and place, the first morning done and the kitchen's
// first-entry blink seen today.
std::function<void(game::GameSaveGame&)> StoryAt(il::u32 location, il::u8 timeOfDay, il::u32 dish = 0)
{
    return [location, timeOfDay, dish](game::GameSaveGame& save)
    {
        save.SetData_CurrentRoom(location);
        save.SetData_TimeOfDay(timeOfDay);
        save.SetData_FirstMorningDone(true);
        save.SetData_KitchenEntryToday(true);
        save.SetData_KitchenDish(dish);
    };
}

std::vector<StoryRun> Runs()
{
    std::vector<const char*> afterLunch = KITCHEN;
    afterLunch.push_back("FruitSalad");
    // A morning through the rooms by their right arrows, from the bathroom to the
    // backyard, each shot once she stands still; lunch in the kitchen (Mum calls, the
    // heroine answers, then the cooking starts); after lunch, the dish she cooked on
    // the table and Mum on the phone.
    // The morning's last member was the dog, so the bedroom has the cat, on her mat.
    const auto morning = [](game::GameSaveGame& save)
    {
        StoryAt(0, 3)(save);
        save.SetData_LastFamilyMember(1);
    };
    // Once a photo of an outfit has been taken the bedroom shows it beside her: her clothes
    // in it are drawn in front of her.
    const auto photo = [](game::GameSaveGame& save)
    {
        StoryAt(1, 3)(save);
        save.SetData_LastFamilyMember(1);
        save.SetData_NoPhotoYet(false);
        save.SetData_PhotoItemSet(PHOTO_SET_NUMBER);
        save.SetData_PhotoOutfit(PHOTO_OUTFIT);
    };
    return {
        {"a morning through the rooms",
         morning,
         "90 tap 144 50\n160 tap 304 116\n260 tap 304 116\n360 tap 304 116\n460 tap 304 116\n560 tap 304 116\n",
         {{150, {"bathroom", "Bathroom_Clickables", BATHROOM}},
          {250, {"bedroom", "Bedroom_Clickables", BEDROOM}},
          {350, {"living room's left half", "Livingroom_Clickables", LIVING_ROOM}},
          {450,
           {"living room's right half", "Livingroom_Clickables", LIVING_ROOM, placeholder::LIVING_ROOM_WIDTH / 2, false,
            false}},
          {550, {"kitchen", "Kitchen_Clickables", KITCHEN}},
          {650, {"backyard", "Backyard_Clickables", BACKYARD, 0, true}}}},
        {"the bedroom with a photo",
         photo,
         "90 tap 144 50\n",
         {{150, {"bedroom with a photo", "Bedroom_Clickables", BEDROOM}}}},
        {"lunch", StoryAt(4, 5), "90 tap 144 50\n", {{130, {"kitchen at lunch", "", {}}}}},
        {"after lunch",
         StoryAt(4, 7, 1),
         "90 tap 144 50\n",
         {{150, {"kitchen after lunch", "Kitchen_Clickables", afterLunch}}},
         true},
    };
}
} // namespace room_tags

// Each shot's room: what it loaded since the shot before (the same room again for a
// half of the living room after the other).
TEST(HostGame, EveryRoomShowsEachNameWhole)
{
    int cats = 0;
    for (const room_tags::StoryRun& story : room_tags::Runs())
    {
        if (hosttest::UnderEmulator() && !story.underEmulator)
            continue;
        testsupport::TempFolder folder;
        hosttest::LinkDeviceTitle(folder);
        hosttest::PrepareSave(folder / "Device", story.save);
        hosttest::LiveHost host(folder, hosttest::GameArgs(folder));
        host.Send(story.taps);
        std::string roomLog, seen;
        const char* library = nullptr;
        for (const auto& shot : story.shots)
        {
            const room_tags::RoomShot& room = shot.second;
            const hosttest::Picture picture = host.ShotAt(shot.first);
            ASSERT_EQ(picture.width, 320u) << story.what << ": " << room.shot;
            const std::string log = host.Log();
            if (library == nullptr || std::string(library) != room.library)
                roomLog = log.substr(seen.size());
            seen = log;
            library = room.library;
            const std::vector<room_tags::Figure> figures = room_tags::FiguresLoaded(roomLog);
            for (const std::string& hidden : room_tags::HiddenWords(picture, room, figures))
                ADD_FAILURE() << hidden;
            const int fur = room_tags::CatFurShown(picture, room, figures);
            if (fur >= 0)
            {
                EXPECT_GE(fur, room_tags::CAT_FUR_SHOWN) << room.shot << ": the cat hardly shows on her mat";
            }
            cats += fur >= 0;
        }
        EXPECT_EQ(host.Finish().status, 0) << story.what;
    }
    if (!hosttest::UnderEmulator())
    {
        EXPECT_GT(cats, 0) << "no room showed the cat";
    }
}

// At dinner, once the opening line has been said, the five word bubbles (what a child
// taps to hear a diner) each say whose they are where the game shows them, whole and
// legible on the screen.
TEST(HostGame, TheDinnerBubblesReadOnTheScreen)
{
    if (hosttest::UnderEmulator())
        GTEST_SKIP() << "a long run for the emulator; the bubbles' words are the title's own";
    testsupport::TempFolder folder;
    hosttest::LinkDeviceTitle(folder);
    hosttest::PrepareSave(folder / "Device", room_tags::StoryAt(4, 9));
    hosttest::LiveHost host(folder, hosttest::GameArgs(folder));
    host.Send("90 tap 144 50\n");
    const hosttest::Picture shot = host.ShotAt(220);
    ASSERT_EQ(shot.width, 320u);
    for (const char* diner : {"Mum_DinnerTable_Idle", "Dad_DinnerTable_Idle", "Bram_DinnerTable_Idle",
                              "Baby_Rudwick_DinnerTable_Idle", "Quilla_Table_Idle"})
        for (const std::string& line : hosttest::IllegibleWords(shot, {diner, "Word_Bubble", 0, 0, 0}))
            ADD_FAILURE() << line;
    EXPECT_EQ(host.Finish().status, 0);
}
#endif
