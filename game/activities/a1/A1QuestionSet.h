#pragma once
// The surfing questions of the current level and sublevel, built in code at every
// visit, shuffled and dealt one at a time without repeats. Only the dealing position
// and the seed of the order are kept in the save record, so the next visit applies
// the same seed to a freshly built list and goes on where the last one stopped; the
// random details inside the questions are drawn anew at each build. A member of the
// question manager, which builds it in its set-up state and deals in every question's
// set-up.
#include "engine/core/RandomExhaustiveList.h"
#include "game/activities/a1/A1Question.h"

namespace game
{
class A1QuestionManager;

class A1QuestionSet
{
public:
    typedef il::RandomExhaustiveList<A1Question> List;

    explicit A1QuestionSet(A1QuestionManager* owner);
    // With a round count of 0 the next visit starts a new order.
    ~A1QuestionSet();
    A1QuestionSet(const A1QuestionSet&) = delete;
    A1QuestionSet& operator=(const A1QuestionSet&) = delete;

    // Builds the list for the owner's level and sublevel and resumes the kept order.
    void Initialize();
    // Deals the next question to the owner; nothing (with a log line) from an empty list.
    void SetupNextQuestion();
    // A new seed, a reshuffle of the list as it stands, position 0; both kept.
    void ResetQuestions();
    // A new order once every question has been dealt.
    void CheckQuestions();
    void SaveQuestionProgress();

    // The generators, one per sublevel: each appends that sublevel's questions.
    void GetA1_L11Qs(List& list);
    void GetA1_L12Qs(List& list);
    void GetA1_L13Qs(List& list);
    void GetA1_L14Qs(List& list);
    void GetA1_L15Qs(List& list);
    void GetA1_L21Qs(List& list);
    void GetA1_L22Qs(List& list);
    void GetA1_L23Qs(List& list);
    void GetA1_L24Qs(List& list);
    void GetA1_L31Qs(List& list);
    void GetA1_L32Qs(List& list);
    void GetA1_L33Qs(List& list);

    const List& GetList() const { return m_list; }

private:
    // The size triples of 1.1 and 1.2, the right animal first.
    void AddSizeQuestions(List& list, bool largest, il::u32 logId);
    // The more and fewer pairs; counts[1] by the sublevel's rule.
    void AddGroupQuestions(List& list, bool more, il::u32 logId);

    A1QuestionManager* m_pOwner;
    List m_list;
};
} // namespace game
