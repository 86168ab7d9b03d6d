#pragma once
// The scenes of the three empty activity slots, ids 17 to 19: the game's activity
// scene with the slot's question manager and nothing else. No scene table reaches
// them and they add no Play, so their question managers never start.
#include "game/shell/EmptyQuestionManagers.h"
#include "game/shell/GameActivityScene.h"

namespace game
{
template <class Manager>
class EmptySlotScene : public GameActivityScene
{
public:
    explicit EmptySlotScene(bool firstTime) : GameActivityScene(firstTime) {}
    Manager& GetQuestionManager() { return m_questionManager; }

private:
    Manager m_questionManager;
};

class A6Scene : public EmptySlotScene<A6QuestionManager>
{
public:
    using EmptySlotScene::EmptySlotScene;
};

class A7Scene : public EmptySlotScene<A7QuestionManager>
{
public:
    using EmptySlotScene::EmptySlotScene;
};

class A8Scene : public EmptySlotScene<A8QuestionManager>
{
public:
    using EmptySlotScene::EmptySlotScene;
};
} // namespace game
