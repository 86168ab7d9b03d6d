#pragma once
// Steers a 3D camera once per frame. The base holds the camera and two empty hooks;
// its owner creates it, hands it a camera with SetCamera and calls HandleInput and
// Update every frame. The camera is not owned and must outlive the director.
#include "engine/core/Types.h"

namespace il
{
class Camera3D;
}

namespace ilfw
{
class Director
{
public:
    Director() = default;
    virtual ~Director() = default;
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    virtual void HandleInput() {}
    virtual void Update(il::u32) {}
    virtual void SetCamera(il::Camera3D* camera) { m_pCamera = camera; }

    il::Camera3D* GetCamera() const { return m_pCamera; }

protected:
    il::Camera3D* m_pCamera = nullptr;
};

// A director that leaves the camera where its owner puts it.
class ChaseDirector : public Director
{
public:
    ~ChaseDirector() override = default;
};
} // namespace ilfw
