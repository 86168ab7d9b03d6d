// What a one-screen room places besides its background and heroine: the family member
// or pet of the visit, the cat she puts down, the bone HUD, the gift box, and the
// launch of an activity through a door.
#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/FamilyMember.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/GiftTables.h"
#include "game/explore/WalkingSet.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game
{
namespace
{
// The member of each saved id: its name and first sequence.
struct MemberEntry
{
    const char* name;
    const char* firstSequence;
};

// Indexed by the saved family member id, so the row order has to follow the id values: NewMember
// reads name and first sequence from ROOM_MEMBERS[id] with no bound check, and DrawFamilyMember
// rejects ids above eDobbo outside the kitchen and backyard.
const MemberEntry ROOM_MEMBERS[GameSimpleNavScene::eMemberCount] = {
    {"Mogga", "Mogga_Sleeping_Idle"}, {"Dobbo", "Dobbo_Idle_Wag"}, {"Mum", "Phone_Nod"},
    {"Dad", "Explorer_Idle_1"},       {"Bram", "Explorer_Idle_1"}, {"Baby_Rudwick", "Explorer_Idle"},
};

// Times of day without a family member: bit n for time n (0, 1, 2, 5, 6, 9, 10, 14, 15).
const il::u32 NO_MEMBER_TIMES =
    (1u << 0) | (1u << 1) | (1u << 2) | (1u << 5) | (1u << 6) | (1u << 9) | (1u << 10) | (1u << 14) | (1u << 15);
// Times of day without a gift box (0, 1, 5, 6, 9, 10, 14, 15).
const il::u32 NO_GIFT_TIMES = NO_MEMBER_TIMES & ~(1u << 2);

// Location value of the bathroom, where no family member is ever drawn.
const il::u32 BATHROOM = 0;
// Sound category of the bone HUD's tap sound.
const il::u32 HUD_CATEGORY = 11;
// Before putting the cat down, the heroine walks to familyMemberPoint.x plus this offset.
const il::Fixed CAT_OFFSET = il::Fixed(46);
// Depth of the bone HUD.
const il::Fixed HUD_DEPTH = il::Fixed(15);
// Depth of the closed gift box until GiftBoxClicked moves it to explore::OPENED_GIFT_DEPTH.
const il::Fixed GIFT_BOX_DEPTH = il::Fixed(22);
// Index of the story counter that counts opened gift boxes.
const il::u32 GIFT_COUNTER = 7;
// The fifth-gift badge is awarded only when the counter reaches exactly this value and neither the
// first-gift nor the all-gifts badge is due on the same opening.
const il::u32 GIFTS_FOR_BADGE = 5;

// Draws a member id, passing eMemberCount as the bound of the host's random call; without a game
// host it returns 0 every time.
il::u8 DrawMember()
{
    const il::u32 n = il::GameHost::s_pGameHost != nullptr
                          ? il::GameHost::s_pGameHost->GetRandomU32(GameSimpleNavScene::eMemberCount)
                          : 0;
    return static_cast<il::u8>(n);
}

// Holds sequence "BoneHud1" at frame -1 with the HUD's current flips, the look used while a bone
// is carried and no offer is out; a null HUD is ignored.
void HoldLastBoneFrame(il::TileAnimation* hud)
{
    if (hud != nullptr)
        hud->Hold(il::HashLiteral("BoneHud1"), -1, hud->GetHFlip(), hud->GetVFlip());
}
} // namespace

// Chooses the visiting member for this room and saves it as the last one, so the next draw can
// avoid it. Nothing is drawn at the times in NO_MEMBER_TIMES or while a kitchen dish is saved.
// Example: at time 3 in a room other than bathroom, kitchen or backyard, with last = eDobbo, draws
// repeat until the id is below eDobbo.
void GameSimpleNavScene::DrawFamilyMember()
{
    if ((NO_MEMBER_TIMES & (1u << TimeOfDay())) != 0 || explore::Save().GetData_KitchenDish() != 0)
        return;
    const il::u8 last = explore::Save().GetData_LastFamilyMember();
    const il::u32 location = Location();
    il::u8 id = last;
    // The bathroom never has a member; the backyard has only Dobbo, so if Dobbo was the last
    // member it stays empty rather than repeat him.
    if (location == BATHROOM || (location == explore::BACKYARD && last == eDobbo))
        return;
    // Backyard gets Dobbo. Kitchen gets any id that differs from last. Any other room redraws
    // until the id is at most eDobbo and differs from last.
    if (location == explore::BACKYARD)
        id = eDobbo;
    else if (location == explore::KITCHEN)
        while (id == last)
            id = DrawMember();
    else
        do
            id = DrawMember();
        while (id > eDobbo || id == last);
    // The new member is held in familyMember, and its id becomes the saved last member.
    familyMember = NewMember(id);
    explore::Save().SetData_LastFamilyMember(id);
}

// Creates the member from its ROOM_MEMBERS row at familyMemberPoint.x truncated to an integer. id
// must be below eMemberCount, and GetContextPool() must not be null because it is dereferenced.
FamilyMember* GameSimpleNavScene::NewMember(il::u8 id)
{
    const il::s32 x = familyMemberPoint.x.ToInt();
    return new FamilyMember(ROOM_MEMBERS[id].name, ROOM_MEMBERS[id].firstSequence, *GetContextPool(), sequencer,
                            static_cast<unsigned long>(x));
}

// Makes the cat present once it is set down. An existing member with an animation is only made
// visible, no member means a new Mogga is created, and a member without an animation is left as it
// is. In every case the save stops marking the cat as carried and the heroine's walk switches to
// the DRESS set.
void GameSimpleNavScene::CreateMogga()
{
    if (familyMember != nullptr && familyMember->GetOwnAnim() != nullptr)
        familyMember->GetOwnAnim()->SetVisible(true);
    else if (familyMember == nullptr)
        familyMember = NewMember(eMogga);
    explore::Save().SetData_MoggaCarried(false);
    SetMovementHashes(WalkingSet::DRESS);
}

// Puts the carried cat down and sets busy. With no heroine the cat appears at once. Otherwise she
// walks beside the member point and the rest runs as queued items in order: wait until stopped,
// stop the idle loop, play "Puts_down_Mogga" and wait for it, create the cat, purr, walk back to
// the zero position, award the badge, wait until stopped, then optionally re-enable input.
void GameSimpleNavScene::PlaceMogga(bool enableInputAfter)
{
    busy = true;
    if (quilla == nullptr)
    {
        il::AutomationPrintf("GameSimpleNavScene: no heroine to put the cat down; it stays at its place\n");
        CreateMogga();
        if (enableInputAfter)
            sequencer.AppendItem(explore::Call<&GameSimpleNavScene::EnableInput>(this));
        return;
    }
    quilla->busy = true;
    quilla->CancelVo(true);
    MoveQuillaTo(familyMemberPoint.x + CAT_OFFSET);
    // The idle animation is fetched now; the queued items below act on this pointer when they run.
    il::TileAnimation* body = quilla->GetIdleAnim();
    sequencer.AppendItem(explore::WaitUntilStopped(this));
    sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::TileAnimation, bool, &il::TileAnimation::SetLoop>, body, false));
    sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(body, il::HashLiteral("Puts_down_Mogga"), 0, false));
    sequencer.AppendItem(new ilfw::WaitOnAnimSeqItem(body));
    sequencer.AppendItem(explore::Call<&GameSimpleNavScene::CreateMogga>(this));
    // This voice line is started directly rather than appended to the sequencer.
    quilla->PlayVo("QUQU0053c", true, false);
    sequencer.AppendItem(new ilfw::PlayStreamingSoundSeqItem("SFX_MoggaPurr", explore::EFFECT_CATEGORY, 0, true, 100));
    sequencer.AppendItem(explore::Call<&GameSimpleNavScene::MoveQuillaToZeroPosition>(this));
    sequencer.AppendItem(explore::Call<&GameSimpleNavScene::CatLoverBadge>(this));
    sequencer.AppendItem(explore::WaitUntilStopped(this));
    if (enableInputAfter)
        sequencer.AppendItem(explore::Call<&GameSimpleNavScene::EnableInput>(this));
}

