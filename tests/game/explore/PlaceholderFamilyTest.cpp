// The family on the placeholder title's libraries and clips, as the rooms and the
// kitchen will use them.
#include "CharacterFixture.h"
#include "engine/graphics/TileAnimData.h"
#include "game/explore/DinnerCharacter.h"
#include "game/explore/FamilyMember.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/SpokenClips.h"

#include <filesystem>

namespace
{
using exploretest::H;
using game::FamilyMember;

// The process's shared title linked once for the suite; the tests only read it.
class PlaceholderFamily : public exploretest::CharacterFixture
{
protected:
    static void SetUpTestSuite()
    {
        s_folder.reset(new testsupport::TempFolder());
        gametest::LinkTitle(s_folder->Path(), false);
    }
    static void TearDownTestSuite() { s_folder.reset(); }

    void SetUp() override
    {
        SoundFixture::SetUp();
        standin::UseFolderTree(s_folder->Path());
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
        SetUpServices();
    }

    void DestroyCharacters() override
    {
        m_members.clear();
        m_diners.clear();
    }

    FamilyMember* Add(const char* name, const char* first)
    {
        m_members.emplace_back(new FamilyMember(name, first, m_pool, m_sequencer, 100));
        m_members.back()->Init();
        return m_members.back().get();
    }

    bool ClipExists(const std::string& clip) const
    {
        return std::filesystem::exists(*s_folder / ("Title/Audio/" + clip + ".ogg"));
    }

