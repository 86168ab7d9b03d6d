#pragma once
// Owns the one current scene and performs every change from one scene to the next. A
// scene ends only through DoneScene with an exit reason; the manager picks the next
// scene from its table of scene records and queues the change on its own sequencer,
// one step per frame: fade out, leave, destroy, create (retried every frame until it
// succeeds), fade in, play. The title updates it every frame; drawing and input reach
// the scene's views through the window manager, not through the manager.
//
// A singleton reached through sm_pInstance, which the game's derived manager sets; the
// steps are virtual so that the game's manager can replace them. It listens to its
// scenes: any event a scene fires ends that scene with exit reason 2.
#include "engine/core/Event.h"
#include "engine/core/Scene.h"
#include "engine/core/Types.h"
#include "framework/scenes/SceneData.h"
#include "framework/scenes/Sequencer.h"

#include <map>

namespace il
{
class StreamingSound;
}

namespace ilfw
{
class SceneManager : public il::EventListener<il::Scene>
{
public:
    typedef std::map<il::u32, const SceneData*> SceneTable;

    static SceneManager* sm_pInstance;

    static constexpr il::u32 FADE_MS = 500;

    SceneManager();
    void OnEventOccurred(il::Scene* source, const il::EventData* data) override;
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The change's next step, then the scene.
    virtual void Update(il::u32 ms);
    virtual il::Scene* GetScene();
    virtual SceneData GetSceneData();
    virtual il::u32 GetSceneId();
    virtual void SetSceneData(SceneData data);
    // Callers ask only for ids a table holds; an unknown id gives an all-zero record.
    virtual SceneData GetSceneDataFromTable(il::u32 id);
    virtual bool CreateCurrScene();
    // Builds, stores and enters the scene; false, building nothing, for an unknown id.
    // The caller has destroyed the previous scene.
    virtual bool CreateScene(il::u32 id);
    virtual void PauseScene();
    virtual void ResumeScene();
    virtual void DoneScene(ExitReason::eExitReason reason);
    // Opens the first view, enters the scene and queues its Play behind the queued steps.
    virtual void EnterScene();
    virtual void PlayScene();
    virtual void LeaveScene(ExitReason::eExitReason reason);
    virtual void QueueFadeOutEffect(ExitReason::eExitReason reason);
    virtual void QueueFadeInEffect();
    // Closes the view and deletes the scene, if any; the pending record becomes current
    // in every case.
    virtual void DestroyScene();
    virtual SceneData GetNextScene(ExitReason::eExitReason reason);

    il::u32 GetShutdownReason() const { return m_uShutdownReason; }
    // 0 makes every change only leave the scene, as exit reason 7 does.
    void SetShutdownReason(il::u32 reason) { m_uShutdownReason = reason; }
    const SceneData& GetPendingSceneData() const { return m_pending; }
    il::StreamingSound* GetMusic() const { return m_pMusic; }
    Sequencer& GetSequencer() { return m_sequencer; }

protected:
    // For a derived manager's CreateScene: stores the scene it built (owned from now on)
    // before it enters it.
    void SetScene(il::Scene* scene) { m_pScene = scene; }
    // Adds or replaces the record of its id; the record must outlive the manager.
    void SetTableEntry(const SceneData* record) { m_table[record->id] = record; }
    SceneTable& GetTable() { return m_table; }

private:
    SceneData m_current;
    SceneData m_pending;
    il::StreamingSound* m_pMusic;
    Sequencer m_sequencer;
    il::Scene* m_pScene;
    SceneTable m_table;
    il::u32 m_uShutdownReason;
};
} // namespace ilfw
