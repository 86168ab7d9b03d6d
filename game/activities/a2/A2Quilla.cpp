/*
 * Builds the heroine from animations in an anim data map: three item layers, a body, a sploink
 * driver, and either a lip flap at full size or a held set backdrop at small size. Putting on an
 * item stores it in its slot, marks the slot worn, rebuilds every picture from the three slots
 * through ResetAnim and queues an A2QuillaSploinker on the sploink sequencer. A voice clip goes on
 * the voice sequencer as four items: a show-mouth call, a streamed sound, a lip-synch item driven
 * by the clip's gesture list, and a return to Idle1. Voice items carry id 0 when skippable and id
 * 1 when they must run. Both sequencers are stepped only in Update and only at full size, and both
 * are emptied before the animations are deleted.
 */
#include "game/activities/a2/A2Quilla.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/activities/a2/A2QuillaSploinker.h"
#include "game/activities/a2/A2Shared.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
namespace
{
// Point that the full-size pictures are anchored to; the small pictures and the sploink driver get
// no anchor.
const il::u32 ORIGIN = il::HashLiteral("Origin");
using a2::HOTSPOT;
const il::u32 LOOK_INTO_MIRROR = il::HashLiteral("Quilla_Look_Into_Mirror");
const il::u32 DRESS_ARMS_IN = il::HashLiteral("Quilla_Default_Dress_All_Arms_In");
const il::u32 IDLE1 = il::HashLiteral("Idle1");

using a2::VOICE_CATEGORY;
// Priority passed to every streamed voice clip that PlayVo queues.
const il::u32 VOICE_PRIORITY = 100;
// Items with id 0 on the voice sequencer may be cut short; id 1 always runs.
const il::u32 VOICE_SKIPPABLE_ID = 0;
const il::u32 VOICE_MUST_RUN_ID = 1;

using a2::BODY_DEPTH;
// Starting depth of the item layers only; ResetAnim moves each layer to the worn-layer depth of
// its slot's item.
const il::s32 LAYER_START_DEPTH = 599;
// SetDepth later puts the lip flap at the body's depth minus 2 and the backdrop at plus 2,
// whatever these starting values are.
const il::s32 LIP_FLAP_DEPTH = 598;
const il::s32 BACKGROUND_DEPTH = 602;

// For each voice clip, the lip-flap sequences SyncAnimSeqItem steps through while the clip
// streams; AddLipSynchRows turns these rows into the list PlayVo looks up by clip name.
const LipSynchRow LIP_SYNCH[] = {
    {"QUQU0136", "Talk16 Talk24 Talk12 Idle1"},
    {"QUQU0137", "Talk24 Idle1*2"},
    {"QUQU0138", "Talk24 Idle1"},
    {"QUQU0139", "Talk16 Talk12"},
    {"QUQU0140", "Talk6 Idle1*9 Talk12"},
    {"QUQU0141", "Talk12"},
    {"QUQU0142", "Talk16 Talk12"},
    {"QUQU0141b", "Talk16"},
    {"QUQU0143", "Talk24 Talk6"},
    {"QUQU0145", "Talk12 Talk6 Talk16"},
    {"QUQU0147", "Talk6 Idle1*6 Talk16 Talk6"},
    {"QUQU0148", "Talk24 Idle1*6 Talk24 Idle1*2"},
    {"QUQU0150", "Talk24 Idle1*5 Talk12 Idle1*3"},
    {"QUQU0151", "Talk6 Talk16 Talk12"},
    {"QUQU0152", "Talk24 Talk6 Talk16"},
    {"QUQU0153", "Talk6 Talk24 Idle1*2"},
};

// Turns a whole-number depth into the fixed-point value that animations take.
il::Fixed Depth(il::s32 whole) { return il::Fixed(whole); }

// The name is hashed as built, so every string assembled in ResetAnim must match a sequence name
// in the animation data exactly.
void HoldFirstFrame(il::TileAnimation* animation, const std::string& name) { animation->Hold(il::HashString(name)); }

// The first item of the category whose bit the mask holds; DRESS_UP_NO_ITEM when none.
eDressUpItems FirstInMask(il::u32 mask, int category)
{
    // Goes through the category's inclusive first-to-last item ranges in catalogue order, so when
    // a mask holds two items of one category, the one listed first wins.
    for (const il::u32* range : A2DressUpItems::DressUpCategoryMap[category])
        for (il::u32 item = range[0]; item <= range[1]; ++item)
            if (A2DressUpItems::MaskHasItem(mask, item))
                return static_cast<eDressUpItems>(item);
    return DRESS_UP_NO_ITEM;
}
} // namespace

