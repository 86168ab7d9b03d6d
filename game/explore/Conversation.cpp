/*
 * Builds an exchange as an ordered list of lines, each a small object that calls its character
 * when played. It queues the exchange in three phases: start steps, every line in order, then end
 * steps. AddLine and AddTransition make a character a participant, and the first of them becomes
 * the owner whose sequencer receives the start and end steps. Each step is a CompositeSeqItem
 * passed to every participant's Tag. The conversation owns its lines and deletes them with itself.
 */
#include "game/explore/Conversation.h"

#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/Sequencer.h"
#include "game/explore/CompositeSeqItem.h"
#include "game/explore/ExplorationCharacter.h"
#include "game/explore/ExploreShared.h"

namespace game
{
namespace
{
// The idle-change item holds its own copy of the list: the line may be deleted with
// its character while the item still waits on a room's sequencer.
void SetOverridingIdle(void* character, std::vector<il::u32> list)
{
    static_cast<ExplorationCharacter*>(character)->SetOverridingConvoIdleSequences(list);
}
} // namespace

class Conversation::DialogueLine : public Conversation::ILine
{
public:
    DialogueLine(ExplorationCharacter* character, const std::string& clip) : m_pCharacter(character), m_clip(clip) {}
    void Play(bool speech) override { m_pCharacter->PlayVo(m_clip, speech); }

private:
    ExplorationCharacter* m_pCharacter;
    std::string m_clip;
};

class Conversation::TransitionLine : public Conversation::ILine
{
public:
    TransitionLine(ExplorationCharacter* character, const std::string& name) : m_pCharacter(character), m_name(name) {}
    void Play(bool speech) override { m_pCharacter->PlaySeqFromIdle(m_name, speech); }

private:
    ExplorationCharacter* m_pCharacter;
    std::string m_name;
};

class Conversation::ChangeIdleLine : public Conversation::ILine
{
public:
    ChangeIdleLine(ExplorationCharacter* character, const std::vector<il::u32>& list)
        : m_pCharacter(character), m_list(list)
    {
    }
    void Play(bool speech) override
    {
        // The step takes SPEECH_ID or IDLE_ID from the flag that Play passes, the same choice the
        // conversation makes for its own steps.
        CompositeSeqItem* item =
            m_pCharacter->NewComposite(speech ? ExplorationCharacter::SPEECH_ID : ExplorationCharacter::IDLE_ID);
        item->AddItem(
            new ilfw::ClassFuncSeqItemWithParam<std::vector<il::u32>>(&SetOverridingIdle, m_pCharacter, m_list));
        m_pCharacter->GetSeq()->AppendItem(item);
    }

private:
    ExplorationCharacter* m_pCharacter;
    std::vector<il::u32> m_list;
};

// m_uItemID is the ID of the start, enter and exit steps. The restore step always uses END_ID
// instead.
Conversation::Conversation(bool speech)
    : m_bSpeech(speech), m_uItemID(speech ? ExplorationCharacter::SPEECH_ID : ExplorationCharacter::IDLE_ID)
{
}

Conversation::~Conversation()
{
    for (ILine* line : m_lines)
        delete line;
}

void Conversation::AddSpeaker(ExplorationCharacter* character)
{
    // The set ignores duplicates, so a character with several lines is one participant. Only the
    // first speaker becomes owner, and later speakers never replace it.
    m_participants.insert(character);
    if (m_pOwner != nullptr)
        return;
    m_pOwner = character;
    m_pOwnerSeq = character->GetSeq();
}

Conversation* Conversation::AddLine(ExplorationCharacter* character, const std::string& clip)
{
    m_lines.push_back(new DialogueLine(character, clip));
    AddSpeaker(character);
    return this;
}

Conversation* Conversation::AddTransition(ExplorationCharacter* character, const std::string& sequenceName)
{
    m_lines.push_back(new TransitionLine(character, sequenceName));
    AddSpeaker(character);
    return this;
}

Conversation* Conversation::ChangeIdle(ExplorationCharacter* character, const std::vector<il::u32>& list)
{
    m_lines.push_back(new ChangeIdleLine(character, list));
    return this;
}

Conversation* Conversation::StartConversationExcept(ExplorationCharacter* character)
{
    m_startExcept.insert(character);
    return this;
}

Conversation* Conversation::EndConversationExcept(ExplorationCharacter* character)
{
    m_endExcept.insert(character);
    return this;
}

void Conversation::Play()
{
    // Without a speaker there is no owner's sequencer to queue on.
    if (m_pOwnerSeq == nullptr)
        return;
    StartCharacterConversations();
    // The lines are queued between the start and end steps, in the order they were added. Each
    // Play builds new steps but plays the same line objects again.
    for (ILine* line : m_lines)
        line->Play(m_bSpeech);
    EndCharacterConversations();
}

CompositeSeqItem* Conversation::NewStep(il::u32 id)
{
    CompositeSeqItem* item = new CompositeSeqItem(id);
    for (ExplorationCharacter* character : m_participants)
        character->Tag(item);
    return item;
}

void Conversation::StartCharacterConversations()
{
    CompositeSeqItem* start = NewStep(m_uItemID);
    CompositeSeqItem* enter = NewStep(m_uItemID);
    for (ExplorationCharacter* character : m_participants)
    {
        // An excepted character switches to its regular idle and gets no enter gesture. It is
        // still a participant, so it is tagged and, unless also excepted at the end, restored.
        const bool excepted = m_startExcept.count(character) != 0;
        if (excepted)
            start->AddItem(explore::Call<&ExplorationCharacter::UseRegularIdle>(character));
        else
        {
            // Clears any overriding idle list at the start. ChangeIdle lines, queued after this
            // step, then set the list for this conversation.
            start->AddItem(explore::Call<&ExplorationCharacter::UseConvoIdle>(character));
            start->AddItem(explore::Call<&ExplorationCharacter::ClearOverridingConvoIdleSequences>(character));
        }
        // The owner gets no SeqIdle call in this step; every other participant does.
        if (character != m_pOwner)
            start->AddItem(explore::Call<&ExplorationCharacter::SeqIdle>(character));
        ilfw::SequencerItem* gesture = excepted ? nullptr : character->MakeEnterConversationSeqItem();
        // A character may have no enter gesture. If none has one, enter stays empty and ends in
        // its first update, having nothing to run.
        if (gesture != nullptr)
            enter->AddItem(gesture);
    }
    m_pOwnerSeq->AppendItem(start);
    m_pOwnerSeq->AppendItem(enter);
}

void Conversation::EndCharacterConversations()
{
    // Characters excepted at the end are left out of both steps and keep their conversation idle.
    // Exit and restore are appended even when empty.
    CompositeSeqItem* exit = NewStep(m_uItemID);
    CompositeSeqItem* restore = NewStep(ExplorationCharacter::END_ID);
    for (ExplorationCharacter* character : m_participants)
    {
        if (m_endExcept.count(character) != 0)
            continue;
        if (CompositeSeqItem* gesture = character->MakeExitConversationSeqItem())
            exit->AddItem(gesture);
        restore->AddItem(explore::Call<&ExplorationCharacter::UseRegularIdle>(character));
        restore->AddItem(explore::Call<&ExplorationCharacter::SeqIdle>(character));
    }
    m_pOwnerSeq->AppendItem(exit);
    m_pOwnerSeq->AppendItem(restore);
}
} // namespace game
