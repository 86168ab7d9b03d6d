#pragma once
// Keeps the camera behind a 3D node: each update the camera sits at the node's
// position, turned to a yaw that follows the node's heading at the turn rate (the
// short way round, never overshooting), tilted down by the pitch, then moved by the
// offset along its own axes. Its owner supplies the target and the offset; the target
// must outlive the director.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector3.h"
#include "framework/scenes/Director.h"

namespace il
{
class Transformable;
}

namespace ilfw
{
class TargetDirector : public Director
{
public:
    TargetDirector() = default;

    void HandleInput() override;
    // Nothing without a target or a camera.
    void Update(il::u32 ms) override;
    void SetCamera(il::Camera3D* camera) override;
    virtual void HandleRotationInput() {}

    // The horizontal unit vector from the camera toward where the offset puts it
    // relative to the target ((0, 0, -1) when that is straight up or down), and the
    // offset turned by the target's matrix. Without a camera its position counts as
    // the origin.
    void GetCameraDir(il::Vector3& direction, il::Vector3& offset) const;
    // Debug lines from the target: red along the direction, green to the offset, blue
    // along the target's forward axis.
    void Draw() const;

    void SetTarget(il::Transformable* target) { m_pTarget = target; }
    void SetCameraOffset(const il::Vector3& offset) { m_offset = offset; }
    void SetTurnRate(il::Fixed rate) { m_turnRate = rate; }
    void SetYaw(il::Fixed yaw) { m_yaw = yaw; }
    il::Fixed GetYaw() const { return m_yaw; }

private:
    // The yaw moved toward the target's heading for a frame of ms.
    void TurnTowardTarget(il::u32 ms);
    void PlaceCamera();

    il::Transformable* m_pTarget = nullptr;
    il::Vector3 m_offset;
    il::Fixed m_turnRate = il::Fixed(4);
    il::Fixed m_pitch = il::Fixed(13);
    il::Fixed m_yaw;
};
} // namespace ilfw