    static std::unique_ptr<testsupport::TempFolder> s_folder;
    std::vector<std::unique_ptr<FamilyMember>> m_members;
    std::vector<std::unique_ptr<game::DinnerCharacter>> m_diners;
};

std::unique_ptr<testsupport::TempFolder> PlaceholderFamily::s_folder;

// Every sequence the members play or list is in their libraries, each with "Origin"
// and "Hotspot0"; the markers name the members' sounds; every clip they speak exists.
TEST_F(PlaceholderFamily, MembersFindTheirSequencesAndClips)
{
    const struct
    {
        const char* name;
        const char* first;
        std::vector<const char*> sequences;
        const char* marked;
        const char* marker;
    } pets[] = {
        {"Mogga", "Mogga_Sleeping_Idle", {"Mogga_Sleeping_Purr", "Mogga_Sleeping_Meow"}, nullptr, nullptr},
        {"Dobbo",
         "Dobbo_Idle_Wag",
         {"Dobbo_Idle_Excited", "Dobbo_Eats_Bone", "Dobbo_Bark", "Dobbo_Flip", "Dobbo_Stands_Back_Legs",
          "Dobbo_Roll_Over", "Dobbo_Run_In_Circle", "Dobbo_Stands_Front_Legs"},
         "Dobbo_Eats_Bone",
         "SFX_DobboChew"},
        {"Baby_Rudwick",
         "Explorer_Idle",
         {"Explorer_Giggle", "Explorer_Idle_B", "Explorer_Wave"},
         "Explorer_Giggle",
         "QURU0009"},
    };
    for (const auto& pet : pets)
    {
        SCOPED_TRACE(pet.name);
        il::TileAnimation* own = Add(pet.name, pet.first)->GetOwnAnim();
        for (const char* sequence : pet.sequences)
            EXPECT_TRUE(own->HasSequence(H(sequence))) << sequence;
        EXPECT_TRUE(own->HasPoint(il::HashLiteral("Origin"), 0, H(pet.first)));
        EXPECT_TRUE(own->HasRect(il::HashLiteral("Hotspot0"), 0, H(pet.first)));
        if (pet.marked != nullptr)
        {
            own->Play(H(pet.marked), 0);
            EXPECT_EQ(own->GetCallback(il::HashLiteral("SoundFX")), H(pet.marker));
        }
    }
    for (const char* name : {"Mum", "Dad", "Bram"})
    {
        SCOPED_TRACE(name);
        FamilyMember* member = Add(name, "");
        for (const auto& entry : member->GetLipSynchData())
        {
            EXPECT_TRUE(ClipExists(entry.first)) << entry.first;
            for (il::u32 gesture : entry.second)
                EXPECT_TRUE(member->GetLipFlapAnim()->HasSequence(gesture)) << entry.first;
        }
    }
    for (const char* clip : {"QURU0001", "QURU0008", "SFX_DobboBark", "SFX_DobboTrick", "SFX_MoggaMeow", "QUNA0097",
                             "QUNA0098", "QUQU0053b", "QUQU0055"})
        EXPECT_TRUE(ClipExists(clip)) << clip;
}

// While a member says a line, his gestures show him talking for as long as it is said:
// the gestures the game plays with each line of his table last as long as the line at
// least (so no speaker stands with his mouth shut while his words go on).
TEST_F(PlaceholderFamily, EachLineIsGesturedAsLongAsItIsSaid)
{
    for (const char* name : {"Mum", "Dad", "Bram"})
    {
        FamilyMember* member = Add(name, "");
        EXPECT_FALSE(member->GetLipSynchData().empty()) << name;
        for (const std::string& fault :
             exploretest::LinesGesturedShort(member->GetLipFlapAnim(), member->GetLipSynchData()))
            ADD_FAILURE() << name << " " << fault;
    }
}

// Sequences that stand for a sound last like it: the baby giggles once in a cycle of
// his idles, some seconds long, and Mum's lunch call, which the kitchen plays in the
// call's stead before the heroine answers, lasts as long as the call is said.
TEST_F(PlaceholderFamily, SequencesStandingForSoundsLastLikeThem)
{
    const auto seconds = [](il::TileAnimation* animation, const char* sequence)
    {
        const il::TileAnimData* data = animation->GetTileAnimData();
        return data->GetSequenceFrameCount(data->GetSequenceIndexByName(H(sequence))) / 12.0;
    };
    il::TileAnimation* baby = Add("Baby_Rudwick", "Explorer_Idle")->GetOwnAnim();
    double cycle = 0;
    for (const char* sequence : {"Explorer_Idle", "Explorer_Giggle", "Explorer_Idle_B", "Explorer_Wave"})
        cycle += seconds(baby, sequence);
    EXPECT_GE(cycle, 10.0);
    il::TileAnimation* lunchMum = Add("Mum", "Phone_Nod")->GetIdleAnim();
    EXPECT_GE(seconds(lunchMum, "QUMO0002"), placeholder::SaidSeconds("QUMO0002"));
    EXPECT_GT(placeholder::SaidSeconds("QUMO0002"), 2.0);
}

// Each diner's table library holds its word bubble with the "Hotspot1" a tap hits.
TEST_F(PlaceholderFamily, DinersFindTheirWordBubbles)
{
    const char* const libraries[][2] = {{"Mum_DinnerTable_Idle", "Mum_DinnerTable_LipFlap"},
                                        {"Dad_DinnerTable_Idle", "Dad_DinnerTable_LipFlap"},
                                        {"Bram_DinnerTable_Idle", "Bram_DinnerTable_LipFlap"},
                                        {"Baby_Rudwick_DinnerTable_Idle", "Baby_Rudwick_DinnerTable_Talking"}};
    for (const auto& library : libraries)
    {
        SCOPED_TRACE(library[0]);
        m_diners.emplace_back(new game::DinnerCharacter(m_pool, &m_sequencer));
        game::DinnerCharacter* diner = m_diners.back().get();
        diner->Init(library[0], library[1]);
        diner->SetPosition(il::Vector2(il::Fixed(100), il::Fixed(120)));
        diner->ShowWordBubble();
        il::TileAnimation* bubble = diner->GetWordBubble();
        ASSERT_TRUE(bubble->HasRect(il::HashLiteral("Hotspot1"), 0, H("Word_Bubble")));
        const il::Rectangle rect = bubble->GetRect(il::HashLiteral("Hotspot1"), 0, H("Word_Bubble"));
        EXPECT_TRUE(diner->HandleClick(il::Vector2(rect.left, rect.top)));
        m_sequencer.Empty();
    }
}
} // namespace
