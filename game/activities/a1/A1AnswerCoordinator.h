#pragma once
// Turns each surfing question into answers: two or three options (or a single one) on
// the HUD, the question's animals in the sea, some carrying answers of their own, and,
// when the child lifts the stylus, the answer under the point for the question
// manager. The scene creates it after the context and owns it; the question manager
// sets it up for every question and the scene hands it every release while an answer
// is awaited.
#include "engine/core/Vector2.h"

namespace game
{
class A1AnimalSet;
class A1Context;
class A1Hud;
class A1QuestionManager;
struct A1Question;

class A1AnswerCoordinator
{
public:
    A1AnswerCoordinator(A1Context* context, A1QuestionManager* manager);
    virtual ~A1AnswerCoordinator() = default;
    A1AnswerCoordinator(const A1AnswerCoordinator&) = delete;
    A1AnswerCoordinator& operator=(const A1AnswerCoordinator&) = delete;

    void SetupForQuestion(A1Question& question);
    void SetupSizeComparing(A1Question& question);
    void SetupGroupComparing(A1Question& question);
    void SetupNumberRecognition(A1Question& question);
    void SetupAnimalSet(A1Question& question);
    // An option first, then (where the question allows) an animal; true when one was
    // hit and handed to the question manager.
    bool HandleAnswer(il::Vector2 point);

private:
    A1QuestionManager* m_pManager;
    A1Hud* m_pHud;
    A1AnimalSet* m_pAnimalSet;
    bool m_bTapAnimals;
};
} // namespace game
