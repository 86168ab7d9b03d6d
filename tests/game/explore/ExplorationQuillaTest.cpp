/*
 * Tests the heroine's exploration character. The fixture saves placeholder movement and lip-flap
 * libraries and two voice clips. Build swaps in a fresh character per case, so the indoor and
 * winter variants can both be checked. The tests read the lip-sync table from GetLipSynchData,
 * checking its totals and selected rows in full. They also check which library and idle sequence
 * each variant shows, and which gesture key a voice line takes while the cat is carried. Expand
 * turns the run-length lists the tests write into the flat hash lists the table holds.
 */
#include "game/explore/ExplorationQuilla.h"

#include "CharacterFixture.h"
#include "framework/scenes/SceneManager.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/WalkingSet.h"

#include <map>

namespace
{
using exploretest::H;
using game::ExplorationQuilla;
using il::u32;

// A sequence name with a repeat count, so long gesture lists with repeated idles stay short in the
// test source.
typedef std::vector<std::pair<const char*, int>> Runs;

// Appends each run's hash as many times as its count, in order; {{"Idle1", 2}, {"Nod3", 1}} yields
// H("Idle1"), H("Idle1"), H("Nod3"), and an empty Runs yields an empty list.
std::vector<u32> Expand(const Runs& runs)
{
    std::vector<u32> list;
    for (const auto& run : runs)
        list.insert(list.end(), static_cast<size_t>(run.second), H(run.first));
    return list;
}

// The heroine's placeholder libraries: every sequence these tests play, two frames.
class Heroine : public exploretest::CharacterFixture
{
protected:
    // The two voice lines the cat-carrying test plays, QUQU0082 with a "#" twin and QUQU0104
    // without, each with the length the fixture gives its tone.
    std::vector<std::pair<std::string, u32>> Clips() const override { return {{"QUQU0082", 400}, {"QUQU0104", 300}}; }

    // Both movement libraries hold the same sequence list, and both lip-flap libraries the same
    // list, so the tests tell the variants apart by which library an animation holds, not by its
    // sequences.
    void SaveLibraries(const testsupport::AnimFolder& folder) override
    {
        using testsupport::TileSequence;
        const game::WalkingSet& dress = game::WalkingSet::DRESS;
        const game::WalkingSet& mogga = game::WalkingSet::MOGGA;
        std::vector<formats::AnimSequence> movement;
        // "Front_Winter_Clothes" is where the winter variant's regular idle is expected to land.
        for (const char* name : {dress.frontHold, dress.frontToLeft, dress.frontToRight, mogga.frontHold,
                                 "Front_Winter_Clothes", "Elsewhere"})
            movement.push_back(TileSequence(H(name), 2));
        std::vector<formats::AnimSequence> lipFlap;
        // Side_Idle24 is the default conversation idle, Side_Idle1 the override and starting
        // point, and Front_Idle16Talk and Front_Mogga_LipFlap1 the first gestures of QUQU0082 and
        // its "#" twin.
        for (const char* name :
             {"Side_Idle24", "Side_Idle1", "Front_Idle16Talk", "Front_Idle1", "Front_LookDown", "Front_Mogga_LipFlap1"})
            lipFlap.push_back(TileSequence(H(name), 2));
        for (const char* library : {"Quilla_Movement_Dress", "Quilla_Movement_Winter_Clothes"})
            folder.Save(library, testsupport::TileResource(movement));
        for (const char* library : {"Quilla_LipFlap_Library", "Quilla_LipFlap_Winter"})
            folder.Save(library, testsupport::TileResource(lipFlap));
    }

    // Deletes only the last heroine built; Build has already deleted any earlier ones.
    void DestroyCharacters() override { delete m_quilla; }

    // Deletes the previous heroine before making the next, so a loop can call this once per row
    // with at most one alive at a time; m_quilla starts null, so the first delete does nothing.
    ExplorationQuilla* Build(bool winter)
    {
        delete m_quilla;
        m_quilla = new ExplorationQuilla(m_pool, &m_sequencer, winter);
        return m_quilla;
    }

