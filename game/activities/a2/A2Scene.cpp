/*
 * Runs the dress-up activity with a backdrop that changes with the outfit set, a mirror whose
 * points place the Done button, the heroine and the item windows, a camera and a Done button. The
 * constructor builds these, fills the shuffled comment and hint lists, and moves newly found items
 * into their windows. Play then queues the intro, the window flashes and the instruction on the
 * scene's time-line. A touch goes to the windows first, then the camera, then Done. An icon
 * dragged onto the heroine is worn, which may change the set, trigger a comment and update save
 * records and badges. Done queues a closing line, waits for it and for reward notices, then ends
 * the scene.
 */
#include "game/activities/a2/A2Scene.h"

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
#include "framework/ui/Button.h"
#include "game/activities/a2/A2Item.h"
#include "game/activities/a2/A2ItemWindow.h"
#include "game/activities/a2/A2Layout.h"
#include "game/activities/a2/A2Quilla.h"
#include "game/activities/a2/A2Shared.h"
#include "game/shell/DoneSceneSeqItem.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game
{
using A2Layout::Hits;
using A2Layout::PointOf;

// These are static, so they persist across visits: the first-comment flag, the every-third-item
// rhythm and the first arrow press all count over the whole run, not per scene.
bool A2Scene::s_bIsFirstItemActivation = true;
il::u16 A2Scene::s_uiItemActivations = 0;
il::u16 A2Scene::s_uiTimesArrowsWerePressed = 0;

namespace
{
using a2::HOTSPOT;
const il::u32 IDLE = il::HashLiteral("Idle");
using a2::SFX_CATEGORY;
using a2::VOICE_CATEGORY;
const il::u32 HINT_CATEGORY = 12;
const il::u32 PRIORITY = 100;
// Time-line ids: items with 0 must run; items with 1 are cut by SkipSkippableItems.
const il::u32 SCENE_MUST_RUN_ID = 0;
const il::u32 SCENE_SKIPPABLE_ID = A2QuestionManager::SKIPPABLE_ID;
const char* const HINT_SOUND = "h_KROM_HintButtonSfx_6";
const char* const MUSIC = "MUS_Quilla_DressUp";
// Six bits, sets 0 to 5, matching the 1 << set record in ChangeToSet. Set 0's bit is recorded here
// only when the items change back to it from another set.
const il::u8 ALL_SETS_SHOWN = 0x3F;
const il::u32 ITEMS_WORN_FOR_BADGE = 10;
const il::u32 PHOTO_BADGE = 26;
const il::u32 ITEMS_WORN_BADGE = 27;
const il::u32 PIRATE_BADGE = 28;
const il::u32 ALL_SETS_ACHIEVEMENT = 7;

// The icon each window starts with, by category.
const il::u32 FIRST_ITEMS[A2DressUpItems::CATEGORY_COUNT] = {6, 0, 3};

// Member pointers choose which sound of m_sounds and which line of m_dialogue a set uses.
struct SetLine
{
    std::string A2Sfx::*sound;
    std::string A2Dialogue::*line;
};
// By set number; Default has neither.
const SetLine SET_LINES[A2DressUpItems::SET_COUNT] = {
    {nullptr, nullptr},
    {&A2Sfx::spaceSetSound, &A2Dialogue::spaceSetLine},
    {&A2Sfx::pirateSetSound, &A2Dialogue::pirateSetLine},
    {&A2Sfx::operaSetSound, &A2Dialogue::operaSetLine},
    {&A2Sfx::beachSetSound, &A2Dialogue::beachSetLine},
    {&A2Sfx::circusSetSound, &A2Dialogue::circusSetLine},
};

GameSaveGame& Save() { return *GameSaveGame::s_pSaveGame; }

// True only when every catalogue bit is set in the found mask; found bits outside ALL_ITEMS_MASK
// are ignored.
bool AllItemsFound()
{
    const il::u32 all = A2DressUpItems::ALL_ITEMS_MASK;
    return (Save().GetData_ItemsFound() & all) == all;
}

// Goes through the game scene manager; with no scene manager, or one of another kind, nothing is
// awarded.
void Award(bool badge, il::u32 number)
{
    GameSceneManager* manager = dynamic_cast<GameSceneManager*>(ilfw::SceneManager::sm_pInstance);
    if (manager == nullptr)
        return;
    if (badge)
        manager->AwardBadge(number);
    else
        manager->AwardAchievement(number);
}
} // namespace

// Order matters: the mirror must exist before the Done button, windows and heroine are placed from
// its points, and the windows must exist before AnnounceNewItems sets their items.
A2Scene::A2Scene(bool firstTime)
    : GameActivityScene(firstTime), m_pBackground(nullptr), m_pCamera(nullptr), m_pDoneButton(nullptr),
      m_pMirror(nullptr), m_pWindows{}, m_pPressedWindow(nullptr), m_pDraggedItem(nullptr),
      m_currentSet(A2DressUpItems::SET_DEFAULT), m_bNewItem{}, m_bDonePressed(false), m_comments(true), m_hints(true),
      m_pQuilla(nullptr)
{
    m_pBackground = MakeAnimation("A2_Background", 900);
    m_pBackground->SetAnchor(il::HashLiteral("Origin"));
    m_pBackground->SetPosition(il::Vector2(0, 0));
    m_pBackground->SetLoop(true);
    m_pBackground->Play(il::HashLiteral("Default"), 0);
    m_pBackground->SetVisible(true);
    m_pMirror = MakeAnimation("A2_Mirror", 800);
    m_pMirror->SetAnchor(il::HashLiteral("Origin"));
    m_pMirror->SetPosition(il::Vector2(0, 0));
    m_pMirror->Hold(IDLE);
    m_pDoneButton = MakeAnimation("A2_Arrows", 500);
    m_pDoneButton->SetAnchor(il::HashLiteral("Origin"));
    m_pDoneButton->Hold(il::HashLiteral("Done_Idle"));
    m_pDoneButton->SetPosition(PointOf(m_pMirror, "DoneButton"));
    m_pCamera = MakeAnimation("A2_Camera", 500);
    m_pCamera->Hold(IDLE);
    BuildWindows();
    FillLists();
    m_IdleTimer.Start();
    // The heroine is full size; her animations go into this scene's engine and come out in the
    // destructor.
    m_pQuilla = new A2Quilla(GetAnimDataMap(), false);
    m_pQuilla->SetPosition(PointOf(m_pMirror, "Quilla"));
    m_pQuilla->AddToAnimationEngine(*GetAnimationContext()->m_pAnimationEngine);
    if (il::SoundManager::sm_pInstance)
        il::SoundManager::sm_pInstance->PlayBackgroundMusic(MUSIC, false);
    AnnounceNewItems();
}

A2Scene::~A2Scene()
{
    // The time-line's snap-backs, camera and button animations and heroine calls
    // point at what is deleted below: it is emptied first.
    GetSequencer().Empty();
    il::SoundManager* sounds = il::SoundManager::sm_pInstance;
    if (sounds)
        sounds->Stop(VOICE_CATEGORY);
    il::AnimationEngine& engine = *GetAnimationContext()->m_pAnimationEngine;
    for (il::TileAnimation* animation : {m_pBackground, m_pMirror, m_pDoneButton, m_pCamera})
    {
        engine.RemoveAnimation(animation);
        delete animation;
    }
    for (A2ItemWindow* window : m_pWindows)
        delete window;
    // The heroine's pictures leave the engine before she is deleted.
    m_pQuilla->RemoveFromAnimationEngine(engine);
    delete m_pQuilla;
    if (sounds)
        sounds->StopBackgroundMusic();
}

// Leaves the picture unanchored and unpositioned. Every picture made here is also added to the
// engine, and the destructor removes each one.
il::TileAnimation* A2Scene::MakeAnimation(const char* data, il::s32 depth)
{
    il::TileAnimation* animation = GetAnimDataMap().GetAnimData(data)->CreateCellAnimation();
    animation->SetDepth(il::Fixed(depth));
    GetAnimationContext()->m_pAnimationEngine->AddAnimation(animation);
    return animation;
}

// Makes one window per category 0 to 2, each with a new icon on the scene's time-line and starting
// on FIRST_ITEMS; AnnounceNewItems may replace those.
void A2Scene::BuildWindows()
{
    for (int category = 0; category < A2DressUpItems::CATEGORY_COUNT; ++category)
    {
        A2Item* icon = new A2Item(GetSequencer(), GetAnimDataMap());
        icon->SetType(static_cast<eDressUpItems>(FIRST_ITEMS[category]));
        m_pWindows[category] =
            new A2ItemWindow(static_cast<unsigned short>(category), icon, *GetContextPool(), m_pMirror);
    }
}

// Comments are shuffled once per visit. The find-more-items hint is left out once every catalogue
// item has been found.
void A2Scene::FillLists()
{
    for (const std::string& comment : m_dialogue.itemComments)
        m_comments.Add(comment);
    m_comments.Shuffle();
    for (eHintTypes hint : {HINT_DRESS_UP, HINT_PICTURE, HINT_DONE})
        m_hints.Add(hint);
    if (!AllItemsFound())
        m_hints.Add(HINT_FIND_MORE_ITEMS);
    m_hints.Shuffle();
}

// Compares the found items with those already announced. Each category with a changed bit gets its
// window moved to the highest-numbered such item. The announced record is then updated, so each
// item is announced on one visit only.
void A2Scene::AnnounceNewItems()
{
    const il::u32 found = Save().GetData_ItemsFound();
    const il::u32 announced = Save().GetData_ItemsShown();
    if (found == announced)
        return;
    il::u32 newest[A2DressUpItems::CATEGORY_COUNT] = {};
    const il::u32 changed = found ^ announced;
    // Goes through all 32 bits in order, so a later item in the same category overwrites newest.
    for (il::u32 item = 0; item < 32; ++item)
    {
        const A2DressUpItems::eCategory category = A2DressUpItems::GetItemCategory(item);
        // Bits off the catalogue announce nothing.
        if (!A2DressUpItems::MaskHasItem(changed, item) || category == A2DressUpItems::CATEGORY_NONE)
            continue;
        m_bNewItem[category] = true;
        newest[category] = item;
    }
    for (int category = 0; category < A2DressUpItems::CATEGORY_COUNT; ++category)
        if (m_bNewItem[category])
            m_pWindows[category]->SetItem(static_cast<eDressUpItems>(newest[category]));
    Save().SetData_ItemsShown(found);
}

// The mask packs the new-item flags one bit per category: a new hat (2) together with a new outfit
// (4) gives 6.
void A2Scene::Play()
{
    const bool anyNew = m_bNewItem[0] || m_bNewItem[1] || m_bNewItem[2];
    const unsigned char mask =
        static_cast<unsigned char>((m_bNewItem[0] ? 1 : 0) | (m_bNewItem[1] ? 2 : 0) | (m_bNewItem[2] ? 4 : 0));
    ilfw::Sequencer& timeLine = GetSequencer();
    timeLine.AppendItem(new ilfw::ClassFuncSeqItemWithParam<std::string>(
        &ilfw::ClassFuncWithParam<A2Quilla, std::string, &A2Quilla::PlayIntroSequence>, m_pQuilla,
        anyNew ? m_dialogue.introNewItems : m_dialogue.introNoNewItems, SCENE_MUST_RUN_ID));
    // Holds the time-line until the heroine marks her intro as played, either by reaching its end
    // or through StopVo.
    timeLine.AppendItem(new ilfw::ClassCheckBoolFuncSeqItem(
        &ilfw::ClassReturnFunc<A2Quilla, &A2Quilla::HasPlayedIntroSequence>, m_pQuilla, true, SCENE_MUST_RUN_ID));
    // FlashNewItemWindows is the point where this scene unlocks input.
    timeLine.AppendItem(new ilfw::ClassFuncSeqItemWithParam<unsigned char>(
        &ilfw::ClassFuncWithParam<A2Scene, unsigned char, &A2Scene::FlashNewItemWindows>, this, mask,
        SCENE_SKIPPABLE_ID));
    Narrate(m_dialogue.instruction, true);
    timeLine.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A2Scene, &A2Scene::FlashItemArrows>, this, SCENE_SKIPPABLE_ID));
}

