// The one-screen rooms of story mode: the bathroom's and the backyard's backgrounds
// (with the family member's and gift box's points), their ambience loops, the bone
// HUD, the gift box with every dress-up item, the falling snow, the bathroom's sink,
// stool and brushes, the heroine's idles, bathroom actions and winter walk, and the
// rooms' narration and effects.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

namespace placeholder
{
namespace
{
const Point ORIGIN = {"Origin", 160, 120};
const uint32_t BATHROOM_RGBA = 0x90C8F0FFu;
const uint32_t BACKYARD_RGBA = 0xD8E8F0FFu;

Sequence At(const std::string& name, uint32_t frames, uint32_t rgba, int left, int top, int width, int height)
{
    Sequence sequence = {name, frames, rgba, static_cast<uint16_t>(width), static_cast<uint16_t>(height), {ORIGIN}};
    sequence.left = static_cast<int16_t>(left);
    sequence.top = static_cast<int16_t>(top);
    return sequence;
}

// The dress-up items' sequences, item 9 first.
const char* const GIFT_ITEMS[] = {"Headband", "PirateHat",  "BikeHelmet", "Beret",      "SpaceHelmet", "TopHat",
                                  "CowHood",  "LemonHood",  "Cow",        "Lemon",      "Ghost",       "Pirate",
                                  "Pajamas",  "PaintSmock", "SpaceSuit",  "Tails",      "BallGown",    "PainterPalette",
                                  "EyePatch", "Wand",       "HighHeels",  "WinterBoots"};

Animation Background(const char* name, uint32_t rgba)
{
    Sequence idle = At("Idle", 1, rgba, 0, 0, SCREEN_W, SCREEN_H);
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

// The drip and a second loop, small shapes in front of the background.
Animation Ambience(const char* name, uint32_t rgba, const char* marker)
{
    Sequence idle = At("Idle", 4, rgba, 300, 60, 8, 8);
    if (marker != nullptr)
        idle = Marked(idle, marker);
    return {name, {idle, At("Idle2", 3, rgba, 300, 80, 8, 8)}};
}

Animation BoneHud()
{
    const ScreenPoint hud = ROOM_BONE_HUD;
    auto square = [&hud](const char* name, uint32_t frames, uint32_t rgba)
    { return At(name, frames, rgba, hud.x - 12, hud.y - 8, 24, 16); };
    return {"BoneCollectHud",
            {square("BoneHud0", 1, GREY), square("BoneHud1", 2, WHITE), square("BoneHud1_Highlight", 1, YELLOW)}};
}

Animation DressUpCollectibles()
{
    std::vector<Sequence> sequences = {
        At("GiftBox", 1, RED, 0, 0, 24, 24),
        At("Frame", 1, WHITE, 100, 60, 120, 120),
    };
    // The closed box stands with its middle at the background's point.
    sequences[0].points = {{"Origin", 12, 12}};
    for (const char* item : GIFT_ITEMS)
        sequences.push_back(At(item, 1, PINK, 140, 100, 40, 40));
    return {"DressUpCollectibles", sequences};
}

// Every room puts the cat mat's "Origin" at (its family member's x, 120); the mat's
// middle is then ROOM_CAT_MAT in a room whose member stands at ROOM_FAMILY_MEMBER.
Animation CatMat()
{
    const ScreenPoint mat = ROOM_CAT_MAT;
    Sequence idle = {"Idle", 1, 0x905020FFu, 40, 12, {}};
    idle.points = {
        {"Origin", static_cast<int16_t>(20 + ROOM_FAMILY_MEMBER.x - mat.x), static_cast<int16_t>(6 + 120 - mat.y)}};
    return {"CatMat", {idle}};
}

Animation SnowFlakes()
{
    std::vector<Sequence> flakes;
    for (int n = 0; n <= 4; ++n)
        flakes.push_back(At("Snow" + std::to_string(n), 2, WHITE, 0, 0, 3, 3));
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
    for (const char* name :
         {"SFX_FaucetDrip", "SFX_DressCollect", "SFX_MoggaPurr", "SFX_QuillaUpStool", "SFX_QuillaUpToothbrush",
          "SFX_QuillaBrushTeeth", "SFX_QuillaDownToothbrush", "SFX_QuillaUpComb", "SFX_QuillaCombEar",
          "SFX_QuillaDownComb", "SFX_QuillaTurnStool", "SFX_QuillaDownStool"})
        if (!WriteTone(folder, name, 700, 1600))
            return false;
    return true;
}
} // namespace

std::vector<Sequence> RoomsClickablesExtras(const std::string& library)
{
    if (library != "Bathroom_Clickables")
        return {};
    const ScreenPoint sink = ROOM_SINK;
    return {At("Sink_Idle", 1, GREY, sink.x - 16, sink.y - 12, 32, 24),
            At("Sink_Highlight", 1, WHITE, sink.x - 16, sink.y - 12, 32, 24),
            At("Stool_Idle", 1, RED, sink.x - 12, sink.y + 16, 24, 12),
            At("Brushes", 1, YELLOW, sink.x - 4, sink.y - 20, 8, 8)};
}

std::vector<Sequence> RoomsHeroineSequences()
{
    std::vector<Sequence> sequences;
    auto body = [&sequences](const char* name, uint32_t frames, const char* marker)
    {
        Sequence sequence = {name, frames, YELLOW, 32, 64, {{"Origin", 16, 64}}};
        sequence.character = true;
        sequence.frameStep = 0x08080000u;
        sequence.marker = marker;
        sequence.markerFrame = 1;
        sequences.push_back(sequence);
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

bool WriteRoomsArt(const std::string& folder)
{
    const std::vector<Animation> animations = {
        Background("BG_Bathroom", BATHROOM_RGBA),
        Background("BG_Backyard", BACKYARD_RGBA),
        Ambience("BG_Bathroom_Ambient", BLUE, "SFX_FaucetDrip"),
        Ambience("BG_Backyard_Ambient", WHITE, nullptr),
        BoneHud(),
        DressUpCollectibles(),
        CatMat(),
        SnowFlakes(),
    };
    return WriteAnimations(folder, animations) && WriteRoomsSounds(folder);
}
} // namespace placeholder
