// The day cycle: the bedroom's background (with the family member's and gift box's
// points), its ambience and the cat mat; the morning and bedtime cut-scenes'
// backgrounds and their talking heroine and Dad with every gesture the scenes name;
// the night-to-day animation (a short non-looping "Idle"), its sound and the lines of
// the cut-scenes and the bedroom.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

namespace placeholder
{
namespace
{
const Point ORIGIN = {"Origin", 160, 120};
const uint32_t BEDROOM_RGBA = 0xF0D8B0FFu;
const uint32_t NIGHT_RGBA = 0x202048FFu;
const uint32_t MORNING_RGBA = 0xF8F0C0FFu;

Sequence Box(const std::string& name, uint32_t frames, uint32_t rgba, int left, int top, int width, int height)
{
    Sequence sequence = {name, frames, rgba, static_cast<uint16_t>(width), static_cast<uint16_t>(height), {ORIGIN}};
    sequence.left = static_cast<int16_t>(left);
    sequence.top = static_cast<int16_t>(top);
    return sequence;
}

Animation FullScreen(const char* name, uint32_t rgba, uint32_t frames)
{
    Sequence idle = Box("Idle", frames, rgba, 0, 0, SCREEN_W, SCREEN_H);
    idle.frameStep = frames > 1 ? 0x10101000u : 0;
    return {name, {idle}};
}

Animation Bedroom()
{
    Animation bedroom = FullScreen("BG_Bedroom", BEDROOM_RGBA, 1);
    bedroom.sequences[0].points = {
        ORIGIN,
        {"FamilyMember", static_cast<int16_t>(ROOM_FAMILY_MEMBER.x), static_cast<int16_t>(ROOM_FAMILY_MEMBER.y)},
        {"CollectibleBox", static_cast<int16_t>(ROOM_GIFT_BOX.x), static_cast<int16_t>(ROOM_GIFT_BOX.y)},
        {"Quilla", 225, 120}};
    return bedroom;
}

// A talking animation: one frame per gesture, so the lines run in a second or two.
Animation Talker(const char* name, uint32_t rgba, const std::vector<const char*>& gestures)
{
    Animation talker = {name, {}};
    for (const char* gesture : gestures)
        talker.sequences.push_back(Box(gesture, 1, rgba, 200, 120, 48, 48));
    return talker;
}

// The lines not written with the heroine's or the rooms' clips.
bool WriteDayCycleSounds(const std::string& folder)
{
    for (const char* name : {"QUQU0013", "QUDA0015", "QUDA0016", "QUDA0017", "QUNA0100b", "QUNA0100c", "QUNA0109"})
        if (!WriteTone(folder, name, 500, 4800))
            return false;
    return WriteTone(folder, "SFX_Transition", 700, 1600);
}
} // namespace

bool WriteDayCycleArt(const std::string& folder)
{
    const std::vector<Animation> animations = {
        Bedroom(),
        {"BG_Bedroom_Ambient", {Box("Idle", 4, BLUE, 20, 20, 8, 8)}},
        FullScreen("BG_MorningNIS", MORNING_RGBA, 1),
        FullScreen("BG_BedroomNIS", NIGHT_RGBA, 1),
        FullScreen("NIS_NightToDay", NIGHT_RGBA, NIGHT_TO_DAY_FRAMES),
        Talker("Quilla_MorningNIS", YELLOW, {"Idle"}),
        Talker("Quilla_LipFlap_Bedtime", YELLOW,
               {"Idle1", "Idle6Talk", "Idle12", "Idle12Talk", "Idle16", "Idle16Talk", "Idle24", "Stretch", "Nod3",
                "NodOnce", "OneArm", "LookDown", "LookUp"}),
        Talker("Dad_LipFlap_Bedtime", GREEN,
               {"Bed_Listen", "Bed_LeanInTalk", "Bed_Kiss", "Bed_Talking", "Bed_OneArmTalk", "Bed_TalkingMore"}),
    };
    return WriteAnimations(folder, animations) && WriteDayCycleSounds(folder);
}
} // namespace placeholder