// The slots start on items 0, 3 and 6, but no slot is marked worn, so every layer stays hidden
// until an item goes on or the photo outfit is restored.
A2Quilla::A2Quilla(il::AnimDataMap& map, bool small)
    : m_hat(static_cast<eDressUpItems>(0)), m_outfit(static_cast<eDressUpItems>(3)),
      m_accessory(static_cast<eDressUpItems>(6)), m_bHatWorn(false), m_bOutfitWorn(false), m_bAccessoryWorn(false),
      m_bSmall(small), m_bIntroPlayed(false), m_pAccessoryLayer(nullptr), m_pHatLayer(nullptr), m_pOutfitLayer(nullptr),
      m_pBody(nullptr), m_pSploinkDriver(nullptr), m_pBackground(nullptr), m_pLipFlap(nullptr)
{
    // All three layers start hidden; ResetAnim later shows only the layers whose slot is worn.
    const char* items = small ? "A2_PlacedItems_Small" : "A2_PlacedItems";
    for (il::TileAnimation** layer : {&m_pAccessoryLayer, &m_pHatLayer, &m_pOutfitLayer})
    {
        *layer = MakeAnimation(map, items, LAYER_START_DEPTH, !small);
        (*layer)->SetVisible(false);
    }
    // The body first holds the arms-in dress pose. Full size switches to the mirror pose at the
    // end; small size keeps whatever pose ResetAnim chooses.
    m_pBody = MakeAnimation(map, small ? "A2_Quilla_Small" : "A2_Quilla", BODY_DEPTH, !small);
    m_pBody->Hold(DRESS_ARMS_IN);
    m_pBody->SetLoop(false);
    // Only full size gets a mouth and a lip-synch table; at small size m_pLipFlap stays null,
    // which makes PlayVo and StopVo return at once.
    if (!small)
    {
        m_pLipFlap = MakeAnimation(map, "A2_Quilla_LipFlap", LIP_FLAP_DEPTH, true);
        m_pLipFlap->SetLoop(false);
        m_pLipFlap->SetVisible(false);
        InitLipSynchData();
    }
    // The driver gets no depth or anchor and is never added to an engine; A2QuillaSploinker steps
    // it and reads its Hotspot0 size.
    m_pSploinkDriver = map.GetAnimData("A2_Quilla_Sploink")->CreateCellAnimation();
    // At small size the backdrop holds the sequence named after the saved photo set, then the
    // saved outfit is put on and the constructor returns before the mirror pose.
    if (small)
    {
        m_pBackground = MakeAnimation(map, "A2_Background_Small", BACKGROUND_DEPTH, false);
        m_pBackground->Hold(il::HashString(A2DressUpItems::GetSetName(LoadItemSet())));
        RestorePhotoOutfit();
        return;
    }
    m_pBody->Hold(LOOK_INTO_MIRROR);
}

A2Quilla::~A2Quilla()
{
    // The queued items point at the pictures: both queues go first.
    m_voiceSeq.Empty();
    m_sploinkSeq.Empty();
    // The sploink driver is deleted here as well; a null lip flap or backdrop makes its delete do
    // nothing.
    for (il::TileAnimation* animation :
         {m_pAccessoryLayer, m_pHatLayer, m_pOutfitLayer, m_pBody, m_pSploinkDriver, m_pBackground, m_pLipFlap})
        delete animation;
}

// Does not add the picture to an engine; the owning scene does that through AddToAnimationEngine.
il::TileAnimation* A2Quilla::MakeAnimation(il::AnimDataMap& map, const char* name, il::s32 depth, bool anchored) const
{
    il::TileAnimation* animation = map.GetAnimData(name)->CreateCellAnimation();
    animation->SetDepth(Depth(depth));
    if (anchored)
        animation->SetAnchor(ORIGIN);
    return animation;
}

