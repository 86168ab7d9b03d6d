// The family of story mode: mum, dad and the brother with their idle and lip-flap
// libraries, the cat, the dog and the baby brother with their idles, reactions and
// tricks ("SoundFX" markers name the members' three sounds), and the members' clips,
// babble and effects. The dinner table's libraries are the kitchen's (KitchenArt.cpp).
// Each member is a named figure posed by the sequence's gesture (Mum's phone in her
// hand); a talking gesture opens and shuts the mouth and lasts as long as the lines the
// game says over it (TalkFrames), Bram's with his robot in his hands. The cat sleeps
// curled on its mat and the dog does its tricks.
#include "tools/title/ArtCommon.h"
#include "tools/title/SpokenClips.h"
#include "tools/title/TitleArt.h"

#include <cairo.h>

#include <cmath>
#include <functional>
#include <utility>

namespace placeholder
{
namespace
{
const uint32_t DOG_BROWN = 0x905020FFu;
const uint32_t CAT_ORANGE = CAT_FUR;
using art::INK;

struct Library
{
    const char* name;
    std::vector<const char*> sequences;
};

// A standing figure: its feet are the "Origin".
std::vector<Sequence> Figures(const std::vector<const char*>& names, uint32_t frames, uint32_t rgba, uint16_t width,
                              uint16_t height, const std::function<Drawer(const std::string&)>& look)
{
    std::vector<Sequence> sequences;
    for (const char* name : names)
        sequences.push_back(
            Drawn({name, frames, rgba, width, height, {{"Origin", int16_t(width / 2), int16_t(height)}}}, look(name)));
    return sequences;
}

// A family member in a gesture: the figure posed by it (shorter for a child) under a
// band that holds a caption only when she calls for lunch, blinking in the second
// frame of an idle.
struct Member
{
    const char* name;
    uint32_t body;
    // How much shorter than a grown-up, as a share of the picture.
    double shorter;
};

const Member MUM = {"Mum", 0x9040B0FFu, 0};
const Member DAD = {"Dad", 0x2060A0FFu, 0};
const Member BRAM = {"Bram", 0x30A040FFu, 0.12};
const Member BABY = {"Rudwick", PINK, 0};

// Mum's idle named after her lunch call: she waves and calls. The kitchen plays it in
// step with the call and lets the heroine answer when it ends, so it lasts as long as
// the call is said.
const char* const LUNCH_CALL = "QUMO0002";

// The band over a member's head that holds her call: a share of the picture's
// height, the same in all its sequences so that the figure keeps its size.
const double CAPTION_SHARE = 0.32;

// How a member holds a gesture: talking (the mouth open in one frame, shut in the next,
// as long as the gesture lasts), and with his toy robot in his hands.
struct Holding
{
    bool talking = false;
    bool robot = false;
};

Drawer MemberLook(const Member& member, const std::string& gesture, Holding holding = {})
{
    const bool calls = gesture == LUNCH_CALL;
    const std::string caption = calls ? "Lunch!" : "";
    Pose gesturePose = PoseFor(calls ? "WaveTalk" : gesture);
    const bool waves = calls || gesture.find("Wave") != std::string::npos;
    const bool phone = gesture.find("Phone") != std::string::npos;
    const bool robot = holding.robot || gesture.find("Robot") != std::string::npos;
    // The robot held up before him in both hands, or in the one he does not wave with.
    if (robot)
    {
        gesturePose.leftArm = 35;
        gesturePose.leftBend = 75;
        if (!waves)
        {
            gesturePose.rightArm = 35;
            gesturePose.rightBend = 75;
        }
    }
    const bool talking = holding.talking;
    return [member, caption, gesturePose, waves, phone, robot, talking](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width(), h = canvas.Height();
        const double band = std::round(h * CAPTION_SHARE);
        Pose pose = gesturePose;
        if (talking)
            pose.mouthOpen = frame % 2 == 0;
        else
            pose.eyesClosed = pose.eyesClosed || frame == 1;
        if (waves && frame % 2 == 1)
            pose.rightBend += 30;
        const double top = band + (h - band) * member.shorter;
        const FigureParts parts = DrawFigure(canvas, w / 2, top, h - top, member.body, pose, member.name);
        // What the gesture holds: Mum's phone at her ear, Bram's toy robot.
        if (phone)
            canvas.Box(parts.rightHandX - 1.5, parts.rightHandY - 4, 3.5, 7, 0x202020FFu, 1);
        if (robot)
        {
            const double x = waves ? parts.leftHandX : (parts.leftHandX + parts.rightHandX) / 2;
            const double y = waves ? parts.leftHandY : (parts.leftHandY + parts.rightHandY) / 2;
            canvas.Box(x - 4, y - 5, 8, 8, GREY, 1);
            canvas.Disc(x - 1.5, y - 2, 1, RED);
            canvas.Disc(x + 1.5, y - 2, 1, RED);
        }
        if (!caption.empty())
            canvas.Tag(caption, w / 2, Canvas::SMALL_TEXT * 0.65, Canvas::SMALL_TEXT, 0xFFFFF0FFu, INK, w);
    };
}

const Member* const MEMBERS[] = {&MUM, &DAD, &BRAM, &BABY};

std::function<Drawer(const std::string&)> LookOf(const Member& member)
{
    return [member](const std::string& gesture) { return MemberLook(member, gesture); };
}

const Library TALKERS_IDLE[] = {
    {"Mum", {"Phone_Nod", "Phone_Listen", "Phone_ToQuilla", "Phone_FromQuilla", "Turns_to_Quilla", "QUMO0002"}},
    {"Dad",
     {"Explorer_Idle_1", "Explorer_Idle_2", "Explorer_Idle_3", "Explorer_Listening", "Explorer_ToQuilla",
      "Explorer_FromQuilla"}},
    {"Bram",
     {"Explorer_Idle_1", "Explorer_Idle_2", "Explorer_Idle_3", "Explorer_Listen", "Explorer_LookQuilla",
      "Explorer_LookBack"}},
};

// The talkers' lip-flap libraries: each gesture and the lines said over it, as the
// game's gesture tables hold them (each name after the library's prefix). Bram talks
// about his robot in every line, so it is in his hands in each.
struct Talking
{
    const char* library;
    const char* prefix;
    std::vector<std::string> lines;
    bool robot;
};

const Talking TALKERS_LIP_FLAP[] = {
    {"Mum_LipFlap_Library",
     "Phone_",
     {"QUMO0015 LeanBack", "QUMO0016 Talking", "QUMO0017 LookAround", "QUMO0018 LeanFwdTalk",
      "QUMO0019 Recoil LeanBack LeanFwdTalk", "QUMO0003 LookAround LeanFwdTalk Idle1*2 Recoil"},
     false},
    {"Dad_LipFlap_Library",
     "Explorer_",
     {"QUDA0018 LeanInTalk", "QUDA0019 LookAround", "QUDA0020 Talking Idle1", "QUDA0021 Talking",
      "QUDA0022 LeanInTalk TalkingMore"},
     false},
    {"Bram_LipFlap_Library",
     "Explorer_",
     {"QUBR0012 WaveTalk LiftRobotTalk Idle1", "QUBR0013 LeanInTalk LookAroundTalk", "QUBR0014 LiftRobotTalk Idle1*2",
      "QUBR0015 LeanInTalk Talk", "QUBR0016 Talk"},
     true},
};
// The members in the order of both tables.
const Member* const TALKERS[] = {&MUM, &DAD, &BRAM};

Sequence WithMarker(Sequence sequence, const char* marker)
{
    sequence.marker = marker;
    return sequence;
}

// The cat asleep on its mat: curled up, eyes shut, its breath rising as "z"s; purring
// or meowing says so.
Drawer CatLook(const std::string& sequence)
{
    return [sequence](Canvas& canvas, uint32_t frame)
    {
        const bool meow = sequence.find("Meow") != std::string::npos;
        PetPose pose;
        pose.lying = true;
        pose.eyesClosed = !meow;
        pose.mouthOpen = meow && frame > 0;
        pose.tail = -40.0 + 10.0 * frame;
        // The cat between what it says (top left, clear of its ears) and its name
        // under it, neither over its body: she lies on her mat, her name on it too.
        DrawPet(canvas, 26, 23, 30, CAT_ORANGE, "", PetKind::Cat, pose);
        canvas.Tag("Mogga", 28, 42, Canvas::SMALL_TEXT, 0x202020FFu, WHITE, 40);
        if (meow && frame > 0)
            canvas.Tag("Meow!", 16, 7, Canvas::SMALL_TEXT, WHITE, INK, 32);
        else if (sequence.find("Purr") != std::string::npos)
            canvas.Tag(frame % 2 == 0 ? "purr" : "prr", 16, 7, Canvas::SMALL_TEXT, WHITE, INK, 32);
        else if (!meow)
            canvas.Text(std::string(frame + 1, 'z'), 10, 6, Canvas::SMALL_TEXT, INK);
    };
}

// How the dog's body turns and moves in frame of a trick: a flip or a roll goes
// right round its middle, rearing up turns about the back or the front feet, a run
// in a circle goes out and back facing each way in turn.
enum class Pivot
{
    Middle,
    BackFeet,
    FrontFeet,
};

struct TrickMove
{
    const char* name;
    const char* caption;
    Pivot pivot;
    double turn[4];
    double lift[4];
    double shift[4];
    bool turnsBack;
};

const TrickMove TRICKS[] = {
    {"Dobbo_Flip", "Flip", Pivot::Middle, {0, 90, 180, 270}, {0, 4, 6, 4}, {0, 0, 0, 0}, false},
    {"Dobbo_Roll_Over", "Roll over", Pivot::Middle, {0, 90, 180, 270}, {0, 0, 0, 0}, {-6, -2, 2, 6}, false},
    {"Dobbo_Stands_Back_Legs", "Back legs", Pivot::BackFeet, {0, -25, -40, -25}, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    {"Dobbo_Stands_Front_Legs", "Front legs", Pivot::FrontFeet, {0, 25, 40, 25}, {0, 0, 0, 0}, {0, 0, 0, 0}, false},
    {"Dobbo_Run_In_Circle", "Spins", Pivot::Middle, {0, 0, 0, 0}, {0, 3, 0, 3}, {-8, 8, 8, -8}, true},
};

const TrickMove* TrickOf(const std::string& sequence)
{
    for (const TrickMove& trick : TRICKS)
        if (sequence == trick.name)
            return &trick;
    return nullptr;
}

const double DOG_SIZE = 26;

// Where the dog turns about, for a dog of DOG_SIZE standing with its middle at cx, cy.
std::pair<double, double> PivotPoint(Pivot pivot, double cx, double cy)
{
    const double feet = cy + DOG_SIZE * 0.3;
    if (pivot == Pivot::BackFeet)
        return {cx - DOG_SIZE * 0.3, feet};
    if (pivot == Pivot::FrontFeet)
        return {cx + DOG_SIZE * 0.3, feet};
    return {cx, cy};
}

Drawer DogLook(const std::string& sequence)
{
    return [sequence](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width();
        const bool bark = sequence.find("Bark") != std::string::npos;
        const bool eats = sequence.find("Eats") != std::string::npos;
        const bool excited = sequence.find("Excited") != std::string::npos;
        const TrickMove* trick = TrickOf(sequence);
        PetPose pose;
        pose.tail = frame % 2 == 0 ? 25 : -15;
        pose.mouthOpen = (bark && frame > 0) || excited || (eats && frame % 2 == 1);
        const size_t f = frame % 4;
        const double lift = trick != nullptr ? trick->lift[f] : excited ? 3.0 * (frame % 2) : 0;
        const double cx = w / 2 + (trick != nullptr ? trick->shift[f] : 0), cy = 22 - lift;
        cairo_t* cr = canvas.Context();
        cairo_save(cr);
        if (trick != nullptr)
        {
            const auto pivot = PivotPoint(trick->pivot, cx, cy);
            cairo_translate(cr, pivot.first, pivot.second);
            cairo_rotate(cr, trick->turn[f] * M_PI / 180);
            if (trick->turnsBack && f >= 2)
                cairo_scale(cr, -1, 1);
            cairo_translate(cr, -pivot.first, -pivot.second);
        }
        DrawPet(canvas, cx, cy, DOG_SIZE, DOG_BROWN, "", PetKind::Dog, pose);
        if (eats)
            canvas.Bone(cx + 14, cy - 3.5, 10, 0xF0E8D0FFu);
        cairo_restore(cr);
        canvas.Tag("Dobbo", w / 2, 33, Canvas::SMALL_TEXT, 0x202020FFu, WHITE, w);
        if (trick != nullptr || eats)
            canvas.Tag(trick != nullptr ? trick->caption : "Eats bone", w / 2, 7, Canvas::SMALL_TEXT, 0xFFFFF0FFu, INK,
                       w);
        else if (bark && frame > 0)
            canvas.Tag("Woof!", w - 16, 7, Canvas::SMALL_TEXT, WHITE, INK, 32);
    };
}

Animation Cat()
{
    return {"Mogga", Figures({"Mogga_Sleeping_Idle", "Mogga_Sleeping_Purr", "Mogga_Sleeping_Meow"}, 3, CAT_ORANGE, 56,
                             50, CatLook)};
}

Animation Dog()
{
    std::vector<Sequence> sequences =
        Figures({"Dobbo_Idle_Wag", "Dobbo_Idle_Excited", "Dobbo_Bark"}, 3, DOG_BROWN, 48, 40, DogLook);
    sequences.push_back(
        WithMarker(Figures({"Dobbo_Eats_Bone"}, 4, DOG_BROWN, 48, 40, DogLook).front(), "SFX_DobboChew"));
    for (const char* trick :
         {"Dobbo_Flip", "Dobbo_Stands_Back_Legs", "Dobbo_Roll_Over", "Dobbo_Run_In_Circle", "Dobbo_Stands_Front_Legs"})
        sequences.push_back(WithMarker(Figures({trick}, 4, DOG_BROWN, 48, 40, DogLook).front(), "SFX_DobboTrick"));
    return {"Dobbo", sequences};
}

// The baby brother's two idles last some seconds each, so that his cycle (idle, giggle,
// idle, wave) giggles now and then rather than all the time; the first giggle comes
// after a room's greeting has been said (a call and her answer, some seven seconds).
const uint32_t BABY_FIRST_IDLE_FRAMES = 108;
const uint32_t BABY_SECOND_IDLE_FRAMES = 72;

// His picture is wider than he is, so that his name tag reads whole.
const uint16_t BABY_W = 48, BABY_H = 48;

Animation Baby()
{
    std::vector<Sequence> sequences = {
        Figures({"Explorer_Idle"}, BABY_FIRST_IDLE_FRAMES, PINK, BABY_W, BABY_H, LookOf(BABY)).front(),
        Figures({"Explorer_Idle_B"}, BABY_SECOND_IDLE_FRAMES, PINK, BABY_W, BABY_H, LookOf(BABY)).front(),
        Figures({"Explorer_Wave"}, 3, PINK, BABY_W, BABY_H, LookOf(BABY)).front()};
    sequences.push_back(
        WithMarker(Figures({"Explorer_Giggle"}, 3, PINK, BABY_W, BABY_H, LookOf(BABY)).front(), "QURU0009"));
    return {"Baby_Rudwick", sequences};
}

} // namespace

std::vector<Animation> FamilyAnimations()
{
    std::vector<Animation> animations = {Cat(), Dog(), Baby()};
    for (size_t i = 0; i < 3; ++i)
    {
        std::vector<Sequence> sequences = Figures(TALKERS_IDLE[i].sequences, 2, BLUE, 40, 80, LookOf(*TALKERS[i]));
        for (Sequence& sequence : sequences)
            if (sequence.name == LUNCH_CALL)
                sequence.frames = SaidFrames(LUNCH_CALL);
        animations.push_back({TALKERS_IDLE[i].name, sequences});
    }
    for (size_t i = 0; i < 3; ++i)
    {
        const Talking& talking = TALKERS_LIP_FLAP[i];
        Holding holding;
        holding.talking = true;
        holding.robot = talking.robot;
        std::vector<Sequence> gestures;
        for (const auto& gesture : TalkFrames(talking.lines, talking.prefix))
            gestures.push_back(Drawn({gesture.first, gesture.second, GREEN, 40, 80, {{"Origin", 20, 80}}},
                                     MemberLook(*TALKERS[i], gesture.first, holding)));
        animations.push_back({talking.library, gestures});
    }
    return animations;
}

namespace
{

// Conversation lines, babble, effects and the narrator's dog hints.
const char* const FAMILY_CLIPS[] = {
    "QUMO0003", "QUMO0015",      "QUMO0016",      "QUMO0017",       "QUMO0018",      "QUMO0019", "QUDA0018", "QUDA0019",
    "QUDA0020", "QUDA0021",      "QUDA0022",      "QUBR0012",       "QUBR0013",      "QUBR0014", "QUBR0015", "QUBR0016",
    "QURU0001", "QURU0002",      "QURU0003",      "QURU0004",       "QURU0005",      "QURU0006", "QURU0007", "QURU0008",
    "QURU0009", "SFX_DobboBark", "SFX_DobboChew", "SFX_DobboTrick", "SFX_MoggaMeow", "QUNA0097", "QUNA0098"};

// Tones of distinct lengths, from 150 ms up in steps of 20 ms.
bool WriteFamilyClips(const std::string& folder)
{
    uint32_t i = 0;
    for (const char* clip : FAMILY_CLIPS)
        if (!WriteTone(folder, clip, 550, 2400 + 320 * i++))
            return false;
    return true;
}
} // namespace

Drawer FamilyMemberLook(const std::string& member, const std::string& gesture, bool talking)
{
    Holding holding;
    holding.talking = talking;
    for (const Member* known : MEMBERS)
        if (member == known->name)
            return MemberLook(*known, gesture, holding);
    // The heroine, in her dress.
    return [gesture, talking](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width(), h = canvas.Height();
        Pose pose = PoseFor(gesture);
        if (talking)
            pose.mouthOpen = frame % 2 == 0;
        else
            pose.eyesClosed = pose.eyesClosed || frame == 1;
        const double band = std::round(h * CAPTION_SHARE);
        DrawHeroine(canvas, w / 2, band, h - band, pose, false);
    };
}

bool WriteFamilyArt(const std::string& folder)
{
    return WriteAnimations(folder, FamilyAnimations()) && WriteFamilyClips(folder);
}
} // namespace placeholder
