// The kitchen: its three variants, the objects, bone, dish and cat mat, the first entry
// of the day, the cat remark, hints, lunch, the after-lunch call and what its end
// leaves behind.
#include "KitchenFixture.h"

namespace
{
using exploretest::H;
using game::Kitchen;
using kitchentest::Story;
using kitchentest::u32;
using roomtest::At;

class KitchenRoom : public kitchentest::KitchenFixture
{
};

// The variant by the time of day it is built at (5 and 9 move on by one).
TEST_F(KitchenRoom, VariantByTimeOfDay)
{
    const struct
    {
        u32 arrival;
        u32 timeOfDay;
        const char* table;
        bool objects;
        bool lunchMum;
        bool diners;
    } rows[] = {
        {5, 6, "Explore", false, true, false},   {6, 6, "Explore", false, true, false},
        {9, 10, "Dinner", false, false, true},   {10, 10, "Dinner", false, false, true},
        {3, 3, "Explore", true, false, false},   {7, 7, "Explore", true, false, false},
        {11, 11, "Explore", true, false, false},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.arrival);
        Story story;
        story.timeOfDay = row.arrival;
        Kitchen* kitchen = Visit(story);
        EXPECT_EQ(Save().GetData_TimeOfDay(), row.timeOfDay);
        EXPECT_EQ(kitchen->table->GetLastSequenceHash(), H(row.table));
        EXPECT_EQ(kitchen->pot != nullptr, row.objects);
        EXPECT_EQ(kitchen->ambience != nullptr, row.objects);
        EXPECT_EQ(kitchen->lunchMum != nullptr, row.lunchMum);
        EXPECT_EQ(kitchen->dinnerMum != nullptr, row.diners);
        EXPECT_EQ(kitchen->dinner, row.diners);
        EXPECT_EQ(kitchen->quilla == nullptr, row.diners);
        // The arrows stay in place at lunch and dinner, only hidden.
        const bool hidden = row.lunchMum || row.diners;
        EXPECT_EQ(kitchen->leftArrow->anim->IsVisible(), !hidden);
        EXPECT_EQ(kitchen->rightArrow->anim->IsVisible(), !hidden);
    }
}

// The objects the room lists for its blink, the bone while she carries none, and the
// highlight that leaves out the pot, bone and dish.
TEST_F(KitchenRoom, ExploreObjects)
{
    Save().SetData_KitchenDish(2);
    Kitchen* kitchen = Visit(Story());
    const std::vector<std::string> listed = {"Active", "Active", "Pot",    "TeaPot",  "Toaster",  "CuttingBoard",
                                             "Window", "Plant1", "Plant2", "Cutlery", "Cupboard", "Fridge"};
    ASSERT_EQ(kitchen->clickables.size(), listed.size());
    for (size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(kitchen->clickables[i]->GetName(), listed[i]);
    ASSERT_NE(kitchen->bone, nullptr);
    const std::string bone = kitchen->bone->GetName();
    EXPECT_TRUE(bone == "Bone1" || bone == "Bone2" || bone == "Bone3") << bone;

    const u32 highlightOf = H("Fridge_Highlight");
    kitchen->SetHighlightClickables(true);
    EXPECT_EQ(kitchen->fridge->anim->GetLastSequenceHash(), highlightOf);
    EXPECT_NE(kitchen->pot->anim->GetLastSequenceHash(), H("Pot_Highlight"));
    EXPECT_NE(kitchen->dish->anim->GetLastSequenceHash(), H("Smoothie_Highlight"));
    kitchen->SetHighlightClickables(false);
    EXPECT_NE(kitchen->fridge->anim->GetLastSequenceHash(), highlightOf);

    Story carrying;
    carrying.boneCarried = true;
    EXPECT_EQ(Visit(carrying)->bone, nullptr);
}

// The dish by the dish word; a tap on it clears the word but leaves it standing, and
// leaving clears the word whatever the step.
TEST_F(KitchenRoom, DishByWord)
{
    const struct
    {
        u32 word;
        const char* dish;
    } rows[] = {{0, nullptr}, {1, "FruitSalad"}, {2, "Smoothie"}, {3, "Pizza"},
                {4, "Soup"},  {5, "Salad"},      {6, nullptr},    {0xFFFFFFFFu, nullptr}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.word);
        Save().SetData_KitchenDish(row.word);
        Kitchen* kitchen = Visit(Story());
        if (row.dish == nullptr)
        {
            EXPECT_EQ(kitchen->dish, nullptr);
            continue;
        }
        ASSERT_NE(kitchen->dish, nullptr);
        EXPECT_EQ(kitchen->dish->GetName(), row.dish);
    }
    Save().SetData_KitchenDish(3);
    Kitchen* kitchen = Visit(Story());
    EXPECT_TRUE(Tap(Middle(kitchen->dish->anim)));
    EXPECT_EQ(Save().GetData_KitchenDish(), 0u);
    EXPECT_NE(kitchen->dish, nullptr);
    Save().SetData_KitchenDish(4);
    kitchen->Leave();
    EXPECT_EQ(Save().GetData_KitchenDish(), 0u);
    EXPECT_EQ(Save().GetData_TimeOfDay(), 3u);
}