void GameSimpleNavScene::CatLoverBadge() { explore::AwardBadge(explore::CAT_LOVER_BADGE); }

// If the cat is carried, its put-down is queued first, with input re-enabled after it. Items
// tagged LAUNCH_REPLACED_ID are then terminated and ExitForward is appended, so the exit comes
// after everything still queued.
void GameSimpleNavScene::LaunchActivity()
{
    if (explore::Save().GetData_MoggaCarried())
        PlaceMogga(true);
    sequencer.TerminateItemID(explore::LAUNCH_REPLACED_ID, true);
    sequencer.AppendItem(explore::Call<&GameSimpleNavScene::ExitForward>(this));
}

// Creates the bone HUD at screen centre. A carried bone shows the "BoneHud1" hold; otherwise the
// HUD holds "BoneHud0" frame 0.
void GameSimpleNavScene::BuildBoneHud()
{
    boneHud = NewAnim("BoneCollectHud", HUD_DEPTH, explore::SCREEN_CENTRE);
    if (explore::Save().GetData_BoneCarried())
        HoldLastBoneFrame(boneHud);
    else
        boneHud->Hold(il::HashLiteral("BoneHud0"), 0, boneHud->GetHFlip(), boneHud->GetVFlip());
}

// Only a carried bone and a point inside the "Hotspot0" rectangle of the current sequence count as
// a hit. A hit highlights the HUD, marks the bone offered, tells the member the bone is ready and
// reports the tap used. Any other tap withdraws a pending offer and returns false.
bool GameSimpleNavScene::TapBoneHud(const il::Vector2& point)
{
    if (boneHud != nullptr && explore::Save().GetData_BoneCarried())
    {
        const il::Rectangle hotspot =
            boneHud->GetRect(il::HashLiteral("Hotspot0"), -1, il::HashLiteral("CurrentSequence"));
        if (hotspot.Contains(point.x, point.y))
        {
            PlaySound("h_KROM_MenuSelectSfx_6", HUD_CATEGORY);
            boneHud->Hold(il::HashLiteral("BoneHud1_Highlight"), 0, boneHud->GetHFlip(), boneHud->GetVFlip());
            boneOffered = true;
            if (familyMember != nullptr)
                familyMember->m_bBoneReady = true;
            return true;
        }
    }
    WithdrawBone();
    return false;
}

