// The heroine of story mode: her movement libraries (standing, idles, walking and
// cat-carrying sequences, two frames each), her two lip-flap libraries with every
// gesture of her clip table (one frame each), and her clips.
#include "tools/title/TitleArt.h"

#include <sstream>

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

std::vector<Animation> QuillaAnimations()
{
    std::vector<Sequence> movement;
    for (const char* name : QUILLA_MOVEMENT)
    {
        Sequence sequence = {name, 2, YELLOW, 32, 64, {{"Origin", 16, 64}}};
        sequence.character = true;
        movement.push_back(sequence);
    }
    for (const Sequence& sequence : RoomsHeroineSequences())
        movement.push_back(sequence);
    std::vector<Sequence> gestures;
    for (const char* name : QUILLA_GESTURES)
        gestures.push_back({name, 1, RED, 32, 64, {{"Origin", 16, 64}}});
    return {{"Quilla_Movement_Dress", movement},
            {"Quilla_Movement_Winter_Clothes", movement},
            {"Quilla_LipFlap_Library", gestures},
            {"Quilla_LipFlap_Winter", gestures}};
}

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

bool WriteHeroineArt(const std::string& folder)
{
    return WriteAnimations(folder, QuillaAnimations()) && WriteQuillaClips(folder);
}
} // namespace placeholder
