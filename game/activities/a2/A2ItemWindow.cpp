/*
 * Implements one category's item window: a frame placed on the background, two arrows and the item
 * icon, all owned and deleted by the window. The arrows step the icon through the category's two
 * item ranges, skipping items not yet found, and a press on the icon starts a drag through the
 * dress-up scene. Flashes and presses run on the window's own sequencer; each of them except the
 * click empties the queue first, so a new one replaces any still running.
 */
#include "game/activities/a2/A2ItemWindow.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/activities/a2/A2Item.h"
#include "game/activities/a2/A2Layout.h"
#include "game/activities/a2/A2Scene.h"
#include "game/activities/a2/A2Shared.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSeqItems.h"

#include <map>

namespace game
{
using A2Layout::Hits;
using A2Layout::PointOf;

namespace
{
using a2::SFX_CATEGORY;
using a2::SFX_PRIORITY;
const il::u32 FLASH_PAUSE_MS = 250;
const char* const WINDOW_POINTS[A2DressUpItems::CATEGORY_COUNT] = {"AccessoryWindow", "HatWindow", "OutfitWindow"};
const char* const ARROW_SIDES[2] = {"Right", "Left"};

il::u32 ArrowSequence(int arrow, const char* state) { return il::HashString(std::string(ARROW_SIDES[arrow]) + state); }

bool ItemAvailable(il::u32 item)
{
    // With no save game the found mask is 0, so only the "All Dress Up Items Found" setting makes
    // an item available.
    const il::u32 found = GameSaveGame::s_pSaveGame ? GameSaveGame::s_pSaveGame->GetData_ItemsFound() : 0;
    if (A2DressUpItems::MaskHasItem(found, item))
        return true;
    return il::Settings::s_pSettings && il::Settings::s_pSettings->GetBoolValue("All Dress Up Items Found");
}
} // namespace

A2ItemWindow::A2ItemWindow(unsigned short category, A2Item* item, il::ContextPool& pool, il::TileAnimation* background)
    : m_uCategory(category), m_pool(pool), m_pItem(item), m_pFrame(nullptr), m_pRightArrow(nullptr),
      m_pLeftArrow(nullptr)
{
    m_pFrame = MakeAnimation("A2_ItemWindow", "Idle", 500);
    m_pFrame->SetPosition(PointOf(background, WINDOW_POINTS[category]));
    m_pRightArrow = MakeAnimation("A2_Arrows", "Right_Idle", 400);
    m_pRightArrow->SetPosition(PointOf(m_pFrame, "RightArrow"));
    m_pLeftArrow = MakeAnimation("A2_Arrows", "Left_Idle", 400);
    m_pLeftArrow->SetPosition(PointOf(m_pFrame, "LeftArrow"));
    m_pItem->SetOrigin(PointOf(m_pFrame, "Item"));
    // The icon is added to the engine here, and the destructor removes and deletes it with the
    // frame and arrows.
    m_pool.m_pAnimationContext->m_pAnimationEngine->AddAnimation(m_pItem);
}

A2ItemWindow::~A2ItemWindow()
{
    // The queued flashes and clicks point at the pictures: the time-line goes first.
    m_sequencer.Empty();
    il::AnimationEngine* engine = m_pool.m_pAnimationContext->m_pAnimationEngine;
    for (il::TileAnimation* animation :
         {static_cast<il::TileAnimation*>(m_pItem), m_pFrame, m_pRightArrow, m_pLeftArrow})
    {
        engine->RemoveAnimation(animation);
        delete animation;
    }
}

il::TileAnimation* A2ItemWindow::MakeAnimation(const char* data, const char* sequence, il::s32 depth)
{
    il::TileAnimation* animation = m_pool.m_pAnimationContext->m_pAnimDataMap->GetAnimData(data)->CreateCellAnimation();
    m_pool.m_pAnimationContext->m_pAnimationEngine->AddAnimation(animation);
    animation->SetAnchor(il::HashLiteral("Origin"));
    animation->Hold(il::HashString(sequence));
    animation->SetDepth(il::Fixed(depth));
    return animation;
}

void A2ItemWindow::SetItem(eDressUpItems item) { m_pItem->SetType(item); }

eDressUpItems A2ItemWindow::Step(int step) const
{
    // The category's two ranges form one cycle: for hats 0-2 and 9-16, stepping up from 2 gives 9
    // and from 16 gives 0, and stepping down from 9 gives 2 and from 0 gives 16.
    const il::u32(&ranges)[2][2] = A2DressUpItems::DressUpCategoryMap[m_uCategory];
    const il::u32 start = m_pItem->GetType();
    il::u32 e = start;
    for (;;)
    {
        if (step > 0)
            e = e == ranges[1][1] ? ranges[0][0] : e == ranges[0][1] ? ranges[1][0] : (e + 1) & 0xFFFFu;
        else
            e = e == ranges[1][0] ? ranges[0][1] : e == ranges[0][0] ? ranges[1][1] : (e - 1) & 0xFFFFu;
        // Unavailable items are passed over; when no other item is available the loop comes back
        // to the start item and keeps it.
        if (e == start || ItemAvailable(e))
            return static_cast<eDressUpItems>(e);
    }
}

void A2ItemWindow::ChangeToNext() { m_pItem->SetType(Step(1)); }

void A2ItemWindow::ChangeToPrevious() { m_pItem->SetType(Step(-1)); }

void A2ItemWindow::ResetView()
{
    m_pRightArrow->Hold(ArrowSequence(RIGHT_ARROW, "_Idle"));
    m_pLeftArrow->Hold(ArrowSequence(LEFT_ARROW, "_Idle"));
    m_pItem->Hold(m_pItem->SequenceName("_Idle"));
}

void A2ItemWindow::HighlightItem() { m_pItem->Hold(m_pItem->SequenceName("_Highlighted")); }

void A2ItemWindow::FlashItem()
{
    // Any queued flash or press is dropped and the pictures are put back to idle before the new
    // flash is queued.
    m_sequencer.Empty();
    ResetView();
    m_sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(m_pItem, m_pItem->SequenceName("_Highlighted"), 0, false));
    m_sequencer.AppendItem(new ilfw::WaitSeqItem(FLASH_PAUSE_MS));
    m_sequencer.AppendItem(new ilfw::HoldAnimSequenceSeqItem(m_pItem, m_pItem->SequenceName("_Idle"), 0));
}