// Clears the member's bone-ready flag even when nothing was offered, but restores the HUD only
// while an offer is out, so a second call leaves the HUD unchanged.
void GameSimpleNavScene::WithdrawBone()
{
    if (familyMember != nullptr)
        familyMember->m_bBoneReady = false;
    if (!boneOffered)
        return;
    HoldLastBoneFrame(boneHud);
    boneOffered = false;
}

// A tap that some object used also cancels the bone offer.
void GameSimpleNavScene::ClickHandled() { WithdrawBone(); }

// Builds the closed box only when the room's gift point is not (0,0) and the time is not in
// NO_GIFT_TIMES. The slot is 0 or 1 when this room is the saved gift room of that index, else 2,
// and a slot not below NO_GIFT_SLOT reads no item. Example: a saved item 5 is outside 9..30, so it
// is logged and no box is made. The frame for the opened view is created hidden at screen centre.
void GameSimpleNavScene::BuildGiftBox()
{
    if ((giftBoxPoint.x == il::Fixed() && giftBoxPoint.y == il::Fixed()) || (NO_GIFT_TIMES & (1u << TimeOfDay())) != 0)
        return;
    const il::u32 location = Location();
    giftBoxSlot = location == explore::Save().GetData_GiftBoxRoom(0)
                      ? 0
                      : (location == explore::Save().GetData_GiftBoxRoom(1) ? 1 : 2);
    giftBoxItem = giftBoxSlot < NO_GIFT_SLOT ? explore::Save().GetData_GiftBoxItem(static_cast<int>(giftBoxSlot)) : 0;
    if (giftBoxItem != 0 && !IsGiftItem(giftBoxItem))
    {
        il::AutomationPrintf("GameSimpleNavScene: saved gift item %u is no dress-up item; no gift box\n", giftBoxItem);
        giftBoxItem = 0;
    }
    if (giftBoxItem == 0)
        return;
    giftBox = NewAnim("DressUpCollectibles", GIFT_BOX_DEPTH, giftBoxPoint);
    giftBox->Hold(il::HashLiteral("GiftBox"), 0, false, false);
    giftFrame = NewAnim("DressUpCollectibles", explore::GIFT_FRAME_DEPTH, explore::SCREEN_CENTRE);
    giftFrame->SetVisible(false);
    giftFrame->Hold(il::HashLiteral("Frame"), 0, false, false);
}

