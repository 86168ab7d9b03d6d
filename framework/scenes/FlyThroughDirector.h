#pragma once
// Flies a free camera: held buttons move it one step a frame (along its own axes, or
// along the world's while the left shoulder is held), and a drag on the touch screen
// turns it, either freely about its own axes or as a pitch clamped to +-90 degrees and
// an unbounded yaw. Its owner supplies the screen and the controller it reads.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "framework/scenes/Director.h"

namespace il
{
class Controller;
class Screen;
} // namespace il

namespace ilfw
{
class FlyThroughDirector : public Director
{
public:
    FlyThroughDirector() = default;

    // Turns from the touch screen, then moves from the controller; nothing without a
    // camera.
    void HandleInput() override;
    virtual void HandleRotationInput();
    virtual void HandleTranslationInput();

    void SetTouchScreen(il::Screen* screen) { m_pScreen = screen; }
    void SetController(il::Controller* controller) { m_pController = controller; }
    void SetMoveStep(il::Fixed step) { m_moveStep = step; }
    void SetTurnFactor(il::Fixed factor) { m_turnFactor = factor; }
    void SetFreeRotation(bool free) { m_bFreeRotation = free; }
    il::Fixed GetPitch() const { return m_pitch; }
    il::Fixed GetYaw() const { return m_yaw; }

private:
    // The camera turned to the clamped pitch and the yaw from an upright start.
    void ApplyPitchAndYaw();

    il::Screen* m_pScreen = nullptr;
    il::Controller* m_pController = nullptr;
    il::Vector2 m_lastTouch;
    il::Fixed m_moveStep = il::Fixed(1);
    il::Fixed m_turnFactor = il::Fixed(1);
    il::Fixed m_pitch;
    il::Fixed m_yaw;
    bool m_bFreeRotation = false;
};
} // namespace ilfw
