/*
 * Shows the night-to-morning transition animation with its sound effect, and ends itself when the
 * animation finishes or the screen is tapped. Before the base Enter runs, Enter has already set
 * the save record to the first time of day with no pending walk-in.
 */
#include "game/explore/NightToDay.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/SceneManager.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/NisLipSynch.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
namespace
{
const il::Fixed TRANSITION_DEPTH = il::Fixed(1);
const il::u8 FIRST_TIME_OF_DAY = 0;
} // namespace

NightToDay::NightToDay(bool firstVisit, const char* animation, bool leftArrow, bool rightArrow)
    : GameSimpleNavScene(firstVisit, animation, leftArrow, rightArrow)
{
    // The animation is created at (160,120) on depth 1, and the constructor starts its "Idle"
    // sequence right away.
    m_pTransition = NewAnim(animation, TRANSITION_DEPTH, il::Vector2(il::Fixed(160), il::Fixed(120)));
    m_pTransition->Play(il::HashLiteral("Idle"), 0);
    // The sound plays only when a sound manager exists; without one the transition runs silently.
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play(std::string("SFX_Transition"), explore::EFFECT_CATEGORY,
                                             explore::FULL_VOLUME);
}

NightToDay::~NightToDay()
{
    // The sequencers are emptied first, and then the animation made in the constructor is freed.
    EmptySequencers();
    DeleteAnim(m_pTransition);
}

void NightToDay::Enter()
{
    // The day moves on before the base Enter, so the save already holds the morning step however
    // the scene ends.
    GameSaveGame::s_pSaveGame->SetData_TimeOfDay(FIRST_TIME_OF_DAY);
    GameSaveGame::s_pSaveGame->SetData_PendingWalkIn(0);
    GameSimpleNavScene::Enter();
}

void NightToDay::Update(il::u32 ms)
{
    // The flag makes DoneScene run only once, even though the animation stays ended and later taps
    // keep arriving.
    if (!m_bExitRequested && (m_pTransition->IsAnimEnded() || NisLipSynch::TouchJustDown()))
    {
        m_bExitRequested = true;
        if (ilfw::SceneManager::sm_pInstance != nullptr)
            ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eDone);
    }
    // The base update still runs on every frame, including frames after the exit has been
    // requested.
    GameSimpleNavScene::Update(ms);
}
} // namespace game
