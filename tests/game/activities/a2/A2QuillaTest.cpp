// The dressed heroine: pictures built from her slots, depths, the photo outfit in
// the save record and the small form built from it, the sploink and her voice.
#include "game/activities/a2/A2Quilla.h"
#include "engine/graphics/AnimationEngine.h"
#include "tests/game/activities/a2/A2Fixture.h"

namespace
{
using game::A2Quilla;
using game::eDressUpItems;

// Turns a raw item number into the slot setters' enum; the numbers match the photo record's bit
// positions, so item 23 is bit 1u << 23 in ThePhotoOutfitHoldsOnlyWornSlots.
eDressUpItems Item(il::u32 n) { return static_cast<eDressUpItems>(n); }

// Builds heroines on the fixture's m_map and keeps only the latest one, so each case works on a
// single heroine.
class A2QuillaTest : public a2test::A2DataFixture
{
protected:
    // unique_ptr::reset stores the new heroine and only then deletes the old one, so the two
    // briefly exist together. A loop over cases still gets a fresh, undressed heroine each time.
    // small selects the bedroom form with a backdrop and no lip flap.
    A2Quilla* Make(bool small)
    {
        m_heroine.reset(new A2Quilla(*m_map, small));
        return m_heroine.get();
    }
    void TearDown() override
    {
        // The heroine goes before the base teardown because she was built on the fixture's m_map.
        m_heroine.reset();
        a2test::A2DataFixture::TearDown();
    }

