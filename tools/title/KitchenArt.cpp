// The kitchen of story mode: its background (with the family member's and gift box's
// points), the table for exploring and for dinner, the ambience, the cat mat, the
// dinner table's ten libraries (each diner's table idles with its word bubble and its
// talking gestures, each diner on a seat of its own), and the kitchen's clips: Mum's
// lunch call, the table conversations' lines and the pot hint.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <sstream>

namespace placeholder
{
namespace
{
const Point ORIGIN = {"Origin", 160, 120};
const uint32_t KITCHEN_RGBA = 0xF0E0B0FFu;
const uint32_t TABLE_RGBA = 0xA06030FFu;
const uint32_t TEAL = 0x20A0A0FFu;
const int DINER_W = 40, DINER_H = 60;
const int BUBBLE_W = 40, BUBBLE_H = 30;

// A rectangle in screen space: "Origin" at the screen centre.
Sequence At(const std::string& name, uint32_t frames, uint32_t rgba, int left, int top, int width, int height)
{
    Sequence sequence = {name, frames, rgba, static_cast<uint16_t>(width), static_cast<uint16_t>(height), {ORIGIN}};
    sequence.left = static_cast<int16_t>(left);
    sequence.top = static_cast<int16_t>(top);
    return sequence;
}

Animation Background()
{
    Sequence idle = At("Idle", 1, KITCHEN_RGBA, 0, 0, SCREEN_W, SCREEN_H);
    idle.points.push_back(
        {"FamilyMember", static_cast<int16_t>(ROOM_FAMILY_MEMBER.x), static_cast<int16_t>(ROOM_FAMILY_MEMBER.y)});
    idle.points.push_back(
        {"CollectibleBox", static_cast<int16_t>(ROOM_GIFT_BOX.x), static_cast<int16_t>(ROOM_GIFT_BOX.y)});
    return {"BG_Kitchen", {idle}};
}

// The sequences of one diner's library, standing on the diner's seat.
std::vector<Sequence> Seated(int diner, const std::string& names, uint32_t frames, uint32_t rgba)
{
    const ScreenPoint seat = KITCHEN_DINERS[diner];
    std::vector<Sequence> sequences;
    std::istringstream words(names);
    std::string name;
    while (words >> name)
    {
        Sequence sequence = At(name, frames, rgba, seat.x - DINER_W / 2, seat.y - DINER_H / 2, DINER_W, DINER_H);
        sequence.frameStep = 0x04040400u;
        sequences.push_back(sequence);
    }
    return sequences;
}

struct Diner
{
    const char* idleLibrary;
    const char* talkingLibrary;
    const char* idles;
    const char* gestures;
};

// Mum, Dad, Bram, the baby and the heroine, in the order of KITCHEN_DINERS.
const Diner DINERS[] = {
    {"Mum_DinnerTable_Idle", "Mum_DinnerTable_LipFlap",
     "Dinner_Table_Idle_1 Dinner_Table_Idle_2 Dinner_Table_Listening Dinner_Table_ToQuilla Dinner_Table_FromQuilla",
     "Dinner_Table_LookAroundTalk Dinner_Table_TalkingFront Dinner_Table_NodFrontTalk Dinner_Table_LeanInTalk "
     "Dinner_Table_NodTalk Dinner_Table_Talking Dinner_Table_TiltTalk Dinner_Table_TiltTalk2 Dinner_Table_Idle1"},
    {"Dad_DinnerTable_Idle", "Dad_DinnerTable_LipFlap",
     "Dinner_Table_Idle_1 Dinner_Table_Listen Dinner_Table_ToQuilla Dinner_Table_FromQuilla",
     "Dinner_Table_Talking Dinner_Table_LeanBackTalk_a Dinner_Table_LeanBackTalk_b Dinner_Table_TiltTalk "
     "Dinner_Table_LookPlateTalk Dinner_Table_LeanInTalk Dinner_Table_Front"},
    {"Bram_DinnerTable_Idle", "Bram_DinnerTable_LipFlap",
     "Dinner_Table_Idle_1 Dinner_Table_Idle_2 Dinner_Table_Listen Dinner_Table_ToQuilla Dinner_Table_FromQuilla",
     "Dinner_Table_Talking Dinner_Table_FrontTalk Dinner_Table_LeanBackTalk Dinner_Table_NodTalk "
     "Dinner_Table_LeanInTalk"},
    {"Baby_Rudwick_DinnerTable_Idle", "Baby_Rudwick_DinnerTable_Talking",
     "Dinner_Table_Idle_1 Dinner_Table_Idle_2 Dinner_Table_Idle_3", "Dinner_Table_Talking"},
    {"Quilla_Table_Idle", "Quilla_LipFlap_Dinner", "Quilla_Table_Idle",
     "Idle1 Idle6Talk Idle12Talk Idle16Talk NodOnce Nod3 LookUp OneArm BothArms"},
};

// The word bubble above and to the right of the diner's head; "Hotspot1" is its tap area.
Sequence WordBubble(int diner)
{
    const ScreenPoint bubble = KITCHEN_BUBBLES[diner];
    Sequence sequence =
        At("Word_Bubble", 1, WHITE, bubble.x - BUBBLE_W / 2, bubble.y - BUBBLE_H / 2, BUBBLE_W, BUBBLE_H);
    sequence.rects = {"Hotspot1"};
    return sequence;
}

std::vector<Animation> KitchenAnimations()
{
    std::vector<Animation> animations = {
        Background(),
        {"Kitchen_Table",
         {At("Explore", 1, TABLE_RGBA, 120, 150, 80, 40), At("Dinner", 1, TABLE_RGBA, 0, 170, 320, 60)}},
        {"BG_Kitchen_Ambient", {At("Idle2", 3, TEAL, 300, 60, 8, 8)}},
    };
    for (int diner = 0; diner < KITCHEN_DINER_COUNT; ++diner)
    {
        std::vector<Sequence> idles = Seated(diner, DINERS[diner].idles, 2, TEAL);
        idles.push_back(WordBubble(diner));
        animations.push_back({DINERS[diner].idleLibrary, idles});
        animations.push_back({DINERS[diner].talkingLibrary, Seated(diner, DINERS[diner].gestures, 1, GREEN)});
    }
    return animations;
}

// Mum's lunch call, the table's lines and the pot hint: short tones of distinct
// lengths, so that a test tells them apart.
const char* const KITCHEN_CLIPS =
    "QUMO0002 QUMO0005 QUMO0006 QUMO0007 QUMO0008 QUMO0009 QUMO0010 QUMO0011 QUMO0012 QUMO0013 QUMO0014 QUMO0020 "
    "QUMO0021 QUDA0001 QUDA0002 QUDA0003 QUDA0004 QUDA0005 QUDA0006 QUDA0007 QUDA0008 QUDA0009 QUDA0010 QUDA0011 "
    "QUDA0012 QUDA0013 QUDA0023 QUBR0001 QUBR0002 QUBR0003 QUBR0004 QUBR0005 QUBR0006 QUBR0006_alt QUBR0007 "
    "QUBR0008 QUBR0009 QUBR0010 QUBR0011 QUQU0029 QUNA0111";

bool WriteKitchenClips(const std::string& folder)
{
    std::istringstream names(KITCHEN_CLIPS);
    std::string name;
    for (uint32_t i = 0; names >> name; ++i)
        if (!WriteTone(folder, name, 600, 2400 + 32 * i))
            return false;
    return true;
}
} // namespace

bool WriteKitchenArt(const std::string& folder)
{
    return WriteAnimations(folder, KitchenAnimations()) && WriteKitchenClips(folder);
}
} // namespace placeholder
