/*
 * Gives each diner a word bubble. Init creates the bubble from the idle library, hidden and placed
 * with the idle animation, and records it in the class-wide table keyed by the diner. The position
 * and depth overrides move the bubble with the diner, and HandleClick hit-tests both bubble and
 * body. The destructor removes the bubble from the engine and the table. Before Init a diner has
 * no entry, so every bubble call does nothing.
 */
#include "game/explore/DinnerCharacter.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"

namespace game
{
namespace
{
bool InRect(const il::TileAnimation* animation, il::u32 rect, const il::Vector2& point)
{
    // Tests the point against the named rectangle of the animation's current sequence.
    return animation->GetRect(rect, -1, il::AnimFile::CURRENT_SEQUENCE).Contains(point.x, point.y);
}
} // namespace

DinnerCharacter::WordBubbles DinnerCharacter::ms_WordBubbles;

DinnerCharacter::DinnerCharacter(il::ContextPool& pool, ilfw::Sequencer* sequencer)
    : ExplorationCharacter(pool, sequencer)
{
}

DinnerCharacter::~DinnerCharacter()
{
    // A queued ShowAllWordBubbles or line of this diner must not outlive it.
    DropQueued();
    // A diner that never ran Init has no bubble to remove.
    const WordBubbles::iterator entry = ms_WordBubbles.find(this);
    if (entry == ms_WordBubbles.end())
        return;
    il::TileAnimation* bubble = entry->second;
    // Removed from the engine and the table before deletion, so neither holds the pointer once it
    // is freed.
    m_pPool->m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(bubble);
    ms_WordBubbles.erase(entry);
    delete bubble;
}

void DinnerCharacter::Init(const std::string& idleLibrary, const std::string& lipFlapLibrary)
{
    // The base runs first because the bubble takes its position and depth from m_pIdleAnim.
    ExplorationCharacter::Init(idleLibrary, lipFlapLibrary);
    il::AnimationContext* context = m_pPool->m_pAnimationContext;
    il::TileAnimation* bubble = context->m_pAnimDataMap->GetAnimData(idleLibrary)->CreateCellAnimation();
    bubble->SetVisible(false);
    bubble->SetAnchor(il::HashLiteral("Origin"));
    bubble->SetPosition(m_pIdleAnim->GetPosition());
    bubble->SetDepth(m_pIdleAnim->GetDepth());
    // Holds frame 0 of the Word_Bubble sequence. The bubble stays hidden until ShowWordBubble or
    // ShowAllWordBubbles.
    bubble->Hold(il::HashLiteral("Word_Bubble"), 0, false, false);
    context->m_pAnimationEngine->AddAnimation(bubble);
    ms_WordBubbles[this] = bubble;
}

il::TileAnimation* DinnerCharacter::GetWordBubble()
{
    const WordBubbles::iterator entry = ms_WordBubbles.find(this);
    return entry != ms_WordBubbles.end() ? entry->second : nullptr;
}

void DinnerCharacter::SetDepth(il::Fixed depth)
{
    ExplorationCharacter::SetDepth(depth);
    if (il::TileAnimation* bubble = GetWordBubble())
        bubble->SetDepth(depth);
}

void DinnerCharacter::SetPosition(const il::Vector2& position)
{
    ExplorationCharacter::SetPosition(position);
    if (il::TileAnimation* bubble = GetWordBubble())
        bubble->SetPosition(position);
}

void DinnerCharacter::PlayVo(const std::string& clip, bool speech) { ExplorationCharacter::PlayVo(clip, speech); }

bool DinnerCharacter::HandleClick(const il::Vector2& point)
{
    il::TileAnimation* bubble = GetWordBubble();
    // A hidden bubble never counts as hit. The diner's own area is Hotspot0 of its idle animation.
    const bool onBubble =
        bubble != nullptr && bubble->IsVisible() && InRect(bubble, il::HashLiteral("Hotspot1"), point);
    if (!onBubble && !InRect(m_pIdleAnim, il::HashLiteral("Hotspot0"), point))
        return false;
    // The tap is counted and queued speech is ended before the emptiness check, so a tap during
    // speech cuts it short.
    CountFamilyTap();
    m_pSequencer->TerminateItemID(SPEECH_ID, true);
    // Something else of the dinner still runs: counted, but nothing new starts.
    if (!m_pSequencer->IsEmpty())
        return false;
    // The only path that returns true: it queues a new conversation and hides every diner's
    // bubble, not just this one's.
    PlayRandomConversation();
    HideAllWordBubbles();
    return true;
}

void DinnerCharacter::ShowWordBubble()
{
    if (il::TileAnimation* bubble = GetWordBubble())
        bubble->SetVisible(true);
}

void DinnerCharacter::HideWordBubble()
{
    if (il::TileAnimation* bubble = GetWordBubble())
        bubble->SetVisible(false);
}

void DinnerCharacter::SetAllVisible(bool visible)
{
    // Walks the whole table, so one diner's call changes every initialised diner's bubble.
    for (const auto& entry : ms_WordBubbles)
        entry.second->SetVisible(visible);
}

void DinnerCharacter::ShowAllWordBubbles() { SetAllVisible(true); }

void DinnerCharacter::HideAllWordBubbles() { SetAllVisible(false); }

ilfw::SequencerItem* DinnerCharacter::NewShowAllWordBubblesItem(il::u32 id)
{
    CompositeSeqItem* item = NewComposite(id);
    item->AddItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<DinnerCharacter, &DinnerCharacter::ShowAllWordBubbles>, this));
    return item;
}
} // namespace game
