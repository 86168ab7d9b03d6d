/*
 * Runs an activity scene that owns its own world and overlay animation engines, agent engine and
 * physics engine, and publishes them through the context pool from construction. Each Update steps
 * the animations, then the agents, then physics between the PrePhysics and PostPhysics hooks once
 * physics is set up, and finally the camera. HandleInput dispatches button hooks, the developer
 * skip, the d-pad and first-touch stylus callbacks in a fixed order, each gated by pause and the
 * lock flags. Helpers return zero or null whenever the input or host singleton is absent.
 */
#include "framework/scenes/ActivityScene.h"

#include "engine/core/GameHost.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/ScreenManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/ViewScreen.h"

#include <GLES/gl.h>

namespace ilfw
{
// These are static, so the touch-down time and the hold length are shared by every activity scene
// and carry over between them.
il::u32 ActivityScene::s_uTouchDownMs = 0;
il::u32 ActivityScene::s_uHoldMs = 0;

namespace
{
namespace EngineButton = il::EngineButton;

const il::u32 DPAD_BITS = EngineButton::eUp | EngineButton::eDown | EngineButton::eRight | EngineButton::eLeft;
const unsigned int HULL_NODES = 825;

// The button hooks in the order they are dispatched.
struct ButtonHook
{
    il::u32 bit;
    void (ActivityScene::*hook)();
};

const ButtonHook BUTTON_HOOKS[] = {
    {EngineButton::eA, &ActivityScene::PressedA},
    {EngineButton::eB, &ActivityScene::PressedB},
    {EngineButton::eHint, &ActivityScene::PressedHint},
    {EngineButton::eMenu, &ActivityScene::PressedMenu},
    {EngineButton::ePause, &ActivityScene::PressedPause},
    {EngineButton::eLeftShoulder, &ActivityScene::PressedLeftShoulder},
    {EngineButton::eRightShoulder, &ActivityScene::PressedRightShoulder},
};

il::Controller* Controller0()
{
    return il::Input::s_pInput != nullptr ? il::Input::s_pInput->GetController(0) : nullptr;
}

il::u32 Triggered(il::u32 mask)
{
    il::Controller* controller = Controller0();
    return controller != nullptr ? controller->GetTriggeredButtons(mask) : 0;
}

il::u32 Held(il::u32 mask)
{
    il::Controller* controller = Controller0();
    return controller != nullptr ? controller->GetHeldButtons(mask) : 0;
}

il::u32 HostNow()
{
    // Without a host this gives 0, so hold times come out as 0 and no timed skip fires.
    return il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetCurrentMilliseconds() : 0;
}

void Skip(ExitReason::eExitReason reason)
{
    // Without a scene manager the skip is dropped.
    if (SceneManager::sm_pInstance != nullptr)
        SceneManager::sm_pInstance->DoneScene(reason);
}

const il::Screen::MultiTouchState* FirstTouch(const il::Screen* screen)
{
    // Only the first touch state is read; any further touches are ignored.
    if (screen == nullptr || screen->GetTouchStates().empty())
        return nullptr;
    return &screen->GetTouchStates().front();
}
} // namespace

// m_collisionPools is built on m_physicsEngine, so the engine member has to be declared before the
// pools.
ActivityScene::ActivityScene(bool firstTime)
    : m_physicsEngine(il::Fixed(1), HULL_NODES), m_collisionPools(m_physicsEngine), m_bPhysicsSetUp(false),
      m_bStylusLocked(false), m_bDPadLocked(false), m_bFirstTime(firstTime), m_view(*this)
{
    m_agentContext.m_pAgentEngine = &m_agentEngine;
    m_mainAnimationContext = {&m_worldEngine, &m_animDataMap};
    m_secondAnimationContext = {&m_overlayEngine, &m_animDataMap};
    m_physicsContext = {&m_physicsEngine, &m_collisionPools};
    // The pool holds the addresses of this scene's own members, so it is valid only while this
    // scene lives.
    m_contextPool.m_bFilled = 1;
    m_contextPool.m_pScene = this;
    m_contextPool.m_pAnimationContext = &m_mainAnimationContext;
    m_contextPool.m_pSecondAnimationContext = &m_secondAnimationContext;
    m_contextPool.m_pPhysicsContext = &m_physicsContext;
    m_contextPool.m_pAgentContext = &m_agentContext;
}

ActivityScene::~ActivityScene()
{
    m_agentEngine.DestroyAllAgents();
    // This class's own: a subclass's override is gone by now.
    ActivityScene::TearDownPhysics();
}

void ActivityScene::Update(il::u32 ms)
{
    m_worldEngine.Update(ms);
    m_overlayEngine.Update(ms);
    m_agentEngine.Update(ms);
    if (m_bPhysicsSetUp)
    {
        PrePhysics();
        // There is one physics step per frame regardless of ms, so physics moves with the frame
        // rate rather than the elapsed time.
        m_physicsEngine.step(1);
        PostPhysics();
    }
    // The camera updates last, after agents and physics have moved this frame.
    m_view.GetCamera().Update(ms);
}

void ActivityScene::Pause() { il::Scene::Pause(); }

void ActivityScene::Resume() { il::Scene::Resume(); }

void ActivityScene::LockInput()
{
    il::Scene::LockInput();
    // Both the d-pad and stylus flags are set here, and UnlockInput clears both even if one was
    // locked separately before.
    LockDPad(true);
    LockStylus(true);
}

void ActivityScene::UnlockInput()
{
    il::Scene::UnlockInput();
    LockDPad(false);
    LockStylus(false);
}

void ActivityScene::TearDownPhysics() { m_collisionPools.Destroy(); }

void ActivityScene::Draw(ActivityView& view)
{
    il::Rectangle screenRect;
    // Without a screen the rectangle stays default-built and is still handed to the world engine.
    if (const il::Screen* screen = il::ScreenManager::Get())
        screen->GetVirtualPixelMapping(screenRect);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // The world engine and the physics debug shapes draw under the camera transform; the overlay
    // draws after the pop, so it ignores the camera.
    view.GetCamera().Apply();
    m_worldEngine.m_onScreenRect = screenRect;
    m_worldEngine.Draw();
    m_physicsEngine.Draw();
    glPopMatrix();
    m_overlayEngine.Draw();
}

bool ActivityScene::HandleInput(ActivityView& view)
{
    // Returns false only when paused or input-locked; otherwise it returns true even if nothing
    // was pressed.
    if (IsPaused() || IsInputLocked())
        return false;
    DispatchButtons();
    if (IsDeveloperMode())
        CheckDeveloperSkip();
    if (!DPadLocked())
        DispatchDpad();
    if (StylusLocked())
        return true;
    DispatchTouch(ViewScreen(view));
    return true;
}

void ActivityScene::DispatchButtons()
{
    // The word is read afresh for each button: a hook that clears the controller
    // stops the rest of this frame's dispatches.
    for (const ButtonHook& entry : BUTTON_HOOKS)
        if (Triggered(entry.bit) != 0)
            (this->*entry.hook)();
}

void ActivityScene::CheckDeveloperSkip()
{
    const il::Screen* screen = il::ScreenManager::Get();
    const il::Screen::MultiTouchState* touch = FirstTouch(screen);
    // A new press restarts the hold timing and ends the check for this frame.
    if (touch != nullptr && touch->m_bJustPressed != 0)
    {
        s_uTouchDownMs = HostNow();
        s_uHoldMs = 0;
        return;
    }
    if (touch != nullptr && touch->m_bJustReleased != 0)
    {
        s_uHoldMs = HostNow() - s_uTouchDownMs;
        il::Rectangle mapping;
        screen->GetVirtualPixelMapping(mapping);
        const il::Fixed width((mapping.right - mapping.left).ToInt());
        const il::Vector2 at = touch->m_upPosition;
        // A skip needs a hold longer than SKIP_HOLD_MS and a release with y below SKIP_ZONE_PX.
        // For example, with width 480 and a zone of 40, a release at x 450 finishes, x 20 goes
        // back to the menu, and x 200 does nothing.
        if (s_uHoldMs <= SKIP_HOLD_MS || !(at.y < il::Fixed(SKIP_ZONE_PX)))
            return;
        if (at.x > width - il::Fixed(SKIP_ZONE_PX))
            Skip(ExitReason::eDone);
        else if (at.x < il::Fixed(SKIP_ZONE_PX))
            Skip(ExitReason::eBackMenu);
        return;
    }
    // The shoulder chords are reached only in frames with no touch press or release, since both of
    // those return early.
    if (Held(EngineButton::eRightShoulder) != 0 && Triggered(EngineButton::eRight) != 0)
        Skip(ExitReason::eDone);
    else if (Held(EngineButton::eLeftShoulder) != 0 && Triggered(EngineButton::eLeft) != 0)
        Skip(ExitReason::eBackMenu);
}

void ActivityScene::DispatchDpad()
{
    // Both words are read before either hook runs. Each hook gets one flag per direction, so
    // several can be set at once, such as left and up together.
    const il::u32 triggered = Triggered(DPAD_BITS);
    const il::u32 held = Held(DPAD_BITS);
    if (triggered != 0)
        PressedDpad((triggered & EngineButton::eLeft) != 0, (triggered & EngineButton::eRight) != 0,
                    (triggered & EngineButton::eUp) != 0, (triggered & EngineButton::eDown) != 0);
    if (held != 0)
        HeldDpad((held & EngineButton::eLeft) != 0, (held & EngineButton::eRight) != 0, (held & EngineButton::eUp) != 0,
                 (held & EngineButton::eDown) != 0);
}

void ActivityScene::DispatchTouch(const il::Screen* screen)
{
    const il::Screen::MultiTouchState* touch = FirstTouch(screen);
    if (touch == nullptr)
        return;
    // The three callbacks are checked independently, so one state can fire down, held and up in
    // the same frame if its flags are all set.
    if (touch->m_bJustPressed != 0)
        StylusDown(touch->m_downPosition);
    if (touch->m_bPressed != 0)
        StylusHeld(touch->m_heldPosition);
    if (touch->m_bJustReleased != 0)
        StylusUp(touch->m_upPosition);
}
} // namespace ilfw
