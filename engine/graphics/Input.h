#pragma once
// The input singleton: once per frame it polls the platform's buttons, turns the
// platform's touch records into at most one touch transition on the screen, and
// updates the top controller of each player's stack. It holds the accelerometer and
// tells its listeners when the application is asked to close. Created by the title's
// entry (one player) and destroyed at its exit; the title's input step updates it
// after the host clock.
#include "engine/core/Event.h"
#include "engine/graphics/Accelerometer.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input_pf.h"

#include <list>
#include <vector>

namespace il
{
class Input : public Input_pf, public EventSource<Input>
{
public:
    typedef std::list<Controller*> ControllerStack;

    static Input* s_pInput;

    // Replaces an existing instance.
    static void Create(u8 players);
    static void Destroy();

    explicit Input(u8 players);
    ~Input() override;

    // The argument is not used.
    void Update(u32 ms);
    void ProcessInput();
    void ProcessButtonQueue();
    void ProcessTouchQueue();

    // The player must be below the count; stacks are never empty.
    Controller* GetController(u8 player);
    // Clears the controller on top, then puts the given one above it (not owned).
    void PushController(u8 player, Controller* controller);
    void PopController(u8 player);
    void RemoveController(u8 player, Controller* controller);

    // Tells every listener that the application is asked to close (event {0, 0}).
    void CloseApp();

    // Buttons that an on-screen overlay holds down, or-ed into the polled raw state at
    // every update until replaced; the overlay sets them after the windows took the
    // frame's input, so the controllers see them from the next update on.
    void SetOverlayState(const ControllerState& state) { m_overlayState = state; }
    const ControllerState& GetOverlayState() const { return m_overlayState; }

    Accelerometer& GetAccelerometer() { return m_accelerometer; }
    const ControllerState& GetControllerState() const { return m_controllerState; }
    u8 GetPlayerCount() const { return m_uPlayerCount; }

private:
    ControllerState m_controllerState;
    ControllerState m_overlayState;
    u8 m_uPlayerCount;
    std::vector<Controller*> m_defaultControllers;
    std::vector<ControllerStack*> m_controllerStacks;
    Accelerometer m_accelerometer;
};
} // namespace il
