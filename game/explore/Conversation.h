#pragma once
// A scripted exchange between talking characters: lines in order, framed by a start
// (conversation idles, turning towards the heroine) and an end (turning away, back to
// the regular idles). Play() queues the whole exchange at once; the start and end
// steps go on the owner's sequencer (the first speaker's), each line on its speaker's.
// Owned by the character that created it; each Play queues a fresh copy.
#include "engine/core/Types.h"

#include <list>
#include <set>
#include <string>
#include <vector>

namespace ilfw
{
class Sequencer;
}

namespace game
{
class CompositeSeqItem;
class ExplorationCharacter;

class Conversation
{
public:
    class ILine
    {
    public:
        virtual ~ILine() = default;
        virtual void Play(bool speech) = 0;
    };
    class DialogueLine;
    class TransitionLine;
    class ChangeIdleLine;

    explicit Conversation(bool speech);
    virtual ~Conversation();
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    Conversation* AddLine(ExplorationCharacter* character, const std::string& clip);
    Conversation* AddTransition(ExplorationCharacter* character, const std::string& sequenceName);
    // Not a participant: no start or end steps for it.
    Conversation* ChangeIdle(ExplorationCharacter* character, const std::vector<il::u32>& list);
    Conversation* StartConversationExcept(ExplorationCharacter* character);
    Conversation* EndConversationExcept(ExplorationCharacter* character);

    void Play();
    void StartCharacterConversations();
    void EndCharacterConversations();

private:
    void AddSpeaker(ExplorationCharacter* character);
    // A step on the owner's sequencer, tagged with every participant it calls.
    CompositeSeqItem* NewStep(il::u32 id);

    std::list<ILine*> m_lines;
    bool m_bSpeech;
    std::set<ExplorationCharacter*> m_participants;
    std::set<ExplorationCharacter*> m_startExcept;
    std::set<ExplorationCharacter*> m_endExcept;
    ExplorationCharacter* m_pOwner = nullptr;
    ilfw::Sequencer* m_pOwnerSeq = nullptr;
    il::u32 m_uItemID;
};
} // namespace game
