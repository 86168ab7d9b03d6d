#pragma once
// Runs one round of surfing questions per visit (activity id 12): starts the music and
// the question list, lets the heroine introduce the activity on a first visit, sets
// up each question (options on the HUD, animals swimming in), speaks it (a long form
// until the first right answer of the visit), judges the answer, gives feedback with
// the heroine and the animals, gives hints (a replay, then a hint with the right
// option flashing, or the maths tutorial), awards the badges and leaves. Handlers
// only queue; the heroine and the animals run their own sequencers, which the flow
// waits for where it must. The surfing scene owns it and routes input to it.
#include "game/activities/a1/A1Dialogue.h"
#include "game/activities/a1/A1Question.h"
#include "game/activities/a1/A1QuestionSet.h"
#include "game/shell/GameQuestionManager.h"

#include <string>

namespace game
{
class A1Answer;
class A1AnimalSet;
class A1Context;
class A1Hud;
class A1Quilla;
class A1Scene;

class A1QuestionManager : public GameQuestionManager
{
public:
    static constexpr il::u32 ACTIVITY_ID = 12;
    static constexpr il::u32 MAX_LEVEL = 3;

    // The scene may be null (the question set alone, in tests): nothing is shown then.
    explicit A1QuestionManager(A1Scene* scene);
    ~A1QuestionManager() override;

    void Update(il::u32 ms) override;
    void Setup() override;
    void Introduction() override;
    void Instruction() override;
    void SetupQuestion() override;
    void AskQuestion() override;
    void WaitForAnswer() override;
    void FeedbackCa() override;
    void FeedbackWa() override;
    void PlayHint() override;
    void FeedbackComplete() override;
    void RoundComplete() override;
    void Leaving() override;
    il::u32 GetActivityId() override { return ACTIVITY_ID; }
    il::u32 GetAssessmentPeriod() override { return 2; }
    il::u32 GetPercentToLevelUp() override { return 80; }
    il::u32 GetPercentToLevelDown() override { return 59; }
    // The child's choice: right or wrong feedback at once.
    virtual void ProcessAnswer(A1Answer* answer);
    using GameQuestionManager::ProcessAnswer;

    // From the question set, for every dealt question.
    void SetQuestionData(A1Question& question);
    // A release in the wait for an answer that hit no answer.
    void HandleInvalidPress();
    // After ten idle seconds: the question again while an answer is awaited.
    void Idle();
    void PlayQuestion();
    void SkipSkippableContent();
    void SeqWaitForAnimals(bool skippable);
    void SeqWaitForQuilla(bool skippable);
    void AwardBadges();

    A1Hud* GetHud() const;
    A1AnimalSet* GetAnimalSet() const;
    A1Quilla* GetQuilla() const;
    const A1Question& GetCurrentQuestion() const { return m_currentQuestion; }
    A1Answer* GetLastAnswer() const { return m_pLastAnswer; }
    bool IsLongQuestionForm() const { return m_bLongQuestionForm; }
    bool HintReplaysQuestion() const { return m_bHintReplaysQuestion; }
    A1QuestionSet& GetQuestionSet() { return m_questionSet; }

private:
    A1Context* Context() const;
    // Voice, waited for, skippable.
    void Say(const std::string& clip);
    void PlayLongQuestion();
    void PlayShortQuestion();
    void StartHintTutorial();
    // Platform half: the device's folder of tutorials.
    static std::string BaseTutorialPath();

    A1Scene* m_pScene;
    il::u32 m_uQuestionType;
    A1Question m_currentQuestion;
    A1Answer* m_pLastAnswer;
    bool m_bLongQuestionForm;
    bool m_bFirstInvalidPress;
    bool m_bHintReplaysQuestion;
    bool m_bSayNumber;
    A1Dialogue m_dialogue;
    A1Sfx m_sfx;
    A1QuestionSet m_questionSet;
};
} // namespace game
