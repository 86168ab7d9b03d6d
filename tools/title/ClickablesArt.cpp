// The story rooms' tappable objects: each room's clickables library with every object
// of the room (its idle, click sequences, highlights, a door's sparkle, the bones'
// own sequences), each in a square of its own on the screen with both hotspots and
// "SoundFX" markers on the click sequences; the response animations (snowball, piano,
// sofa, doll), the arrows, and the sounds and lines the objects play.
#include "tools/title/TitleArt.h"

#include <sstream>
#include <string>

namespace placeholder
{
namespace
{
const uint16_t SIDE = 32;
// The sounds that the objects' "SoundFX" markers stand for (the game's table of marker
// names), less the heroine's clips that her own part of the title writes.
const char* const MARKER_SOUNDS =
    "QUQU0093 SFX_Teapot01 SFX_Teapot02 SFX_Teapot03 SFX_ToasterClick01 SFX_ToasterClick02 SFX_ToasterClick03 "
    "SFX_PlantGrows SFX_WindowRain SFX_WindowSnow SFX_WindowBird SFX_TissueSneeze SFX_TowelClick01 "
    "SFX_TowelClick02 SFX_TowelClick03 SFX_FlushNumberOne SFX_FlushNumberTwo SFX_MirrorFog01 "
    "SFX_MirrorFog02 SFX_MirrorFog03 SFX_MirrorFog04 SFX_MirrorFog05 SFX_CutleryDuel SFX_CuttingBoard01 "
    "SFX_FruitSaladJump SFX_PlatesJump SFX_SmoothieDrain SFX_PizzaSpin SFX_SoupDrain SFX_SaladToss "
    "SFX_PaperRollDown SFX_PaperRollUp SFX_BathroomPicture SFX_FlossClick01 SFX_FlossClick02 "
    "SFX_SlippersWalk SFX_Snowstep1 SFX_Snowstep2 SFX_Snowstep3 SFX_Snowstep4 SFX_Snowstep5 "
    "SFX_SnowballLoops SFX_SnowballBoomerang SFX_SnowballHit QUQU0118 SFX_SnowShake SFX_SquirrelScamper "
    "SFX_BramWaves SFX_MomWaves SFX_DadWaves SFX_SnowmanClick01 SFX_SnowmanClick02 SFX_SnowmanClick03 "
    "SFX_Icicles_Click01 SFX_Icicles_Click02 SFX_Icicles_Click03 SFX_IciclesRegrow SFX_TrashcanCymbal "
    "SFX_TrashcanFlip SFX_RugClick SFX_Cupboard_Click01 SFX_Cupboard_Click02 SFX_LampOn SFX_LampOff "
    "SFX_QuillaUpIcicle SFX_QuillaBitesIcicle SFX_QuillaThrowsIcicle SFX_PosterClick SFX_ToyChest01 "
    "SFX_FridgeOpen SFX_LinoStep1 SFX_LinoStep2 SFX_LinoStep3 SFX_LinoStep4 SFX_LinoStep5 "
    "SFX_QuillaEatsApple SFX_QuillaEatsSandwich SFX_QuillaEatsCarrot SFX_FridgeClose SFX_BlocksClick01 "
    "SFX_BlocksClick02 SFX_SofaClick02 SFX_QuillaUpSofa SFX_QuillaDownSofa SFX_SofaJump1 SFX_SofaJump2 "
    "SFX_SofaJump3 SFX_BedClick01 SFX_BookPages ";
// "Origin" at the screen centre: animation space is screen space.
const Point ORIGIN = {"Origin", 160, 120};

enum Kind
{
    ORDINARY,
    DOOR,
    BONE,
    // Highlights numbered per tap instead of one plain highlight.
    NUMBERED_HIGHLIGHTS,
};

// An object of a room: its name, kind, place (top-left corner) and the markers of its
// click sequences, one per sequence, in order.
struct ObjectArt
{
    const char* name;
    Kind kind;
    int16_t left, top;
    std::vector<const char*> clickMarkers;
    // Points of its own beside "Origin" on every sequence.
    std::vector<Point> points = {};
};

struct RoomArt
{
    const char* library;
    uint32_t rgba;
    std::vector<ObjectArt> objects;
};

const std::vector<RoomArt>& Rooms()
{
    static const std::vector<RoomArt> rooms = {
        {"Bedroom_Clickables",
         PINK,
         {{"Bed", ORDINARY, 8, 150, {"SFX_BedClick01", "QUQU0102"}},
          {"Doll", ORDINARY, 48, 190, {}},
          {"Rug", ORDINARY, 96, 200, {"SFX_RugClick", "SFX_RugClick"}},
          {"ToyChest", NUMBERED_HIGHLIGHTS, 8, 200, {"SFX_ToyChest01", "SFX_ToyChest01"}},
          {"Poster", ORDINARY, 60, 20, {"SFX_PosterClick"}},
          {"Window", ORDINARY, 110, 20, {"SFX_WindowRain", "SFX_WindowBird"}},
          {"Mirror", DOOR, 260, 60, {}},
          {"Bone1", BONE, 150, 210, {}},
          {"Bone2", BONE, 190, 210, {}},
          {"Bone3", BONE, 40, 120, {}}}},
        {"Bathroom_Clickables",
         BLUE,
         {{"Floss", ORDINARY, 8, 20, {"SFX_FlossClick01", "SFX_FlossClick02"}},
          {"Mirror", ORDINARY, 48, 20, {"SFX_MirrorFog01", "SFX_MirrorFog02", "SFX_MirrorFog03"}},
          {"Picture", ORDINARY, 88, 20, {"SFX_BathroomPicture"}},
          {"Slippers", ORDINARY, 8, 200, {"SFX_SlippersWalk"}},
          {"Sink", ORDINARY, 48, 100, {"QUQU0116"}},
          {"TissueBox", ORDINARY, 88, 100, {"SFX_TissueSneeze"}},
          {"Toilet", ORDINARY, 128, 150, {"SFX_FlushNumberOne", "SFX_FlushNumberTwo"}},
          {"ToiletPaper", ORDINARY, 168, 150, {"SFX_PaperRollDown", "SFX_PaperRollUp"}},
          {"Towel", ORDINARY, 128, 20, {"SFX_TowelClick01", "SFX_TowelClick02", "SFX_TowelClick03"}},
          {"Bathtub", DOOR, 260, 150, {}},
          {"Bone1", BONE, 60, 210, {}},
          {"Bone2", BONE, 110, 210, {}},
          {"Bone3", BONE, 200, 210, {}}}},
        {"Kitchen_Clickables",
         GREEN,
         {{"Cupboard", ORDINARY, 8, 20, {"SFX_Cupboard_Click01", "SFX_Cupboard_Click02"}},
          {"Cutlery", ORDINARY, 48, 100, {"SFX_CutleryDuel"}},
          {"CuttingBoard", ORDINARY, 88, 100, {"SFX_CuttingBoard01"}},
          {"Fridge", ORDINARY, 8, 100, {"SFX_FridgeOpen", "QUQU0088", "SFX_FridgeClose"}},
          {"FruitSalad", ORDINARY, 128, 140, {"SFX_FruitSaladJump"}},
          {"Pizza", ORDINARY, 128, 140, {"SFX_PizzaSpin"}},
          {"Plant1", NUMBERED_HIGHLIGHTS, 48, 20, {"SFX_PlantGrows", "SFX_PlantGrows"}},
          {"Plant2", NUMBERED_HIGHLIGHTS, 88, 20, {"SFX_PlantGrows", "SFX_PlantGrows"}},
          {"Salad", ORDINARY, 128, 140, {"SFX_SaladToss"}},
          {"Smoothie", ORDINARY, 128, 140, {"SFX_SmoothieDrain"}},
          {"Soup", ORDINARY, 128, 140, {"SFX_SoupDrain"}},
          {"TeaPot", ORDINARY, 168, 100, {"SFX_Teapot01", "SFX_Teapot02", "SFX_Teapot03"}},
          {"Toaster", ORDINARY, 208, 100, {"SFX_ToasterClick01", "SFX_ToasterClick02", "SFX_ToasterClick03"}},
          {"Window", ORDINARY, 128, 20, {"SFX_WindowRain"}},
          {"Pot", DOOR, 260, 100, {}},
          {"Bone1", BONE, 40, 210, {}},
          {"Bone2", BONE, 100, 210, {}},
          {"Bone3", BONE, 180, 210, {}}}},
        {"Livingroom_Clickables",
         YELLOW,
         {{"Book", ORDINARY, 8, 150, {"SFX_BookPages"}},
          {"Lamp", ORDINARY, 48, 20, {"SFX_LampOn", "SFX_LampOff"}},
          // The piano stands in the room's right half.
          {"Piano", ORDINARY, 408, 100, {}},
          {"Sofa", ORDINARY, 150, 130, {"QUQU0101", "SFX_SofaClick02"}},
          {"Blocks", ORDINARY, 48, 200, {"SFX_BlocksClick01", "SFX_BlocksClick02"}},
          {"PictureFrame", DOOR, 150, 20, {}, PictureFrameSlots()},
          {"Bone1", BONE, 8, 210, {}},
          {"Bone2", BONE, 100, 210, {}},
          {"Bone3", BONE, 200, 210, {}},
          {"Bone4", BONE, 240, 210, {}},
          {"Bone5", BONE, 280, 180, {}},
          {"Bone6", BONE, 280, 140, {}}}},
        {"Backyard_Clickables",
         WHITE,
         {{"Icicles",
           ORDINARY,
           8,
           20,
           {"SFX_Icicles_Click01", "SFX_Icicles_Click02", "SFX_Icicles_Click03", "SFX_QuillaBitesIcicle"}},
          {"Snowball", ORDINARY, 48, 200, {}},
          {"Snowman", ORDINARY, 88, 140, {"SFX_SnowmanClick01", "SFX_SnowmanClick02", "SFX_SnowmanClick03"}},
          {"Squirrel", ORDINARY, 128, 60, {"SFX_SquirrelScamper"}},
          {"Trash_Can", ORDINARY, 168, 160, {"SFX_TrashcanCymbal", "SFX_TrashcanFlip"}},
          {"Window1", ORDINARY, 48, 20, {"SFX_BramWaves"}},
          {"Window2", ORDINARY, 88, 20, {"SFX_MomWaves"}},
          {"Window3", ORDINARY, 128, 20, {"SFX_DadWaves"}},
          {"Pond", DOOR, 260, 180, {}},
          {"Bone1", BONE, 8, 210, {}},
          {"Bone2", BONE, 210, 210, {}},
          {"Bone3", BONE, 240, 120, {}}}},
    };
    return rooms;
}

Sequence Square(const std::string& name, uint32_t frames, uint32_t rgba, const ObjectArt& object)
{
    Sequence sequence = {name, frames, rgba, SIDE, SIDE, {ORIGIN}};
    sequence.points.insert(sequence.points.end(), object.points.begin(), object.points.end());
    sequence.left = object.left;
    sequence.top = object.top;
    sequence.frameStep = 0x10101000u;
    sequence.rects = {"Hotspot1"};
    return sequence;
}

void AddObject(const ObjectArt& object, uint32_t rgba, std::vector<Sequence>& out)
{
    const std::string name = object.name;
    if (object.kind == BONE)
    {
        out.push_back(Square(name, 1, rgba, object));
        out.push_back(Square(name + "_Highlight", 2, WHITE, object));
        return;
    }
    out.push_back(Square(name + "_Idle", 2, rgba, object));
    if (object.kind == DOOR)
        out.push_back(Square(name + "_Sparkle", 4, YELLOW, object));
    for (size_t i = 0; i < object.clickMarkers.size(); ++i)
    {
        Sequence click = Square(name + "_Click" + std::to_string(i + 1), 4, rgba, object);
        click.marker = object.clickMarkers[i];
        click.markerFrame = 1;
        out.push_back(click);
    }
    if (object.kind != NUMBERED_HIGHLIGHTS)
        out.push_back(Square(name + "_Highlight", 2, WHITE, object));
    else
        for (const char* n : {"1", "2"})
            out.push_back(Square(name + "_Highlight" + n, 2, WHITE, object));
}

// An arrow's states, each with its "Middle" (where a d-pad press taps it).
std::vector<Sequence> ArrowSequences(const ObjectArt& arrow)
{
    std::vector<Sequence> sequences = {Square("Active", 1, GREEN, arrow), Square("Select", 1, WHITE, arrow),
                                       Square("Trigger", 1, YELLOW, arrow)};
    for (Sequence& sequence : sequences)
        sequence.points.push_back(
            {"Middle", static_cast<int16_t>(arrow.left + SIDE / 2), static_cast<int16_t>(arrow.top + SIDE / 2)});
    return sequences;
}

Sequence Response(const char* name, uint32_t frames, const char* marker = nullptr)
{
    Sequence sequence = {name, frames, RED, 48, 64, {ORIGIN}};
    sequence.left = 136;
    sequence.top = 100;
    sequence.marker = marker;
    sequence.markerFrame = 1;
    return sequence;
}

std::vector<Animation> ClickablesAnimations()
{
    std::vector<Animation> animations;
    for (const RoomArt& room : Rooms())
    {
        Animation library = {room.library, {}};
        for (const ObjectArt& object : room.objects)
            AddObject(object, room.rgba, library.sequences);
        if (std::string(room.library) == "Livingroom_Clickables")
            for (const Sequence& painting : MiniPaintings())
                library.sequences.push_back(painting);
        for (const Sequence& extra : RoomsClickablesExtras(room.library))
            library.sequences.push_back(extra);
        animations.push_back(library);
    }
    animations.push_back({"Backyard_Anims", {Response("Snowball_Click1", 6, "SFX_SnowballHit")}});
    animations.push_back({"Livingroom_Piano_Clickable",
                          {Response("Jump_Up", 2), Response("Start", 2), Response("Play", 4), Response("Finish", 2),
                           Response("Jump_Down", 2)}});
    animations.push_back({"Livingroom_Sofa_Clickable", {Response("Click1", 6, "SFX_QuillaUpSofa")}});
    animations.push_back({"BedRoom_Anims", {Response("doll_click1", 6)}});
    const ObjectArt left = {"Active", ORDINARY, 0, 100, {}};
    const ObjectArt right = {"Active", ORDINARY, 288, 100, {}};
    animations.push_back({"ArrowLeft", ArrowSequences(left)});
    animations.push_back({"ArrowRight", ArrowSequences(right)});
    return animations;
}

// Every marker's sound and line (short tones), the bone lines, the door lines' clip
// that the heroine's set lacks, and the piano tunes of distinct lengths.
bool WriteClickablesSounds(const std::string& folder)
{
    std::istringstream names(MARKER_SOUNDS);
    std::string name;
    while (names >> name)
        if (!WriteTone(folder, name, 660, 800))
            return false;
    for (const char* name : {"SFX_DogBone", "QUNA0099", "SFX_HotspotFlash"})
        if (!WriteTone(folder, name, 550, 1600))
            return false;
    for (int play = 1; play <= 7; ++play)
        if (!WriteTone(folder, "SFX_Piano_Click0" + std::to_string(play), 262 + 30 * play, 6400 + 800 * play))
            return false;
    return true;
}
} // namespace

bool WriteClickablesArt(const std::string& folder)
{
    return WriteAnimations(folder, ClickablesAnimations()) && WriteClickablesSounds(folder);
}
} // namespace placeholder
