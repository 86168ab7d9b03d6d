// The kitchen's dinner table: the five diners with their libraries, idle lists and
// clip-to-gesture tables, and the table conversations that Mum, Dad, Bram and the baby
// hold. All of it is data; the diners are rebuilt on every dinner visit.
#include "engine/core/GameHost.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/Conversation.h"
#include "game/explore/DinnerCharacter.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/Kitchen.h"

#include <map>
#include <sstream>

namespace game
{
namespace
{
// The family's table sequences all carry this prefix; the heroine's carry none.
const char* const TABLE = "Dinner_Table_";
const il::Fixed SEAT_MIDDLE_X = il::Fixed(160);
const il::Fixed SEAT_MIDDLE_Y = il::Fixed(120);
const int OPENING_PAUSE_FRAMES = 5;

// Her lines' gestures: a few talking moves, each lasting about as many frames as its name
// says, padded with the short "Idle1", so that each line is gestured about as long
// as it is said (the game goes on when both have ended).
const LipSynchRow QUILLA_GESTURES[] = {
    {"QUQU0029", "Idle6Talk Idle1 LookUp"},
    {"QUQU0030", "Idle6Talk NodOnce Idle1*6 Idle16Talk Idle1*2"},
    {"QUQU0031", "Idle12Talk NodOnce"},
    {"QUQU0032", "Idle6Talk Idle16Talk Idle6Talk Idle1*3"},
    {"QUQU0033", "OneArm Idle6Talk Idle1 Idle16Talk"},
    {"QUQU0034", "Nod3 Idle12Talk Idle1"},
    {"QUQU0035", "BothArms Idle6Talk"},
    {"QUQU0036", "Idle12Talk Idle1*2 LookUp"},
    {"QUQU0037", "OneArm Idle12Talk Idle1*7 Idle16Talk Idle1*7 BothArms Idle1*2"},
    {"QUQU0038", "Idle16Talk*2 Idle1*2"},
    {"QUQU0039", "Idle6Talk Idle16Talk*2 NodOnce"},
    {"QUQU0040", "Idle12Talk Idle16Talk*4 Idle6Talk Idle1"},
    {"QUQU0041", "LookUp Idle6Talk"},
    {"QUQU0042", "Idle16Talk Idle6Talk Idle1 OneArm"},
    {"QUQU0043", "OneArm NodOnce"},
    {"QUQU0044", "Idle6Talk Idle16Talk*3 Idle1*2 BothArms"},
    {"QUQU0045", "Nod3 Idle12Talk*2"},
    {"QUQU0046", "Idle6Talk Idle16Talk Idle6Talk Idle1*2"},
    {"QUQU0047", "NodOnce Idle1*2 Idle16Talk"},
    {"QUQU0048", "Idle12Talk Idle6Talk Idle1 LookUp"},
    {"QUQU0049", "Idle6Talk Idle16Talk Idle6Talk Idle1*3 OneArm"},
    {"QUQU0050", "Idle16Talk NodOnce"},
    {"QUQU0051", "BothArms Idle6Talk Idle1*2 Idle6Talk"},
};

// Mum's "Idle1" is the table's "Dinner_Table_Idle1", not the idle list's "_Idle_1".
const LipSynchRow MUM_GESTURES[] = {
    {"QUMO0020", "LookAroundTalk"},       {"QUMO0021", "TalkingFront Idle1*2"},
    {"QUMO0005", "NodTalk Idle1*2"},      {"QUMO0006", "Talking LeanInTalk Idle1"},
    {"QUMO0007", "TalkingFront Idle1"},   {"QUMO0008", "TiltTalk Idle1*2"},
    {"QUMO0009", "NodFrontTalk Idle1*4"}, {"QUMO0010", "LookAroundTalk Talking"},
    {"QUMO0011", "LeanInTalk Idle1*2"},   {"QUMO0012", "Talking NodTalk Idle1"},
    {"QUMO0013", "TiltTalk2 Idle1"},      {"QUMO0014", "TiltTalk TiltTalk2"},
};

const LipSynchRow DAD_GESTURES[] = {
    {"QUDA0023", "Talking LeanBackTalk_a"},
    {"QUDA0001", "TiltTalk"},
    {"QUDA0002", "Talking Front"},
    {"QUDA0003", "TiltTalk*2"},
    {"QUDA0004", "LookPlateTalk Front"},
    {"QUDA0005", "LeanInTalk Talking"},
    {"QUDA0006", "Talking Front"},
    {"QUDA0007", "LeanBackTalk_a LeanBackTalk_b"},
    {"QUDA0008", "LookPlateTalk Talking"},
    {"QUDA0009", "LeanInTalk Front"},
    {"QUDA0010", "Talking TiltTalk"},
    {"QUDA0011", "LeanBackTalk_a Front"},
    {"QUDA0012", "LookPlateTalk LeanInTalk"},
    {"QUDA0013", "Talking Front"},
};

// "QUBR0006_alt" is in the table although no conversation says it.
const LipSynchRow BRAM_GESTURES[] = {
    {"QUBR0001", "Talking FrontTalk"},  {"QUBR0002", "LeanBackTalk Talking"},
    {"QUBR0003", "FrontTalk NodTalk"},  {"QUBR0004", "LeanInTalk Talking"},
    {"QUBR0005", "NodTalk FrontTalk"},  {"QUBR0006", "Talking NodTalk"},
    {"QUBR0006_alt", "NodTalk"},        {"QUBR0007", "FrontTalk Talking"},
    {"QUBR0008", "LeanInTalk NodTalk"}, {"QUBR0009", "NodTalk LeanBackTalk NodTalk"},
    {"QUBR0010", "Talking LeanInTalk"}, {"QUBR0011", "FrontTalk LeanBackTalk"},
};

const LipSynchRow RUDWICK_GESTURES[] = {
    {"QURU0001", "Talking"}, {"QURU0002", "Talking"}, {"QURU0003", "Talking"}, {"QURU0004", "Talking"},
    {"QURU0005", "Talking"}, {"QURU0006", "Talking"}, {"QURU0007", "Talking"}, {"QURU0008", "Talking"},
};

} // namespace

// One diner's set-up; a null conversation list means none (the heroine, the baby).
struct Kitchen::DinerSetup
{
    DinnerCharacter* Kitchen::*member;
    const char* idleLibrary;
    const char* lipFlapLibrary;
    // The lists as words; the family's carry the table prefix.
    const char* prefix;
    const char* idles;
    const char* conversationIdle;
    const char* enterConversation;
    const char* exitConversation;
    const LipSynchRow* gestures;
    size_t gestureCount;
};

namespace
{
using DinerSetup = Kitchen::DinerSetup;

template <size_t N>
constexpr size_t Count(const LipSynchRow (&)[N])
{
    return N;
}

const DinerSetup QUILLA_SETUP = {&Kitchen::dinnerQuilla,
                                 "Quilla_Table_Idle",
                                 "Quilla_LipFlap_Dinner",
                                 "",
                                 "Quilla_Table_Idle",
                                 nullptr,
                                 nullptr,
                                 nullptr,
                                 QUILLA_GESTURES,
                                 Count(QUILLA_GESTURES)};
const DinerSetup MUM_SETUP = {&Kitchen::dinnerMum,
                              "Mum_DinnerTable_Idle",
                              "Mum_DinnerTable_LipFlap",
                              TABLE,
                              "Idle_1 Idle_2",
                              "Listening",
                              "ToQuilla",
                              "FromQuilla",
                              MUM_GESTURES,
                              Count(MUM_GESTURES)};
const DinerSetup DAD_SETUP = {
    &Kitchen::dinnerDad, "Dad_DinnerTable_Idle", "Dad_DinnerTable_LipFlap", TABLE, "Idle_1", "Listen", "ToQuilla",
    "FromQuilla",        DAD_GESTURES,           Count(DAD_GESTURES)};
const DinerSetup BRAM_SETUP = {&Kitchen::dinnerBram,
                               "Bram_DinnerTable_Idle",
                               "Bram_DinnerTable_LipFlap",
                               TABLE,
                               "Idle_1 Idle_2",
                               "Listen",
                               "ToQuilla",
                               "FromQuilla",
                               BRAM_GESTURES,
                               Count(BRAM_GESTURES)};
const DinerSetup RUDWICK_SETUP = {&Kitchen::dinnerRudwick,
                                  "Baby_Rudwick_DinnerTable_Idle",
                                  "Baby_Rudwick_DinnerTable_Talking",
                                  TABLE,
                                  "Idle_1 Idle_2 Idle_3",
                                  nullptr,
                                  nullptr,
                                  nullptr,
                                  RUDWICK_GESTURES,
                                  Count(RUDWICK_GESTURES)};

// A table conversation: its holder and its steps as words, by the diners' letters
// (H heroine, M Mum, D Dad, B Bram, R the baby). "X:clip" is a line, "X>" X turns
// back ("Dinner_Table_FromQuilla"), "X=1" and "X=2" set X's conversation idle to L1
// or L2. The exception strings list who does not turn in at the start or back at the end.
struct ConversationScript
{
    char holder;
    const char* steps;
    const char* startExcept;
    const char* endExcept;
};

const ConversationScript CONVERSATIONS[] = {
    {'M', "M=1 H:QUQU0030 M:QUMO0005 H:QUQU0031", "M", "M"},
    {'M', "M:QUMO0006 H:QUQU0032 M:QUMO0007", "", ""},
    {'M', "H:QUQU0033 M:QUMO0008 H:QUQU0034 D:QUDA0002 M=2 M> M:QUMO0009", "", "M"},
    {'M', "M:QUMO0010 H:QUQU0035 B:QUBR0001 M=2 M> M:QUMO0011", "", "M"},
    {'M', "H:QUQU0036 M:QUMO0012 H:QUQU0037", "", ""},
    {'D', "D:QUDA0003 H:QUQU0038 D:QUDA0004", "", ""},
    {'D', "H:QUQU0039 D:QUDA0005 H:QUQU0040 B=2 B> B:QUBR0002 D:QUDA0006", "", "B"},
    {'D', "D:QUDA0007 H:QUQU0041 D:QUDA0008 M=2 M> M:QUMO0013", "", "M"},
    {'D', "H:QUQU0042 D:QUDA0009 H:QUQU0043", "", ""},
    {'D', "D:QUDA0010 H:QUQU0044 D:QUDA0011", "", ""},
    {'B', "B:QUBR0003 H:QUQU0045 B:QUBR0004 B=2 B> D=1 D> D:QUDA0012 B:QUBR0005", "", "DB"},
    {'B', "H:QUQU0046 B:QUBR0006 H:QUQU0047", "", ""},
    {'B', "B:QUBR0007 H:QUQU0048 B:QUBR0008 M=2 M> M:QUMO0014 D=1 D> D:QUDA0013", "", "DM"},
    {'B', "H:QUQU0049 B:QUBR0009 H:QUQU0050", "", ""},
    {'B', "B:QUBR0010 H:QUQU0051 B:QUBR0011", "", ""},
    {'R', "R:QURU0001", "", ""},
    {'R', "R:QURU0002", "", ""},
    {'R', "R:QURU0003", "", ""},
    {'R', "R:QURU0004", "", ""},
    {'R', "R:QURU0005", "", ""},
    {'R', "R:QURU0006", "", ""},
    {'R', "R:QURU0007", "", ""},
    {'R', "R:QURU0008", "", ""},
};

// The opening line, drawn among three.
struct OpeningLine
{
    DinnerCharacter* Kitchen::*speaker;
    const char* clip;
};

const OpeningLine OPENING_LINES[] = {
    {&Kitchen::dinnerMum, "QUMO0020"}, {&Kitchen::dinnerMum, "QUMO0021"}, {&Kitchen::dinnerDad, "QUDA0023"}};

// The seats' depths: each diner's own animation places it at its seat.
struct Seat
{
    DinnerCharacter* Kitchen::*diner;
    int depth;
};

const Seat SEATS[] = {{&Kitchen::dinnerMum, 21},
                      {&Kitchen::dinnerDad, 20},
                      {&Kitchen::dinnerBram, 23},
                      {&Kitchen::dinnerRudwick, 22},
                      {&Kitchen::dinnerQuilla, 20}};

ExplorationCharacter::SequenceList List(const DinerSetup& setup, const char* words)
{
    return ExplorationCharacter::ParseSequenceList(words, setup.prefix);
}

// Adds the steps of one script to its conversation.
void FillConversation(Conversation* conversation, const ConversationScript& script,
                      const std::map<char, DinnerCharacter*>& diners,
                      const ExplorationCharacter::SequenceList idleLists[2])
{
    std::istringstream words(script.steps);
    std::string word;
    while (words >> word)
    {
        DinnerCharacter* who = diners.at(word[0]);
        if (word[1] == ':')
            conversation->AddLine(who, word.substr(2));
        else if (word[1] == '>')
            conversation->AddTransition(who, "Dinner_Table_FromQuilla");
        else
            conversation->ChangeIdle(who, idleLists[word[2] == '1' ? 0 : 1]);
    }
    for (const char* c = script.startExcept; *c != '\0'; ++c)
        conversation->StartConversationExcept(diners.at(*c));
    for (const char* c = script.endExcept; *c != '\0'; ++c)
        conversation->EndConversationExcept(diners.at(*c));
}
} // namespace

void Kitchen::InitCharacters()
{
    InitQuilla();
    InitMom();
    InitDad();
    InitBram();
    InitRudwick();
    InitConversations();
    for (const Seat& seat : SEATS)
    {
        (this->*seat.diner)->SetPosition(il::Vector2(SEAT_MIDDLE_X, SEAT_MIDDLE_Y));
        (this->*seat.diner)->SetDepth(il::Fixed(seat.depth));
    }
    // The sequencer finishes at most one item a frame: a pause of five frames.
    for (int i = 0; i < OPENING_PAUSE_FRAMES; ++i)
        sequencer.AppendItem(new ilfw::WaitSeqItem(1));
    const OpeningLine& opening = OPENING_LINES[explore::RandomBelow(3)];
    (this->*opening.speaker)->PlayVo(opening.clip, true);
    sequencer.AppendItem(dinnerMum->NewShowAllWordBubblesItem(0));
}

void Kitchen::InitDiner(const DinerSetup& setup)
{
    DinnerCharacter* diner = new DinnerCharacter(*GetContextPool(), &sequencer);
    this->*setup.member = diner;
    diner->Init(setup.idleLibrary, setup.lipFlapLibrary);
    diner->SetIdleSequences(List(setup, setup.idles));
    if (setup.conversationIdle != nullptr)
    {
        diner->SetDefaultConvoIdleSequences(List(setup, setup.conversationIdle));
        diner->SetEnterConversationSequence(List(setup, setup.enterConversation));
        diner->SetExitConversationSequence(List(setup, setup.exitConversation));
        diner->UseRegularIdle();
    }
    diner->AddSequenceLists(setup.gestures, setup.gestureCount, setup.prefix);
}

void Kitchen::InitQuilla() { InitDiner(QUILLA_SETUP); }

void Kitchen::InitMom() { InitDiner(MUM_SETUP); }

void Kitchen::InitDad() { InitDiner(DAD_SETUP); }

void Kitchen::InitBram() { InitDiner(BRAM_SETUP); }

void Kitchen::InitRudwick() { InitDiner(RUDWICK_SETUP); }

void Kitchen::InitConversations()
{
    const ExplorationCharacter::SequenceList idleLists[2] = {
        ExplorationCharacter::ParseSequenceList("Idle_1", TABLE),
        ExplorationCharacter::ParseSequenceList("Idle_1 Idle_2", TABLE)};
    const std::map<char, DinnerCharacter*> diners = {
        {'H', dinnerQuilla}, {'M', dinnerMum}, {'D', dinnerDad}, {'B', dinnerBram}, {'R', dinnerRudwick}};
    for (const ConversationScript& script : CONVERSATIONS)
        FillConversation(diners.at(script.holder)->AddConversation(false), script, diners, idleLists);
    DinnerCharacter* const idleOrder[] = {dinnerQuilla, dinnerBram, dinnerRudwick, dinnerDad, dinnerMum};
    for (DinnerCharacter* diner : idleOrder)
        diner->Idle();
}
} // namespace game