// Nothing steps while paused: the time-line, the heroine's voice and sploink queues, and the
// windows' own time-lines all stop together.
void A2Scene::Update(il::u32 ms)
{
    GameActivityScene::Update(ms);
    if (IsPaused())
        return;
    GetSequencer().Update(ms);
    m_pQuilla->Update(ms);
    for (A2ItemWindow* window : m_pWindows)
        window->Update(ms);
}

void A2Scene::Leave()
{
    m_questionManager.SetState(ilfw::QuestionManager::eRoundComplete);
    GameActivityScene::Leave();
}

// The idle timer counts only while the scene's time-line is empty.
bool A2Scene::IdleTimerIsActive() { return GetSequencer().IsEmpty() && GameActivityScene::IdleTimerIsActive(); }

// Idle gives the next hint without the hint-button sound that PlayHint queues.
void A2Scene::PlayIdle()
{
    m_questionManager.SkipSkippableItems();
    NextHint();
}

void A2Scene::PlayHint()
{
    m_questionManager.SkipSkippableItems();
    QueueSound(HINT_SOUND, HINT_CATEGORY, true);
    NextHint();
}

// Hints come from the shuffled list. Any current speech from the heroine is stopped first, so her
// voice and the hint narration do not overlap.
void A2Scene::NextHint()
{
    const eHintTypes hint = m_hints.GetNext();
    m_pQuilla->StopVo();
    switch (hint)
    {
    case HINT_DRESS_UP:
        Narrate(m_dialogue.dressUpHint, true);
        FlashItemArrows();
        break;
    case HINT_PICTURE:
        Narrate(m_dialogue.pictureHint, false);
        FlashCameraIcon();
        break;
    case HINT_DONE:
        // Highlight, the spoken line, then back to idle; all three are skippable, so a press ends
        // them together.
        GetSequencer().AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pDoneButton, il::HashLiteral("Done_Highlight"), 0,
                                                                    true, SCENE_SKIPPABLE_ID));
        Narrate(m_dialogue.doneHint, true);
        GetSequencer().AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pDoneButton, il::HashLiteral("Done_Idle"), 0,
                                                                    true, SCENE_SKIPPABLE_ID));
        break;
    case HINT_FIND_MORE_ITEMS:
        Narrate(m_dialogue.findMoreItemsHint, true);
        break;
    }
}

