#pragma once
// Base of every live object of a scene that is updated each frame: level objects,
// characters, reference points, arenas, triggers, timers. Agents are held (and in the
// end deleted) by an AgentContainer, whose owner becomes their parent; level data
// configures them through HandleAction. Containers listen to their agents' events.
#include "engine/core/Event.h"
#include "engine/core/NoCopy.h"
#include "engine/core/RTTI.h"
#include "engine/core/Types.h"

namespace il
{
class HitTestable;
struct ContextPool;

class Agent : public RTTIBase, public EventSource<Agent>, public NoCopy
{
    IL_DECLARE_RTTI

public:
    explicit Agent(ContextPool& contextPool);
    // Disables the agent and drops its listeners without telling them. Containers
    // unhook an agent before they delete it; deleting it directly does not.
    ~Agent() override;

    virtual void Init();
    virtual void Deinit();
    virtual void Update(u32 ms) = 0;
    virtual void Enable(bool on);
    virtual u32 GetName() const { return m_uName; }
    virtual u32 GetIndex() const { return m_uIndex; }
    virtual void SetIndex(u32 index) { m_uIndex = index; }
    virtual bool IsInitialised() const { return m_bInitialised; }
    virtual bool IsEnabled() const { return m_bEnabled; }
    virtual bool IsValid() const { return m_bValid; }
    virtual void PrepareForUnload() {}
    virtual void Destroy();
    virtual void SetParent(Agent* parent) { m_pParent = parent; }
    virtual Agent* GetParent() const { return m_pParent; }
    virtual void OnChildDestroyed(Agent*) {}
    // The visible body that points are tested against; null for an agent without one.
    virtual HitTestable* GetHitTestable() { return nullptr; }
    // Applies one (key, value) pair of level data; false when the key is not one of
    // this class's. Subclasses handle their own keys first and pass the rest on.
    virtual bool HandleAction(u32 key, u32 value);

protected:
    // Run on every change of the enabled state while initialised, and by Init and
    // Deinit for an enabled agent.
    virtual void EnableImpl() {}
    virtual void DisableImpl() {}

    ContextPool& m_contextPool;
    s32 m_iRunValue; // set by entities from the attribute "run"; nothing in the engine reads it

private:
    u32 m_uName;
    u32 m_uIndex;
    bool m_bEnabled;
    bool m_bInitialised;
    bool m_bValid;
    Agent* m_pParent;
};
} // namespace il