    ExplorationQuilla* m_quilla = nullptr;
};

// Totals of the table, its keys by speaker and its list lengths.
TEST_F(Heroine, GestureTableHoldsEveryClipWithItsFamily)
{
    // Keys are clip names; a leading '#' marks the gestures used while the cat is carried.
    const game::LipSynchData& table = Build(false)->GetLipSynchData();
    const std::vector<u32> mogga = {H("Front_Mogga_LipFlap0"), H("Front_Mogga_LipFlap1"), H("Front_Mogga_LipFlap2"),
                                    H("Front_Mogga_LipFlap3")};
    std::map<std::string, int> speakers;
    std::map<size_t, int> lengths;
    size_t entries = 0;
    for (const auto& row : table)
    {
        // Plain keys are read as a two-letter prefix followed by a two-letter speaker, so
        // "QUMO0001" counts under "MO", while every '#' key counts under "#".
        const bool cat = row.first[0] == '#';
        speakers[cat ? "#" : row.first.substr(2, 2)]++;
        lengths[row.second.size()]++;
        entries += row.second.size();
        for (u32 gesture : row.second)
        {
            const bool isMogga = std::find(mogga.begin(), mogga.end(), gesture) != mogga.end();
            // Every gesture in a '#' row must be one of the four cat lip flaps, and no plain row
            // may use one.
            EXPECT_EQ(isMogga, cat) << row.first;
        }
    }
    // The speaker counts below add up to this total: 32 + 106 + 21 + 22 + 17 = 198.
    EXPECT_EQ(table.size(), 198u);
    EXPECT_EQ(entries, 1084u);
    EXPECT_EQ(speakers, (std::map<std::string, int>{{"#", 32}, {"QU", 106}, {"MO", 21}, {"DA", 22}, {"BR", 17}}));
    // Rows counted by list length; the counts also add up to 198, one per row.
    EXPECT_EQ(lengths, (std::map<size_t, int>{{1, 22},
                                              {2, 33},
                                              {3, 23},
                                              {4, 28},
                                              {5, 30},
                                              {6, 9},
                                              {7, 14},
                                              {8, 7},
                                              {9, 7},
                                              {10, 8},
                                              {11, 3},
                                              {12, 3},
                                              {14, 3},
                                              {16, 1},
                                              {17, 1},
                                              {19, 2},
                                              {20, 1},
                                              {30, 1},
                                              {41, 2}}));
    // These four cat-only keys have no plain twin; onlyCat + 1 skips the '#' to look up the plain
    // key.
    for (const char* onlyCat : {"#QUQU0084b", "#QUQU0084c", "#QUQU0084d", "#QUQU0084e"})
        EXPECT_EQ(table.count(onlyCat + 1), 0u) << onlyCat;
}

TEST_F(Heroine, GestureTableRowsGivenInFull)
{
    // Rows written in run-length form and expanded before comparing with the table.
    const struct
    {
        const char* key;
        Runs gestures;
    } rows[] = {
        {"QUQU0014", {{"Idle16Talk", 1}, {"Idle1", 1}, {"Stretch", 1}, {"Idle1", 2}}},
        {"QUQU0015",
         {{"Nod3", 1},
          {"Idle6Talk", 1},
          {"Idle1", 1},
          {"OneArm", 1},
          {"Idle6Talk", 1},
          {"Idle1", 1},
          {"LookDown", 1},
          {"Idle6Talk", 1}}},
        {"QUQU0018",
         {{"Nod3", 1},
          {"Idle1", 9},
          {"Stretch", 1},
          {"Idle16Talk", 1},
          {"Idle6Talk", 1},
          {"Idle1", 8},
          {"Nod3", 1},
          {"Idle6Talk", 3},
          {"Idle1", 4},
          {"Idle16Talk", 1}}},
        {"QUQU0027", {{"Side_NodOnce", 1}, {"Front_BothArms", 1}, {"Front_Idle1", 2}}},
        {"QUQU0072", {{"Front_Idle12Talk", 1}, {"Front_Idle1", 2}}},
        {"#QUQU0072", {{"Front_Mogga_LipFlap2", 1}, {"Front_Mogga_LipFlap0", 1}}},
        {"QUQU0078", {{"Front_LookDown", 1}, {"Front_Idle1", 3}}},
        {"#QUQU0078", {{"Front_Mogga_LipFlap1", 1}, {"Front_Mogga_LipFlap3", 1}, {"Front_Mogga_LipFlap0", 3}}},
        {"QUQU0082", {{"Front_Idle16Talk", 1}, {"Front_Idle1", 3}}},
        {"#QUQU0082", {{"Front_Mogga_LipFlap1", 1}}},
        {"QUQU0084", {{"Front_NodOnce", 1}, {"Front_Idle6Talk", 1}, {"Front_Idle1", 1}}},
        {"#QUQU0084", {{"Front_Mogga_LipFlap1", 1}}},
        {"#QUQU0084b", {{"Front_Mogga_LipFlap1", 1}, {"Front_Mogga_LipFlap0", 2}}},
        {"QUQU0101",
         {{"Front_Idle6Talk", 1},
          {"Front_Idle1", 4},
          {"Front_Idle6Talk", 1},
          {"Front_Idle1", 4},
          {"Front_Idle6Talk", 1},
          {"Front_Idle1", 5},
          {"Front_Idle6Talk", 1},
          {"Front_Idle1", 5},
          {"Front_Idle6Talk", 1},
          {"Front_Idle1", 4},
          {"Front_Idle6Talk", 1},
          {"Front_Idle1", 8},
          {"Front_NodOnce", 1},
          {"Front_Idle1", 4}}},
        {"#QUQU0101",
         {{"Front_Mogga_LipFlap3", 1},
          {"Front_Mogga_LipFlap0", 4},
          {"Front_Mogga_LipFlap3", 1},
          {"Front_Mogga_LipFlap0", 4},
          {"Front_Mogga_LipFlap3", 1},
          {"Front_Mogga_LipFlap0", 4},
          {"Front_Mogga_LipFlap3", 1},
          {"Front_Mogga_LipFlap0", 6},
          {"Front_Mogga_LipFlap3", 1},
          {"Front_Mogga_LipFlap0", 5},
          {"Front_Mogga_LipFlap3", 1},
          {"Front_Mogga_LipFlap0", 7},
          {"Front_Mogga_LipFlap2", 1},
          {"Front_Mogga_LipFlap0", 4}}},
        {"QUQU0104", {{"Front_Idle12Talk", 1}}},
        {"QUQU0117", {{"Side_Idle6Talk", 1}, {"Side_Idle1", 3}, {"Side_NodOnce", 1}, {"Side_Idle1", 2}}},
        {"QUMO0001", {{"Side_Idle24", 1}, {"Side_Idle12", 1}, {"Side_Idle1", 1}}},
        {"QUDA0015", {{"Idle24", 1}, {"Idle", 1}, {"Idle1", 3}, {"Idle16", 1}, {"Idle1", 3}}},
        {"QUBR0006", {{"Idle16", 1}, {"Idle24", 1}, {"Idle1", 3}}},
        {"QUBR0006_alt", {{"Idle16", 1}, {"Idle1", 2}}},
    };
    const game::LipSynchData& table = Build(false)->GetLipSynchData();
    for (const auto& row : rows)
    {
        // ASSERT stops the row if the key is missing, before at() would throw.
        ASSERT_EQ(table.count(row.key), 1u) << row.key;
        EXPECT_EQ(table.at(row.key), Expand(row.gestures)) << row.key;
    }
}

// Indoor and winter libraries, her idles, and her sideways conversation idle on the
// lip-flap animation.
TEST_F(Heroine, ClothesIdlesAndConversationIdle)
{
    // Runs once per variant, and SCOPED_TRACE labels any failure with the winter flag.
    for (bool winter : {false, true})
    {
        SCOPED_TRACE(winter);
        ExplorationQuilla* quilla = Build(winter);
        // The libraries are compared by the anim data each animation holds, against the data the
        // fixture loaded under that name.
        EXPECT_EQ(m_data.GetAnimData(winter ? "Quilla_Movement_Winter_Clothes" : "Quilla_Movement_Dress"),
                  quilla->GetIdleAnim()->GetTileAnimData());
        EXPECT_EQ(m_data.GetAnimData(winter ? "Quilla_LipFlap_Winter" : "Quilla_LipFlap_Library"),
                  quilla->GetLipFlapAnim()->GetTileAnimData());
        // No room: her list's first entry stands in.
        quilla->RegularIdle();
        // For the indoor variant that first entry is expected to be "Front_Pose_Hold".
        EXPECT_EQ(quilla->GetIdleAnim()->GetLastSequenceHash(), H(winter ? "Front_Winter_Clothes" : "Front_Pose_Hold"));
        // After UseConvoIdle, Idle is expected to show the lip-flap animation and hide the
        // movement one, starting Side_Idle24.
        quilla->UseConvoIdle();
        quilla->Idle();
        EXPECT_TRUE(quilla->GetLipFlapAnim()->IsVisible());
        EXPECT_FALSE(quilla->GetIdleAnim()->IsVisible());
        EXPECT_EQ(quilla->GetLipFlapAnim()->GetLastSequenceHash(), H("Side_Idle24"));
        // The override list takes the place of the default conversation idle on the next Idle.
        quilla->SetOverridingConvoIdleSequences({H("Side_Idle1")});
        quilla->Idle();
        EXPECT_EQ(quilla->GetLipFlapAnim()->GetLastSequenceHash(), H("Side_Idle1"));
    }
}

// Carrying the cat, the gestures come from the "#" key unless the caller declines
// the variant; the sound is always the plain clip. A clip without a "#" twin speaks
// without gestures.
TEST_F(Heroine, CatCarryingVariantChoosesTheGestureKey)
{
    const struct
    {
        bool carried;
        bool variant;
        const char* clip;
        const char* firstGesture;
    } rows[] = {
        {false, true, "QUQU0082", "Front_Idle16Talk"},
        {true, true, "QUQU0082", "Front_Mogga_LipFlap1"},
        {true, false, "QUQU0082", "Front_Idle16Talk"},
        {true, true, "QUQU0104", "Side_Idle1"}, // no "#" twin: no gesture play
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(std::string(row.clip) + (row.carried ? " carried" : "") + (row.variant ? " variant" : ""));
        ExplorationQuilla* quilla = Build(false);
        // The carried flag lives in the save game and is set before PlayVo, which is where the
        // gesture key is chosen.
        game::GameSaveGame::s_pSaveGame->SetData_MoggaCarried(row.carried);
        // Playing Side_Idle1 first means a clip that starts no gestures leaves it as the last
        // sequence, which is how the QUQU0104 row detects that no gestures played.
        quilla->GetLipFlapAnim()->Play(H("Side_Idle1"), 0);
        // The cast reaches the base-class two-argument PlayVo, the path that takes the variant;
        // the three-argument call with false declines it.
        if (row.variant)
            static_cast<game::ExplorationCharacter*>(quilla)->PlayVo(row.clip, true);
        else
            quilla->PlayVo(row.clip, true, false);
        // One frame lets the queued dialogue and its first gesture start.
        Frame();
        EXPECT_TRUE(DialoguePlays());
        EXPECT_EQ(quilla->GetLipFlapAnim()->GetLastSequenceHash(), H(row.firstGesture));
        // Clears this row's queued steps so the next row starts on an empty sequencer.
        m_sequencer.Empty();
    }
}
} // namespace