// Narration is always skippable, while sounds queued through QueueSound always must run.
void A2Scene::Narrate(const std::string& clip, bool wait)
{
    GetSequencer().AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE_CATEGORY, SCENE_SKIPPABLE_ID, !wait, PRIORITY));
}

void A2Scene::QueueSound(const std::string& name, il::u32 category, bool wait)
{
    GetSequencer().AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(name.c_str(), category, SCENE_MUST_RUN_ID, !wait, PRIORITY));
}

// Time-line callback for set lines, which the heroine speaks as must-run voice.
void A2Scene::SayLine(std::string clip) { m_pQuilla->PlayVo(clip, false); }

// Touches are ignored once Done has been pressed. The camera is tested only when no window was
// hit, but Done is tested either way and only after the intro. A touch that hits nothing, not even
// the back button, goes to NothingWasPressed.
void A2Scene::StylusDown(il::Vector2 point)
{
    GameActivityScene::StylusDown(point);
    if (m_bDonePressed)
        return;
    bool hit = false;
    int answer = A2ItemWindow::HIT_NOTHING;
    A2ItemWindow* window = nullptr;
    // The first window that answers anything other than HIT_NOTHING wins.
    for (A2ItemWindow* candidate : m_pWindows)
        if ((answer = candidate->StylusDown(point)) != A2ItemWindow::HIT_NOTHING)
        {
            window = candidate;
            break;
        }
    if (window)
    {
        m_questionManager.SkipSkippableItems();
        m_pQuilla->StopVo();
        // The counter is pre-incremented and static, so this is true only on the first arrow press
        // of the run; the u16 counter wraps after 65536 presses and reaches 1 again.
        if (answer == A2ItemWindow::HIT_ARROW && ++s_uiTimesArrowsWerePressed == 1)
        {
            m_questionManager.SkipSkippableItems();
            m_pQuilla->StopVo();
            Narrate(m_dialogue.firstArrowPress, true);
            window->HighlightItem();
        }
        // Remembered so that a successful drop can step this window on to its next item.
        m_pPressedWindow = window;
        hit = true;
    }
    else if (Hits(m_pCamera, point))
    {
        m_questionManager.SkipSkippableItems();
        m_pQuilla->StopVo();
        TakePicture();
        hit = true;
    }
    if (Hits(m_pDoneButton, point) && m_pQuilla->HasPlayedIntroSequence())
    {
        m_pQuilla->StopVo();
        m_questionManager.SkipSkippableItems();
        PressButton(m_pDoneButton, "Done");
        Done();
        hit = true;
    }
    if (!hit && !(m_pBackButton && m_pBackButton->HitTest(point, true, true)))
        NothingWasPressed();
}