// Without a save game the mask reads 0, so nothing is put on. Each slot found goes through its Set
// call, so a mask holding all three items rebuilds the pictures three times and queues three
// sploinks.
void A2Quilla::RestorePhotoOutfit()
{
    const il::u32 mask = GameSaveGame::s_pSaveGame ? GameSaveGame::s_pSaveGame->GetData_PhotoOutfit() : 0;
    const eDressUpItems hat = FirstInMask(mask, A2DressUpItems::CATEGORY_HAT);
    const eDressUpItems outfit = FirstInMask(mask, A2DressUpItems::CATEGORY_OUTFIT);
    const eDressUpItems accessory = FirstInMask(mask, A2DressUpItems::CATEGORY_ACCESSORY);
    if (hat != DRESS_UP_NO_ITEM)
        SetHat(hat);
    if (outfit != DRESS_UP_NO_ITEM)
        SetOutfit(outfit);
    if (accessory != DRESS_UP_NO_ITEM)
        SetAccessory(accessory);
}

// Any category other than 0, 1 or 2 gives null, which every caller here tests for before use.
il::TileAnimation* A2Quilla::GetLayer(int category) const
{
    switch (category)
    {
    case A2DressUpItems::CATEGORY_ACCESSORY:
        return m_pAccessoryLayer;
    case A2DressUpItems::CATEGORY_HAT:
        return m_pHatLayer;
    case A2DressUpItems::CATEGORY_OUTFIT:
        return m_pOutfitLayer;
    default:
        return nullptr;
    }
}

// The sploink driver stays out of the engine; a null lip flap or backdrop is skipped.
void A2Quilla::AddToAnimationEngine(il::AnimationEngine& engine)
{
    for (il::TileAnimation* animation :
         {m_pBody, m_pBackground, m_pLipFlap, m_pAccessoryLayer, m_pHatLayer, m_pOutfitLayer})
        if (animation)
            engine.AddAnimation(animation);
}

void A2Quilla::RemoveFromAnimationEngine(il::AnimationEngine& engine)
{
    for (il::TileAnimation* animation :
         {m_pBody, m_pBackground, m_pLipFlap, m_pAccessoryLayer, m_pHatLayer, m_pOutfitLayer})
        if (animation)
            engine.RemoveAnimation(animation);
}

void A2Quilla::Update(il::u32 ms)
{
    // The bedroom's small heroine is a still picture.
    if (m_bSmall)
        return;
    m_voiceSeq.Update(ms);
    m_sploinkSeq.Update(ms);
}

// The backdrop and the sploink driver keep their own positions.
void A2Quilla::SetPosition(const il::Vector2& position)
{
    for (il::TileAnimation* animation : {m_pBody, m_pLipFlap, m_pAccessoryLayer, m_pHatLayer, m_pOutfitLayer})
        if (animation)
            animation->SetPosition(position);
}

// Moves the whole stack with the body. For example, a body at BODY_DEPTH + 10 shifts each layer 10
// from its worn-item depth, puts the lip flap at body - 2 and the backdrop at body + 2.
void A2Quilla::SetDepth(il::Fixed depth)
{
    m_pBody->SetDepth(depth);
    if (m_pLipFlap)
        m_pLipFlap->SetDepth(depth - Depth(2));
    if (m_pBackground)
        m_pBackground->SetDepth(depth + Depth(2));
    const il::Fixed offset = depth - Depth(BODY_DEPTH);
    m_pAccessoryLayer->SetDepth(offset + Depth(A2DressUpItems::GetWornLayerDepth(m_accessory)));
    m_pHatLayer->SetDepth(offset + Depth(A2DressUpItems::GetWornLayerDepth(m_hat)));
    m_pOutfitLayer->SetDepth(offset + Depth(A2DressUpItems::GetWornLayerDepth(m_outfit)));
}

// The drop target for items: the body's Hotspot0 on its current sequence and frame, so it follows
// the pose.
il::Rectangle A2Quilla::GetBoundingRect() const
{
    return m_pBody->GetRect(HOTSPOT, -1, il::AnimFile::CURRENT_SEQUENCE);
}