    std::unique_ptr<A2Quilla> m_heroine;
};

TEST_F(A2QuillaTest, ANewFullSizeHeroineWearsNothingAndLooksIntoTheMirror)
{
    // Depths put smaller numbers in front: the hidden layers at 599 and the lip flap at 598 sit
    // ahead of the body at 600.
    A2Quilla* quilla = Make(false);
    EXPECT_EQ(game::A2DressUpItems::SET_DEFAULT, quilla->GetItemSet());
    for (int layer = 0; layer < 3; ++layer)
    {
        EXPECT_FALSE(quilla->GetLayer(layer)->IsVisible()) << layer;
        EXPECT_EQ(Whole(599), quilla->GetLayer(layer)->GetDepth()) << layer;
    }
    EXPECT_EQ(il::HashLiteral("Quilla_Look_Into_Mirror"), Shown(quilla->GetBody()));
    EXPECT_EQ(Whole(600), quilla->GetBody()->GetDepth());
    ASSERT_NE(nullptr, quilla->GetLipFlap());
    EXPECT_FALSE(quilla->GetLipFlap()->IsVisible());
    EXPECT_EQ(Whole(598), quilla->GetLipFlap()->GetDepth());
    EXPECT_EQ(nullptr, quilla->GetBackground());
    EXPECT_FALSE(quilla->HasPlayedIntroSequence());

    const A2Quilla::LipSynchData& table = quilla->GetLipSynchData();
    // The table holds 16 clips with 70 gestures in all.
    EXPECT_EQ(16u, table.size());
    size_t gestures = 0;
    for (const auto& entry : table)
        gestures += entry.second.size();
    EXPECT_EQ(70u, gestures);
    // QUQU0140's expected entry has 1 + 9 + 1 = 11 gestures: Talk6, nine Idle1, then Talk12.
    std::vector<il::u32> expected(1, il::HashLiteral("Talk6"));
    expected.insert(expected.end(), 9, il::HashLiteral("Idle1"));
    expected.push_back(il::HashLiteral("Talk12"));
    EXPECT_EQ(expected, table.at("QUQU0140"));
}

// What the slots show: each row puts on its items in order (31 = leave the slot).
TEST_F(A2QuillaTest, BodyAndLayerPicturesFollowTheSlots)
{
    // 31 is not an item number; it only tells the loop to skip that slot's setter.
    const il::u32 NONE = 31;
    struct Case
    {
        il::u32 hat, outfit, accessory;
        const char* body;
        const char* hatLayer;
        const char* outfitLayer;
        const char* accessoryLayer;
    };
    // A layer keeps a picture even while hidden, and that picture follows the rest of the outfit.
    // In row four only outfit 19 is worn, yet the hat layer holds Red_Ribbons_Ghost.
    const Case cases[] = {
        {15, 21, 28, "Quilla_Default_Leotard_All_Props_Arms_No_Ears", "Cow_hood", "Pajamas_Props_Arms", "Wand"},
        {13, 19, NONE, "Quilla_Default_Leotard_All_Arms_In_No_Head", "Space_Helment_Ghost", "Ghost_Costume",
         "Fairy_Wings"},
        {13, 19, 28, "Quilla_Default_Leotard_All_Arms_In_No_Head", "Space_Helment_Ghost", "Ghost_Costume", "Wand"},
        {NONE, 19, NONE, "Quilla_Default_Leotard_All_Arms_In_No_Head", "Red_Ribbons_Ghost", "Ghost_Costume",
         "Fairy_Wings"},
        {NONE, NONE, 7, "Quilla_Default_Dress_All_Arms_In", "Red_Ribbons", "Ski_Sweater_Arms_In",
         "Roller_Blades_Arms_In"},
        {NONE, NONE, 26, "Quilla_Default_Dress_All_Props_Arms", "Red_Ribbons", "Ski_Sweater_Props_Arms",
         "Painters_Palette"},
        {10, NONE, NONE, "Quilla_Default_Dress_All_Arms_In_No_Ears", "Pirate_Hat", "Ski_Sweater_Arms_In",
         "Fairy_Wings"},
        {13, 23, NONE, "Quilla_Default_Leotard_All_Arms_In_No_Head", "Space_Helment", "Space_Suit_Arms_In",
         "Fairy_Wings"},
        {12, 4, 8, "Quilla_Default_Leotard_All_Arms_In", "Beret", "Swimsuit_Arms_In", "Sunglasses"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        // Each row gets its own heroine, so no item carries over from the row before.
        A2Quilla* quilla = Make(false);
        // Items go on in the order hat, outfit, accessory.
        if (c.hat != NONE)
            quilla->SetHat(Item(c.hat));
        if (c.outfit != NONE)
            quilla->SetOutfit(Item(c.outfit));
        if (c.accessory != NONE)
            quilla->SetAccessory(Item(c.accessory));
        EXPECT_EQ(il::HashString(c.body), Shown(quilla->GetBody()));
        EXPECT_EQ(il::HashString(c.hatLayer), Shown(quilla->GetLayer(1)));
        EXPECT_EQ(il::HashString(c.outfitLayer), Shown(quilla->GetLayer(2)));
        EXPECT_EQ(il::HashString(c.accessoryLayer), Shown(quilla->GetLayer(0)));
        // Visibility follows only the slots that were set, while the picture hashes above are
        // checked for every layer.
        EXPECT_EQ(c.hat != NONE, quilla->GetLayer(1)->IsVisible());
        EXPECT_EQ(c.outfit != NONE, quilla->GetLayer(2)->IsVisible());
        EXPECT_EQ(c.accessory != NONE, quilla->GetLayer(0)->IsVisible());
    }
}

TEST_F(A2QuillaTest, LayerDepthsFollowTheWornItemAndTheBodyDepth)
{
    A2Quilla* quilla = Make(false);
    quilla->SetAccessory(Item(8));
    // With accessory 8 the layers sit at body depth minus 7, 6 and 3.
    EXPECT_EQ(Whole(593), quilla->GetLayer(0)->GetDepth());
    EXPECT_EQ(Whole(594), quilla->GetLayer(1)->GetDepth());
    EXPECT_EQ(Whole(597), quilla->GetLayer(2)->GetDepth());
    // SetDepth keeps those offsets. The body moves to 24, the lip flap to 24 - 2 = 22, and layers
    // 0 and 1 to 24 - 7 = 17 and 24 - 6 = 18.
    quilla->SetDepth(Whole(24));
    EXPECT_EQ(Whole(24), quilla->GetBody()->GetDepth());
    EXPECT_EQ(Whole(22), quilla->GetLipFlap()->GetDepth());
    EXPECT_EQ(Whole(17), quilla->GetLayer(0)->GetDepth());
    EXPECT_EQ(Whole(18), quilla->GetLayer(1)->GetDepth());
    // A rebuild puts the layers back at the depths for a body at 600.
    quilla->SetAccessory(Item(6));
    // 601 is one more than the body's 600, so accessory 6 is drawn behind her. The depth of 24 set
    // earlier is not reapplied.
    EXPECT_EQ(Whole(601), quilla->GetLayer(0)->GetDepth());
}

TEST_F(A2QuillaTest, ThePhotoOutfitHoldsOnlyWornSlots)
{
    A2Quilla* quilla = Make(false);
    quilla->SetOutfit(Item(23));
    quilla->SaveWornItems();
    // Only the worn outfit is recorded; the empty hat and accessory slots add no bits.
    EXPECT_EQ(1u << 23, game::GameSaveGame::s_pSaveGame->GetData_PhotoOutfit());
    quilla->SetHat(Item(13));
    quilla->SetAccessory(Item(27));
    quilla->SaveWornItems();
    // The second save replaces the record with all three worn items, which are bits 23, 13 and 27.
    EXPECT_EQ((1u << 23) | (1u << 13) | (1u << 27), game::GameSaveGame::s_pSaveGame->GetData_PhotoOutfit());
}

// The bedroom's small heroine rebuilt from the photo record; stray bits and a set
// number out of range fall back to the first item of each category and "Default".
TEST_F(A2QuillaTest, TheSmallFormShowsThePhotographedOutfitOnItsBackdrop)
{
    struct Case
    {
        il::u32 mask;
        il::u8 set;
        il::u32 hat, outfit, accessory; // 31: not worn
        const char* backdrop;
    };
    // Where a category has several bits set, the rows expect its lowest item: hat 2 over 14, hat 9
    // over 16, and 0, 3 and 6 when every bit is set. Bit 31 adds nothing. Sets 6 and 255 give
    // "Default", while 1 and 5 give Space and Circus.
    const Case cases[] = {
        {1u << 23, 1, 31, 23, 31, "Space"},
        {0, 0, 31, 31, 31, "Default"},
        {(1u << 14) | (1u << 2) | (1u << 24) | (1u << 30), 5, 2, 24, 30, "Circus"},
        {0x80000000u | (1u << 16) | (1u << 9), 6, 9, 31, 31, "Default"},
        {0xFFFFFFFFu, 255, 0, 3, 6, "Default"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mask);
        game::GameSaveGame::s_pSaveGame->SetData_PhotoOutfit(c.mask);
        game::GameSaveGame::s_pSaveGame->SetData_PhotoItemSet(c.set);
        // The save record is written before Make because the small form reads it while it is being
        // built.
        A2Quilla* quilla = Make(true);
        EXPECT_EQ(nullptr, quilla->GetLipFlap());
        ASSERT_NE(nullptr, quilla->GetBackground());
        EXPECT_EQ(il::HashString(c.backdrop), Shown(quilla->GetBackground()));
        EXPECT_EQ(c.hat != 31, quilla->IsHatWorn());
        EXPECT_EQ(c.outfit != 31, quilla->IsOutfitWorn());
        EXPECT_EQ(c.accessory != 31, quilla->IsAccessoryWorn());
        // An empty slot still reports its category's first item: hat 0, outfit 3, accessory 6.
        EXPECT_EQ(c.hat != 31 ? c.hat : 0u, static_cast<il::u32>(quilla->GetHat()));
        EXPECT_EQ(c.outfit != 31 ? c.outfit : 3u, static_cast<il::u32>(quilla->GetOutfit()));
        EXPECT_EQ(c.accessory != 31 ? c.accessory : 6u, static_cast<il::u32>(quilla->GetAccessory()));
        if (c.mask == 0)
        {
            EXPECT_EQ(il::HashLiteral("Quilla_Default_Dress_All_Arms_In"), Shown(quilla->GetBody()));
        }
        // The bedroom's calls: depth, engine, no voice or intro, still pictures.
        quilla->SetDepth(Whole(24));
        // The backdrop goes to body depth + 2, so 24 gives 26, behind her.
        EXPECT_EQ(Whole(26), quilla->GetBackground()->GetDepth());
        // The engine is local to each case, and the heroine is removed from it before it goes out
        // of scope at the end of the iteration.
        il::AnimationEngine engine;
        quilla->AddToAnimationEngine(engine);
        quilla->PlayIntroSequence("QUQU0136");
        quilla->Update(1000);
        // The small form ignores the intro: it plays no voice and never marks the intro as played.
        EXPECT_FALSE(quilla->HasPlayedIntroSequence());
        EXPECT_FALSE(quilla->IsPlayingVo());
        quilla->RemoveFromAnimationEngine(engine);
    }
}

TEST_F(A2QuillaTest, TheSploinkScalesEveryPictureByTheDriversHotspot)
{
    A2Quilla* quilla = Make(false);
    quilla->SetHat(Item(1));
    quilla->Update(0); // starts the driver on frame 0: natural size
    EXPECT_EQ(Whole(1), quilla->GetBody()->GetHScale());
    quilla->Update(84); // frame 1: twice as wide, half as high
    // Every picture takes the same scale, including the lip flap and the hidden layers.
    for (il::TileAnimation* target :
         {quilla->GetBody(), quilla->GetLipFlap(), quilla->GetLayer(0), quilla->GetLayer(1), quilla->GetLayer(2)})
    {
        EXPECT_EQ(Whole(2), target->GetHScale());
        EXPECT_EQ(il::Fixed(0.5), target->GetVScale());
    }
    // Another item cuts the running sploink short: natural size again.
    quilla->SetOutfit(Item(4));
    EXPECT_EQ(Whole(1), quilla->GetBody()->GetHScale());
    EXPECT_EQ(Whole(1), quilla->GetLayer(1)->GetVScale());
    // One second of updates after the cut still leaves her at natural size.
    for (int i = 0; i < 10; ++i)
        quilla->Update(100);
    EXPECT_EQ(Whole(1), quilla->GetBody()->GetHScale());
    EXPECT_EQ(Whole(1), quilla->GetBody()->GetVScale());
}

TEST_F(A2QuillaTest, ASploinkDriverWithoutHotspotKeepsTheNaturalSize)
{
    // Runs before Make so the heroine built next loads the driver without its hotspot.
    SaveSploink(false);
    A2Quilla* quilla = Make(false);
    quilla->SetAccessory(Item(7));
    // These are the same 84 ms steps that reach frame 1 in the test above, and here the scale
    // stays 1 on each of them.
    for (int i = 0; i < 5; ++i)
    {
        quilla->Update(84);
        EXPECT_EQ(Whole(1), quilla->GetBody()->GetHScale());
        EXPECT_EQ(Whole(1), quilla->GetBody()->GetVScale());
    }
}

TEST_F(A2QuillaTest, TheIntroLooksThenSpeaksAndNotesItsEnd)
{
    A2Quilla* quilla = Make(false);
    quilla->PlayIntroSequence("QUQU0136");
    EXPECT_TRUE(quilla->IsPlayingVo());
    int frames = 0;
    // The 200-frame cap ends the loop after 20 simulated seconds if the voice never stops.
    while (quilla->IsPlayingVo() && frames < 200)
    {
        // Her engine's share: the body plays on.
        quilla->GetBody()->Update(100);
        quilla->Update(100);
        ++frames;
        // While the mouth shows, the body must already have left the mirror look, so looking comes
        // before speaking.
        if (quilla->GetLipFlap()->IsVisible())
        {
            EXPECT_NE(il::HashLiteral("Quilla_Look_Into_Mirror"), Shown(quilla->GetBody()));
        }
    }
    EXPECT_TRUE(quilla->HasPlayedIntroSequence());
    EXPECT_TRUE(quilla->GetLipFlap()->IsVisible());
    EXPECT_EQ(il::HashLiteral("Idle1"), Shown(quilla->GetLipFlap()));
    EXPECT_EQ(il::HashLiteral("Quilla_Default_Dress_All_Arms_In"), Shown(quilla->GetBody()));
    // When the intro ends, the body rests on frame 1 of the default dress picture.
    EXPECT_EQ(1, quilla->GetBody()->GetCurrentFrame());
}

TEST_F(A2QuillaTest, PuttingAnItemOnCutsTheIntroButItStillEnds)
{
    A2Quilla* quilla = Make(false);
    quilla->PlayIntroSequence("QUQU0137");
    quilla->Update(100);
    // A hat put on one frame into the intro cuts it short.
    quilla->SetHat(Item(2));
    // Left: the final "Idle1" hold and the end note, one per frame.
    quilla->Update(100);
    quilla->Update(100);
    EXPECT_TRUE(quilla->HasPlayedIntroSequence());
    EXPECT_FALSE(quilla->IsPlayingVo());
    EXPECT_EQ(il::HashLiteral("Idle1"), Shown(quilla->GetLipFlap()));
}

TEST_F(A2QuillaTest, StopVoEmptiesTheVoiceAndCountsTheIntroAsPlayed)
{
    A2Quilla* quilla = Make(false);
    quilla->PlayIntroSequence("QUQU0136");
    // A second clip started over the intro; stopping it also ends the intro.
    quilla->PlayVo("QUQU0141b", false);
    quilla->Update(100);
    quilla->StopVo();
    EXPECT_FALSE(quilla->IsPlayingVo());
    EXPECT_TRUE(quilla->HasPlayedIntroSequence());
    EXPECT_EQ(il::HashLiteral("Idle1"), Shown(quilla->GetLipFlap()));
    // A clip missing from the table is spoken without mouth movement.
    quilla->PlayVo("QUQU9999", false);
    // at() throws on a missing key, so this check also shows that PlayVo added an empty entry for
    // the unknown clip.
    EXPECT_TRUE(quilla->GetLipSynchData().at("QUQU9999").empty());
    // The five 100 ms updates let the silent clip end, after which the lip flap stays visible.
    for (int i = 0; i < 5; ++i)
        quilla->Update(100);
    EXPECT_FALSE(quilla->IsPlayingVo());
    EXPECT_TRUE(quilla->GetLipFlap()->IsVisible());
}

TEST_F(A2QuillaTest, DeletingMidSpeechAndMidSploinkFreesCleanly)
{
    A2Quilla* quilla = Make(false);
    il::AnimationEngine engine;
    quilla->AddToAnimationEngine(engine);
    quilla->PlayIntroSequence("QUQU0136");
    // Outfit 19 starts a sploink while the intro voice is still running.
    quilla->SetOutfit(Item(19));
    quilla->Update(100);
    quilla->Update(100);
    quilla->RemoveFromAnimationEngine(engine);
    m_heroine.reset();
    // Reaching this line after the reset is the pass.
    SUCCEED();
}
} // namespace