// Only an item handed over through StartDraggingItem and still being dragged follows the stylus.
void A2Scene::StylusHeld(il::Vector2 point)
{
    if (m_pDraggedItem && m_pDraggedItem->IsBeingDragged())
        m_pDraggedItem->Drag(point);
}

// Requires the icon's Hotspot0 to overlap the heroine's body hotspot, and the item not to be worn
// already in any slot.
bool A2Scene::DroppedOnQuilla(const A2Item* item) const
{
    if (!item->GetRect(HOTSPOT, -1, il::AnimFile::CURRENT_SEQUENCE).Overlaps(m_pQuilla->GetBoundingRect()))
        return false;
    const eDressUpItems type = item->GetType();
    const bool alreadyWorn = (m_pQuilla->IsHatWorn() && m_pQuilla->GetHat() == type) ||
                             (m_pQuilla->IsOutfitWorn() && m_pQuilla->GetOutfit() == type) ||
                             (m_pQuilla->IsAccessoryWorn() && m_pQuilla->GetAccessory() == type);
    return !alreadyWorn;
}

// The drag is cleared first, so every return path ends it. A drop on the heroine reads the type
// before ReleaseOnQuilla, then steps the last-pressed window on; any other drop calls Release.
void A2Scene::StylusUp(il::Vector2)
{
    A2Item* item = m_pDraggedItem;
    m_pDraggedItem = nullptr;
    if (item == nullptr || !item->IsBeingDragged())
        return;
    if (DroppedOnQuilla(item))
    {
        const eDressUpItems type = item->GetType();
        item->ReleaseOnQuilla(m_pQuilla);
        ChangedItem(type);
        if (m_pPressedWindow)
            m_pPressedWindow->ChangeToNext();
    }
    else
        item->Release();
}

