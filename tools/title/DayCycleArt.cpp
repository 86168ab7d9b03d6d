// The day cycle: the bedroom's background (with the family member's and gift box's
// points), its ambience and the cat mat; the morning and bedtime cut-scenes'
// backgrounds and their talking heroine and Dad with every gesture the scenes name;
// the night-to-day animation (a short non-looping "Idle"), its sound and the lines of
// the cut-scenes and the bedroom. Each scene is captioned with its name; the
// cut-scenes show her bed under a window with the sun or the moon, her (and Dad)
// posed by the gesture of the line.
#include "tools/title/ArtCommon.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/SpokenClips.h"
#include "tools/title/TitleArt.h"

#include <utility>

namespace placeholder
{
namespace
{
using art::ORIGIN;
const uint32_t BEDROOM_RGBA = 0xF0D8B0FFu;
const uint32_t NIGHT_RGBA = 0x202048FFu;
const uint32_t MORNING_RGBA = 0xF8F0C0FFu;
const uint32_t BEDROOM_FLOOR = 0xB08050FFu;
const uint32_t DAY_SKY = 0x80C0F0FFu;
const uint32_t SUN = 0xF8D030FFu;
const uint32_t MOON = 0xF0F0D0FFu;

using art::At;

Animation FullScreen(const char* name, uint32_t rgba, uint32_t frames, Drawer draw)
{
    return {name, {Drawn(At("Idle", frames, rgba, 0, 0, SCREEN_W, SCREEN_H), std::move(draw))}};
}

Animation Bedroom()
{
    Animation bedroom = FullScreen("BG_Bedroom", BEDROOM_RGBA, 1, RoomBackdrop("Bedroom", BEDROOM_RGBA, BEDROOM_FLOOR));
    bedroom.sequences[0].points = {
        ORIGIN,
        {"FamilyMember", static_cast<int16_t>(ROOM_FAMILY_MEMBER.x), static_cast<int16_t>(ROOM_FAMILY_MEMBER.y)},
        {"CollectibleBox", static_cast<int16_t>(ROOM_GIFT_BOX.x), static_cast<int16_t>(ROOM_GIFT_BOX.y)},
        {"Quilla", 225, 120}};
    return bedroom;
}

// Each colour channel a share t of the way from one colour to the other.
uint32_t Blend(uint32_t from, uint32_t to, double t)
{
    uint32_t out = 0xFFu;
    for (int shift : {24, 16, 8})
    {
        const double a = (from >> shift) & 0xFF, b = (to >> shift) & 0xFF;
        out |= static_cast<uint32_t>(a + (b - a) * t + 0.5) << shift;
    }
    return out;
}

// A cut-scene in her bedroom: the wall, a window with the sky and the sun or the
// moon, and her bed under the talkers' place (a 48 pixel square at 200, 120).
Drawer CutScene(const std::string& caption, uint32_t wall, bool night)
{
    return [caption, wall, night](Canvas& canvas, uint32_t)
    {
        canvas.Fill(wall);
        canvas.Box(0, ROOM_FLOOR_TOP, canvas.Width(), canvas.Height() - ROOM_FLOOR_TOP,
                   night ? 0x503828FFu : BEDROOM_FLOOR);
        canvas.Line(0, ROOM_FLOOR_TOP, canvas.Width(), ROOM_FLOOR_TOP, BLACK, 2);
        canvas.Box(40, 20, 90, 70, night ? NIGHT_RGBA : DAY_SKY);
        if (night)
        {
            canvas.Disc(105, 42, 12, MOON);
            canvas.Disc(99, 38, 10, NIGHT_RGBA);
            for (const auto& star :
                 {std::make_pair(60.0, 35.0), std::make_pair(75.0, 70.0), std::make_pair(115.0, 75.0)})
                canvas.Star(star.first, star.second, 4, MOON);
        }
        else
            canvas.Disc(100, 50, 14, SUN);
        canvas.Frame(40, 20, 90, 70, WHITE, 5);
        canvas.Line(85, 20, 85, 90, WHITE, 3);
        // Her bed, its top under where she sits up in the cut-scenes; its name low on
        // its cover, under the talkers' name tags (which end at y 190).
        canvas.Box(186, 150, 98, 58, 0x8060C0FFu, 6);
        canvas.Box(182, 132, 10, 88, 0x603010FFu, 2);
        canvas.Box(280, 150, 8, 70, 0x603010FFu, 2);
        canvas.Text("Quilla's bed", 236, 199, Canvas::SMALL_TEXT, WHITE, 94, false);
        Caption(canvas, caption, canvas.Width() / 2.0);
    };
}

// Night turns to day: the sky lightens from the night's blue while the sun rises
// over the hill and the moon sinks; two frames at a time alike, which share a block.
void NightToDay(Canvas& canvas, uint32_t frame)
{
    const double t = static_cast<double>(frame / 2 * 2) / (NIGHT_TO_DAY_FRAMES - 2);
    canvas.Fill(Blend(NIGHT_RGBA, DAY_SKY, t));
    canvas.Disc(60, 60 + 120 * t, 16, MOON);
    canvas.Disc(250, 200 - 140 * t, 22, SUN);
    canvas.Box(0, 180, SCREEN_W, 60, Blend(0x103010FFu, 0x40A040FFu, t));
    Caption(canvas, "Night to day", canvas.Width() / 2.0);
}

// A talking animation. The cut-scenes start the next line when a line's gestures end,
// not when its clip does: each gesture lasts as many frames as its name says (the
// lines are worded to fit), and the morning's waking, before any gesture, lasts as long
// as her waking line is said. Both talkers share one picture, posed by the gesture: she
// stands in its left half, Dad in its right half, so that each shows through the
// other's empty parts; the top row holds what the morning's waking says.
const double CAPTION_ROW = 16;
const uint16_t TALKERS_W = 96, TALKERS_H = 80;

const char* const WAKING_LINE = "QUQU0013";

// The morning's waking, before any line, takes the pose wakes names and says so.
Animation Talker(const char* name, uint32_t rgba, bool dad, const std::vector<const char*>& gestures,
                 const char* wakes = nullptr)
{
    Animation talker = {name, {}};
    for (const char* gesture : gestures)
    {
        const std::string caption = wakes != nullptr ? "Wakes up" : "";
        const std::string pose = wakes != nullptr ? wakes : gesture;
        const uint32_t frames = wakes != nullptr ? SaidFrames(WAKING_LINE) : GestureFrames(gesture);
        talker.sequences.push_back(Drawn(At(gesture, frames, rgba, 176, 110, TALKERS_W, TALKERS_H),
                                         [pose, caption, dad](Canvas& canvas, uint32_t)
                                         {
                                             if (!caption.empty())
                                                 canvas.Tag(caption, TALKERS_W / 2.0, CAPTION_ROW / 2,
                                                            Canvas::SMALL_TEXT, 0xFFFFF0FFu, BLACK, TALKERS_W);
                                             // A small name tag of its own leaves the figure more room.
                                             const double top = CAPTION_ROW + 1, bottom = TALKERS_H - CAPTION_ROW;
                                             const double cx = TALKERS_W * (dad ? 0.75 : 0.25);
                                             if (dad)
                                                 DrawFigure(canvas, cx, top, bottom - top, 0x2060A0FFu, PoseFor(pose),
                                                            "");
                                             else
                                                 DrawHeroine(canvas, cx, top, bottom - top, PoseFor(pose), false, "");
                                             canvas.Tag(dad ? "Dad" : "Quilla", cx, bottom + CAPTION_ROW / 2,
                                                        Canvas::SMALL_TEXT, 0x202020FFu, WHITE, TALKERS_W / 2.0);
                                         }));
    }
    return talker;
}

// The lines not written with the heroine's or the rooms' clips, and the cut-scenes'
// lines, short tones that end before their gestures do, in distinct lengths from 50 ms
// up in steps of 5 ms.
const uint32_t CUT_SCENE_LINE_SAMPLES = 800;
const uint32_t CUT_SCENE_LINE_STEP = 80;

bool WriteDayCycleSounds(const std::string& folder)
{
    for (const char* name : {"QUNA0100b", "QUNA0100c", "QUNA0109"})
        if (!WriteTone(folder, name, 500, 4800))
            return false;
    uint32_t samples = CUT_SCENE_LINE_SAMPLES;
    for (const char* name : {"QUQU0013", "QUQU0054", "QUQU0054b", "QUQU0054c", "QUDA0015", "QUDA0016", "QUDA0017"})
    {
        if (!WriteTone(folder, name, 500, samples))
            return false;
        samples += CUT_SCENE_LINE_STEP;
    }
    return WriteTone(folder, "SFX_Transition", 700, 1600);
}
} // namespace

std::vector<Animation> DayCycleAnimations()
{
    return {
        Bedroom(),
        // A star twinkling on the bedroom's wall.
        {"BG_Bedroom_Ambient",
         {Drawn(At("Idle", 4, BLUE, 20, 20, 8, 8),
                [](Canvas& canvas, uint32_t frame) { canvas.Star(4, 4, 2.0 + frame % 3, YELLOW); })}},
        FullScreen("BG_MorningNIS", MORNING_RGBA, 1, CutScene("Morning", MORNING_RGBA, false)),
        FullScreen("BG_BedroomNIS", NIGHT_RGBA, 1, CutScene("Bedtime", 0x404070FFu, true)),
        FullScreen("NIS_NightToDay", NIGHT_RGBA, NIGHT_TO_DAY_FRAMES, NightToDay),
        Talker("Quilla_MorningNIS", YELLOW, false, {"Idle"}, "Stretch"),
        Talker("Quilla_LipFlap_Bedtime", YELLOW, false,
               {"Idle1", "Idle6Talk", "Idle12", "Idle12Talk", "Idle16", "Idle16Talk", "Idle24", "Stretch", "Nod3",
                "NodOnce", "OneArm", "LookDown", "LookUp"}),
        Talker("Dad_LipFlap_Bedtime", GREEN, true,
               {"Bed_Listen", "Bed_LeanInTalk", "Bed_Kiss", "Bed_Talking", "Bed_OneArmTalk", "Bed_TalkingMore"}),
    };
}

bool WriteDayCycleArt(const std::string& folder)
{
    return WriteAnimations(folder, DayCycleAnimations()) && WriteDayCycleSounds(folder);
}
} // namespace placeholder
