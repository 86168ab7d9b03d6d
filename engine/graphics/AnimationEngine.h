#pragma once
// The depth-sorted list of animations of a scene, menu or pop-up: updated once a
// frame, drawn back to front through one shared batch, and asked which animation lies
// under a point. Owned by its scene (or menu, pop-up); it holds pointers only:
// animations are added after creation and must be removed before deletion.
#include "engine/graphics/Animation.h"
#include "engine/graphics/RenderBuffer2D.h"

#include <list>

namespace il
{
class AnimationEngine
{
public:
    AnimationEngine();
    virtual ~AnimationEngine() = default;
    AnimationEngine(const AnimationEngine&) = delete;
    AnimationEngine& operator=(const AnimationEngine&) = delete;

    void Init() {}
    // Inserted before the first animation deeper than the new one's depth rounded
    // down to a whole number; no duplicate check.
    void AddAnimation(Animation* animation);
    // Unlinks the front-most entry of that pointer, if any.
    void RemoveAnimation(Animation* animation);
    bool HasAnimation(Animation* animation) const;
    // Sorts by depth (stable), then updates every animation, visible or not.
    void Update(u32 ms);
    // Draws the visible animations from the deepest to the nearest.
    void Draw();
    // The nearest animation that answers the hit test at the point, or null.
    Animation* FindAnimation(const Vector2& point, bool useBounds);

    const std::list<Animation*>& GetAnimations() const { return m_animations; }
    RenderBuffer2D& GetBatch() { return m_batch; }

    u8 m_bDepthTest;
    u8 m_bAlphaTest;
    // Handed to every animation's IsOnScreen; owners set it before drawing.
    Rectangle m_onScreenRect;

private:
    void Sort();

    std::list<Animation*> m_animations;
    // Nodes of removed entries, spliced back in by the next additions: a scene that
    // takes animations in and out every frame allocates no list nodes once warm.
    std::list<Animation*> m_spareNodes;
    RenderBuffer2D m_batch;
};
} // namespace il
