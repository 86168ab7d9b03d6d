#include "framework/scenes/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/graphics/Window.h"
#include "engine/graphics/WindowManager.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/ui/DebugSettingsScene.h"

// The fader item comes with the screen transition; until it is part of the framework
// a change waits the fade's time instead of fading.
#if __has_include("framework/scenes/FaderSeqItem.h")
#include "framework/scenes/FaderSeqItem.h"
#define QUILLA_HAS_FADER_ITEM 1
#else
#include "framework/scenes/WaitSeqItem.h"
#endif

#include <cstring>

namespace ilfw
{
SceneManager* SceneManager::sm_pInstance = nullptr;

namespace
{
SequencerItem* MakeFade(il::u16 ms, bool fadeIn)
{
#ifdef QUILLA_HAS_FADER_ITEM
    return new FaderSeqItem(ms, fadeIn, 0);
#else
    (void)fadeIn;
    return new WaitSeqItem(ms, 0);
#endif
}

SceneData ZeroRecord()
{
    SceneData record;
    std::memset(&record, 0, sizeof(record));
    return record;
}
} // namespace

SceneManager::SceneManager()
    : m_current(ZeroRecord()), m_pending(ZeroRecord()), m_pMusic(new il::StreamingSound()), m_pScene(nullptr),
      m_uShutdownReason(ExitReason::eShutdown)
{
    il::AutomationPrintf("SceneManager::SceneManager()\n");
    // A fresh streaming sound is already at volume 100 and pan 0.
    m_pMusic->SetLoop(true);
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->SetBackgroundMusic(m_pMusic);
    for (const SceneData& record : FrameworkSceneData::Table)
        SetTableEntry(&record);
}

SceneManager::~SceneManager()
{
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->SetBackgroundMusic(nullptr);
    // Queued steps point at the scene and at this manager: drop them before either goes.
    m_sequencer.Empty();
    DestroyScene();
    delete m_pMusic;
}

void SceneManager::OnEventOccurred(il::Scene*, const il::EventData*) { DoneScene(ExitReason::eDone); }

void SceneManager::Update(il::u32 ms)
{
    m_sequencer.Update(ms);
    if (m_pScene != nullptr)
        m_pScene->Update(ms);
}

il::Scene* SceneManager::GetScene() { return m_pScene; }
SceneData SceneManager::GetSceneData() { return m_current; }
il::u32 SceneManager::GetSceneId() { return m_current.id; }
void SceneManager::SetSceneData(SceneData data) { m_current = data; }

SceneData SceneManager::GetSceneDataFromTable(il::u32 id)
{
    const SceneTable::const_iterator it = m_table.find(id);
    if (it == m_table.end())
    {
        il::AutomationPrintf("SceneManager: no scene record for id %u\n", static_cast<unsigned>(id));
        return ZeroRecord();
    }
    return *it->second;
}

bool SceneManager::CreateCurrScene() { return CreateScene(GetSceneId()); }

bool SceneManager::CreateScene(il::u32 id)
{
    // Ids 4 to 8 are test scenes supplied from outside the module: none here.
    if (id != FrameworkSceneData::SETTINGS)
        return false;
    m_pScene = new DebugSettingsScene();
    EnterScene();
    return true;
}

void SceneManager::PauseScene()
{
    if (m_pScene != nullptr)
        m_pScene->Pause();
}

void SceneManager::ResumeScene()
{
    if (m_pScene != nullptr)
        m_pScene->Resume();
}

void SceneManager::DoneScene(ExitReason::eExitReason reason)
{
    m_pending = GetNextScene(reason);
    m_pending.previous = GetSceneId();
    LeaveScene(reason);
}

void SceneManager::EnterScene()
{
    il::WindowManager::sm_pInstance->OpenWindow(m_pScene->GetView(0), false);
    m_pScene->Enter();
    m_sequencer.AppendItem(
        new ClassFuncSeqItem(&ClassFunc<SceneManager, &SceneManager::PlayScene>, static_cast<SceneManager*>(this)));
}

void SceneManager::PlayScene() { m_pScene->Play(); }

void SceneManager::LeaveScene(ExitReason::eExitReason reason)
{
    // A second end during a change finds no scene after the destroy step: it only
    // queues another change to the pending record.
    if (m_pScene != nullptr)
        m_pScene->LockInput();
    if (reason == ExitReason::eShutdown || m_uShutdownReason == 0)
    {
        // The scene stays current until the manager is deleted.
        if (m_pScene != nullptr)
            m_pScene->Leave();
        return;
    }
    QueueFadeOutEffect(reason);
    if (m_pScene != nullptr)
        m_sequencer.AppendItem(new ClassFuncSeqItem(&ClassFunc<il::Scene, &il::Scene::Leave>, m_pScene));
    m_sequencer.AppendItem(
        new ClassFuncSeqItem(&ClassFunc<SceneManager, &SceneManager::DestroyScene>, static_cast<SceneManager*>(this)));
    m_sequencer.AppendItem(new ClassCheckBoolFuncSeqItem(&ClassReturnFunc<SceneManager, &SceneManager::CreateCurrScene>,
                                                         static_cast<SceneManager*>(this), true));
    QueueFadeInEffect();
}

void SceneManager::QueueFadeOutEffect(ExitReason::eExitReason) { m_sequencer.AppendItem(MakeFade(FADE_MS, false)); }

void SceneManager::QueueFadeInEffect() { m_sequencer.AppendItem(MakeFade(FADE_MS, true)); }

void SceneManager::DestroyScene()
{
    if (m_pScene != nullptr)
    {
        il::Window* view = m_pScene->GetView(0);
        if (view->GetWindowState() != il::Window::STATE_CLOSED)
            il::WindowManager::sm_pInstance->CloseWindow(view);
        delete m_pScene;
        m_pScene = nullptr;
    }
    SetSceneData(m_pending);
}

SceneData SceneManager::GetNextScene(ExitReason::eExitReason reason)
{
    if (reason == ExitReason::eShutdown)
        return GetSceneDataFromTable(FrameworkSceneData::MAIN);
    il::u32 id = reason < SceneData::NEXT_COUNT ? m_current.next[reason] : 0;
    if (id == 0)
    {
        // Back to the scene that led here; never back into the settings scene.
        const il::u32 previous = m_current.previous;
        id = (previous != 0 && previous != FrameworkSceneData::SETTINGS) ? previous : m_current.id;
    }
    return GetSceneDataFromTable(id);
}
} // namespace ilfw
