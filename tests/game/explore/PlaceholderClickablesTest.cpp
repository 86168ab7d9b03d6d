// The room objects on the placeholder title: every object of every room stands on its
// idle (a door sparkles first), answers a tap on its hotspot, and its click sequences
// carry only markers of the game's table, whose sounds the title holds.
#include "game/explore/Clickable.h"

#include "CharacterFixture.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/TileAnimData.h"
#include "tests/support/TestSupport.h"
#include "tools/title/SpokenClips.h"

#include <filesystem>

namespace
{
using exploretest::H;

struct RoomObjects
{
    // Name of the animation library passed to every Clickable built for this room, the door
    // included.
    const char* library;
    std::vector<const char*> names;
    // The door is built on its own; with the first morning done its idle is expected to be its
    // name plus "_Sparkle", e.g. "Mirror_Sparkle".
    const char* door;
    // Passed only to the door's constructor; the room's ordinary objects are built with 0 in that
    // place.
    int activity;
};

// Five rooms, each walked once by the first test, so every listed name must exist in its room's
// library.
const RoomObjects ROOMS[] = {
    {"Bedroom_Clickables",
     {"Bed", "Doll", "Rug", "ToyChest", "Poster", "Window", "Bone1", "Bone2", "Bone3"},
     "Mirror",
     2},
    {"Bathroom_Clickables",
     {"Floss", "Mirror", "Picture", "Slippers", "Sink", "TissueBox", "Toilet", "ToiletPaper", "Towel", "Bone1"},
     "Bathtub",
     1},
    {"Kitchen_Clickables",
     {"Cupboard", "Cutlery", "CuttingBoard", "Fridge", "FruitSalad", "Pizza", "Plant1", "Plant2", "Salad", "Smoothie",
      "Soup", "TeaPot", "Toaster", "Window", "Bone2"},
     "Pot",
     4},
    {"Livingroom_Clickables",
     {"Book", "Lamp", "Piano", "Sofa", "Blocks", "Bone4", "Bone5", "Bone6"},
     "PictureFrame",
     3},
    {"Backyard_Clickables",
     {"Icicles", "Snowball", "Snowman", "Squirrel", "Trash_Can", "Window1", "Window2", "Window3", "Bone3"},
     "Pond",
     5},
};

class PlaceholderClickables : public exploretest::PlaceholderFixture
{
protected:
    // Its hotspot's centre in the current frame.
    static il::Vector2 Centre(const game::Clickable& object)
    {
        // The rectangle comes from the object's current sequence, so the centre follows whichever
        // frame is showing.
        const il::Rectangle rect = object.anim->GetRect(H("Hotspot0"), -1, il::AnimFile::CURRENT_SEQUENCE);
        return il::Vector2((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    }
};

TEST_F(PlaceholderClickables, EveryObjectStandsAnswersAndSounds)
{
    // Set before any object is built, so every constructor below sees the same saved state.
    game::GameSaveGame::s_pSaveGame->SetData_FirstMorningDone(true);
    for (const RoomObjects& room : ROOMS)
    {
        game::Clickable door(room.door, room.library, m_data, m_engine, false, room.activity, 41);
        EXPECT_EQ(door.anim->GetLastSequenceHash(), H((std::string(room.door) + "_Sparkle").c_str())) << room.door;
        EXPECT_TRUE(door.ClickedOn(Centre(door))) << room.door;
        for (const char* name : room.names)
        {
            game::Clickable object(name, room.library, m_data, m_engine, true, 0, 1);
            // Bones idle on their bare name ("Bone1"); every other object idles on its name plus
            // "_Idle" ("Bed_Idle").
            const std::string idle = object.IsBone() ? name : std::string(name) + "_Idle";
            EXPECT_EQ(object.anim->GetLastSequenceHash(), H(idle.c_str())) << name;
            // Either highlight spelling is accepted, since some objects carry a numbered first
            // highlight.
            EXPECT_TRUE(object.anim->HasSequence(H((std::string(name) + "_Highlight").c_str())) ||
                        object.anim->HasSequence(H((std::string(name) + "_Highlight1").c_str())))
                << name;
            EXPECT_TRUE(object.ClickedOn(Centre(object))) << name;
            // Every click sequence played through, its markers read.
            for (il::u32 n = 1; n <= object.GetClickSequenceCount(); ++n)
            {
                // Click sequences are numbered from 1: a count of 3 plays Bed_Click1, Bed_Click2
                // and Bed_Click3.
                object.anim->Play(H((std::string(name) + "_Click" + std::to_string(n)).c_str()), 0);
                // At most 8 steps of 90 ms, 720 ms in all; a longer sequence stops there, and its
                // later markers are not read.
                for (int frame = 0; frame < 8 && !object.anim->IsAnimEnded(); ++frame)
                {
                    m_engine.Update(90);
                    // Called after each engine step so that the markers reached in that step are
                    // read before the next one.
                    object.CheckAnim();
                }
            }
        }
    }
    // Checked once after every room, so a single marker without its voice clip anywhere fails the
    // whole test.
    EXPECT_FALSE(testsupport::LogContains("Could not find VO"));
}

// On the fourth icicle tap her line starts with the icicle's last click, and the room
// goes on when that click ends: it lasts as long as the line is said.
TEST_F(PlaceholderClickables, TheIcicleBiteLastsAsLongAsHerLine)
{
    game::Clickable icicles("Icicles", "Backyard_Clickables", m_data, m_engine, true, 0, 11);
    const il::TileAnimData* data = icicles.anim->GetTileAnimData();
    // The frame count over 12 gives seconds; e.g. 30 frames last 2.5 s.
    const double seconds = data->GetSequenceFrameCount(data->GetSequenceIndexByName(H("Icicles_Click4"))) / 12.0;
    // Guards the next check: a zero line length would let any click pass.
    EXPECT_GT(placeholder::SaidSeconds("QUQU0117"), 0);
    EXPECT_GE(seconds, placeholder::SaidSeconds("QUQU0117"));
}

TEST_F(PlaceholderClickables, TitleHoldsEverySoundTheObjectsPlay)
{
    // The game's voice table first, then the clips objects play outside it.
    std::vector<std::string> names(std::begin(game::VOs), std::end(game::VOs));
    for (const char* extra :
         {"SFX_DogBone", "QUNA0099", "QUQU0072", "QUQU0077", "QUQU0090", "QUQU0098", "QUQU0108", "QUQU0113", "QUQU0119",
          "QUQU0094", "QUQU0105", "QUQU0106", "QUQU0107", "QUQU0107b", "h_KROM_MenuSelectSfx_6"})
        names.push_back(extra);
    // Adds SFX_Piano_Click01 through SFX_Piano_Click07.
    for (int play = 1; play <= 7; ++play)
        names.push_back("SFX_Piano_Click0" + std::to_string(play));
    for (const std::string& name : names)
        EXPECT_TRUE(std::filesystem::exists(m_folder / ("Title/Audio/" + name + ".ogg"))) << name;
    // Each library must exist as a .anim file under Title/AnimData.
    for (const char* library : {"Backyard_Anims", "Livingroom_Piano_Clickable", "Livingroom_Sofa_Clickable",
                                "BedRoom_Anims", "ArrowLeft", "ArrowRight"})
        EXPECT_TRUE(std::filesystem::exists(m_folder / ("Title/AnimData/" + std::string(library) + ".anim")))
            << library;
}
} // namespace