void A2Quilla::SetHat(eDressUpItems item)
{
    m_hat = item;
    m_bHatWorn = true;
    // ResetAnim empties the sploink queue, so the new sploink has to be queued after it or it
    // would be dropped at once.
    ResetAnim();
    SeqSploink();
}

void A2Quilla::SetOutfit(eDressUpItems item)
{
    m_outfit = item;
    m_bOutfitWorn = true;
    // Same order as in SetHat: rebuild first, then queue the sploink.
    ResetAnim();
    SeqSploink();
}

void A2Quilla::SetAccessory(eDressUpItems item)
{
    m_accessory = item;
    m_bAccessoryWorn = true;
    ResetAnim();
    SeqSploink();
}

// Builds each layer's sequence name from the three slots and holds it. For example, with an outfit
// worn, outfit 3, accessory 6 and hat 10, the body becomes
// "Quilla_Default_Leotard_All_Arms_In_No_Ears" and the outfit becomes item 3's name plus
// "_Arms_In".
void A2Quilla::ResetAnim()
{
    // Accessories 26 and 28 switch both the body and the outfit to the props-arms pose; every
    // other accessory uses arms-in.
    const bool props = m_accessory == 26 || m_accessory == 28;
    const char* suffix = props ? "_Props_Arms" : "_Arms_In";
    // A running sploink ends here, which puts every picture back to its natural size.
    m_sploinkSeq.Empty();
    // The leotard base is used only while an outfit is actually worn, not just stored in the slot.
    std::string body = m_bOutfitWorn ? "Quilla_Default_Leotard_All" : "Quilla_Default_Dress_All";
    std::string hat = A2DressUpItems::GetItemString(m_hat);
    std::string accessory = A2DressUpItems::GetItemString(m_accessory);
    std::string outfit;
    if (m_outfit == 19)
    {
        // The ghost sheet covers arms and head whatever she holds.
        body += "_Arms_In_No_Head";
        outfit = "Ghost_Costume";
        // Hats 0 and 13 switch to their "_Ghost" sequence; other hats keep their normal one under
        // the sheet.
        if (m_hat == 0 || m_hat == 13)
            hat += "_Ghost";
    }
    else
    {
        body += suffix;
        outfit = A2DressUpItems::GetItemString(m_outfit) + suffix;
        // Hat 13 takes the head off the body and hats 10 and 15 the ears; these cuts apply only
        // outside the ghost costume, whose body has no head anyway.
        if (m_hat == 13)
            body += "_No_Head";
        else if (m_hat == 10 || m_hat == 15)
            body += "_No_Ears";
    }
    // Visibility follows the worn flags, so an unworn slot's layer stays hidden even though its
    // sequence is still held below.
    m_pHatLayer->SetVisible(m_bHatWorn);
    m_pOutfitLayer->SetVisible(m_bOutfitWorn);
    m_pAccessoryLayer->SetVisible(m_bAccessoryWorn);
    // Each layer's depth comes from its item, so which layer draws in front changes with the items
    // worn.
    m_pAccessoryLayer->SetDepth(Depth(A2DressUpItems::GetWornLayerDepth(m_accessory)));
    m_pHatLayer->SetDepth(Depth(A2DressUpItems::GetWornLayerDepth(m_hat)));
    m_pOutfitLayer->SetDepth(Depth(A2DressUpItems::GetWornLayerDepth(m_outfit)));
    HoldFirstFrame(m_pBody, body);
    HoldFirstFrame(m_pHatLayer, hat);
    HoldFirstFrame(m_pOutfitLayer, outfit);
    // Accessory 7 alone uses an arms-in variant of its own sequence.
    if (m_accessory == 7)
        accessory += "_Arms_In";
    HoldFirstFrame(m_pAccessoryLayer, accessory);
}

// Passes all three slots to the catalogue whether worn or not; unworn slots still hold their
// starting items.
A2DressUpItems::eDressUpItemSet A2Quilla::GetItemSet() const
{
    return A2DressUpItems::GetItemSet(m_hat, m_outfit, m_accessory);
}

