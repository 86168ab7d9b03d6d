#include "game/activities/a1/A1Context.h"

#include "game/activities/a1/A1AnimalSet.h"
#include "game/activities/a1/A1Hud.h"
#include "game/activities/a1/A1Quilla.h"

namespace game
{
A1Context::A1Context(il::ContextPool* pool, ilfw::Sequencer* sequencer, il::TileAnimation* background)
    : m_pPool(pool), m_pSequencer(sequencer), m_pBackground(background), m_pAnswerCoordinator(nullptr),
      m_pHud(new A1Hud(pool, sequencer, background)), m_pAnimalSet(new A1AnimalSet(pool, background)),
      m_pQuilla(new A1Quilla(pool))
{
}

A1Context::~A1Context()
{
    // The question manager's sequencer, which holds items on all three, is emptied by
    // the scene before it deletes the context.
    delete m_pHud;
    delete m_pAnimalSet;
    delete m_pQuilla;
}

void A1Context::Update(il::u32 ms)
{
    m_pQuilla->Update(ms);
    m_pAnimalSet->Update(ms);
}

void A1Context::SkipSkippableContent()
{
    m_pQuilla->SkipSkippableContent();
    m_pAnimalSet->SkipSkippableContent();
}
} // namespace game
