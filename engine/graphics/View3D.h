#pragma once
// What 2D graphics knows of a 3D camera: something that loads its projection and its
// view into GL. The 3D camera (engine/render3d) implements it, so the debug overlay can
// draw items placed through a 3D camera without depending on the 3D path.
namespace il
{
class View3D
{
public:
    virtual ~View3D() = default;
    // Replaces the current GL matrix by the projection (the caller has selected and
    // pushed the projection matrix), turned for the screen's orientation.
    virtual void ApplyProjection() = 0;
    // Multiplies the current GL matrix by the view matrix (the caller has selected the
    // model-view matrix, pushed it and loaded the identity).
    virtual void ApplyView() = 0;
};
} // namespace il
