#pragma once
// The contract of every scene. Exactly one scene is current; the scene manager
// creates it, opens its first view as a window, enters, plays, updates, pauses and
// resumes it, locks its input while the scene changes, leaves it and deletes it.
// Drawing and input reach the scene's views (windows), which forward them to it.
// Agents and their factories reach the scene's services through the contexts it
// returns; the base scene has none. Scene kinds live in the framework.
//
// The scene is an event source: the scene manager listens and ends the scene on
// any event it fires. Paused and input-locked are plain flags (not counted); each
// scene kind decides what they mean for it.
#include "engine/core/Event.h"
#include "engine/core/RTTI.h"

namespace il
{
struct AgentContext;
struct AnimationContext;
struct ContextPool;
struct PhysicsContext;
class AgentFactoryManager;
class Window;

class Scene : public RTTIBase, public EventSource<Scene>
{
    IL_DECLARE_RTTI

public:
    Scene() = default;
    // Listeners are neither told nor deleted.
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    virtual void Update(u32 ms);
    virtual void Enter();
    virtual void Leave();
    virtual void Play();
    virtual void Pause();
    virtual void Resume();
    virtual bool IsPaused();
    virtual void LockInput();
    virtual void UnlockInput();
    virtual bool IsInputLocked();

    virtual AgentContext* GetAgentContext() { return nullptr; }
    virtual AnimationContext* GetAnimationContext() { return nullptr; }
    virtual PhysicsContext* GetPhysicsContext() { return nullptr; }
    virtual ContextPool* GetContextPool() { return nullptr; }
    virtual AgentFactoryManager* GetAgentFactoryManagerPtr() { return nullptr; }

    virtual u32 GetNumViews() = 0;
    virtual Window* GetView(u32 index) = 0;

private:
    bool m_bPaused = false;
    bool m_bInputLocked = false;
};
} // namespace il
