#pragma once
// The one-screen scene under every room and activity: it owns an agent engine, a world
// layer of animations drawn through its view's camera and an overlay layer drawn on
// top without it, a physics engine with named collision pools, a cache of animation
// data and the context pool that hands all of these to its agents. Each frame it
// updates them in a fixed order, draws the two layers, and turns the controller's
// buttons and the first touch into virtual hooks (PressedA, StylusDown, ...) that
// subclasses override. The d-pad and the stylus can be locked apart from the input
// as a whole. In the device's developer mode a long touch released in a top corner, or
// a shoulder held with the d-pad pressed the same way, skips the scene.
//
// The scene manager creates, enters, updates and deletes it; its view is the window
// the manager opens.
#include "engine/core/AgentEngine.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "framework/scenes/ActivityView.h"

namespace ilfw
{
class ActivityScene : public il::Scene
{
public:
    // Hold time (ms, strictly more) and edge zone (px) of the developer's touch skip.
    static constexpr il::u32 SKIP_HOLD_MS = 3000;
    static constexpr il::s32 SKIP_ZONE_PX = 15;

    // firstTime: the creator makes a scene of this id for the first time this run.
    explicit ActivityScene(bool firstTime);
    ~ActivityScene() override;

    void Update(il::u32 ms) override;
    void Enter() override {}
    void Leave() override {}
    void Pause() override;
    void Resume() override;
    // Also locks (unlocks) the d-pad and the stylus, whoever locked them.
    void LockInput() override;
    void UnlockInput() override;
    il::AgentContext* GetAgentContext() override { return &m_agentContext; }
    il::AnimationContext* GetAnimationContext() override { return &m_mainAnimationContext; }
    il::PhysicsContext* GetPhysicsContext() override { return &m_physicsContext; }
    il::ContextPool* GetContextPool() override { return &m_contextPool; }
    il::u32 GetNumViews() override { return 1; }
    il::Window* GetView(il::u32) override { return &m_view; }

    // True when the scene took the input; false while paused or input-locked.
    virtual bool HandleInput(ActivityView& view);
    // The world layer through the camera, physics outlines, then the overlay.
    virtual void Draw(ActivityView& view);
    virtual void LockDPad(bool locked) { m_bDPadLocked = locked; }
    virtual bool DPadLocked() const { return m_bDPadLocked; }
    virtual void LockStylus(bool locked) { m_bStylusLocked = locked; }
    virtual bool StylusLocked() const { return m_bStylusLocked; }

    // The hooks; each does nothing here. Points are virtual pixels.
    virtual void PressedA() {}
    virtual void PressedB() {}
    virtual void PressedLeftShoulder() {}
    virtual void PressedRightShoulder() {}
    virtual void PressedDpad(bool, bool, bool, bool) {}
    virtual void HeldDpad(bool, bool, bool, bool) {}
    virtual void StylusDown(il::Vector2) {}
    virtual void StylusUp(il::Vector2) {}
    virtual void StylusHeld(il::Vector2) {}
    virtual void PressedHint() {}
    virtual void PressedPause() {}
    virtual void PressedMenu() {}

    // Physics steps every frame from now on.
    virtual void SetupPhysics() { m_bPhysicsSetUp = true; }
    // Deletes the scene's pools; physics keeps stepping (with whatever else the engine
    // holds).
    virtual void TearDownPhysics();
    virtual void PrePhysics() {}
    virtual void PostPhysics() {}

    bool IsFirstTime() const { return m_bFirstTime; }
    bool IsPhysicsSetUp() const { return m_bPhysicsSetUp; }
    il::AnimationEngine& GetWorldEngine() { return m_worldEngine; }
    il::AnimationEngine& GetOverlayEngine() { return m_overlayEngine; }
    il::AnimDataMap& GetAnimDataMap() { return m_animDataMap; }
    il::AgentEngine& GetAgentEngine() { return m_agentEngine; }
    il::PhysicsEngine& GetPhysicsEngine() { return m_physicsEngine; }
    il::CollisionPoolMap& GetCollisionPools() { return m_collisionPools; }
    ActivityView& GetActivityView() { return m_view; }

private:
    // The device's developer mode, asked afresh at every call (ActivityScene_pf).
    static bool IsDeveloperMode();
    void DispatchButtons();
    void CheckDeveloperSkip();
    void DispatchDpad();
    void DispatchTouch(const il::Screen* screen);

    // Shared by every activity scene: when the first touch last went down and how
    // long it was held when it was released. Written only in developer mode.
    static il::u32 s_uTouchDownMs;
    static il::u32 s_uHoldMs;

    il::ContextPool m_contextPool;
    il::AgentContext m_agentContext;
    il::AnimationContext m_mainAnimationContext;
    il::AnimationContext m_secondAnimationContext;
    il::PhysicsContext m_physicsContext;
    // Before the pool map, so that the map (empty by then) goes first: its destruction
    // still asks the engine whether it is stepping.
    il::PhysicsEngine m_physicsEngine;
    il::CollisionPoolMap m_collisionPools;
    il::AnimDataMap m_animDataMap;
    il::AnimationEngine m_worldEngine;
    il::AnimationEngine m_overlayEngine;
    il::AgentEngine m_agentEngine;
    bool m_bPhysicsSetUp;
    bool m_bStylusLocked;
    bool m_bDPadLocked;
    bool m_bFirstTime;
    ActivityView m_view;
};
} // namespace ilfw