// Only worn slots go into the mask, so RestorePhotoOutfit later puts on exactly these; without a
// save game the mask is built and discarded.
void A2Quilla::SaveWornItems() const
{
    il::u32 mask = 0;
    if (m_bHatWorn)
        mask = A2DressUpItems::MaskWithItem(mask, m_hat);
    if (m_bOutfitWorn)
        mask = A2DressUpItems::MaskWithItem(mask, m_outfit);
    if (m_bAccessoryWorn)
        mask = A2DressUpItems::MaskWithItem(mask, m_accessory);
    if (GameSaveGame::s_pSaveGame)
        GameSaveGame::s_pSaveGame->SetData_PhotoOutfit(mask);
}

// Without a save game the set read is 0.
A2DressUpItems::eDressUpItemSet A2Quilla::LoadItemSet()
{
    const il::u32 set = GameSaveGame::s_pSaveGame ? GameSaveGame::s_pSaveGame->GetData_PhotoItemSet() : 0;
    return static_cast<A2DressUpItems::eDressUpItemSet>(set);
}

// Queues a call that shows the mouth when the voice queue reaches it; the id decides whether a
// skip removes it.
void A2Quilla::ShowLipFlap(il::u32 id)
{
    m_voiceSeq.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>,
        static_cast<il::Animation*>(m_pLipFlap), true, id));
}

// Clips are appended, so they play behind anything already on the voice sequencer. The closing
// Idle1 hold always carries the must-run id, so SkipSkippableContent never removes it.
void A2Quilla::PlayVo(const std::string& clip, bool skippable)
{
    if (!m_pLipFlap)
        return;
    const il::u32 id = skippable ? VOICE_SKIPPABLE_ID : VOICE_MUST_RUN_ID;
    // A clip without an entry gains an empty one: spoken without mouth movement.
    const std::vector<il::u32> gestures = m_lipSynch[clip];
    ShowLipFlap(id);
    m_voiceSeq.AppendItem(new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE_CATEGORY, id, true, VOICE_PRIORITY));
    m_voiceSeq.AppendItem(new ilfw::SyncAnimSeqItem(m_pLipFlap, gestures, id));
    m_voiceSeq.AppendItem(new ilfw::HoldAnimSequenceSeqItem(m_pLipFlap, IDLE1, 0, VOICE_MUST_RUN_ID));
}

// Stops the whole voice sound category, drops both skippable and must-run voice items, and closes
// the mouth on Idle1. It also marks the intro as played, so cutting the intro short releases the
// scene's wait on HasPlayedIntroSequence and allows Done.
void A2Quilla::StopVo()
{
    if (!m_pLipFlap)
        return;
    if (il::SoundManager::sm_pInstance)
        il::SoundManager::sm_pInstance->Stop(VOICE_CATEGORY);
    m_voiceSeq.Empty();
    m_pLipFlap->Hold(IDLE1);
    m_bIntroPlayed = true;
}

// Queues the mirror look, the arms-in pose, the mouth, the clip, then NoteIntroFinished. Only the
// clip's Idle1 hold and the closing call must run, so a skip jumps straight to marking the intro
// done.
void A2Quilla::PlayIntroSequence(std::string clip)
{
    if (m_bSmall)
        return;
    m_voiceSeq.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pBody, LOOK_INTO_MIRROR, 0, false, VOICE_SKIPPABLE_ID));
    m_voiceSeq.AppendItem(new ilfw::HoldAnimSequenceSeqItem(m_pBody, DRESS_ARMS_IN, 1, VOICE_SKIPPABLE_ID));
    ShowLipFlap(VOICE_SKIPPABLE_ID);
    PlayVo(clip, true);
    m_voiceSeq.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A2Quilla, &A2Quilla::NoteIntroFinished>, this, VOICE_MUST_RUN_ID));
}

// Each new item first cuts short any skippable speech, such as the intro, before the sploink is
// queued.
void A2Quilla::SeqSploink()
{
    SkipSkippableContent();
    m_sploinkSeq.AppendItem(new A2QuillaSploinker(this));
}

void A2Quilla::SkipSkippableContent() { m_voiceSeq.TerminateItemID(VOICE_SKIPPABLE_ID, true); }

// Called only at full size, after the lip flap exists.
void A2Quilla::InitLipSynchData() { AddLipSynchRows(m_lipSynch, LIP_SYNCH); }
} // namespace game
