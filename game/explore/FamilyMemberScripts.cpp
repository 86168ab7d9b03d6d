// The talking members' set-ups as data: libraries, gesture lists per clip, idle lists
// and the five two-line conversations each holds with the heroine.
#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "game/explore/Conversation.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/FamilyMember.h"

#include <vector>

namespace game
{
// The whole set-up of one talking member, read only by InitTalking; the initializers in InitMum,
// InitDad and InitBram fill its fields in declaration order.
struct FamilyMember::Script
{
    // A line of the member itself, or of the heroine.
    struct Line
    {
        // True hands the line to the heroine's character, false to this member; HER and OWN below
        // spell the two values.
        bool heroine;
        const char* clip;
    };

    const char* idleLibrary;
    const char* lipFlapLibrary;
    // Each row pairs a clip with a space-separated list of sequence names, and the whole vector
    // goes to AddSequenceLists as one array. Each member's own conversation clips have a row here.
    std::vector<LipSynchRow> gestures;
    // Hashed as a list; the three single names below are each wrapped into a one-element list
    // before hashing.
    std::vector<const char*> regularIdle;
    const char* conversationIdle;
    const char* enterConversation;
    const char* exitConversation;
    // Five conversations of two lines each, added in this order, with lines spoken first to
    // second.
    Line conversations[5][2];
};

namespace
{
const bool HER = true;
const bool OWN = false;

// Hashes each name in order into a new list, so an empty input gives an empty list.
ExplorationCharacter::SequenceList Hashes(const std::vector<const char*>& names)
{
    ExplorationCharacter::SequenceList list;
    for (const char* name : names)
        list.push_back(il::HashString(name));
    return list;
}
} // namespace

// Libraries and sequence lists are set before the heroine check, so a member in a scene without
// her still idles and gestures but gets no conversation.
void FamilyMember::InitTalking(const Script& script)
{
    ExplorationCharacter::Init(script.idleLibrary, script.lipFlapLibrary);
    ExplorationQuilla* quilla = GetQuillaCharacter();
    AddSequenceLists(script.gestures.data(), script.gestures.size());
    SetIdleSequences(Hashes(script.regularIdle));
    SetDefaultConvoIdleSequences(Hashes({script.conversationIdle}));
    SetEnterConversationSequence(Hashes({script.enterConversation}));
    SetExitConversationSequence(Hashes({script.exitConversation}));
    // Every conversation is with the heroine: outside a room there is nobody to answer.
    if (quilla == nullptr)
    {
        il::AutomationPrintf("FamilyMember: no heroine in this scene, %s has no conversations\n", m_pName);
        return;
    }
    // Each row of the table becomes its own conversation: five calls to AddConversation, each
    // given its two lines in order and then closed with EndConversationExcept on the heroine.
    for (const auto& lines : script.conversations)
    {
        Conversation* conversation = AddConversation(true);
        for (const Script::Line& line : lines)
            conversation->AddLine(line.heroine ? static_cast<ExplorationCharacter*>(quilla) : this, line.clip);
        conversation->EndConversationExcept(quilla);
    }
}

void FamilyMember::InitMum()
{
    // Static, so the table is built on the first call and reused on every later one. Speakers
    // alternate: odd rows open with the heroine, even rows with the member.
    static const Script MUM = {
        "Mum",
        "Mum_LipFlap_Library",
        {{"QUMO0015", "Phone_LeanBack"},
         {"QUMO0016", "Phone_Talking"},
         {"QUMO0017", "Phone_LookAround"},
         {"QUMO0018", "Phone_LeanFwdTalk"},
         {"QUMO0019", "Phone_Recoil Phone_LeanBack Phone_LeanFwdTalk"},
         // Spoken in none of her conversations, registered all the same.
         {"QUMO0003", "Phone_LookAround Phone_LeanFwdTalk Phone_Idle1*2 Phone_Recoil"}},
        {"Phone_Nod"},
        "Phone_Listen",
        "Phone_ToQuilla",
        "Phone_FromQuilla",
        {{{HER, "QUQU0061"}, {OWN, "QUMO0015"}},
         {{OWN, "QUMO0016"}, {HER, "QUQU0062"}},
         {{HER, "QUQU0063"}, {OWN, "QUMO0017"}},
         {{OWN, "QUMO0018"}, {HER, "QUQU0064"}},
         {{HER, "QUQU0065"}, {OWN, "QUMO0019"}}},
    };
    InitTalking(MUM);
}

void FamilyMember::InitDad()
{
    // "Explorer_Idle1" (a gesture) and "Explorer_Idle_1" (an idle) are two sequences.
    static const Script DAD = {
        "Dad",
        "Dad_LipFlap_Library",
        {{"QUDA0018", "Explorer_LeanInTalk"},
         {"QUDA0019", "Explorer_LookAround"},
         {"QUDA0020", "Explorer_Talking Explorer_Idle1"},
         {"QUDA0021", "Explorer_Talking"},
         {"QUDA0022", "Explorer_LeanInTalk Explorer_TalkingMore"}},
        {"Explorer_Idle_1", "Explorer_Idle_2", "Explorer_Idle_3"},
        "Explorer_Listening",
        "Explorer_ToQuilla",
        "Explorer_FromQuilla",
        {{{OWN, "QUDA0018"}, {HER, "QUQU0066"}},
         {{HER, "QUQU0067"}, {OWN, "QUDA0019"}},
         {{OWN, "QUDA0020"}, {HER, "QUQU0068"}},
         {{HER, "QUQU0069"}, {OWN, "QUDA0021"}},
         {{OWN, "QUDA0022"}, {HER, "QUQU0070"}}},
    };
    // Dad's five own clips QUDA0018 to QUDA0022 each have a gesture row above, one per
    // conversation.
    InitTalking(DAD);
}

void FamilyMember::InitBram()
{
    // Same layout as Dad's, with his own listen, enter and exit sequences; his idles reuse the
    // Explorer_Idle_ names.
    static const Script BRAM = {
        "Bram",
        "Bram_LipFlap_Library",
        {{"QUBR0012", "Explorer_WaveTalk Explorer_LiftRobotTalk Explorer_Idle1"},
         {"QUBR0013", "Explorer_LeanInTalk Explorer_LookAroundTalk"},
         {"QUBR0014", "Explorer_LiftRobotTalk Explorer_Idle1*2"},
         {"QUBR0015", "Explorer_LeanInTalk Explorer_Talk"},
         {"QUBR0016", "Explorer_Talk"}},
        {"Explorer_Idle_1", "Explorer_Idle_2", "Explorer_Idle_3"},
        "Explorer_Listen",
        "Explorer_LookQuilla",
        "Explorer_LookBack",
        {{{OWN, "QUBR0012"}, {HER, "QUQU0056"}},
         {{HER, "QUQU0057"}, {OWN, "QUBR0013"}},
         {{OWN, "QUBR0014"}, {HER, "QUQU0058"}},
         {{HER, "QUQU0059"}, {OWN, "QUBR0015"}},
         {{OWN, "QUBR0016"}, {HER, "QUQU0060"}}},
    };
    InitTalking(BRAM);
}
} // namespace game
