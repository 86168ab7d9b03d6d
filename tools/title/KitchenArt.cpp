// The kitchen of story mode: its background (with the family member's and gift box's
// points), the table for exploring and for dinner, the ambience (a named wall clock
// whose pendulum swings), the cat mat, the dinner table's ten libraries (each diner's
// table idles with its word bubble and its talking gestures, each diner on a seat of
// its own), and the kitchen's clips: Mum's lunch call, the table conversations' lines
// and the pot hint. The diners are named figures posed by their gesture, their talking
// gestures as long as the lines said over them; each word bubble names whose it is.
#include "tools/title/ArtCommon.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

namespace placeholder
{
namespace
{
using art::INK;
using art::ORIGIN;
const uint32_t KITCHEN_RGBA = 0xF0E0B0FFu;
const uint32_t KITCHEN_FLOOR = 0xC0A070FFu;
const uint32_t TABLE_RGBA = 0xA06030FFu;
const uint32_t TEAL = 0x20A0A0FFu;
const int DINER_W = 40, DINER_H = 60;
// The baby's picture is shorter, on the same seat: he sits lower than his brother.
const int BABY_DINER_H = 42;
// The baby's picture is wider than the others' for his longer name tag.
const int BABY_DINER_W = 44;
// A word bubble: as wide as the seats leave (two pixels apart), its box holding two
// lines of the smallest words with white round them, its tail below.
const int BUBBLE_W = 58, BUBBLE_H = 44, BUBBLE_BOX_H = 36;
const double BUBBLE_LINES[2] = {11, 25};

// A rectangle in screen space: "Origin" at the screen centre.
using art::At;

Animation KitchenBackground()
{
    Sequence idle = Drawn(At("Idle", 1, KITCHEN_RGBA, 0, 0, SCREEN_W, SCREEN_H),
                          RoomBackdrop("Kitchen", KITCHEN_RGBA, KITCHEN_FLOOR));
    idle.points.push_back(
        {"FamilyMember", static_cast<int16_t>(ROOM_FAMILY_MEMBER.x), static_cast<int16_t>(ROOM_FAMILY_MEMBER.y)});
    idle.points.push_back(
        {"CollectibleBox", static_cast<int16_t>(ROOM_GIFT_BOX.x), static_cast<int16_t>(ROOM_GIFT_BOX.y)});
    return {"BG_Kitchen", {idle}};
}

// The sequences of one diner's library, standing on the diner's seat: its idles of
// frames each, or its talking gestures each as long as TalkFrames says.
using Lengths = std::vector<std::pair<std::string, uint32_t>>;
Lengths ToLengths(const std::map<std::string, uint32_t>& frames) { return Lengths(frames.begin(), frames.end()); }

std::vector<Sequence> Seated(int diner, const char* member, const Lengths& lengths, uint32_t rgba, bool talking)
{
    const ScreenPoint seat = KITCHEN_DINERS[diner];
    const bool baby = std::string(member) == "Rudwick";
    const int height = baby ? BABY_DINER_H : DINER_H, width = baby ? BABY_DINER_W : DINER_W;
    std::vector<Sequence> sequences;
    for (const auto& sequence : lengths)
        sequences.push_back(Drawn(
            At(sequence.first, sequence.second, rgba, seat.x - width / 2, seat.y + DINER_H / 2 - height, width, height),
            FamilyMemberLook(member, sequence.first, talking)));
    return sequences;
}

struct Diner
{
    const char* member;
    const char* idleLibrary;
    const char* talkingLibrary;
    const char* idles;
    // The talking gestures' names start with this.
    const char* prefix;
    // The lines said over the talking gestures, as the game's gesture table for the
    // table holds them (a clip, then its gestures without the prefix).
    std::vector<std::string> lines;
};

// Mum, Dad, Bram, the baby and the heroine, in the order of KITCHEN_DINERS. Bram's
// "QUBR0006_alt", which no conversation says, is not among his lines.
const Diner DINERS[] = {
    {"Mum",
     "Mum_DinnerTable_Idle",
     "Mum_DinnerTable_LipFlap",
     "Dinner_Table_Idle_1 Dinner_Table_Idle_2 Dinner_Table_Listening Dinner_Table_ToQuilla Dinner_Table_FromQuilla",
     "Dinner_Table_",
     {"QUMO0020 LookAroundTalk", "QUMO0021 TalkingFront Idle1*2", "QUMO0005 NodTalk Idle1*2",
      "QUMO0006 Talking LeanInTalk Idle1", "QUMO0007 TalkingFront Idle1", "QUMO0008 TiltTalk Idle1*2",
      "QUMO0009 NodFrontTalk Idle1*4", "QUMO0010 LookAroundTalk Talking", "QUMO0011 LeanInTalk Idle1*2",
      "QUMO0012 Talking NodTalk Idle1", "QUMO0013 TiltTalk2 Idle1", "QUMO0014 TiltTalk TiltTalk2"}},
    {"Dad",
     "Dad_DinnerTable_Idle",
     "Dad_DinnerTable_LipFlap",
     "Dinner_Table_Idle_1 Dinner_Table_Listen Dinner_Table_ToQuilla Dinner_Table_FromQuilla",
     "Dinner_Table_",
     {"QUDA0023 Talking LeanBackTalk_a", "QUDA0001 TiltTalk", "QUDA0002 Talking Front", "QUDA0003 TiltTalk*2",
      "QUDA0004 LookPlateTalk Front", "QUDA0005 LeanInTalk Talking", "QUDA0006 Talking Front",
      "QUDA0007 LeanBackTalk_a LeanBackTalk_b", "QUDA0008 LookPlateTalk Talking", "QUDA0009 LeanInTalk Front",
      "QUDA0010 Talking TiltTalk", "QUDA0011 LeanBackTalk_a Front", "QUDA0012 LookPlateTalk LeanInTalk",
      "QUDA0013 Talking Front"}},
    {"Bram",
     "Bram_DinnerTable_Idle",
     "Bram_DinnerTable_LipFlap",
     "Dinner_Table_Idle_1 Dinner_Table_Idle_2 Dinner_Table_Listen Dinner_Table_ToQuilla Dinner_Table_FromQuilla",
     "Dinner_Table_",
     {"QUBR0001 Talking FrontTalk", "QUBR0002 LeanBackTalk Talking", "QUBR0003 FrontTalk NodTalk",
      "QUBR0004 LeanInTalk Talking", "QUBR0005 NodTalk FrontTalk", "QUBR0006 Talking NodTalk",
      "QUBR0007 FrontTalk Talking", "QUBR0008 LeanInTalk NodTalk", "QUBR0009 NodTalk LeanBackTalk NodTalk",
      "QUBR0010 Talking LeanInTalk", "QUBR0011 FrontTalk LeanBackTalk"}},
    {"Rudwick",
     "Baby_Rudwick_DinnerTable_Idle",
     "Baby_Rudwick_DinnerTable_Talking",
     "Dinner_Table_Idle_1 Dinner_Table_Idle_2 Dinner_Table_Idle_3",
     "Dinner_Table_",
     {"QURU0001 Talking", "QURU0002 Talking", "QURU0003 Talking", "QURU0004 Talking", "QURU0005 Talking",
      "QURU0006 Talking", "QURU0007 Talking", "QURU0008 Talking"}},
    {"Quilla",
     "Quilla_Table_Idle",
     "Quilla_LipFlap_Dinner",
     "Quilla_Table_Idle",
     "",
     {"QUQU0029 Idle6Talk Idle1 LookUp",
      "QUQU0030 Idle6Talk NodOnce Idle1*6 Idle16Talk Idle1*2",
      "QUQU0031 Idle12Talk NodOnce",
      "QUQU0032 Idle6Talk Idle16Talk Idle6Talk Idle1*3",
      "QUQU0033 OneArm Idle6Talk Idle1 Idle16Talk",
      "QUQU0034 Nod3 Idle12Talk Idle1",
      "QUQU0035 BothArms Idle6Talk",
      "QUQU0036 Idle12Talk Idle1*2 LookUp",
      "QUQU0037 OneArm Idle12Talk Idle1*7 Idle16Talk Idle1*7 BothArms Idle1*2",
      "QUQU0038 Idle16Talk*2 Idle1*2",
      "QUQU0039 Idle6Talk Idle16Talk*2 NodOnce",
      "QUQU0040 Idle12Talk Idle16Talk*4 Idle6Talk Idle1",
      "QUQU0041 LookUp Idle6Talk",
      "QUQU0042 Idle16Talk Idle6Talk Idle1 OneArm",
      "QUQU0043 OneArm NodOnce",
      "QUQU0044 Idle6Talk Idle16Talk*3 Idle1*2 BothArms",
      "QUQU0045 Nod3 Idle12Talk*2",
      "QUQU0046 Idle6Talk Idle16Talk Idle6Talk Idle1*2",
      "QUQU0047 NodOnce Idle1*2 Idle16Talk",
      "QUQU0048 Idle12Talk Idle6Talk Idle1 LookUp",
      "QUQU0049 Idle6Talk Idle16Talk Idle6Talk Idle1*3 OneArm",
      "QUQU0050 Idle16Talk NodOnce",
      "QUQU0051 BothArms Idle6Talk Idle1*2 Idle6Talk"}},
};

// A speech bubble with its tail towards the diner below to the left, and the diner's
// name over "says..." in it, each line whole inside its white, at its full width.
void Bubble(Canvas& canvas, const std::string& name)
{
    cairo_t* cr = canvas.Context();
    cairo_move_to(cr, 6, BUBBLE_BOX_H - 4);
    cairo_line_to(cr, 2, BUBBLE_H);
    cairo_line_to(cr, 16, BUBBLE_BOX_H - 4);
    cairo_close_path(cr);
    canvas.SetColour(BLACK);
    cairo_fill(cr);
    canvas.Box(0, 0, BUBBLE_W, BUBBLE_BOX_H, BLACK, 8);
    canvas.Box(1, 1, BUBBLE_W - 2, BUBBLE_BOX_H - 2, WHITE, 7);
    // Plain letters: the baby's name in bold is wider than a bubble.
    canvas.Text(name, BUBBLE_W / 2.0, BUBBLE_LINES[0], Canvas::SMALL_TEXT, BLACK, 0, false);
    canvas.Text("says...", BUBBLE_W / 2.0, BUBBLE_LINES[1], Canvas::SMALL_TEXT, BLACK, 0, false);
}

// The word bubble above and to the right of the diner's head; "Hotspot1" is its tap area.
Sequence WordBubble(int diner)
{
    const ScreenPoint bubble = KITCHEN_BUBBLES[diner];
    const std::string name = DINERS[diner].member;
    Sequence sequence =
        Drawn(At("Word_Bubble", 1, WHITE, bubble.x - BUBBLE_W / 2, bubble.y - BUBBLE_H / 2, BUBBLE_W, BUBBLE_H),
              [name](Canvas& canvas, uint32_t) { Bubble(canvas, name); });
    sequence.rects = {"Hotspot1"};
    return sequence;
}

// A table top on two legs, its name on its front at tagAt of its width; the dinner
// table has a plate before each diner's seat.
Drawer TableLook(const std::string& name, int plates, double tagAt = 0.5)
{
    return [name, plates, tagAt](Canvas& canvas, uint32_t)
    {
        const double w = canvas.Width(), h = canvas.Height();
        canvas.Box(6, 8, 6, h - 8, 0x603010FFu);
        canvas.Box(w - 12, 8, 6, h - 8, 0x603010FFu);
        canvas.Box(0, 0, w, 14, TABLE_RGBA, 3);
        canvas.Frame(0, 0, w, 14, BLACK, 1, 3);
        for (int i = 0; i < plates; ++i)
        {
            canvas.Disc(KITCHEN_DINERS[i].x, 5, 6, BLACK);
            canvas.Disc(KITCHEN_DINERS[i].x, 5, 5, WHITE);
        }
        // The name clear of the legs: wholly between them.
        const double half = (canvas.TextWidth(name, Canvas::SMALL_TEXT) + Canvas::SMALL_TEXT * 0.6) / 2 + 1;
        const double x = std::min(std::max(w * tagAt, 12 + half), w - 12 - half);
        canvas.Tag(name, x, h - 10, Canvas::SMALL_TEXT, 0xFFFFFFFFu, BLACK);
    };
}

// The kitchen's ambience: a clock on the wall at the top right, named below, its
// pendulum swinging to one side and the other through the loop.
const int16_t CLOCK_LEFT = 262, CLOCK_TOP = 24;
const uint16_t CLOCK_W = 52, CLOCK_H = 72;
const uint32_t CLOCK_WOOD = 0x8A5A30FFu;

void WallClock(Canvas& canvas, uint32_t frame)
{
    const double cx = CLOCK_W / 2.0, cy = 16, r = 13;
    static const double SWING[] = {0, -7, 7};
    const double bob = cx + SWING[frame % 3];
    canvas.Box(cx - 9, cy, 18, 34, CLOCK_WOOD, 3);
    canvas.Frame(cx - 9, cy, 18, 34, INK, 1, 3);
    canvas.Line(cx, cy, bob, 40, INK, 1.5);
    canvas.Disc(bob, 40, 4, YELLOW);
    canvas.Ring(bob, 40, 4, INK, 1);
    canvas.Disc(cx, cy, r + 2, CLOCK_WOOD);
    canvas.Disc(cx, cy, r, WHITE);
    canvas.Ring(cx, cy, r + 2, INK, 1);
    for (int hour = 0; hour < 12; ++hour)
    {
        const double angle = hour * PI / 6, inner = hour % 3 == 0 ? r - 4 : r - 2;
        canvas.Line(cx + inner * std::sin(angle), cy - inner * std::cos(angle), cx + (r - 1) * std::sin(angle),
                    cy - (r - 1) * std::cos(angle), INK, 1);
    }
    // Ten past two.
    canvas.Line(cx, cy, cx + 6 * std::sin(PI * 2.17 / 6), cy - 6 * std::cos(PI * 2.17 / 6), INK, 2);
    canvas.Line(cx, cy, cx + 10 * std::sin(PI * 2 / 6), cy - 10 * std::cos(PI * 2 / 6), INK, 1.2);
    canvas.Disc(cx, cy, 1.5, INK);
    canvas.Note("Clock", cx, 48, Canvas::SMALL_TEXT, CLOCK_W, WHITE, INK);
}

} // namespace

std::vector<Animation> KitchenAnimations()
{
    std::vector<Animation> animations = {
        KitchenBackground(),
        {"Kitchen_Table",
         // The kitchen's table: the dish the cooking made stands on its left, its name on
         // its right.
         {Drawn(At("Explore", 1, TABLE_RGBA, 120, 150, 120, 40), TableLook("Table", 0, 0.84)),
          Drawn(At("Dinner", 1, TABLE_RGBA, 0, 170, 320, 60), TableLook("Dinner table", KITCHEN_DINER_COUNT))}},
        {"BG_Kitchen_Ambient", {Drawn(At("Idle2", 3, TEAL, CLOCK_LEFT, CLOCK_TOP, CLOCK_W, CLOCK_H), WallClock)}},
    };
    for (int diner = 0; diner < KITCHEN_DINER_COUNT; ++diner)
    {
        const Diner& seat = DINERS[diner];
        Lengths idleLengths;
        std::istringstream names(seat.idles);
        for (std::string name; names >> name;)
            idleLengths.push_back({name, 2});
        std::vector<Sequence> idles = Seated(diner, seat.member, idleLengths, TEAL, false);
        idles.push_back(WordBubble(diner));
        animations.push_back({seat.idleLibrary, idles});
        animations.push_back({seat.talkingLibrary,
                              Seated(diner, seat.member, ToLengths(TalkFrames(seat.lines, seat.prefix)), GREEN, true)});
    }
    return animations;
}

namespace
{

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