void A2Scene::StartDraggingItem(A2Item* item, const il::Vector2& point)
{
    m_pDraggedItem = item;
    item->Drag(point);
}

// Adds the item's bit to the worn record; wearing an item again changes nothing, so the count
// below counts distinct items.
void A2Scene::RecordWornItem(eDressUpItems item)
{
    Save().SetData_ItemsWorn(A2DressUpItems::MaskWithItem(Save().GetData_ItemsWorn(), item));
}

il::u32 A2Scene::GetNumberOfItemsWorn() const
{
    il::u32 count = 0;
    // Clears the lowest set bit on each pass: mask 0b1011 takes three passes.
    for (il::u32 mask = Save().GetData_ItemsWorn(); mask != 0; mask &= mask - 1)
        ++count;
    return count;
}

// An equality test checked after every wear, so it fires on any wear while exactly ten distinct
// items are recorded.
void A2Scene::CheckItemsWornBadge() const
{
    if (GetNumberOfItemsWorn() == ITEMS_WORN_FOR_BADGE)
        Award(true, ITEMS_WORN_BADGE);
}

// A change to any set other than default queues the new backdrop and set line, records the item
// and returns without a comment or an activation count. Otherwise item 12 gets the beret comment.
// Other items get a shuffled comment when the activation count is 0, 3, 6 and so on, that is, on
// the 1st, 4th and 7th wears of the run.
void A2Scene::ChangedItem(eDressUpItems item)
{
    const A2DressUpItems::eDressUpItemSet set = m_pQuilla->GetItemSet();
    if (set != m_currentSet)
    {
        ChangeToSet(set);
        m_currentSet = set;
        // A set's line takes the comment's place and does not count in its rhythm.
        if (set != A2DressUpItems::SET_DEFAULT)
        {
            RecordWornItem(item);
            CheckItemsWornBadge();
            return;
        }
    }
    if (item == 12)
        m_pQuilla->PlayVo(m_dialogue.beretComment, false);
    else if (s_bIsFirstItemActivation || s_uiItemActivations % 3 == 0)
        m_pQuilla->PlayVo(m_comments.GetNext(), false);
    s_bIsFirstItemActivation = false;
    ++s_uiItemActivations;
    RecordWornItem(item);
    CheckItemsWornBadge();
}

