/*
 * Builds each question's answers in two places: the HUD options, dealt in random order, and the
 * animals in the sea, which for size and group questions carry answer objects of their own, apart
 * from the HUD's. SetupForQuestion empties the animal set, fills the HUD by question type and then
 * fills the set. Entry 0 of a question's animals and counts is the right one. HandleAnswer later
 * looks up a release point, first on the HUD and then, when the question allows, among the
 * animals, and passes a hit to the question manager.
 */
#include "game/activities/a1/A1AnswerCoordinator.h"

#include "engine/core/GameHost.h"
#include "engine/core/RandomExhaustiveList.h"
#include "game/activities/a1/A1AnimalSet.h"
#include "game/activities/a1/A1Answer.h"
#include "game/activities/a1/A1Context.h"
#include "game/activities/a1/A1Hud.h"
#include "game/activities/a1/A1Question.h"
#include "game/activities/a1/A1QuestionManager.h"
#include "game/activities/a1/A1Shared.h"

#include <string>
#include <vector>

namespace game
{
namespace
{
using a1::Random;

// Shuffles the answers and hands all of them to the HUD in the order dealt.
void DealToHud(A1Hud* hud, il::RandomExhaustiveList<A1Answer*>& answers)
{
    // Reset starts a fresh pass; one Deal per added answer moves every answer into the vector, and
    // the HUD keeps that order and owns them from then on.
    answers.Reset();
    std::vector<A1Answer*> dealt;
    for (il::u32 i = 0; i < answers.GetCount(); ++i)
        dealt.push_back(answers.Deal());
    hud->SetOptions(static_cast<il::u16>(dealt.size()), dealt.data());
}

void AddCopies(A1AnimalSet* animals, A1Animals::Animals animal, il::u32 copies)
{
    for (il::u32 i = 0; i < copies; ++i)
        animals->AddAnimal(animal, nullptr);
}
} // namespace

A1AnswerCoordinator::A1AnswerCoordinator(A1Context* context, A1QuestionManager* manager)
    : m_pManager(manager), m_pHud(context->GetHud()), m_pAnimalSet(context->GetAnimalSet()), m_bTapAnimals(false)
{
    context->SetAnswerCoordinator(this);
}

void A1AnswerCoordinator::SetupForQuestion(A1Question& question)
{
    // HandleAnswer reads this for the rest of the question.
    m_bTapAnimals = question.tapAnimals;
    // Emptied first: the set refuses animals beyond ten, so animals left over from the last
    // question would crowd out this one's.
    m_pAnimalSet->ClearAnimals();
    switch (question.type)
    {
    case A1QuestionType::Smallest:
    case A1QuestionType::Largest:
        SetupSizeComparing(question);
        break;
    case A1QuestionType::HowManyIntro:
    case A1QuestionType::HowMany:
    case A1QuestionType::NumberAfter:
    case A1QuestionType::NumberBefore:
        SetupNumberRecognition(question);
        break;
    case A1QuestionType::More:
    case A1QuestionType::Fewer:
        SetupGroupComparing(question);
        break;
    // Other types get no options here but still reach SetupAnimalSet.
    default:
        break;
    }
    SetupAnimalSet(question);
}

void A1AnswerCoordinator::SetupSizeComparing(A1Question& question)
{
    il::RandomExhaustiveList<A1Answer*> answers;
    // Entry 0 of the animals is the right answer; the other two are wrong.
    for (il::u32 i = 0; i < 3; ++i)
        answers.Add(new A1SizeComparingAnswer(i == 0, question.animals[i]));
    DealToHud(m_pHud, answers);
}

void A1AnswerCoordinator::SetupGroupComparing(A1Question& question)
{
    il::RandomExhaustiveList<A1Answer*> answers;
    for (il::u32 i = 0; i < 2; ++i)
        answers.Add(new A1GroupComparingAnswer(i == 0, question.animals[i], question.counts[i]));
    DealToHud(m_pHud, answers);
}

void A1AnswerCoordinator::SetupNumberRecognition(A1Question& question)
{
    // The right option shows counts[0] as text, e.g. 4 gives "4".
    A1Answer* right = new A1CountingAnswer(true, std::to_string(question.counts[0]));
    il::RandomExhaustiveList<A1Answer*> answers;
    answers.Add(right);
    for (const std::string& wrong : question.wrongAnswers)
        if (!wrong.empty())
            answers.Add(new A1CountingAnswer(false, wrong));
    if (answers.GetCount() == 1)
    {
        // The right number alone on the bar.
        m_pHud->SetOptions(1, &right);
        return;
    }
    // Each option holds its own answer: as many options as answers (two when a
    // question has a single wrong text).
    DealToHud(m_pHud, answers);
}

void A1AnswerCoordinator::SetupAnimalSet(A1Question& question)
{
    const il::u16* counts = question.counts;
    const A1Animals::Animals* animals = question.animals;
    switch (question.type)
    {
    case A1QuestionType::Smallest:
    case A1QuestionType::Largest:
    {
        // Deals the indices 0 to 2 in random order, so the right animal (index 0) has no fixed
        // slot in the sea.
        il::RandomExhaustiveList<il::u16> order;
        for (il::u16 e = 0; e < 3; ++e)
            order.Add(e);
        order.Reset();
        for (il::u16 i = 0; i < 3; ++i)
        {
            const il::u16 e = order.Deal();
            m_pAnimalSet->AddAnimal(animals[e], new A1SizeComparingAnswer(e == 0, animals[e]));
        }
        break;
    }
    case A1QuestionType::HowManyIntro:
    case A1QuestionType::HowMany:
    {
        // Both groups are mixed together, e.g. counts 3 and 2 give five animals in random order;
        // none of them carries an answer.
        il::RandomExhaustiveList<A1Animals::Animals> mixed;
        for (il::u32 group = 0; group < 2; ++group)
            for (il::u32 i = 0; i < counts[group]; ++i)
                mixed.Add(animals[group]);
        mixed.Reset();
        for (il::u32 i = 0; i < mixed.GetCount(); ++i)
            m_pAnimalSet->AddAnimal(mixed.Deal(), nullptr);
        break;
    }
    case A1QuestionType::More:
    case A1QuestionType::Fewer:
    {
        // Random(2) picks which group is added first; every animal of group 0 carries a right
        // answer, each as its own object.
        const il::u32 first = Random(2);
        for (il::u32 group : {first, 1 - first})
            for (il::u32 i = 0; i < counts[group]; ++i)
                m_pAnimalSet->AddAnimal(animals[group],
                                        new A1GroupComparingAnswer(group == 0, animals[group], counts[group]));
        break;
    }
    case A1QuestionType::NumberAfter:
        // One fewer than counts[0] is shown, so the right answer is the number after what is seen:
        // counts 5 gives 4 animals, and 0 or 1 gives none.
        AddCopies(m_pAnimalSet, animals[0], counts[0] >= 2 ? counts[0] - 1u : 0u);
        break;
    case A1QuestionType::NumberBefore:
        // One more than counts[0] is shown: counts 3 gives 4 animals, whose number before is 3;
        // copies beyond ten are refused by the set.
        AddCopies(m_pAnimalSet, animals[0], counts[0] + 1u);
        break;
    default:
        break;
    }
}

bool A1AnswerCoordinator::HandleAnswer(il::Vector2 point)
{
    A1Answer* answer = m_pHud->GetAnswer(point);
    // Animals are tried only when no option was hit and the question lets animals be tapped.
    if (answer == nullptr && m_bTapAnimals)
        answer = m_pAnimalSet->GetAnswer(point);
    if (answer == nullptr)
        return false;
    m_pManager->ProcessAnswer(answer);
    return true;
}
} // namespace game
