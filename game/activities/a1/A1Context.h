#pragma once
// The holder through which the surfing activity's parts find each other: it creates
// and owns the HUD, the sea-animal set and the heroine, and keeps the scene's context
// pool, the question manager's sequencer, the backdrop and the answer coordinator
// (which registers itself; the scene owns it). It updates the heroine and the
// animals every frame and passes them the skip of skippable content. The scene owns
// the context.
#include "engine/core/Types.h"

namespace il
{
struct ContextPool;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Sequencer;
}

namespace game
{
class A1AnimalSet;
class A1AnswerCoordinator;
class A1Hud;
class A1Quilla;

class A1Context
{
public:
    A1Context(il::ContextPool* pool, ilfw::Sequencer* sequencer, il::TileAnimation* background);
    virtual ~A1Context();
    A1Context(const A1Context&) = delete;
    A1Context& operator=(const A1Context&) = delete;

    // The heroine's sequencer, then the animals'.
    void Update(il::u32 ms);
    void SkipSkippableContent();

    il::ContextPool* GetPool() const { return m_pPool; }
    ilfw::Sequencer* GetSequencer() const { return m_pSequencer; }
    A1Hud* GetHud() const { return m_pHud; }
    A1AnimalSet* GetAnimalSet() const { return m_pAnimalSet; }
    il::TileAnimation* GetBackground() const { return m_pBackground; }
    A1Quilla* GetQuilla() const { return m_pQuilla; }
    A1AnswerCoordinator* GetAnswerCoordinator() const { return m_pAnswerCoordinator; }
    void SetAnswerCoordinator(A1AnswerCoordinator* coordinator) { m_pAnswerCoordinator = coordinator; }

private:
    il::ContextPool* m_pPool;
    ilfw::Sequencer* m_pSequencer;
    il::TileAnimation* m_pBackground;
    A1AnswerCoordinator* m_pAnswerCoordinator;
    A1Hud* m_pHud;
    A1AnimalSet* m_pAnimalSet;
    A1Quilla* m_pQuilla;
};
} // namespace game