void A2ItemWindow::FlashArrows()
{
    m_sequencer.Empty();
    ResetView();
    // Both arrows highlight together and then return to idle together.
    for (const char* state : {"_Highlight", "_Idle"})
    {
        std::map<il::TileAnimation*, il::u32> sequences;
        sequences[m_pRightArrow] = ArrowSequence(RIGHT_ARROW, state);
        sequences[m_pLeftArrow] = ArrowSequence(LEFT_ARROW, state);
        m_sequencer.AppendItem(new PlayMultipleAnimSequencesSeqItem(sequences, 0, false));
    }
}

void A2ItemWindow::ClickSound()
{
    m_sequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(m_sounds.menuSelectSound.c_str(), SFX_CATEGORY, 0, true, SFX_PRIORITY));
}

void A2ItemWindow::PressedArrow(eArrow arrow)
{
    // A new press cuts off any flash or earlier press, then the click and the pressed-then-idle
    // sequence are queued.
    m_sequencer.Empty();
    ResetView();
    const int other = arrow == RIGHT_ARROW ? LEFT_ARROW : RIGHT_ARROW;
    GetArrow(static_cast<eArrow>(other))->Hold(ArrowSequence(other, "_Idle"));
    ClickSound();
    il::TileAnimation* pressed = GetArrow(arrow);
    m_sequencer.AppendItem(new ilfw::PlayAnimSequenceSeqItem(pressed, ArrowSequence(arrow, "_Pressed"), 0, false));
    m_sequencer.AppendItem(new ilfw::HoldAnimSequenceSeqItem(pressed, ArrowSequence(arrow, "_Idle"), 0));
}

int A2ItemWindow::StylusDown(const il::Vector2& point)
{
    if (Hits(m_pRightArrow, point))
    {
        PressedArrow(RIGHT_ARROW);
        ChangeToNext();
        return HIT_ARROW;
    }
    if (Hits(m_pLeftArrow, point))
    {
        PressedArrow(LEFT_ARROW);
        ChangeToPrevious();
        return HIT_ARROW;
    }
    // An icon that is still being dragged or is gliding home is not picked up again.
    if (!Hits(m_pItem, point) || !m_pItem->CanBeDragged())
        return HIT_NOTHING;
    ResetView();
    // Behind any flash still queued: the click waits for it.
    ClickSound();
    // The drag starts only if the current scene is the dress-up scene, but the press reports a
    // started drag either way.
    if (A2Scene* scene = dynamic_cast<A2Scene*>(m_pool.GetScene<il::Scene>()))
        scene->StartDraggingItem(m_pItem, point);
    return HIT_DRAG_STARTED;
}
} // namespace game