// The backdrop plays the set's sequence. Sets with a sound queue it and then the heroine's line;
// the default set has neither. A set past SET_COUNT uses row 0.
void A2Scene::ChangeToSet(A2DressUpItems::eDressUpItemSet set)
{
    ilfw::Sequencer& timeLine = GetSequencer();
    timeLine.AppendItem(new ilfw::PlayAnimSequenceSeqItem(
        m_pBackground, il::HashString(A2DressUpItems::GetSetName(set)), 0, true, SCENE_SKIPPABLE_ID));
    const SetLine& setLine = SET_LINES[set < A2DressUpItems::SET_COUNT ? static_cast<il::u32>(set) : 0u];
    if (setLine.sound)
    {
        QueueSound(m_sounds.*setLine.sound, SFX_CATEGORY, false);
        timeLine.AppendItem(new ilfw::ClassFuncSeqItemWithParam<std::string>(
            &ilfw::ClassFuncWithParam<A2Scene, std::string, &A2Scene::SayLine>, this, m_dialogue.*setLine.line,
            SCENE_MUST_RUN_ID));
    }
    if (set == A2DressUpItems::SET_PIRATE)
        Award(true, PIRATE_BADGE);
    // For example, visited 0x1E plus set 0 gives 0x1F; all six bits give 0x3F and the achievement.
    const il::u8 shown = static_cast<il::u8>(Save().GetData_ItemSetsVisited() | (1u << set));
    Save().SetData_ItemSetsVisited(shown);
    if (shown == ALL_SETS_SHOWN)
        Award(false, ALL_SETS_ACHIEVEMENT);
}