// The cat mat stands while she carries the cat or the cat is the room's member; a tap
// on it puts a carried cat down, and is used up either way.
TEST_F(KitchenRoom, CatMat)
{
    Story carrying;
    carrying.catCarried = true;
    Kitchen* kitchen = Visit(carrying);
    ASSERT_NE(kitchen->catMat, nullptr);
    EXPECT_TRUE(Tap(At(placeholder::ROOM_CAT_MAT)));
    EXPECT_TRUE(kitchen->busy);
    RunUntil([] { return !Save().GetData_MoggaCarried(); }, 900);
    EXPECT_FALSE(Save().GetData_MoggaCarried());

    for (il::u8 last = 0; last < 6; ++last)
    {
        Story story;
        story.lastMember = last;
        kitchen = Visit(story);
        const bool cat = kitchen->familyMember != nullptr && std::string(kitchen->familyMember->GetName()) == "Mogga";
        EXPECT_EQ(kitchen->catMat != nullptr, cat);
        if (!cat)
            continue;
        EXPECT_TRUE(Tap(At(placeholder::ROOM_CAT_MAT)));
        EXPECT_FALSE(kitchen->busy);
    }
}

// Her two remarks and the blink come on the day's first entry only; a carried cat
// gets one remark after the walk-in, none once she picked the cat up here.
TEST_F(KitchenRoom, FirstEntryAndCatRemark)
{
    Visit(Story());
    Frames(2);
    EXPECT_TRUE(Save().GetData_KitchenEntryToday());
    RunUntil([this] { return K().sequencer.IsEmpty(); }, 600);
    EXPECT_EQ(StartedOf({"QUQU0109", "QUQU0110"}), (std::vector<std::string>{"QUQU0109", "QUQU0110"}));
    Visit(Story());
    Frames(30);
    EXPECT_EQ(CountStarted("QUQU0109"), 1u);

    const std::vector<std::string> remarks = {"QUQU0084b", "QUQU0084c", "QUQU0084d", "QUQU0084e"};
    Story carrying;
    carrying.catCarried = true;
    carrying.walkIn = 1;
    Kitchen* kitchen = Visit(carrying);
    RunUntil([kitchen] { return !kitchen->walking; });
    RunUntil([this] { return K().sequencer.IsEmpty(); }, 300);
    Frames(30);
    EXPECT_EQ(StartedOf(remarks).size(), 1u);

    kitchen = Visit(carrying);
    kitchen->SetMoggaQueried();
    RunUntil([kitchen] { return !kitchen->walking; });
    Frames(60);
    EXPECT_EQ(StartedOf(remarks).size(), 1u);
}

