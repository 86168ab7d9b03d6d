// The family of story mode: mum, dad and the brother with their idle and lip-flap
// libraries, the cat, the dog and the baby brother with their idles, reactions and
// tricks ("SoundFX" markers name the members' three sounds), and the members' clips,
// babble and effects. The dinner table's libraries are the kitchen's (KitchenArt.cpp).
#include "tools/title/TitleArt.h"

namespace placeholder
{
namespace
{
const uint32_t BROWN = 0x905020FFu;
const uint32_t ORANGE = 0xF08020FFu;

struct Library
{
    const char* name;
    std::vector<const char*> sequences;
};

// A standing figure: its feet are the "Origin".
std::vector<Sequence> Figures(const std::vector<const char*>& names, uint32_t frames, uint32_t rgba, uint16_t width,
                              uint16_t height)
{
    std::vector<Sequence> sequences;
    for (const char* name : names)
    {
        Sequence sequence = {name, frames, rgba, width, height, {{"Origin", int16_t(width / 2), int16_t(height)}}};
        sequence.frameStep = 0x04040400u;
        sequences.push_back(sequence);
    }
    return sequences;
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

const Library TALKERS_LIP_FLAP[] = {
    {"Mum_LipFlap_Library",
     {"Phone_LeanBack", "Phone_Talking", "Phone_LookAround", "Phone_LeanFwdTalk", "Phone_Recoil", "Phone_Idle1"}},
    {"Dad_LipFlap_Library",
     {"Explorer_LeanInTalk", "Explorer_LookAround", "Explorer_Talking", "Explorer_Idle1", "Explorer_TalkingMore"}},
    {"Bram_LipFlap_Library",
     {"Explorer_WaveTalk", "Explorer_LiftRobotTalk", "Explorer_Idle1", "Explorer_LeanInTalk", "Explorer_LookAroundTalk",
      "Explorer_Talk"}},
};

Sequence WithMarker(Sequence sequence, const char* marker)
{
    sequence.marker = marker;
    return sequence;
}

Animation Cat()
{
    return {"Mogga", Figures({"Mogga_Sleeping_Idle", "Mogga_Sleeping_Purr", "Mogga_Sleeping_Meow"}, 3, ORANGE, 40, 24)};
}

Animation Dog()
{
    std::vector<Sequence> sequences = Figures({"Dobbo_Idle_Wag", "Dobbo_Idle_Excited", "Dobbo_Bark"}, 3, BROWN, 48, 40);
    sequences.push_back(WithMarker(Figures({"Dobbo_Eats_Bone"}, 4, BROWN, 48, 40).front(), "SFX_DobboChew"));
    for (const char* trick :
         {"Dobbo_Flip", "Dobbo_Stands_Back_Legs", "Dobbo_Roll_Over", "Dobbo_Run_In_Circle", "Dobbo_Stands_Front_Legs"})
        sequences.push_back(WithMarker(Figures({trick}, 4, BROWN, 48, 40).front(), "SFX_DobboTrick"));
    return {"Dobbo", sequences};
}

Animation Baby()
{
    std::vector<Sequence> sequences = Figures({"Explorer_Idle", "Explorer_Idle_B", "Explorer_Wave"}, 3, PINK, 32, 48);
    sequences.push_back(WithMarker(Figures({"Explorer_Giggle"}, 3, PINK, 32, 48).front(), "QURU0009"));
    return {"Baby_Rudwick", sequences};
}

std::vector<Animation> FamilyAnimations()
{
    std::vector<Animation> animations = {Cat(), Dog(), Baby()};
    for (const Library& library : TALKERS_IDLE)
        animations.push_back({library.name, Figures(library.sequences, 2, BLUE, 40, 80)});
    for (const Library& library : TALKERS_LIP_FLAP)
        animations.push_back({library.name, Figures(library.sequences, 1, GREEN, 40, 80)});
    return animations;
}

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

bool WriteFamilyArt(const std::string& folder)
{
    return WriteAnimations(folder, FamilyAnimations()) && WriteFamilyClips(folder);
}
} // namespace placeholder
