/*
 * Base for the cooking stages. The constructor finds the A4Scene, its Quilla and its first view
 * through the context pool, and puts Quilla in the cooking pose. The stage owns its HUD,
 * placements and done button, each made by MakeAnimation and freed by DeleteOwned. Helpers queue
 * input locks, voice lines, moves and the question-over signal on the sequencer, which Update
 * advances. Skippable items all carry the SKIPPABLE id so that SkipSkippableContext can end them
 * together. Leveling calls reach GameQuestionManager only when IsLeveling is true.
 */
#include "game/activities/a4/A4Question.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/activities/a4/A4Quilla.h"
#include "game/activities/a4/A4QuillaVOSeqItem.h"
#include "game/activities/a4/A4Scene.h"
#include "game/activities/a4/A4Shared.h"
#include "game/shell/GameSeqItems.h"
#include "game/shell/MoveAnimsSeqItem.h"

namespace game
{
namespace
{
using a4::SKIPPABLE;
using a4::VOICE;
using a4::VOICE_PRIORITY;
// The device's screen, for a stage without a view.
const il::Fixed SCREEN_W = 320;

// Every skippable item shares one id; all other items use 0.
il::u32 IdOf(bool skippable) { return skippable ? SKIPPABLE : 0; }
} // namespace

A4Question::A4Question(A4QuestionManager* manager, il::ContextPool& pool, il::TileAnimation* background)
    : m_pManager(manager), m_pPool(&pool), m_pBackground(background), m_pHud(nullptr), m_pDoneButton(nullptr),
      m_pPlacements(nullptr), m_pView(nullptr), m_pQuilla(nullptr), m_pScene(nullptr), m_bQuestionOver(false),
      m_bInputLocked(false)
{
    // Null when the pool's scene is not an A4Scene. Then Quilla lines are not queued, the view
    // width falls back to SCREEN_W, and NothingWasPressed does nothing.
    m_pScene = dynamic_cast<A4Scene*>(pool.GetScene<il::Scene>());
    if (m_pScene != nullptr)
    {
        m_pQuilla = m_pScene->GetQuilla();
        m_pView = m_pScene->GetView(0);
    }
    if (m_pQuilla != nullptr)
        m_pQuilla->SetState(A4Quilla::eCooking);
}

A4Question::~A4Question()
{
    // Queued items may point at the three animations.
    GetSequencer().Empty();
    DeleteOwned(m_pHud);
    DeleteOwned(m_pPlacements);
    DeleteOwned(m_pDoneButton);
}

void A4Question::DeleteOwned(il::TileAnimation*& animation)
{
    // A null pointer is a no-op, and the pointer is nulled after deletion, so a second call on it
    // does nothing.
    if (animation == nullptr)
        return;
    // The animation is removed from the engine before it is deleted, so the engine keeps no freed
    // animation.
    m_pPool->m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(animation);
    delete animation;
    animation = nullptr;
}

il::TileAnimation* A4Question::MakeAnimation(const std::string& data, il::Fixed depth)
{
    il::AnimationContext& context = *m_pPool->m_pAnimationContext;
    il::TileAnimation* animation = new il::TileAnimation(context.m_pAnimDataMap->GetAnimData(data));
    // The caller owns the result and frees it with DeleteOwned, which also takes it out of the
    // engine.
    context.m_pAnimationEngine->AddAnimation(animation);
    animation->SetAnchor(il::HashLiteral("Origin"));
    animation->SetPosition(il::Vector3(0, 0, depth));
    return animation;
}

bool A4Question::InHotspot(const il::TileAnimation* animation, il::Vector2 point)
{
    const il::Rectangle area = animation->GetRect(il::HashLiteral("Hotspot0"), -1, il::HashLiteral("CurrentSequence"));
    // Edges count as inside: a rect from 10 to 20 takes x 20.
    return area.left <= point.x && point.x <= area.right && area.top <= point.y && point.y <= area.bottom;
}

il::Fixed A4Question::GetViewWidth() const { return m_pView != nullptr ? m_pView->GetSize().x : SCREEN_W; }

void A4Question::Update(il::u32 ms) { GetSequencer().Update(ms); }

void A4Question::Setup(bool) { GameQuestionManager::Setup(); }

void A4Question::FeedbackCa()
{
    // A stage that is not leveling gives no feedback to the level record.
    if (IsLeveling())
        GameQuestionManager::FeedbackCa();
}

void A4Question::FeedbackWa()
{
    if (IsLeveling())
        GameQuestionManager::FeedbackWa();
}

void A4Question::PlayHint() { GameQuestionManager::PlayHint(); }

void A4Question::RoundComplete()
{
    if (IsLeveling())
        GameQuestionManager::RoundComplete();
}

// Level 1 gives 66; every other level gives 33.
il::u32 A4Question::GetPercentToLevelDown() { return GetLevel() == 1 ? 66 : 33; }

void A4Question::SeqLockInput(bool skippable)
{
    SeqFunction(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Question, &A4Question::LockInput>, this, IdOf(skippable)));
}

void A4Question::SeqUnlockInput(bool skippable)
{
    SeqFunction(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Question, &A4Question::UnlockInput>, this, IdOf(skippable)));
}

void A4Question::SignalQuestionOver()
{
    // A repeated signal, for example from a second queued item, reaches the manager only once.
    if (m_bQuestionOver)
        return;
    m_bQuestionOver = true;
    if (m_pManager != nullptr)
        m_pManager->SeqQuestionOver();
}

void A4Question::SeqSignalQuestionOver()
{
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A4Question, &A4Question::SignalQuestionOver>, this, 0));
}

void A4Question::PlayQuilla(const std::string& clip, bool skippable)
{
    if (m_pQuilla != nullptr)
        SeqSequenceItem(new A4QuillaVOSeqItem(m_pQuilla, clip, IdOf(skippable)));
}

void A4Question::PlayNarrator(const std::string& clip, bool skippable)
{
    SeqStreamingSound(clip, false, VOICE, VOICE_PRIORITY, IdOf(skippable));
}

void A4Question::NothingWasPressed()
{
    if (m_pScene != nullptr)
        m_pScene->NothingWasPressed();
}

ActAndIdleSeqItem* A4Question::MakeFlashDoneSeqItem(bool skippable)
{
    if (m_pDoneButton == nullptr)
        return nullptr;
    return new ActAndIdleSeqItem(m_pDoneButton, il::HashLiteral("Flash"), il::HashLiteral("Idle"), false,
                                 IdOf(skippable));
}

void A4Question::SeqMoveAnims(const std::map<il::TileAnimation*, il::Vector2>& destinations, il::u32 ms)
{
    // The map is converted to base-class keys, which the move item takes; the move eases in and
    // out over ms.
    std::map<il::Animation*, il::Vector2> moves(destinations.begin(), destinations.end());
    SeqSequenceItem(new MoveAnimsSeqItem(moves, ms, MoveAnimsSeqItem::eEasingInOut, 0));
}

void A4Question::SkipSkippableContext() { GetSequencer().TerminateItemID(SKIPPABLE, true); }
} // namespace game
