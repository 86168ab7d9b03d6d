/*
 * Builds the surfing scene, creating backdrops first and then the context and answer coordinator,
 * in the order their constructors need. It sets the activity's music level and remembers the old
 * one so that it can be restored. Each frame it updates the context and then the question manager
 * while unpaused, and it forwards stylus, hint and idle input to them. Teardown empties the
 * question flow's queue before anything that queue points at is deleted.
 */
#include "game/activities/a1/A1Scene.h"

#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "game/activities/a1/A1AnswerCoordinator.h"
#include "game/activities/a1/A1Context.h"

namespace game
{
namespace
{
const il::Fixed BACKGROUND_DEPTH = 900;
const il::Fixed WAVE_DEPTH = 899;
const char* const WAVES[A1Scene::WAVE_LAYERS] = {"A1_BackgroundWaveAnims1", "A1_BackgroundWaveAnims2",
                                                 "A1_BackgroundWaveAnims3"};
const char* const MUSIC_LEVEL = "Background Music Level";
} // namespace

A1Scene::A1Scene(bool firstTime)
    : GameActivityScene(firstTime), m_pBackground(nullptr), m_pWaves(), m_questionManager(this),
      m_pAnswerCoordinator(nullptr), m_pContext(nullptr), m_uSavedMusicLevel(0)
{
    m_pBackground = AddBackdrop("A1_Background", BACKGROUND_DEPTH);
    m_pBackground->SetAnchor(il::HashLiteral("Origin"));
    m_pBackground->SetPosition(il::Fixed(0), il::Fixed(0));
    m_pBackground->Play(il::HashLiteral("Ambient"), 0);
    for (il::u32 i = 0; i < WAVE_LAYERS; ++i)
        m_pWaves[i] = AddBackdrop(WAVES[i], WAVE_DEPTH);
    // The context gets the question manager's sequencer and the background, and the coordinator
    // needs the context, so this order is fixed.
    m_pContext = new A1Context(GetContextPool(), &m_questionManager.GetSequencer(), m_pBackground);
    m_pAnswerCoordinator = new A1AnswerCoordinator(m_pContext, &m_questionManager);
    // The old level is read before SetMusicLevel overwrites it; with no settings it stays 0.
    if (il::Settings::s_pSettings != nullptr)
        m_uSavedMusicLevel = il::Settings::s_pSettings->GetU32Value(MUSIC_LEVEL);
    SetMusicLevel(ACTIVITY_MUSIC_LEVEL);
}

A1Scene::~A1Scene()
{
    // The question flow's queue holds items on the HUD, the animals and the heroine:
    // it goes before they do.
    m_questionManager.GetSequencer().Empty();
    // The coordinator goes before the context it was built with.
    delete m_pAnswerCoordinator;
    delete m_pContext;
    m_pContext = nullptr;
    il::AnimationEngine& engine = GetWorldEngine();
    engine.RemoveAnimation(m_pBackground);
    delete m_pBackground;
    for (il::TileAnimation* wave : m_pWaves)
    {
        engine.RemoveAnimation(wave);
        delete wave;
    }
    // The music level read in the constructor is restored.
    SetMusicLevel(m_uSavedMusicLevel);
}

il::TileAnimation* A1Scene::AddBackdrop(const char* name, il::Fixed depth)
{
    il::TileAnimation* animation = new il::TileAnimation(GetAnimDataMap().GetAnimData(name));
    animation->SetLoop(true);
    animation->SetDepth(depth);
    GetWorldEngine().AddAnimation(animation);
    return animation;
}

// The stored setting and the live music volume are each set only if their owner exists, so neither
// write depends on the other.
void A1Scene::SetMusicLevel(il::u32 level)
{
    if (il::Settings::s_pSettings != nullptr)
        il::Settings::s_pSettings->SetU32Value(MUSIC_LEVEL, level);
    il::SoundManager* sounds = il::SoundManager::sm_pInstance;
    if (sounds != nullptr && sounds->GetBackgroundMusic() != nullptr)
        sounds->GetBackgroundMusic()->SetVolume(level);
}

void A1Scene::Play() { m_questionManager.SetState(ilfw::QuestionManager::eSetup); }

void A1Scene::Update(il::u32 ms)
{
    // The base update runs even while paused; only the activity's own updates stop.
    GameActivityScene::Update(ms);
    // Nothing moves on while the scene is paused or a scene change has locked input.
    if (IsPaused() || IsInputLocked())
        return;
    // The context (HUD, animals, heroine) is updated before the question manager that reads its
    // state.
    m_pContext->Update(ms);
    m_questionManager.Update(ms);
}

void A1Scene::StylusDown(il::Vector2 point)
{
    GameActivityScene::StylusDown(point);
    m_questionManager.SkipSkippableContent();
}

void A1Scene::StylusUp(il::Vector2 point)
{
    // Releases outside the answer wait are ignored; a release the coordinator does not take as an
    // answer counts as an invalid press.
    if (m_questionManager.GetState() != ilfw::QuestionManager::eWaitForAnswer)
        return;
    if (!m_pAnswerCoordinator->HandleAnswer(point))
        m_questionManager.HandleInvalidPress();
}

void A1Scene::PressedHint()
{
    m_questionManager.SkipSkippableContent();
    // The hint plays only while an answer is awaited and the question queue is empty.
    if (m_questionManager.GetState() == ilfw::QuestionManager::eWaitForAnswer &&
        m_questionManager.GetSequencer().IsEmpty())
        m_questionManager.PlayHint();
}

bool A1Scene::IdleTimerIsActive()
{
    // The idle timer runs only when the player is awaited with nothing queued and the base scene
    // allows it.
    return m_questionManager.GetState() == ilfw::QuestionManager::eWaitForAnswer &&
           m_questionManager.GetSequencer().IsEmpty() && GameActivityScene::IdleTimerIsActive();
}

void A1Scene::PlayIdle() { m_questionManager.Idle(); }
} // namespace game