// Plays the camera sound and flash, then returns the camera to idle. The first photo ever also
// replaces her current line with the first-picture line. The set and worn items are saved for the
// bedroom's small heroine, and the photo badge is awarded on every picture.
void A2Scene::TakePicture()
{
    QueueSound(m_sounds.cameraSound, SFX_CATEGORY, false);
    GetSequencer().AppendItem(
        new ilfw::PlayAnimSequenceSeqItem(m_pCamera, il::HashLiteral("Flash"), 0, false, SCENE_SKIPPABLE_ID));
    GetSequencer().AppendItem(new ilfw::HoldAnimSequenceSeqItem(m_pCamera, IDLE, 0));
    if (Save().GetData_NoPhotoYet())
    {
        Save().SetData_NoPhotoYet(false);
        m_pQuilla->StopVo();
        m_pQuilla->PlayVo(m_dialogue.firstPicture, false);
    }
    Save().SetData_PhotoItemSet(static_cast<il::u8>(m_currentSet));
    m_pQuilla->SaveWornItems();
    Award(true, PHOTO_BADGE);
}

// Puts Done and the camera back at rest first. It then plays "<name>_Pressed" and holds
// "<name>_Idle" when the animation has them: "Done" gives "Done_Pressed" and "Done_Idle".
void A2Scene::PressButton(il::TileAnimation* animation, const std::string& name)
{
    HoldAllInPlace();
    QueueSound(m_sounds.menuSelectSound, SFX_CATEGORY, false);
    const il::u32 pressed = il::HashString(name + "_Pressed");
    const il::u32 idle = il::HashString(name + "_Idle");
    if (animation->HasSequence(pressed))
        GetSequencer().AppendItem(new ilfw::PlayAnimSequenceSeqItem(animation, pressed, 0, false, SCENE_SKIPPABLE_ID));
    if (animation->HasSequence(idle))
        GetSequencer().AppendItem(new ilfw::HoldAnimSequenceSeqItem(animation, idle, 0));
}

// m_bDonePressed makes StylusDown ignore further touches. The closing line depends on whether
// every item has been found, and the time-line then waits until the heroine's voice queue is
// empty.
void A2Scene::Done()
{
    m_bDonePressed = true;
    m_pQuilla->PlayVo(AllItemsFound() ? m_dialogue.doneAllFound : m_dialogue.doneMoreToFind, false);
    GetSequencer().AppendItem(new ilfw::ClassCheckBoolFuncSeqItem(
        &ilfw::ClassReturnFunc<A2Quilla, &A2Quilla::IsPlayingVo>, m_pQuilla, false, SCENE_MUST_RUN_ID));
    // The photo's badge is seen whole over the scene before it ends.
    if (GameSceneManager* scenes = GameSceneManager::Get())
        GetSequencer().AppendItem(scenes->GetRewardPopUp().MakeWaitForNotices(SCENE_MUST_RUN_ID));
    GetSequencer().AppendItem(new DoneSceneSeqItem(SCENE_MUST_RUN_ID, ilfw::ExitReason::eDone));
}

void A2Scene::HoldAllInPlace()
{
    m_pDoneButton->Hold(il::HashLiteral("Done_Idle"));
    m_pCamera->Hold(IDLE);
}

void A2Scene::FlashCameraIcon()
{
    GetSequencer().AppendItem(
        new ilfw::PlayAnimSequenceSeqItem(m_pCamera, il::HashLiteral("Highlight"), 0, false, SCENE_SKIPPABLE_ID));
    GetSequencer().AppendItem(new ilfw::HoldAnimSequenceSeqItem(m_pCamera, IDLE, 0));
}

// Bit n flashes window n; for example, mask 5 flashes accessories (0) and outfits (2).
void A2Scene::FlashNewItemWindows(unsigned char mask)
{
    UnlockInput();
    for (int category = 0; category < A2DressUpItems::CATEGORY_COUNT; ++category)
        if (mask & (1u << category))
            m_pWindows[category]->FlashItem();
}

// Each window flashes its arrows on its own time-line, not on the scene's.
void A2Scene::FlashItemArrows()
{
    for (A2ItemWindow* window : m_pWindows)
        window->FlashArrows();
}
} // namespace game