// Three hints in turn, then the first again; the bone decides the third. None while
// she walks, at lunch or at dinner.
TEST_F(KitchenRoom, HintRotation)
{
    Save().SetData_KitchenEntryToday(true);
    Story story;
    story.boneCarried = true;
    Kitchen* kitchen = Visit(story);
    const std::vector<std::vector<std::string>> hints = {
        {"QUNA0104", "QUNA0105"}, {"QUNA0111"}, {"QUNA0108"}, {"QUNA0104", "QUNA0105"}};
    for (size_t i = 0; i < hints.size(); ++i)
    {
        SCOPED_TRACE(i);
        kitchen->PressedHint();
        const std::string said = Playing(1);
        EXPECT_NE(std::find(hints[i].begin(), hints[i].end(), said), hints[i].end()) << said;
        EXPECT_EQ(kitchen->hintCounter, (i + 1) % 3);
        RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); }, 300);
        EXPECT_FALSE(kitchen->flashLeft);
    }
    SettleArrowFlash();
    for (u32 timeOfDay : {6u, 10u})
    {
        Story ignored;
        ignored.timeOfDay = timeOfDay;
        kitchen = Visit(ignored);
        Frames(2);
        kitchen->PressedHint();
        EXPECT_EQ(kitchen->hintCounter, 0u);
        EXPECT_NE(Playing(6), "h_KROM_HintButtonSfx_6");
    }
}

// Lunch: Mum turns once she stands, speaks, the heroine answers, and the visit ends
// towards the cooking activity with the story activity and the flag recorded.
TEST_F(KitchenRoom, Lunch)
{
    Save().SetData_StoryActivity(1);
    Story story;
    story.timeOfDay = 5;
    story.walkIn = 1;
    Kitchen* kitchen = Visit(story);
    EXPECT_TRUE(Save().GetData_CookingFromStory());
    EXPECT_EQ(kitchen->lunchMum->GetLastSequenceHash(), H("Turns_to_Quilla"));
    const int walk = RunUntil([kitchen] { return !kitchen->walking; });
    EXPECT_GT(walk, 20);
    EXPECT_FALSE(WasStarted("QUMO0002"));
    RunUntil([this] { return Ended(); }, 600);
    EXPECT_EQ(StartedOf({"QUMO0002", "QUQU0024"}), (std::vector<std::string>{"QUMO0002", "QUQU0024"}));
    EXPECT_EQ(Save().GetData_StoryActivity(), 3);
    EXPECT_EQ(Save().GetData_PreviousStoryActivity(), 1);
    EXPECT_EQ(PendingScene(), 15u);
}

// After lunch with a dish: Mum on the phone talks about it; without one, no Mum.
TEST_F(KitchenRoom, AfterLunchCall)
{
    Save().SetData_KitchenEntryToday(true);
    Save().SetData_KitchenDish(3);
    Story story;
    story.timeOfDay = 7;
    Kitchen* kitchen = Visit(story);
    ASSERT_NE(kitchen->phoneMum, nullptr);
    EXPECT_EQ(kitchen->familyMember, nullptr);
    RunUntil([kitchen] { return kitchen->sequencer.IsEmpty(); }, 600);
    EXPECT_EQ(StartedOf({"QUQU0025", "QUMO0003", "QUQU0026"}),
              (std::vector<std::string>{"QUQU0025", "QUMO0003", "QUQU0026"}));
    EXPECT_EQ(kitchen->phoneMum->GetConversationCount(), 6u);

    Save().SetData_KitchenDish(0);
    EXPECT_EQ(Visit(story)->phoneMum, nullptr);
}

// Leaving mid-lunch (the home button) frees nothing that a queued item still reaches.
TEST_F(KitchenRoom, ClosingMidLunch)
{
    Story story;
    story.timeOfDay = 6;
    Visit(story);
    RunUntil([] { return WasStarted("QUMO0002"); }, 300);
    ASSERT_TRUE(WasStarted("QUMO0002"));
    Frames(2);
    Close();
    EXPECT_EQ(Playing(1), "");
}
} // namespace
