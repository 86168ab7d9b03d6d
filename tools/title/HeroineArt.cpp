// The heroine of story mode: her movement libraries (standing, idles, walking and
// cat-carrying sequences, two frames each), her two lip-flap libraries with every
// gesture of her clip table (one frame each), and her clips. She is drawn as a named
// figure in her dress (or her winter coat), walking the way the sequence's name says,
// with the cat in her arms in the cat-carrying ones, and posed by the gesture in the
// lip-flap ones.
#include "tools/title/TitleArt.h"

#include <cairo.h>

#include <cmath>
#include <sstream>
#include <utility>

namespace placeholder
{
namespace
{
const char* const QUILLA_MOVEMENT[] = {"Front_Pose_Hold",
                                       "Front_Winter_Clothes",
                                       "Left",
                                       "Right",
                                       "Transition_From_Walk_Right_to_Front",
                                       "Transition_From_Front_to_Walk_Right",
                                       "Transition_From_Walk_Left_to_Front",
                                       "Transition_From_Front_to_Walk_Left",
                                       "Front_Mogga",
                                       "Left_with_Mogga",
                                       "Right_with_Mogga",
                                       "Transition_From_Walk_Right_to_Front_Mogga",
                                       "Transition_From_Front_to_Walk_Right_Mogga",
                                       "Transition_From_Walk_Left_to_Front_Mogga",
                                       "Transition_From_Front_to_Walk_Left_Mogga",
                                       "Picks_up_Mogga",
                                       "Puts_down_Mogga",
                                       "Front_Pose_Hold_Blink",
                                       "Front_Pose_to_Zero",
                                       "Swings_Arms_Idle",
                                       "Stretches_Idle",
                                       "Front_Zero_to_Pose"};

const char* const QUILLA_GESTURES[] = {"Idle1",
                                       "Idle6Talk",
                                       "Idle16",
                                       "Idle12",
                                       "Idle24",
                                       "Idle12Talk",
                                       "Idle16Talk",
                                       "Nod3",
                                       "BothArms",
                                       "NodOnce",
                                       "OneArm",
                                       "LookUp",
                                       "Stretch",
                                       "Idle",
                                       "LookDown",
                                       "Front_Idle1",
                                       "Front_Idle6Talk",
                                       "Front_NodOnce",
                                       "Front_BothArms",
                                       "Front_Idle16Talk",
                                       "Front_Idle24",
                                       "Front_Idle12Talk",
                                       "Front_HandHip",
                                       "Front_LookDown",
                                       "Front_Stretch",
                                       "Front_Nod3",
                                       "Front_OneArm",
                                       "Front_ArmSwing",
                                       "Side_Idle1",
                                       "Side_Idle6Talk",
                                       "Side_Idle16",
                                       "Side_NodOnce",
                                       "Side_Idle12",
                                       "Side_Idle24",
                                       "Side_Idle16Talk",
                                       "Side_BothArms",
                                       "Side_Nod3",
                                       "Side_Idle12Talk",
                                       "Side_Idle",
                                       "Side_LookDown",
                                       "Side_ArmSwing",
                                       "Side_HandHip",
                                       "Side_LookUp",
                                       "Front_Mogga_LipFlap0",
                                       "Front_Mogga_LipFlap1",
                                       "Front_Mogga_LipFlap2",
                                       "Front_Mogga_LipFlap3"};

// The heroine's own clips ("QUQU" and these numbers with their suffixes).
const char* const QUILLA_CLIPS =
    "0014 0015 0016 0017 0018 0019 0020 0021 0022 0023 0024 0025 0026 0027 0028 0030 0031 0032 0033 0034 0035 0036 "
    "0037 0038 0039 0040 0041 0042 0043 0043b 0044 0045 0046 0047 0048 0049 0050 0051 0052 0053 0053b 0053c 0054 "
    "0054b 0054c 0055 0056 0057 0058 0059 0060 0061 0062 0063 0064 0065 0066 0067 0068 0069 0070 0072 0073 0074 0075 "
    "0076 0077 0078 0079 0080 0081 0082 0083 0084 0084b 0084c 0084d 0084e 0085 0085b 0086 0088 0089 0090 0091 0092 "
    "0094 0096 0097 0098 0099 0100 0101 0102 0103 0104 0105 0106 0107 0107b 0108 0109 0110 0111 0113 0114 0115 0116 "
    "0117 0119";

const uint32_t DRESS = 0xE05090FFu;
const uint32_t WINTER_COAT = 0x3070C0FFu;
const uint32_t WINTER_HAT = 0xE03020FFu;
// The band over her head that holds a caption, kept in every frame so that she stays
// the same size whether she talks or not.
const double CAPTION_BAND = 16;

// The actions in her movement libraries that are named on the frame (the others show
// for themselves, and some are held as she stands afterwards).
const std::pair<const char*, const char*> ACTION_CAPTIONS[] = {
    {"Brushes_Teeth", "Brush"},
    {"Comb_Ears", "Comb"},
    {"Catch_Snowflake", "Flake!"},
};

bool Has(const std::string& name, const char* word) { return name.find(word) != std::string::npos; }

// The way she faces in one part of a sequence's name ("Walk_Right", "Left", "Front").
int FacingIn(const std::string& part)
{
    if (Has(part, "Right"))
        return 1;
    if (Has(part, "Left"))
        return -1;
    return 0;
}

// Her pose in frame of a movement sequence: a transition turns from its first way to
// its second, a walk steps with every frame, an idle moves in its second frame.
Pose MovingPose(const std::string& name, uint32_t frame)
{
    Pose pose;
    const size_t to = name.find("_to_");
    if (name.compare(0, 16, "Transition_From_") == 0 && to != std::string::npos)
        pose.facing = FacingIn(frame == 0 ? name.substr(0, to) : name.substr(to));
    else
    {
        pose.facing = FacingIn(name);
        if (pose.facing != 0)
        {
            pose.step = frame % 2 == 0 ? 18 : -18;
            pose.leftArm = frame % 2 == 0 ? 5 : 40;
            pose.rightArm = frame % 2 == 0 ? 40 : 5;
        }
    }
    const bool second = frame % 2 == 1;
    if (Has(name, "Blink"))
        pose.eyesClosed = second;
    if (Has(name, "Swings_Arms"))
    {
        pose.leftArm = second ? -10 : 75;
        pose.rightArm = second ? 75 : -10;
    }
    if (Has(name, "Stretches"))
    {
        pose.leftArm = pose.rightArm = second ? 168 : 100;
        pose.gaze = -1;
    }
    if (Has(name, "Zero"))
        pose.leftArm = pose.rightArm = second ? 35 : 15;
    if (Has(name, "Catch_Snowflake"))
    {
        pose.rightArm = 150;
        pose.gaze = -1;
        pose.mouthOpen = second;
    }
    // The stool stands at the sink, to her left.
    if (Has(name, "stool"))
        pose.facing = Has(name, "Turn") && !second ? 0 : -1;
    if (Has(name, "Climbs"))
        pose.step = second ? 0 : 25;
    if (Has(name, "Brushes_Teeth"))
    {
        pose.facing = -1;
        pose.rightArm = 25;
        pose.rightBend = frame % 2 == 0 ? 125 : 150;
    }
    if (Has(name, "Comb_Ears"))
    {
        pose.leftArm = pose.rightArm = 70;
        pose.leftBend = pose.rightBend = frame % 2 == 0 ? 100 : 120;
    }
    return pose;
}

// Whether she holds the cat in frame: in her arms when carrying, picked up in the
// second frame, put down in the first.
bool HoldsCat(const std::string& name, uint32_t frame)
{
    if (Has(name, "Picks_up"))
        return frame > 0;
    if (Has(name, "Puts_down"))
        return frame == 0;
    return Has(name, "Mogga");
}

// She and whatever she holds, under a caption band (empty when caption is).
FigureParts HeroineFrame(Canvas& canvas, const std::string& caption, Pose pose, bool winter, bool cat)
{
    const double w = canvas.Width(), h = canvas.Height();
    if (!caption.empty())
        canvas.Tag(caption, w / 2, CAPTION_BAND / 2, Canvas::SMALL_TEXT, 0xFFFFF0FFu, BLACK, w);
    // The cat lies across her arms, held at her waist under her face.
    if (cat)
    {
        pose.leftArm = pose.rightArm = 15;
        pose.leftBend = pose.rightBend = 75;
    }
    const FigureParts parts = DrawHeroine(canvas, w / 2, CAPTION_BAND, h - CAPTION_BAND, pose, winter);
    if (cat)
        DrawPet(canvas, w / 2, (parts.leftHandY + parts.rightHandY) / 2 + 1, h * 0.28, CAT_FUR, "", PetKind::Cat);
    return parts;
}
// A lip-flap frame: her gesture's pose, the band over her head left empty.
Drawer HeroineTalking(const std::string& gesture, bool winter)
{
    return [gesture, winter](Canvas& canvas, uint32_t)
    { HeroineFrame(canvas, "", PoseFor(gesture), winter, Has(gesture, "Mogga")); };
}

} // namespace

std::vector<Animation> QuillaAnimations()
{
    std::vector<Animation> animations;
    for (bool winter : {false, true})
    {
        std::vector<Sequence> movement;
        for (const char* name : QUILLA_MOVEMENT)
        {
            Sequence sequence = {name, 2, YELLOW, ROOM_HEROINE_W, ROOM_HEROINE_H, {ROOM_HEROINE_FEET}};
            sequence.character = true;
            movement.push_back(Drawn(sequence, HeroineMoving(name, winter)));
        }
        for (const Sequence& sequence : RoomsHeroineSequences(winter))
            movement.push_back(sequence);
        std::vector<Sequence> gestures;
        for (const char* name : QUILLA_GESTURES)
            gestures.push_back(Drawn({name, 1, RED, ROOM_HEROINE_W, ROOM_HEROINE_H, {ROOM_HEROINE_FEET}},
                                     HeroineTalking(name, winter)));
        animations.push_back({winter ? "Quilla_Movement_Winter_Clothes" : "Quilla_Movement_Dress", movement});
        animations.push_back({winter ? "Quilla_LipFlap_Winter" : "Quilla_LipFlap_Library", gestures});
    }
    return animations;
}

namespace
{

// Tones of distinct lengths, from 125 ms up in steps of 20 ms, so that a test tells
// them apart (short, as every test that writes the title encodes them all).
bool WriteQuillaClips(const std::string& folder)
{
    std::istringstream numbers(QUILLA_CLIPS);
    std::string number;
    for (uint32_t i = 0; numbers >> number; ++i)
    {
        if (!WriteTone(folder, "QUQU" + number, 440, 2000 + 320 * i))
            return false;
    }
    return true;
}
} // namespace

FigureParts DrawHeroine(Canvas& canvas, double cx, double top, double height, const Pose& pose, bool winter,
                        const std::string& name)
{
    const FigureParts parts = DrawFigure(canvas, cx, top, height, winter ? WINTER_COAT : DRESS, pose, name);
    if (winter)
    {
        // A bobble hat.
        cairo_t* cr = canvas.Context();
        cairo_new_sub_path(cr);
        cairo_arc(cr, parts.headX, parts.headY - parts.headRadius * 0.2, parts.headRadius * 1.05, M_PI, 0);
        canvas.SetColour(WINTER_HAT);
        cairo_fill(cr);
        canvas.Disc(parts.headX, parts.headY - parts.headRadius * 1.3, parts.headRadius * 0.35, WHITE);
    }
    return parts;
}

FigureParts DrawRoomHeroine(Canvas& canvas, double left, double top, const Pose& pose, bool winter)
{
    return DrawHeroine(canvas, left + ROOM_HEROINE_W / 2.0, top + CAPTION_BAND, ROOM_HEROINE_H - CAPTION_BAND, pose,
                       winter);
}

Drawer HeroineMoving(const std::string& sequence, bool winter)
{
    std::string caption;
    for (const auto& action : ACTION_CAPTIONS)
        if (sequence == action.first)
            caption = action.second;
    winter = winter || Has(sequence, "Winter");
    return [sequence, caption, winter](Canvas& canvas, uint32_t frame)
    {
        const FigureParts parts =
            HeroineFrame(canvas, caption, MovingPose(sequence, frame), winter, HoldsCat(sequence, frame));
        // What she holds: the snowflake, the toothbrush or the comb.
        if (Has(sequence, "Catch_Snowflake"))
            canvas.Star(parts.rightHandX, parts.rightHandY - 3, 3, WHITE);
        if (Has(sequence, "Brushes_Teeth"))
            canvas.Line(parts.rightHandX, parts.rightHandY, parts.rightHandX - 5, parts.rightHandY - 1, 0x40A0F0FFu, 2);
        if (Has(sequence, "Comb_Ears"))
            canvas.Box(parts.rightHandX - 1, parts.rightHandY - 4, 3, 6, 0x804020FFu);
    };
}

bool WriteHeroineArt(const std::string& folder)
{
    return WriteAnimations(folder, QuillaAnimations()) && WriteQuillaClips(folder);
}
} // namespace placeholder
