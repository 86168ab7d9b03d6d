#pragma once
// A drawable of a scene: anything an AnimationEngine updates, draws back to front and
// hit-tests (tile animations, text surfaces, rectangles). It has a position whose z is
// its depth (larger is farther back) and a visible flag. Whoever creates an animation
// adds it to an engine, removes it and deletes it; the engine owns none.
#include "engine/core/HitTestable.h"
#include "engine/core/NoCopy.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/Rectangle.h"

namespace il
{
class RenderBuffer2D;

class Animation : public NoCopy, public HitTestable
{
public:
    Animation();
    ~Animation() override = default;

    virtual void Update(u32 ms) = 0;
    // Immediate drawing with its own GL calls.
    virtual void Draw() = 0;
    // The engine's batched path. By default: flush the batch, then Draw(), so an
    // animation that does not batch still lands in the right order.
    virtual void DrawBuffered(RenderBuffer2D& batch);
    virtual void UnloadOffscreenResources() {}
    virtual bool IsOnScreen(const Rectangle&) const { return true; }
    bool HitTest(const Vector2&) const override { return false; }
    virtual bool HitTestBounds(const Vector2&) const { return false; }

    const Vector3& GetPosition() const { return m_position; }
    Fixed GetDepth() const { return m_position.z; }
    // Overwrites x and y alone, depth kept; a subclass that derives more from its
    // position (a tile animation's world position) is moved through its own setter.
    void SetXY(Fixed x, Fixed y)
    {
        m_position.x = x;
        m_position.y = y;
    }
    bool IsVisible() const { return m_bVisible != 0; }
    void SetVisible(bool visible) { m_bVisible = visible ? 1 : 0; }

protected:
    Vector3 m_position;
    u8 m_bVisible;
};

// The engine's sort order: nearer (smaller depth) first.
struct AnimationComparer
{
    bool operator()(const Animation* a, const Animation* b) const { return a->GetDepth() < b->GetDepth(); }
};
} // namespace il
