// The one-screen rooms of story mode: the bathroom's and the backyard's backgrounds
// (with the family member's and gift box's points), their ambience loops, the bone
// HUD, the gift box with every dress-up item, the falling snow, the bathroom's stool
// and brushes, the heroine's idles, bathroom actions and winter walk, and the
// rooms' narration and effects. Each background is a wall over a floor with the
// room's name at the top; the things in the rooms are drawn as what they are.
#include "tools/title/ArtCommon.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <algorithm>
#include <utility>

namespace placeholder
{
namespace
{
using art::ORIGIN;
const uint32_t BATHROOM_RGBA = 0x90C8F0FFu;
const uint32_t BATHROOM_FLOOR = 0x6890B8FFu;
const uint32_t BACKYARD_RGBA = 0xB0D8F8FFu;
const uint32_t SNOW = 0xF0F4F8FFu;
using art::INK;

using art::At;

// The dress-up items' sequences, item 9 first.
const char* const GIFT_ITEMS[] = {"Headband", "PirateHat",  "BikeHelmet", "Beret",      "SpaceHelmet", "TopHat",
                                  "CowHood",  "LemonHood",  "Cow",        "Lemon",      "Ghost",       "Pirate",
                                  "Pajamas",  "PaintSmock", "SpaceSuit",  "Tails",      "BallGown",    "PainterPalette",
                                  "EyePatch", "Wand",       "HighHeels",  "WinterBoots"};

Animation RoomBackground(const char* name, uint32_t rgba, Drawer draw)
{
    Sequence idle = Drawn(At("Idle", 1, rgba, 0, 0, SCREEN_W, SCREEN_H), std::move(draw));
    idle.points = {
        ORIGIN,
        {"FamilyMember", static_cast<int16_t>(ROOM_FAMILY_MEMBER.x), static_cast<int16_t>(ROOM_FAMILY_MEMBER.y)},
        {"CollectibleBox", static_cast<int16_t>(ROOM_GIFT_BOX.x), static_cast<int16_t>(ROOM_GIFT_BOX.y)},
        {"Quilla", 225, 120}};
    return {name, {idle}};
}

Sequence Marked(Sequence sequence, const char* marker)
{
    sequence.marker = marker;
    sequence.markerFrame = 1;
    return sequence;
}

// A drop that swells and falls, frame by frame, in a small square.
void Drop(Canvas& canvas, uint32_t frame, uint32_t rgba)
{
    const double r = 1.5 + 0.4 * (frame % 4);
    canvas.Disc(4, 2 + frame % 4, r, INK);
    canvas.Disc(4, 2 + frame % 4, r - 0.8, rgba);
}

// Two loops of drops, small shapes in front of the background.
Animation Ambience(const char* name, uint32_t rgba)
{
    Sequence idle = Drawn(At("Idle", 4, rgba, 300, 60, 8, 8),
                          [rgba](Canvas& canvas, uint32_t frame) { Drop(canvas, frame, rgba); });
    return {name,
            {idle, Drawn(At("Idle2", 3, rgba, 300, 80, 8, 8),
                         [rgba](Canvas& canvas, uint32_t frame) { Drop(canvas, frame, rgba); })}};
}

// The bathroom's drip: a leaky pipe on the right wall, named, a drop falling from its
// end in each loop (the second loop's a step behind the first's).
const int16_t PIPE_LEFT = 266, PIPE_TOP = 28;
const uint16_t PIPE_W = 50, PIPE_H = 72;

Drawer LeakyPipe(uint32_t phase)
{
    return [phase](Canvas& canvas, uint32_t frame)
    {
        canvas.Box(34, 0, 6, 14, GREY);
        canvas.Box(12, 10, 28, 6, GREY, 2);
        canvas.Box(12, 10, 6, 14, GREY, 2);
        canvas.Frame(12, 10, 28, 6, INK, 1, 2);
        canvas.Box(11, 22, 8, 3, INK);
        // The drop falls from the pipe's end, above the name.
        const double fall = 3.0 * ((frame + phase) % 4);
        canvas.Disc(15, 27 + fall, 2.2, INK);
        canvas.Disc(15, 27 + fall, 1.5, BLUE);
        canvas.Note("Leaky pipe", PIPE_W / 2.0, 40, Canvas::SMALL_TEXT, PIPE_W, WHITE, INK);
    };
}

Animation BathroomDrip()
{
    return {"BG_Bathroom_Ambient",
            {Marked(Drawn(At("Idle", 4, BLUE, PIPE_LEFT, PIPE_TOP, PIPE_W, PIPE_H), LeakyPipe(0)), "SFX_FaucetDrip"),
             Drawn(At("Idle2", 3, BLUE, PIPE_LEFT, PIPE_TOP, PIPE_W, PIPE_H), LeakyPipe(2))}};
}

Animation BoneHud()
{
    const ScreenPoint hud = ROOM_BONE_HUD;
    // No bone carried: a grey one on a dark plate; one carried: a white one, its plate
    // blinking yellow; highlighted: on a yellow plate.
    auto plate = [&hud](const char* name, uint32_t frames, uint32_t bone, uint32_t lit)
    {
        return Drawn(At(name, frames, bone, hud.x - 12, hud.y - 8, 24, 16),
                     [bone, lit](Canvas& canvas, uint32_t frame)
                     {
                         canvas.Box(0, 0, 24, 16, frame % 2 == 0 ? lit : 0x404040FFu, 4);
                         canvas.Bone(12, 8, 20, bone);
                     });
    };
    return {"BoneCollectHud",
            {plate("BoneHud0", 1, GREY, 0x404040FFu), plate("BoneHud1", 2, WHITE, YELLOW),
             plate("BoneHud1_Highlight", 1, WHITE, YELLOW)}};
}

// Where each dress-up item goes on her, for the line under its name.
const char* KindOf(const std::string& item)
{
    static const std::pair<const char*, const char*> KINDS[] = {
        {"Hat", "hat"},     {"Helmet", "hat"},  {"Hood", "hat"},      {"Beret", "hat"},   {"Headband", "hat"},
        {"Heels", "shoes"}, {"Boots", "shoes"}, {"Palette", "extra"}, {"Patch", "extra"}, {"Wand", "extra"},
    };
    for (const auto& kind : KINDS)
        if (item.find(kind.first) != std::string::npos)
            return kind.second;
    return "outfit";
}

// The closed gift box, and once opened the frame that shows the item inside: its
// name and what kind of thing it is.
Animation DressUpCollectibles()
{
    std::vector<Sequence> sequences = {
        Drawn(At("GiftBox", 1, RED, 0, 0, 24, 24),
              [](Canvas& canvas, uint32_t) { canvas.GiftBox(1, 1, 22, 22, RED, YELLOW); }),
        Drawn(At("Frame", 1, WHITE, 100, 60, 120, 120),
              [](Canvas& canvas, uint32_t)
              {
                  canvas.Box(0, 0, 120, 120, 0xC09020FFu, 10);
                  canvas.Box(5, 5, 110, 110, WHITE, 7);
                  canvas.Text("A gift for you!", 60, 20, Canvas::SMALL_TEXT, INK, 104);
                  NarrowText(canvas, "to wear in dress-up", 60, 100, Canvas::SMALL_TEXT, INK, 104);
              }),
    };
    // The closed box stands with its middle at the background's point.
    sequences[0].points = {{"Origin", 12, 12}};
    for (const char* item : GIFT_ITEMS)
        sequences.push_back(
            Drawn(At(item, 1, PINK, 124, 92, 72, 56),
                  [item](Canvas& canvas, uint32_t)
                  {
                      canvas.Box(0, 0, 72, 56, PINK, 6);
                      canvas.Frame(0, 0, 72, 56, INK, 1, 6);
                      const double bottom = canvas.Note(Words(item), 36, 3, Canvas::SMALL_TEXT, 70, PINK, INK);
                      canvas.Note(KindOf(item), 36, std::max(bottom + 1, 38.0), Canvas::SMALL_TEXT, 70, WHITE, INK);
                  }));
    return {"DressUpCollectibles", sequences};
}

// Every room puts the cat mat's "Origin" at (its family member's x, 120), where the cat
// lies: the mat spreads under the cat (64 x 30 over that point, under her body and
// her name tag), its name below the cat at ROOM_CAT_MAT in a room whose member stands
// at ROOM_FAMILY_MEMBER.
Animation CatMat()
{
    const int16_t w = 64, h = 42, under = 30;
    Sequence idle = Drawn({"Idle", 1, 0x905020FFu, uint16_t(w), uint16_t(h), {}},
                          [=](Canvas& canvas, uint32_t)
                          {
                              canvas.Box(0, 0, w, h, 0x905020FFu, 6);
                              canvas.Frame(0, 0, w, h, INK, 1, 6);
                              canvas.Text("Cat mat", w / 2.0, (under + h) / 2.0, Canvas::SMALL_TEXT, WHITE, w - 4);
                          });
    const ScreenPoint name = {w / 2, (under + h) / 2};
    idle.points = {{"Origin", static_cast<int16_t>(ROOM_FAMILY_MEMBER.x - (ROOM_CAT_MAT.x - name.x)),
                    static_cast<int16_t>(120 - (ROOM_CAT_MAT.y - name.y))}};
    return {"CatMat", {idle}};
}

Animation SnowFlakes()
{
    std::vector<Sequence> flakes;
    // A flake is a small white cross, so that only it shows.
    for (int n = 0; n <= 4; ++n)
        flakes.push_back(Drawn(At("Snow" + std::to_string(n), 2, WHITE, 0, 0, 3, 3),
                               [](Canvas& canvas, uint32_t)
                               {
                                   canvas.Box(1, 0, 1, 3, WHITE);
                                   canvas.Box(0, 1, 3, 1, WHITE);
                               }));
    for (Sequence& flake : flakes)
        flake.points = {{"Origin", 1, 1}};
    return {"SnowFlakes", flakes};
}

// The rooms' clips: short tones, a little longer for the narration.
bool WriteRoomsSounds(const std::string& folder)
{
    for (const char* name :
         {"QUNA0097b", "QUNA0097c", "QUNA0097d", "QUNA0100", "QUNA0102", "QUNA0102b", "QUNA0103", "QUNA0104",
          "QUNA0105", "QUNA0106", "QUNA0107", "QUNA0108", "QUNA0112", "QUMO0001", "QUMO0004", "QUDA0014"})
        if (!WriteTone(folder, name, 500, 4800))
            return false;
    for (const char* name : {"SFX_FaucetDrip", "SFX_MoggaPurr", "SFX_QuillaUpStool", "SFX_QuillaUpToothbrush",
                             "SFX_QuillaBrushTeeth", "SFX_QuillaDownToothbrush", "SFX_QuillaUpComb",
                             "SFX_QuillaCombEar", "SFX_QuillaDownComb", "SFX_QuillaTurnStool", "SFX_QuillaDownStool"})
        if (!WriteTone(folder, name, 700, 1600))
            return false;
    // An opened gift's sound still plays when the badge it earns sounds a frame later,
    // so that the sound limit stops it for the badge's jingle: a sound that has just
    // ended still counts until the next recount and leaves nothing to stop.
    return WriteTone(folder, "SFX_DressCollect", 880, 8000);
}
} // namespace

Drawer RoomBackdrop(const std::string& caption, uint32_t wall, uint32_t floor)
{
    return [caption, wall, floor](Canvas& canvas, uint32_t)
    {
        const double w = canvas.Width(), h = canvas.Height();
        canvas.Fill(wall);
        canvas.Box(0, ROOM_FLOOR_TOP, w, h - ROOM_FLOOR_TOP, floor);
        canvas.Line(0, ROOM_FLOOR_TOP, w, ROOM_FLOOR_TOP, INK, 2);
        Caption(canvas, caption, w / 2);
    };
}

std::vector<Sequence> RoomsClickablesExtras(const std::string& library)
{
    if (library != "Bathroom_Clickables")
        return {};
    // The sink itself is the room's "Sink" object, a card with a basin over its name.
    const ScreenPoint sink = ROOM_SINK;
    return {Drawn(At("Stool_Idle", 1, RED, sink.x - 20, sink.y + 8, 40, 20),
                  [](Canvas& canvas, uint32_t)
                  {
                      canvas.Box(5, 14, 3, 6, INK);
                      canvas.Box(32, 14, 3, 6, INK);
                      canvas.Box(0, 0, 40, 15, RED, 2);
                      canvas.Text("Stool", 20, 7.5, Canvas::SMALL_TEXT, WHITE, 38);
                  }),
            // A toothbrush and a comb standing in a cup on the sink's top, right of its
            // tap and clear of its name.
            Drawn(At("Brushes", 1, YELLOW, sink.x + 4, sink.y - 30, 8, 8),
                  [](Canvas& canvas, uint32_t)
                  {
                      canvas.Line(2, 1, 3, 5, 0x40A0F0FFu, 1.5);
                      canvas.Line(6, 1, 5, 5, 0x804020FFu, 1.5);
                      canvas.Box(1, 4, 6, 4, YELLOW, 1);
                  })};
}

std::vector<Sequence> RoomsHeroineSequences(bool winter)
{
    std::vector<Sequence> sequences;
    auto body = [&sequences, winter](const char* name, uint32_t frames, const char* marker)
    {
        Sequence sequence = {name, frames, YELLOW, 32, 64, {{"Origin", 16, 64}}};
        sequence.character = true;
        sequence.marker = marker;
        sequence.markerFrame = 1;
        sequences.push_back(Drawn(sequence, HeroineMoving(name, winter)));
    };
    for (const char* idle :
         {"Front_Pose_Hold_Blink", "Front_Pose_to_Zero", "Stretches_Idle", "Swings_Arms_Idle", "Front_Zero_to_Pose",
          "Left_Winter_Clothes", "Right_Winter_Clothes", "Catch_Snowflake", "Puts_down_Mogga"})
        body(idle, 2, nullptr);
    body("Turn_to_stool", 2, "SFX_QuillaTurnStool");
    body("Climbs_on_stool", 2, "SFX_QuillaUpStool");
    body("Brushes_Teeth", 3, "SFX_QuillaBrushTeeth");
    body("Comb_Ears", 3, "SFX_QuillaCombEar");
    body("Climbs_off_stool", 2, "SFX_QuillaDownStool");
    return sequences;
}

std::vector<Animation> RoomsAnimations()
{
    return {
        RoomBackground("BG_Bathroom", BATHROOM_RGBA, RoomBackdrop("Bathroom", BATHROOM_RGBA, BATHROOM_FLOOR)),
        RoomBackground("BG_Backyard", BACKYARD_RGBA, RoomBackdrop("Backyard", BACKYARD_RGBA, SNOW)),
        BathroomDrip(),
        Ambience("BG_Backyard_Ambient", WHITE),
        BoneHud(),
        DressUpCollectibles(),
        CatMat(),
        SnowFlakes(),
    };
}

bool WriteRoomsArt(const std::string& folder)
{
    return WriteAnimations(folder, RoomsAnimations()) && WriteRoomsSounds(folder);
}
} // namespace placeholder