// Opens the box: records the item, counts the opening, awards at most one badge, shows the item
// over the frame at screen centre and queues its removal after explore::GIFT_VANISH_MS. busy stays
// set until MakeDressUpItemVanish runs.
void GameSimpleNavScene::GiftBoxClicked()
{
    busy = true;
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play("SFX_DressCollect", explore::EFFECT_CATEGORY, 100);
    const char* itemName = DressUpItemName(giftBoxItem);
    const il::u32 found = explore::Save().GetData_ItemsFound();
    // first is judged before this item's bit is added: it is true when none of bits 9..30 of the
    // found mask was set.
    const bool first = (found & ALL_GIFT_ITEMS_MASK) == 0;
    const il::u32 nowFound = itemName != nullptr ? found | (1u << giftBoxItem) : found;
    explore::Save().SetData_ItemsFound(nowFound);
    // Example: the 22nd distinct item sets the last missing bit, so all becomes true; a repeated
    // item leaves the mask unchanged.
    const bool all = (nowFound & ALL_GIFT_ITEMS_MASK) == ALL_GIFT_ITEMS_MASK;
    const il::u32 opened = explore::Save().GetData_StoryCounters(GIFT_COUNTER) + 1;
    explore::Save().SetData_StoryCounters(GIFT_COUNTER, opened);
    // One badge per opening, checked first-gift, then all-gifts, then fifth-gift; a fifth opening
    // that also completes the set gets only the all-gifts badge.
    if (first)
        explore::AwardBadge(explore::FIRST_GIFT_BADGE);
    else if (all)
        explore::AwardBadge(explore::ALL_GIFTS_BADGE);
    else if (opened == GIFTS_FOR_BADGE)
        explore::AwardBadge(explore::FIFTH_GIFT_BADGE);
    // Clearing the saved item keeps the box from being built again on a later visit.
    if (giftBoxSlot < NO_GIFT_SLOT)
        explore::Save().SetData_GiftBoxItem(static_cast<int>(giftBoxSlot), 0);
    giftFrame->SetVisible(true);
    giftBox->SetDepth(explore::OPENED_GIFT_DEPTH);
    giftBox->SetPosition(explore::SCREEN_CENTRE);
    if (itemName != nullptr)
        giftBox->Hold(il::HashString(itemName), 0, false, false);
    // A random value with bound 6 is reduced modulo GIFT_LINE_COUNT to pick the line; without a
    // host the first line is used.
    const il::u32 line = il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetRandomU32(6) : 0;
    if (quilla != nullptr)
        quilla->PlayVo(QuillaVOs[line % GIFT_LINE_COUNT], true);
    sequencer.AppendItem(new ilfw::WaitSeqItem(explore::GIFT_VANISH_MS));
    sequencer.AppendItem(explore::Call<&GameSimpleNavScene::MakeDressUpItemVanish>(this));
    // The first-gift opening adds a line and a narration, the all-gifts opening adds a line;
    // without a heroine no lines play at all.
    if (quilla != nullptr && first)
    {
        quilla->PlayVo("QUQU0078", true);
        QueueNarration("QUNA0100");
    }
    else if (quilla != nullptr && all)
        quilla->PlayVo("QUQU0079", true);
}

// Runs from the queue after the opening: hides and deletes box and frame, then clears the busy
// flag that GiftBoxClicked set.
void GameSimpleNavScene::MakeDressUpItemVanish()
{
    if (giftBox != nullptr)
        giftBox->SetVisible(false);
    if (giftFrame != nullptr)
        giftFrame->SetVisible(false);
    DeleteAnim(giftBox);
    DeleteAnim(giftFrame);
    busy = false;
}
} // namespace game
