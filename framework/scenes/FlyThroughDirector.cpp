/*
 * Moves a 3D camera from input. A touch drag turns it, either freely or through a clamped pitch
 * and a yaw that are rebuilt every frame. Held buttons move it by a fixed step each frame, along
 * world axes while the left shoulder is held and along the camera's own axes otherwise.
 */
#include "framework/scenes/FlyThroughDirector.h"

#include "engine/graphics/Controller.h"
#include "engine/graphics/Screen.h"
#include "engine/render3d/Camera3D.h"

namespace ilfw
{
namespace
{
// Held button and the move it makes, in units of the move step; tested in this
// order, each on its own.
const struct
{
    il::u32 button;
    int x, y, z;
} MOVES[] = {
    {il::EngineButton::eDown, 0, 0, 1},  {il::EngineButton::eUp, 0, 0, -1}, {il::EngineButton::eRight, 1, 0, 0},
    {il::EngineButton::eLeft, -1, 0, 0}, {il::EngineButton::eA, 0, 1, 0},   {il::EngineButton::eB, 0, -1, 0},
};
// The bound on the accumulated pitch in either direction.
const il::Fixed PITCH_LIMIT(90);
} // namespace

void FlyThroughDirector::HandleInput()
{
    if (!m_pCamera)
        return;
    // Rotation comes first, so this frame's local moves use the orientation it just set.
    HandleRotationInput();
    HandleTranslationInput();
}

void FlyThroughDirector::HandleTranslationInput()
{
    if (!m_pController)
        return;
    // Every held move applies on its own; Up and Right together give two steps, (0, 0, -s) and
    // then (s, 0, 0).
    const il::u32 held = m_pController->GetHeldButtons(0xFFFFFFFFu);
    const bool world = (held & il::EngineButton::eLeftShoulder) != 0;
    for (const auto& move : MOVES)
    {
        if ((held & move.button) == 0)
            continue;
        const il::Vector3 step(m_moveStep * move.x, m_moveStep * move.y, m_moveStep * move.z);
        if (world)
            m_pCamera->MoveWorld(step);
        else
            m_pCamera->MoveLocal(step);
    }
}

void FlyThroughDirector::HandleRotationInput()
{
    if (!m_pScreen || m_pScreen->GetTouchStates().empty())
        return;
    const il::Screen::MultiTouchState& touch = m_pScreen->GetTouchStates().front();
    // A new press only records its point, so the first frame of a drag turns nothing.
    if (touch.m_bJustPressed)
    {
        m_lastTouch = touch.m_lastPosition;
        return;
    }
    // A released or motionless touch turns nothing.
    if (!touch.m_bPressed || touch.m_lastPosition == m_lastTouch)
        return;
    il::Vector2 delta = touch.m_lastPosition - m_lastTouch;
    m_lastTouch = touch.m_lastPosition;
    // The drag in pixels becomes an angle through the turn factor: 4 px right with a factor of 0.5
    // adds 2 to the yaw.
    delta *= m_turnFactor;
    if (m_bFreeRotation)
    {
        if (delta.y != 0)
            m_pCamera->RotateLocal(il::Quaternion(il::Vector3(1, 0, 0), delta.y));
        if (delta.x != 0)
            m_pCamera->RotateLocal(il::Quaternion(il::Vector3(0, 1, 0), delta.x));
        return;
    }
    // Pitch accumulates and is clamped; yaw accumulates without bound.
    m_pitch += delta.y;
    if (m_pitch > PITCH_LIMIT)
        m_pitch = PITCH_LIMIT;
    else if (m_pitch < -PITCH_LIMIT)
        m_pitch = -PITCH_LIMIT;
    m_yaw += delta.x;
    ApplyPitchAndYaw();
}

void FlyThroughDirector::ApplyPitchAndYaw()
{
    // Rebuilt from identity every time, so turns in this mode never compound on the previous
    // orientation.
    m_pCamera->SetRotation(il::Quaternion());
    m_pCamera->RotateLocal(il::Quaternion(il::Vector3(1, 0, 0), m_pitch));
    // The yaw turns about the camera's up axis as the pitch left it.
    const il::Vector3 up = m_pCamera->GetTransformationMatrix().FastTransformNormal(il::Vector3(0, 1, 0));
    m_pCamera->RotateLocal(il::Quaternion(up, m_yaw));
}
} // namespace ilfw
