/*
 * Turns the heroine's clip table into hashed gesture lists. Each row pairs a clip key with a
 * gesture string. InitLipSync expands every word into one or more sequence hashes and stores the
 * result under the clip through AddSequenceList. The rows fall into unprefixed, "Front_", "Side_"
 * and cat-carrying groups, but the facing is part of each gesture name, because no prefix is added
 * while parsing. PlayVo later looks the lists up by the same clip keys, with "#" in front for the
 * cat variants.
 */
#include "game/explore/ExplorationQuilla.h"

#include "engine/core/Hash.h"

#include <cstdlib>
#include <sstream>

// The heroine's clip-to-gesture table: for each clip the gesture sequences of her
// lip-flap animation, in playing order. "Name*n" stands for n plays in a row. The
// table also holds lists for the family's clips; "#" keys are her cat-carrying
// variants, drawn from the four "Front_Mogga_LipFlap" gestures only.
namespace game
{
namespace
{
// One table entry, holding a clip key and its gesture words as string literals.
struct LipSyncRow
{
    // The key under which the list is stored and later looked up by PlayVo. A leading "#" marks a
    // cat-carrying variant, whose sound is the same clip without the "#".
    const char* clip;
    // Gesture sequence names separated by whitespace, in playing order; "Name*n" repeats Name n
    // times. An empty string stores an empty list, which QueueSpeech treats as a clip with no
    // gestures, leaving the lip-flap as it is.
    const char* gestures;
};

// Rows are stored in table order, and a key listed twice would keep the later row's list, since
// AddSequenceList assigns under the key. For example, "QUQU0014" expands to five hashes,
// Idle16Talk, Idle1, Stretch, Idle1, Idle1, which SyncAnimSeqItem then plays one after another on
// the lip-flap animation while the clip sounds. In "QUQU0027" the first gesture is sideways and
// the rest face front, because each word carries its own facing.
const LipSyncRow ROWS[] = {
    // Unprefixed gestures.
    {"QUQU0014", "Idle16Talk Idle1 Stretch Idle1*2"},
    {"QUQU0015", "Nod3 Idle6Talk Idle1 OneArm Idle6Talk Idle1 LookDown Idle6Talk"},
    {"QUQU0016", "Nod3 Idle12 Idle1*2 Idle24 Idle1*3 Nod3 Idle1"},
    {"QUQU0017", "NodOnce Idle12Talk OneArm Idle1 Idle24 Idle1*2"},
    {"QUQU0018", "Nod3 Idle1*9 Stretch Idle16Talk Idle6Talk Idle1*8 Nod3 Idle6Talk*3 Idle1*4 Idle16Talk"},
    {"QUQU0019", "Idle16 Idle1"},
    {"QUQU0020", "Nod3 Idle1*4"},
    {"QUQU0021", "Idle16Talk Idle1*3 Idle16"},
    {"QUQU0030", "Idle12 Idle1"},
    {"QUQU0031", "Idle16Talk Idle1*2"},
    {"QUQU0032", "Idle6Talk Idle1*3"},
    {"QUQU0033", "Idle12Talk Idle1*5 Idle12Talk*2 Idle1*2"},
    {"QUQU0034", "Nod3 Idle1"},
    {"QUQU0035", "BothArms Idle1*2 Idle16Talk"},
    {"QUQU0036", "Idle12Talk Idle1*2 Idle24 Idle1*3 Idle16 LookUp Idle1*2 NodOnce BothArms Idle1 Idle24 Idle1*2"},
    {"QUQU0037", "Stretch Idle1 Idle24 Idle1"},
    {"QUQU0038", "Idle24 Idle1 Idle6Talk Idle12 Idle1"},
    {"QUQU0039", "Idle12 Idle1*3 Idle6Talk Idle16Talk Idle1 Idle16 Idle24*2"},
    {"QUQU0040", "Idle12 Idle1*3"},
    {"QUQU0041", "Idle24 Idle12 Idle1 Idle16 Idle1"},
    {"QUQU0042", "Idle12 Idle1*3 Idle16Talk Idle12 Idle6Talk"},
    {"QUQU0043", "Idle16 Idle12Talk Idle1*2"},
    {"QUQU0044", "Idle12Talk Idle1 Idle6Talk Idle1 OneArm Idle1*2 Idle6Talk Idle12Talk Idle1*5 LookUp Idle6Talk Idle24 "
                 "Idle12 Idle1 Idle12"},
    {"QUQU0045", "Idle24 Idle1 Nod3 Idle1"},
    {"QUQU0046", "Idle6Talk Idle1*2 Idle16 Idle1"},
    {"QUQU0047", "Idle16 Idle1"},
    {"QUQU0048", "Idle6Talk BothArms Idle1*4 Idle12"},
    {"QUQU0049", "Idle6Talk Idle1*2 Idle12 Idle1*3"},
    {"QUQU0050", "Idle12 OneArm NodOnce Idle1*2"},
    {"QUQU0051", "OneArm Idle1*3 BothArms Idle6Talk"},
    {"QUQU0054", "Idle16"},
    {"QUQU0054b", "Idle6Talk"},
    {"QUQU0054c", "Idle6Talk Idle1 Idle12Talk"},
    {"QUMO0005", "Idle12Talk Idle1*2 Idle6Talk"},
    {"QUMO0006", "OneArm LookUp Idle1*2 Idle12 Idle1*2 Idle12Talk Idle12 Idle6Talk Idle1 Idle24*2 Idle1"},
    {"QUMO0007", "Idle24 Idle16Talk"},
    {"QUMO0008", "LookUp Idle1"},
    {"QUMO0009", "Idle24 Idle1 Idle6Talk Idle1 NodOnce Idle1 Idle6Talk"},
    {"QUMO0010", "Idle6Talk"},
    {"QUMO0011", "Idle16Talk Idle1*2 Idle12Talk Idle1"},
    {"QUMO0012", "Idle6Talk Idle1*2 Nod3 Idle1*3"},
    {"QUMO0013", "Idle6Talk"},
    {"QUMO0014", "Idle16 Idle16Talk Idle24 Idle1 Idle6Talk Idle1"},
    {"QUMO0020", "Idle12 Idle24 Idle1 NodOnce Idle16 Idle1*2"},
    {"QUMO0021", "Idle6Talk Idle12Talk Idle1 Idle12"},
    {"QUDA0002", "Stretch Idle1 Idle24 Idle1*2 Idle16Talk Idle1*2"},
    {"QUDA0003", "Idle16 Idle1*2"},
    {"QUDA0004", "Idle16 Idle1*2 Idle12Talk Idle6Talk Idle1"},
    {"QUDA0005", "Idle12 Nod3"},
    {"QUDA0006", "BothArms"},
    {"QUDA0007", "Idle16 Idle1"},
    {"QUDA0008", "Idle6Talk Idle1"},
    {"QUDA0009", "Idle16Talk Idle1 OneArm Idle12 Idle6Talk Idle1*3"},
    {"QUDA0010", "Idle16 Idle1*2"},
    {"QUDA0011", "LookUp Idle16 Idle1 Idle12Talk Idle1"},
    {"QUDA0012", "Idle16 Idle1*2"},
    {"QUDA0013", "OneArm Idle1 BothArms Idle1"},
    {"QUDA0015", "Idle24 Idle Idle1*3 Idle16 Idle1*3"},
    {"QUDA0016", "Idle16Talk Idle1*4"},
    {"QUDA0017", "Idle16Talk Idle12 Idle1*3 Idle12Talk Idle16 Idle1"},
    {"QUDA0023", "LookUp Idle1*3 Idle24 Idle12Talk Idle1*2 Idle16 Idle1"},
    {"QUBR0001", "Idle6Talk BothArms*2 Idle12Talk"},
    {"QUBR0002", "Idle12 Idle1*2 Idle12 Idle1*2 Idle16 Idle1*3 Idle6Talk Idle1*3"},
    {"QUBR0003", "NodOnce Idle1"},
    {"QUBR0004", "Idle12"},
    {"QUBR0005", "Idle24 Idle1*2 Idle16Talk"},
    {"QUBR0006", "Idle16 Idle24 Idle1*3"},
    {"QUBR0006_alt", "Idle16 Idle1*2"},
    {"QUBR0007", "Idle6Talk NodOnce Idle1"},
    {"QUBR0008", "Idle16Talk Idle1*2"},
    {"QUBR0009", "NodOnce Idle1*2 Idle16"},
    {"QUBR0010", "Idle12Talk"},
    {"QUBR0011", "Nod3 Idle1*3"},
    // Front-facing gestures ("QUQU0027" opens sideways).
    {"QUQU0023", "Front_NodOnce Front_Idle1"},
    {"QUQU0024", "Front_BothArms"},
    {"QUQU0028", "Front_Idle6Talk Front_Idle1*3"},
    {"QUQU0043b",
     "Front_Idle12Talk Front_Idle1*2 Front_Idle6Talk Front_Idle1 Front_Idle16Talk*2 Front_NodOnce Front_Idle1*4"},
    {"QUQU0052", "Front_Idle6Talk*2 Front_Idle1"},
    {"QUQU0053", "Front_BothArms Front_Idle1 Front_NodOnce Front_Idle6Talk Front_Idle1*2 Front_Idle6Talk Front_Idle1"},
    {"QUQU0072", "Front_Idle12Talk Front_Idle1*2"},
    {"QUQU0073", "Front_NodOnce Front_Idle1 Front_Stretch Front_Idle1*3 Front_OneArm Front_Idle1*4"},
    {"QUQU0074", "Front_NodOnce Front_Idle1 Front_Idle6Talk Front_NodOnce"},
    {"QUQU0075", "Front_BothArms"},
    {"QUQU0076", "Front_Idle6Talk Front_Idle1"},
    {"QUQU0077", "Front_Idle6Talk Front_Idle12Talk"},
    {"QUQU0078", "Front_LookDown Front_Idle1*3"},
    {"QUQU0079", "Front_Idle16Talk Front_Idle12Talk"},
    {"QUQU0080", "Front_Idle6Talk Front_Idle1*3"},
    {"QUQU0081", "Front_NodOnce Front_Idle1*2"},
    {"QUQU0082", "Front_Idle16Talk Front_Idle1*3"},
    {"QUQU0083", "Front_Idle12Talk Front_Idle1*2"},
    {"QUQU0084", "Front_NodOnce Front_Idle6Talk Front_Idle1"},
    {"QUQU0085",
     "Front_BothArms Front_Idle1 Front_Idle6Talk Front_Idle1*3 Front_NodOnce Front_Idle1 Front_OneArm Front_Idle1"},
    {"QUQU0085b", "Front_Idle6Talk Front_Idle1*6 Front_NodOnce Front_Idle1*3"},
    {"QUQU0086", "Front_NodOnce Front_Idle1*5"},
    {"QUQU0088", "Front_NodOnce Front_Idle1*2"},
    {"QUQU0089", "Front_HandHip Front_Idle12Talk Front_Idle1*2 Front_Idle6Talk Front_Idle1"},
    {"QUQU0090", "Front_Idle6Talk"},
    {"QUQU0091", "Front_BothArms Front_Idle1*4"},
    {"QUQU0092", "Front_NodOnce Front_HandHip Front_Idle1*5 Front_NodOnce Front_Idle1"},
    {"QUQU0094", "Front_BothArms Front_Idle1*4"},
    {"QUQU0096", "Front_Idle6Talk Front_NodOnce Front_Idle1*3 Front_BothArms Front_Idle1*3"},
    {"QUQU0097", "Front_Stretch Front_Idle6Talk Front_Idle1*4 Front_BothArms"},
    {"QUQU0098", "Front_Idle6Talk Front_HandHip Front_Idle1*4 Front_NodOnce Front_Idle1*3"},
    {"QUQU0099", "Front_Idle6Talk"},
    {"QUQU0100", "Front_Idle16Talk Front_Idle1*4 Front_Idle6Talk*2"},
    {"QUQU0101",
     "Front_Idle6Talk Front_Idle1*4 Front_Idle6Talk Front_Idle1*4 Front_Idle6Talk Front_Idle1*5 Front_Idle6Talk "
     "Front_Idle1*5 Front_Idle6Talk Front_Idle1*4 Front_Idle6Talk Front_Idle1*8 Front_NodOnce Front_Idle1*4"},
    {"QUQU0102", "Front_Idle16Talk Front_Idle1"},
    {"QUQU0103", "Front_BothArms Front_Idle16Talk Front_Idle1*3"},
    {"QUQU0104", "Front_Idle12Talk"},
    {"QUQU0105", "Front_HandHip Front_Idle16Talk Front_Nod3 Front_Idle1*2"},
    {"QUQU0106", "Front_Idle6Talk"},
    {"QUQU0107", "Front_Idle6Talk Front_Idle1"},
    {"QUQU0107b", "Front_HandHip Front_Idle1"},
    {"QUQU0108", "Front_Idle16Talk Front_Idle1"},
    {"QUQU0109", "Front_NodOnce Front_LookDown Front_Idle1*2"},
    {"QUQU0110", "Front_Idle6Talk*2 Front_Idle1*3"},
    {"QUQU0111", "Front_Idle6Talk*2"},
    {"QUQU0113", "Front_Idle6Talk Front_Idle1"},
    {"QUQU0114", "Front_Idle16Talk Front_Idle1 Front_LookDown Front_Idle1 Front_Idle6Talk"},
    {"QUQU0115", "Front_Stretch Front_Idle1*2 Front_ArmSwing"},
    {"QUQU0116", "Front_Idle6Talk Front_Idle1*2 Front_Idle6Talk Front_Idle1*3"},
    {"QUQU0119", "Front_Idle12Talk Front_NodOnce Front_BothArms Front_Idle1 Front_Idle6Talk Front_BothArms Front_Nod3 "
                 "Front_Idle1 Front_Idle16Talk"},
    {"QUQU0027", "Side_NodOnce Front_BothArms Front_Idle1*2"},
    // Sideways gestures.
    {"QUQU0022", "Side_Idle Side_Idle16 Side_Idle16Talk Side_Idle1 Side_Idle6Talk"},
    {"QUQU0025", "Side_NodOnce Side_Idle1*3"},
    {"QUQU0026", "Side_Idle6Talk Side_Idle1*3 Side_Idle6Talk"},
    {"QUQU0053b", "Side_Idle12 Side_Idle"},
    {"QUQU0053c", "Side_Nod3 Side_Idle1*2 Side_Idle6Talk"},
    {"QUQU0055", "Side_Idle24 Side_NodOnce Side_Idle6Talk"},
    {"QUQU0056", "Side_BothArms Side_Idle1*4 Side_NodOnce Side_Idle1"},
    {"QUQU0057", "Side_Idle12Talk"},
    {"QUQU0058", "Side_NodOnce Side_Idle1*5"},
    {"QUQU0059", "Side_Idle12Talk*2 Side_Idle Side_Idle1*2 Side_Idle16 Side_Idle1 Side_Idle16 Side_Idle1*2"},
    {"QUQU0060", "Side_Idle12 Side_Idle1 Side_Idle6Talk Side_Idle1*2 Side_Idle6Talk Side_Idle1*4"},
    {"QUQU0061", "Side_LookUp Side_NodOnce"},
    {"QUQU0062", "Side_BothArms Side_Idle1*2 Side_NodOnce Side_Idle16Talk Side_Idle1*3 Side_Idle12 Side_Idle1*7"},
    {"QUQU0063", "Side_Idle16 Side_Idle1 Side_Idle6Talk Side_Idle16"},
    {"QUQU0064", "Side_Idle24"},
    {"QUQU0065", "Side_ArmSwing Side_Idle1*6 Side_NodOnce"},
    {"QUQU0066", "Side_Idle12 Side_Idle16"},
    {"QUQU0067", "Side_Idle24 Side_Idle12 Side_Idle1*6 Side_Idle6Talk"},
    {"QUQU0068", "Side_Idle16Talk Side_Idle1*4"},
    {"QUQU0069", "Side_Idle24 Side_Idle1*2 Side_Idle16 Side_NodOnce Side_Idle1 Side_Nod3"},
    {"QUQU0070", "Side_Idle16"},
    {"QUQU0117", "Side_Idle6Talk Side_Idle1*3 Side_NodOnce Side_Idle1*2"},
    {"QUMO0001", "Side_Idle24 Side_Idle12 Side_Idle1"},
    {"QUMO0002", "Side_Idle6Talk Side_Idle1"},
    {"QUMO0003", "Side_Idle6Talk Side_Idle1 Side_BothArms Side_Idle1*3"},
    {"QUMO0004", "Side_Idle24 Side_NodOnce Side_Idle1*2 Side_Idle6Talk"},
    {"QUMO0015", "Side_Idle24 Side_Idle1*2 Side_Idle24"},
    {"QUMO0016", "Side_Idle16 Side_Idle1 Side_Idle12 Side_Idle1 Side_Idle12"},
    {"QUMO0017", "Side_LookDown*2 Side_Idle1"},
    {"QUMO0018", "Side_LookDown Side_Idle1 Side_Nod3 Side_Idle1*2 Side_Idle16 Side_Idle1 Side_NodOnce Side_Idle1 "
                 "Side_Idle6Talk Side_Idle12"},
    {"QUMO0019", "Side_BothArms Side_Idle1 Side_Idle12Talk Side_Idle1*5 Side_Idle6Talk"},
    {"QUDA0014", "Side_Idle24 Side_Idle1*2 Side_Idle6Talk Side_ArmSwing Side_Idle1 Side_Idle6Talk Side_Idle1*2 "
                 "Side_Idle16Talk Side_Idle1*2 Side_Nod3 Side_Idle1 Side_Idle16 Side_Idle1*3 Side_Idle12"},
    {"QUDA0018", "Side_Idle12 Side_Idle1 Side_Nod3"},
    {"QUDA0019", "Side_Idle6Talk Side_Idle1"},
    {"QUDA0020", "Side_Idle6Talk Side_Idle24"},
    {"QUDA0021", "Side_Idle6Talk Side_Idle1*3 Side_BothArms Side_HandHip Side_Idle16Talk Side_Idle1"},
    {"QUDA0022", "Side_Idle16Talk"},
    {"QUBR0012", "Side_Idle16 Side_Idle1*2"},
    {"QUBR0013", "Side_Idle16 Side_Idle1*3"},
    {"QUBR0014", "Side_Idle6Talk Side_Idle1*2"},
    {"QUBR0015", "Side_Idle16Talk Side_Idle1"},
    {"QUBR0016", "Side_Idle16 Side_Idle1"},
    // Carrying the cat.
    {"#QUQU0072", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap0"},
    {"#QUQU0073", "Front_Mogga_LipFlap1*2"},
    {"#QUQU0074", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap0*5"},
    {"#QUQU0075", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap2 Front_Mogga_LipFlap0*3"},
    {"#QUQU0076", "Front_Mogga_LipFlap3"},
    {"#QUQU0077", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap2 Front_Mogga_LipFlap0*10"},
    {"#QUQU0078", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*3"},
    {"#QUQU0079", "Front_Mogga_LipFlap1"},
    {"#QUQU0080", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*2"},
    {"#QUQU0081", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap0*3 Front_Mogga_LipFlap2"},
    {"#QUQU0082", "Front_Mogga_LipFlap1"},
    {"#QUQU0083", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap2 Front_Mogga_LipFlap0 Front_Mogga_LipFlap1"},
    {"#QUQU0084", "Front_Mogga_LipFlap1"},
    {"#QUQU0084b", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap0*2"},
    {"#QUQU0084c", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap0*2 Front_Mogga_LipFlap1 Front_Mogga_LipFlap0"},
    {"#QUQU0084d", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap0"},
    {"#QUQU0084e", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap0*4 Front_Mogga_LipFlap3"},
    {"#QUQU0085", "Front_Mogga_LipFlap2"},
    {"#QUQU0091", "Front_Mogga_LipFlap3 Front_Mogga_LipFlap0 Front_Mogga_LipFlap1 Front_Mogga_LipFlap0*2"},
    {"#QUQU0092", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap0*4"},
    {"#QUQU0096", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap0"},
    {"#QUQU0097", "Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*2"},
    {"#QUQU0098", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap0*2"},
    {"#QUQU0099", "Front_Mogga_LipFlap1 Front_Mogga_LipFlap2 Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*2"},
    {"#QUQU0100", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap0*2 Front_Mogga_LipFlap1 Front_Mogga_LipFlap0"},
    {"#QUQU0101",
     "Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*4 Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*4 Front_Mogga_LipFlap3 "
     "Front_Mogga_LipFlap0*4 Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*6 Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*5 "
     "Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*7 Front_Mogga_LipFlap2 Front_Mogga_LipFlap0*4"},
    {"#QUQU0102", "Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*8"},
    {"#QUQU0108", "Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*5 Front_Mogga_LipFlap3 Front_Mogga_LipFlap0*2 "
                  "Front_Mogga_LipFlap1 Front_Mogga_LipFlap0*2 Front_Mogga_LipFlap3 Front_Mogga_LipFlap2"},
    {"#QUQU0109", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap0*5 Front_Mogga_LipFlap1"},
    {"#QUQU0110", "Front_Mogga_LipFlap3*2 Front_Mogga_LipFlap0*10"},
    {"#QUQU0111", "Front_Mogga_LipFlap3 Front_Mogga_LipFlap0"},
    {"#QUQU0113", "Front_Mogga_LipFlap2 Front_Mogga_LipFlap1 Front_Mogga_LipFlap0*5 Front_Mogga_LipFlap2 "
                  "Front_Mogga_LipFlap0*9 Front_Mogga_LipFlap2 Front_Mogga_LipFlap0"},
};
} // namespace

// Runs from the constructor before Init, so only the table is touched and no animation exists yet.
// Words are read as ParseSequenceList describes, with the repeat handled inline and no prefix
// added.
void ExplorationQuilla::InitLipSync()
{
    // Declared once outside the loop and cleared for each row, so its storage is reused across
    // rows instead of allocated anew for every clip.
    SequenceList list;
    for (const LipSyncRow& row : ROWS)
    {
        // Clearing is required because insert below appends; without it each clip would carry all
        // earlier rows' gestures in front of its own.
        list.clear();
        // operator>> skips runs of whitespace, so double spaces or the joins between concatenated
        // literals produce no empty words.
        std::istringstream words(row.gestures);
        std::string word;
        // Ends at the end of the string; a row of only spaces yields no words and so an empty
        // list.
        while (words >> word)
        {
            // Position of the repeat marker: 5 for "Idle1*3", npos for "Nod3".
            const size_t star = word.find('*');
            // Without a star the word counts once. With a star, atoi reads the digits after it:
            // "Idle1*3" gives 3 and "Idle24*2" gives 2. A star with no digits after it, as in
            // "Idle1*", gives 0, so that word adds nothing.
            const int count = star == std::string::npos ? 1 : std::atoi(word.c_str() + star + 1);
            // substr(0, npos) keeps the whole word when there is no star, so "Nod3" is hashed as
            // "Nod3" while "Idle1*3" is hashed as "Idle1". Digits before the star belong to the
            // name, not to the count.
            const il::u32 hash = il::HashString(word.substr(0, star));
            // Appends count copies of one hash, so "Idle1*3" becomes three consecutive Idle1
            // entries and the lip-flap replays that sequence three times in a row.
            list.insert(list.end(), static_cast<size_t>(count), hash);
        }
        // Stored under the row's clip through AddSequenceList before the next iteration clears
        // list.
        AddSequenceList(row.clip, list);
    }
}
} // namespace game
