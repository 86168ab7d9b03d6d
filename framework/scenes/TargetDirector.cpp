/*
 * Keeps a camera trailing a target node. Each Update first eases the stored yaw toward the
 * target's heading, in degrees within [0, 360), and then rebuilds the camera's placement from
 * scratch at the target's position. The pitch is a fixed member. GetCameraDir and Draw read the
 * same offset only to show where the camera looks and sits, and neither changes the camera.
 */
#include "framework/scenes/TargetDirector.h"

#include "engine/render3d/Camera3D.h"
#include "engine/render3d/Transformable.h"
#include "engine/render3d/ViewMath.h"

#include <GLES/gl.h>

namespace ilfw
{
namespace
{
const il::Fixed HALF_TURN(180);
const il::Fixed FULL_TURN(360);

il::Fixed Abs(il::Fixed v) { return v < 0 ? -v : v; }

// One GL line of two fixed-point vertices in the given colour.
void DrawLine(const il::Vector3& from, const il::Vector3& to, GLfixed r, GLfixed g, GLfixed b)
{
    const GLfixed vertices[6] = {from.x.GetRaw(), from.y.GetRaw(), from.z.GetRaw(),
                                 to.x.GetRaw(),   to.y.GetRaw(),   to.z.GetRaw()};
    glColor4x(r, g, b, 0x10000);
    glVertexPointer(3, GL_FIXED, 0, vertices);
    glDrawArrays(GL_LINES, 0, 2);
}
} // namespace

void TargetDirector::SetCamera(il::Camera3D* camera) { m_pCamera = camera; }

void TargetDirector::HandleInput()
{
    if (m_pCamera)
        HandleRotationInput();
}

void TargetDirector::Update(il::u32 ms)
{
    if (!m_pTarget || !m_pCamera)
        return;
    TurnTowardTarget(ms);
    PlaceCamera();
}

void TargetDirector::TurnTowardTarget(il::u32 ms)
{
    // The difference is wrapped into [-180, 180] so the turn goes the short way. For example, with
    // a heading of 350 and a yaw of 10 the difference of 340 becomes -20, so the camera turns 20
    // degrees back instead of 340 forward.
    il::Fixed difference = il::GetVectorYaw(m_pTarget->GetZAxis()) - m_yaw;
    if (difference > HALF_TURN)
        difference -= FULL_TURN;
    else if (difference < -HALF_TURN)
        difference += FULL_TURN;
    // ms / 1000 in 16.16 straight from the integer, so long frames do not wrap.
    const il::Fixed seconds = il::Fixed::FromRaw(static_cast<il::s32>((static_cast<il::s64>(ms) << 16) / 1000));
    // The easing is proportional. With the default rate of 4 and a 50 ms frame, seconds is 0.05
    // and the step is a fifth of the difference. Once the rate times the seconds reaches 1 the
    // step would pass the heading, so the whole difference is taken instead.
    const il::Fixed step = difference * m_turnRate * seconds;
    m_yaw += Abs(step) < Abs(difference) ? step : difference;
    // Puts the yaw back into [0, 360) after the step.
    if (m_yaw >= FULL_TURN)
        m_yaw -= FULL_TURN;
    else if (m_yaw < 0)
        m_yaw += FULL_TURN;
}

void TargetDirector::PlaceCamera()
{
    // The rotation is reset each frame rather than added to, so the yaw and then the pitch always
    // start from identity and never drift.
    m_pCamera->ClearRotation();
    m_pCamera->SetPosition(m_pTarget->GetPosition());
    m_pCamera->RotateLocal(il::Quaternion(il::Vector3(0, 1, 0), -m_yaw));
    m_pCamera->RotateLocal(il::Quaternion(il::Vector3(1, 0, 0), m_pitch));
    m_pCamera->MoveLocal(m_offset);
}

void TargetDirector::GetCameraDir(il::Vector3& direction, il::Vector3& offset) const
{
    const il::Vector3 camera = m_pCamera ? m_pCamera->GetPosition() : il::Vector3();
    if (m_pTarget)
    {
        offset = m_pTarget->GetTransformationMatrix().FastTransformNormal(m_offset);
        direction = m_pTarget->GetPosition() + offset - camera;
    }
    else
    {
        offset = m_offset;
        direction = offset - camera;
    }
    // The height is dropped so the direction is horizontal. The zero check must come after this
    // step, because a vector that differed only in y becomes zero here.
    direction.y = il::Fixed();
    if (direction == il::Vector3())
        direction = il::Vector3(0, 0, -1);
    direction = direction.normalize();
}

void TargetDirector::Draw() const
{
    if (!m_pTarget)
        return;
    il::Vector3 direction, offset;
    GetCameraDir(direction, offset);
    const il::Vector3& from = m_pTarget->GetPosition();
    // The vertex array is enabled only around the three lines. Colours are 16.16 fixed point, so
    // 0x10000 is full intensity and the alpha is 1.
    glEnableClientState(GL_VERTEX_ARRAY);
    DrawLine(from, from + direction, 0x10000, 0, 0);
    DrawLine(from, from + offset, 0, 0x10000, 0);
    DrawLine(from, from + m_pTarget->GetZAxis(), 0, 0, 0x10000);
    glDisableClientState(GL_VERTEX_ARRAY);
}
} // namespace ilfw
