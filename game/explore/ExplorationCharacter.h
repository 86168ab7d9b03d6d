#pragma once
// The base of every character that speaks in the story-mode rooms: an idle animation
// (poses, idles, gestures) and a lip-flap animation (talking poses) at one place, shown
// one at a time, the gesture lists of its clips, its idle lists and its conversations.
// It never steps or draws its animations (the scene's animation engine does); every
// timed step is queued on the sequencer it is given, which the room shares between
// all its characters so that their lines never overlap.
//
// Items queued here are tagged with the character: its destructor removes those still
// waiting or running, since the room's sequencer may outlive it.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "game/explore/CompositeSeqItem.h"
#include "game/shell/LipSynchTable.h"

#include <string>
#include <vector>

namespace il
{
struct ContextPool;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Sequencer;
class SequencerItem;
} // namespace ilfw

namespace game
{
class Conversation;

class ExplorationCharacter
{
public:
    typedef std::vector<il::u32> SequenceList;

    // Speech and gestures queued with the speech flag true carry SPEECH_ID, with it
    // false (and every idle restore) IDLE_ID; a conversation's final restore END_ID.
    static constexpr il::u32 SPEECH_ID = 1;
    static constexpr il::u32 IDLE_ID = 2;
    static constexpr il::u32 END_ID = 3;

    ExplorationCharacter(il::ContextPool& pool, ilfw::Sequencer* sequencer);
    virtual ~ExplorationCharacter();
    ExplorationCharacter(const ExplorationCharacter&) = delete;
    ExplorationCharacter& operator=(const ExplorationCharacter&) = delete;

    // Builds both animations into the scene's animation engine; called once first.
    virtual void Init(const std::string& idleLibrary, const std::string& lipFlapLibrary);
    virtual void SetDepth(il::Fixed depth);
    virtual void SetPosition(const il::Vector2& position);
    // Queues the clip with lip-flap and gestures, then an idle restore.
    virtual void PlayVo(const std::string& clip, bool speech);
    virtual void Idle();
    // A tap on a talking family member: counted, and a conversation played.
    virtual bool HandleClick(const il::Vector2& point);
    virtual void RegularIdle();
    virtual void ConversationIdle();

    // Rewinds the idle cursor; the other list setters leave it.
    void SetIdleSequences(const SequenceList& list);
    void SetDefaultConvoIdleSequences(const SequenceList& list);
    void SetOverridingConvoIdleSequences(const SequenceList& list);
    void SetEnterConversationSequence(const SequenceList& list);
    void SetExitConversationSequence(const SequenceList& list);
    void ClearOverridingConvoIdleSequences();
    void AddSequenceList(const std::string& clip, const SequenceList& list);
    // Each row's list (read as ParseSequenceList reads words) under its clip.
    void AddSequenceLists(const LipSynchRow* rows, size_t count, const char* prefix = "");
    // The hashes of a list written as words: "Name*n" stands for n plays in a row, and
    // each name is hashed with the prefix in front.
    static SequenceList ParseSequenceList(const char* words, const char* prefix = "");
    // Owned by the character; the caller chains the lines onto it.
    Conversation* AddConversation(bool speech);

    size_t GetConversationCount() const { return m_conversations.size(); }
    // Null beyond the count.
    Conversation* GetConversation(size_t index) const
    {
        return index < m_conversations.size() ? m_conversations[index] : nullptr;
    }
    ilfw::Sequencer* GetSeq() const { return m_pSequencer; }
    bool IsInConversation() const { return m_bInConversation; }

    void UseRegularIdle();
    void UseConvoIdle();
    // Queues Idle() with IDLE_ID.
    void SeqIdle();
    // Idle cycling: the next entry of the active idle list once the idle animation ended.
    void Update(il::u32 ms);

    void PlaySeqFromIdle(const std::string& sequenceName, bool speech);
    void PlaySeqFromLipflap(const std::string& sequenceName, bool speech);
    // Not queued; null for an empty list.
    ilfw::SequencerItem* MakeEnterConversationSeqItem();
    CompositeSeqItem* MakeExitConversationSeqItem();

    void PlayRandomConversation();
    // Stops speech (and idle restores with true) and returns to the regular idle.
    void CancelVo(bool alsoIdleItems);
    // The same, but a busy character keeps its animation.
    void CancelVoForHints(bool alsoIdleItems);

    // A new composite tagged with this character (and appended when asked).
    CompositeSeqItem* NewComposite(il::u32 id);
    void Queue(CompositeSeqItem* item);
    // Tags an item built elsewhere (a conversation's steps) with this character.
    void Tag(CompositeSeqItem* item) { item->TagOwner(m_queued); }

    il::TileAnimation* GetIdleAnim() const { return m_pIdleAnim; }
    il::TileAnimation* GetLipFlapAnim() const { return m_pLipFlapAnim; }
    const LipSynchData& GetLipSynchData() const { return m_lipSynch; }

    // Set by rooms, clickables and family members that take over the idle animation;
    // never cleared while the character exists.
    bool busy = false;

protected:
    // A tap on a talking family member or diner in the save record's shared counter;
    // the 30th earns the achievement.
    static void CountFamilyTap();
    // Removes every queued item tagged with this character; a subclass whose own
    // members those items reach calls it before it deletes them.
    void DropQueued();
    // The gesture item and speech for a clip whose gestures are listed under key.
    void QueueSpeech(const std::string& key, const std::string& sound, bool speech);
    void PlayFirstOf(const SequenceList& list);
    const SequenceList* ActiveConvoList() const;
    void AddShowCalls(CompositeSeqItem* item, il::TileAnimation* shown, il::TileAnimation* hidden);
    void QueueGesture(il::TileAnimation* shown, il::TileAnimation* hidden, const std::string& name, bool speech);
    void Cancel(bool alsoIdleItems);

    il::ContextPool* m_pPool;
    ilfw::Sequencer* m_pSequencer;
    il::TileAnimation* m_pIdleAnim = nullptr;
    il::TileAnimation* m_pLipFlapAnim = nullptr;
    std::vector<Conversation*> m_conversations;
    LipSynchData m_lipSynch;
    SequenceList m_regularIdle;
    SequenceList m_defaultConvoIdle;
    SequenceList m_overridingConvoIdle;
    SequenceList m_enterConversation;
    SequenceList m_exitConversation;
    // Index into the list that the idle cycling steps.
    size_t m_uIdleCursor = 0;
    bool m_bInConversation = false;

private:
    il::TileAnimation* BuildAnim(const std::string& library, bool visible);
    void DestroyAnim(il::TileAnimation*& animation);

    CompositeSeqItem::Register m_queued;
};
} // namespace game
