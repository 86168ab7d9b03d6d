/*
 * Drives one talking character of a room through two tile animations, an idle one and a lip-flap
 * one, and keeps only one of them visible at a time. Direct calls such as RegularIdle,
 * ConversationIdle and Update play a sequence at once, and m_bInConversation decides which list
 * they use. Every timed step is built as a CompositeSeqItem, tagged through NewComposite and
 * appended to the room's shared sequencer. A spoken line goes through PlayVo, then QueueSpeech
 * (visibility swap, streaming sound, gestures on the lip-flap), then SeqIdle, whose queued Idle
 * call restores the pose afterwards. Init must run before any call that touches the animations.
 */
#include "game/explore/ExplorationCharacter.h"

#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/explore/Conversation.h"
#include "game/explore/ExploreShared.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game
{
namespace
{
// Sound category and priority given to every dialogue clip's PlayStreamingSoundSeqItem in
// QueueSpeech.
const il::u32 DIALOGUE_CATEGORY = 1;
const il::u32 DIALOGUE_PRIORITY = 100;
// The taps on talking characters that earn the achievement.
const il::u32 TAPS_FOR_ACHIEVEMENT = 30;
// Achievement number passed to AwardAchievement when the shared tap counter reaches
// TAPS_FOR_ACHIEVEMENT.
const il::u32 TAPS_ACHIEVEMENT = 11;

// Wraps Animation::SetVisible as a sequencer item, so a visibility change takes its place in the
// queue among the steps around it instead of happening when the item is built.
ilfw::SequencerItem* VisibleCall(il::TileAnimation* animation, bool visible)
{
    return new ilfw::ClassFuncSeqItemWithParam<bool>(
        &ilfw::ClassFuncWithParam<il::Animation, bool, &il::Animation::SetVisible>,
        static_cast<il::Animation*>(animation), visible);
}

} // namespace

// Reads the save record's counter, adds one and writes it back; without a save game nothing is
// counted. The award fires only on equality: a stored 29 becomes 30 and awards, and a stored 30
// becomes 31 and does not.
void ExplorationCharacter::CountFamilyTap()
{
    if (GameSaveGame::s_pSaveGame == nullptr)
        return;
    const il::u32 taps = GameSaveGame::s_pSaveGame->GetData_FamilyClicks() + 1;
    GameSaveGame::s_pSaveGame->SetData_FamilyClicks(taps);
    if (taps == TAPS_FOR_ACHIEVEMENT && GameSceneManager::Get() != nullptr)
        GameSceneManager::Get()->AwardAchievement(TAPS_ACHIEVEMENT);
}

ExplorationCharacter::ExplorationCharacter(il::ContextPool& pool, ilfw::Sequencer* sequencer)
    : m_pPool(&pool), m_pSequencer(sequencer)
{
}

// Order matters here: queued items may call Idle or SetVisible on this character's animations, so
// they go before the animations are taken out of the engine and deleted, and the conversations go
// last.
ExplorationCharacter::~ExplorationCharacter()
{
    DropQueued();
    DestroyAnim(m_pIdleAnim);
    DestroyAnim(m_pLipFlapAnim);
    for (Conversation* conversation : m_conversations)
        delete conversation;
}

void ExplorationCharacter::DropQueued()
{
    // The room's sequencer lives on: what still points at this character goes first.
    if (m_queued.empty())
        return;
    // Relabels every item registered in m_queued with DISOWNED_ID, so the single terminate call
    // below removes all of them together.
    CompositeSeqItem::DisownAll(m_queued);
    m_pSequencer->TerminateItemID(CompositeSeqItem::DISOWNED_ID, true);
}

il::TileAnimation* ExplorationCharacter::BuildAnim(const std::string& library, bool visible)
{
    il::AnimationContext* context = m_pPool->m_pAnimationContext;
    il::TileAnimation* animation = new il::TileAnimation(context->m_pAnimDataMap->GetAnimData(library));
    animation->SetVisible(visible);
    animation->SetAnchor(il::HashLiteral("Origin"));
    context->m_pAnimationEngine->AddAnimation(animation);
    return animation;
}

// Takes the pointer by reference and nulls it, so a second call, or a call on an animation never
// built, does nothing. The animation leaves the engine before the delete, so the engine never
// holds a freed animation.
void ExplorationCharacter::DestroyAnim(il::TileAnimation*& animation)
{
    if (animation == nullptr)
        return;
    m_pPool->m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(animation);
    delete animation;
    animation = nullptr;
}

// The idle animation starts visible and the lip-flap hidden, the one-shown rule that every later
// swap keeps.
void ExplorationCharacter::Init(const std::string& idleLibrary, const std::string& lipFlapLibrary)
{
    m_pIdleAnim = BuildAnim(idleLibrary, true);
    m_pLipFlapAnim = BuildAnim(lipFlapLibrary, false);
}

void ExplorationCharacter::SetDepth(il::Fixed depth)
{
    m_pIdleAnim->SetDepth(depth);
    m_pLipFlapAnim->SetDepth(depth);
}

void ExplorationCharacter::SetPosition(const il::Vector2& position)
{
    m_pIdleAnim->SetPosition(position);
    m_pLipFlapAnim->SetPosition(position);
}

void ExplorationCharacter::SetIdleSequences(const SequenceList& list)
{
    m_regularIdle = list;
    m_uIdleCursor = 0;
}

void ExplorationCharacter::SetDefaultConvoIdleSequences(const SequenceList& list) { m_defaultConvoIdle = list; }

void ExplorationCharacter::SetOverridingConvoIdleSequences(const SequenceList& list) { m_overridingConvoIdle = list; }

void ExplorationCharacter::SetEnterConversationSequence(const SequenceList& list) { m_enterConversation = list; }

void ExplorationCharacter::SetExitConversationSequence(const SequenceList& list) { m_exitConversation = list; }

void ExplorationCharacter::ClearOverridingConvoIdleSequences() { m_overridingConvoIdle.clear(); }

void ExplorationCharacter::AddSequenceList(const std::string& clip, const SequenceList& list)
{
    m_lipSynch[clip] = list;
}

void ExplorationCharacter::AddSequenceLists(const LipSynchRow* rows, size_t count, const char* prefix)
{
    AddLipSynchRows(m_lipSynch, rows, count, prefix);
}

ExplorationCharacter::SequenceList ExplorationCharacter::ParseSequenceList(const char* words, const char* prefix)
{
    return ParseGestureList(words, prefix);
}

Conversation* ExplorationCharacter::AddConversation(bool speech)
{
    m_conversations.push_back(new Conversation(speech));
    return m_conversations.back();
}

void ExplorationCharacter::UseRegularIdle()
{
    m_bInConversation = false;
    m_uIdleCursor = 0;
}

void ExplorationCharacter::UseConvoIdle()
{
    m_bInConversation = true;
    m_uIdleCursor = 0;
}

void ExplorationCharacter::Idle()
{
    if (m_bInConversation)
        ConversationIdle();
    else
        RegularIdle();
}

// Plays entry 0 and rewinds the cursor to 0, so the next step in Update continues with entry 1 of
// the same list.
void ExplorationCharacter::PlayFirstOf(const SequenceList& list)
{
    m_pLipFlapAnim->SetVisible(false);
    m_pIdleAnim->SetVisible(true);
    m_uIdleCursor = 0;
    // An empty regular list (no owner leaves it so) keeps the animation as it is.
    if (!list.empty())
        m_pIdleAnim->Play(list.front(), 0);
}

void ExplorationCharacter::RegularIdle() { PlayFirstOf(m_regularIdle); }

// The overriding list wins while it is non-empty. The result is null when both lists are empty,
// and callers then fall back to the regular idle.
const ExplorationCharacter::SequenceList* ExplorationCharacter::ActiveConvoList() const
{
    if (!m_overridingConvoIdle.empty())
        return &m_overridingConvoIdle;
    if (!m_defaultConvoIdle.empty())
        return &m_defaultConvoIdle;
    return nullptr;
}

void ExplorationCharacter::ConversationIdle()
{
    const SequenceList* list = ActiveConvoList();
    if (list == nullptr)
        RegularIdle();
    else
        PlayFirstOf(*list);
}

// Called each frame; it advances only after the current idle sequence has ended. With a
// three-entry list the cursor goes 0, 1, 2, then 2 + 1 < 3 fails and it wraps to 0. A one-entry
// list replays entry 0 each time.
void ExplorationCharacter::Update(il::u32)
{
    // The idle animation of a busy character is driven by whoever set busy, so cycling leaves it
    // alone.
    if (busy || !m_pIdleAnim->IsAnimEnded())
        return;
    const SequenceList* list = m_bInConversation ? ActiveConvoList() : &m_regularIdle;
    if (list == nullptr || list->empty())
        return;
    // A list changed under the cursor restarts at its first entry.
    m_uIdleCursor = m_uIdleCursor + 1 < list->size() ? m_uIdleCursor + 1 : 0;
    m_pIdleAnim->Play((*list)[m_uIdleCursor], 0);
}

// Registers the item in m_queued before it is queued, so DropQueued finds it however long it
// waits.
CompositeSeqItem* ExplorationCharacter::NewComposite(il::u32 id)
{
    CompositeSeqItem* item = new CompositeSeqItem(id);
    Tag(item);
    return item;
}

void ExplorationCharacter::Queue(CompositeSeqItem* item) { m_pSequencer->AppendItem(item); }

void ExplorationCharacter::SeqIdle()
{
    // A one-call group, so that the restore too carries the character's tag.
    CompositeSeqItem* item = NewComposite(IDLE_ID);
    item->AddItem(explore::Call<&ExplorationCharacter::Idle>(this));
    Queue(item);
}

void ExplorationCharacter::PlayVo(const std::string& clip, bool speech)
{
    // For "#QUQU0072" the gesture key keeps the "#" and the sound drops it, playing "QUQU0072". An
    // empty clip passes unchanged, because the emptiness check comes before clip[0] is read.
    QueueSpeech(clip, !clip.empty() && clip[0] == '#' ? clip.substr(1) : clip, speech);
    SeqIdle();
}

void ExplorationCharacter::QueueSpeech(const std::string& key, const std::string& sound, bool speech)
{
    const SequenceList gestures = m_lipSynch[key];
    // The ID decides which cancels reach the item: HandleClick and Cancel always stop SPEECH_ID
    // items, and IDLE_ID items only when alsoIdleItems is true.
    CompositeSeqItem* item = NewComposite(speech ? SPEECH_ID : IDLE_ID);
    // Hides the idle animation and shows the lip-flap before the sound item starts.
    AddShowCalls(item, m_pLipFlapAnim, m_pIdleAnim);
    item->AddItem(new ilfw::PlayStreamingSoundSeqItem(sound.c_str(), DIALOGUE_CATEGORY, 0, false, DIALOGUE_PRIORITY));
    // Without gestures the clip alone sets the length; the lip-flap stays as it is.
    if (!gestures.empty())
        item->AddItem(new ilfw::SyncAnimSeqItem(m_pLipFlapAnim, gestures));
    Queue(item);
}

void ExplorationCharacter::AddShowCalls(CompositeSeqItem* item, il::TileAnimation* shown, il::TileAnimation* hidden)
{
    item->AddItem(VisibleCall(hidden, false));
    item->AddItem(VisibleCall(shown, true));
}

void ExplorationCharacter::QueueGesture(il::TileAnimation* shown, il::TileAnimation* hidden, const std::string& name,
                                        bool speech)
{
    CompositeSeqItem* item = NewComposite(speech ? SPEECH_ID : IDLE_ID);
    item->AddItem(VisibleCall(shown, true));
    item->AddItem(VisibleCall(hidden, false));
    item->AddItem(new ilfw::SyncAnimSeqItem(shown, {il::HashString(name.c_str())}));
    Queue(item);
    // Queued behind the gesture, so the pose comes back only after the gesture has finished.
    SeqIdle();
}

void ExplorationCharacter::PlaySeqFromIdle(const std::string& sequenceName, bool speech)
{
    QueueGesture(m_pIdleAnim, m_pLipFlapAnim, sequenceName, speech);
}

void ExplorationCharacter::PlaySeqFromLipflap(const std::string& sequenceName, bool speech)
{
    QueueGesture(m_pLipFlapAnim, m_pIdleAnim, sequenceName, speech);
}

ilfw::SequencerItem* ExplorationCharacter::MakeEnterConversationSeqItem()
{
    if (m_enterConversation.empty())
        return nullptr;
    return new ilfw::SyncAnimSeqItem(m_pIdleAnim, m_enterConversation);
}

CompositeSeqItem* ExplorationCharacter::MakeExitConversationSeqItem()
{
    if (m_exitConversation.empty())
        return nullptr;
    // Built with ID 0 and not queued here; it shows the idle animation so the exit sequences play
    // on it.
    CompositeSeqItem* item = new CompositeSeqItem(0);
    item->AddItem(VisibleCall(m_pIdleAnim, true));
    item->AddItem(VisibleCall(m_pLipFlapAnim, false));
    item->AddItem(new ilfw::SyncAnimSeqItem(m_pIdleAnim, m_exitConversation));
    return item;
}

bool ExplorationCharacter::HandleClick(const il::Vector2& point)
{
    // The hotspot is read from the idle animation's current sequence, so the tappable area follows
    // whatever pose is playing.
    const il::Rectangle hotspot = m_pIdleAnim->GetRect(il::HashLiteral("Hotspot0"), -1, il::AnimFile::CURRENT_SEQUENCE);
    if (!hotspot.Contains(point.x, point.y))
        return false;
    CountFamilyTap();
    // Stops every SPEECH_ID item on the shared sequencer, other characters' lines included, so the
    // new conversation does not wait behind them.
    m_pSequencer->TerminateItemID(SPEECH_ID, true);
    PlayRandomConversation();
    return true;
}

void ExplorationCharacter::PlayRandomConversation()
{
    // A character without conversations has nothing to say.
    if (m_conversations.empty())
        return;
    // Picks one conversation with the host's random draw over the current count.
    const il::u32 drawn = il::GameHost::s_pGameHost->GetRandomU32(static_cast<il::u32>(m_conversations.size()));
    m_conversations[drawn]->Play();
}

void ExplorationCharacter::Cancel(bool alsoIdleItems)
{
    // Cleared first, so any later Idle call picks the regular list.
    m_bInConversation = false;
    m_pSequencer->TerminateItemID(SPEECH_ID, true);
    if (alsoIdleItems)
        m_pSequencer->TerminateItemID(IDLE_ID, true);
}

void ExplorationCharacter::CancelVo(bool alsoIdleItems)
{
    Cancel(alsoIdleItems);
    // A qualified call, so it runs this class's RegularIdle even when a subclass overrides it, and
    // plays the first entry of m_regularIdle.
    ExplorationCharacter::RegularIdle();
}

void ExplorationCharacter::CancelVoForHints(bool alsoIdleItems)
{
    Cancel(alsoIdleItems);
    // A busy character keeps whatever animation its owner set.
    if (!busy)
        ExplorationCharacter::RegularIdle();
}
} // namespace game
