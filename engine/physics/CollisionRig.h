#pragma once
// Box hulls that follow an animated character's tile animation: for a series stem
// ("Body") the animation's data holds rectangle series Body0, Body1 and so on, and
// the rig keeps one particle and one box per series, moved and resized to the
// series' rectangle of the current frame by UpdateRig and switched off in frames
// without one. Contacts on any box reach the owner's callback with the box's index.
// The owner creates the rig empty, initialises it once its animation and pool exist,
// updates it once per frame after the animation advanced and before the physics
// step, and destroys it; the animation and the pool stay the owner's.
#include "engine/graphics/Rectangle.h"
#include "engine/physics/Particle.h"
#include "engine/physics/RectangleHull.h"

#include <memory>
#include <vector>

namespace il
{
class AnimInfo;
class CollisionPool;

// The rig's callback: (context, hull index, contact).
typedef void (*CollisionRigCallbackFunction)(void* context, int index, const CollisionInfo& info);

// The trampoline owners pass to Initialize: calls Method on the owner given as context.
template <typename T, void (T::*Method)(int, const CollisionInfo&)>
void CollisionRigCallback(void* context, int index, const CollisionInfo& info)
{
    (static_cast<T*>(context)->*Method)(index, info);
}

class CollisionRig
{
public:
    CollisionRig();
    // Takes the hulls out of the pool (not from inside a physics step).
    virtual ~CollisionRig();
    CollisionRig(const CollisionRig&) = delete;
    CollisionRig& operator=(const CollisionRig&) = delete;

    // Finds the series stem0, stem1... (up to stem9, ending at the first digit that no
    // sequence has) and makes a box for each, added to the pool when one is given.
    // The boxes start disabled; the first UpdateRig switches on those with a
    // rectangle.
    void Initialize(AnimInfo* animation, const char* stem, CollisionPool* pool, CollisionRigCallbackFunction callback,
                    void* context, RTTIBase* owner);
    // Fits every box to its rectangle of the current frame, at depth z with the given
    // depth extent; nothing while the rig is disabled.
    void UpdateRig(Fixed z, Fixed depth);
    // Switches following on again with an immediate update; nothing when enabled.
    void Enable(Fixed z, Fixed depth);
    // Stops following and switches every box off; nothing when disabled.
    void Disable();
    void SetHullsCollidable(bool collidable);
    void SetHullsCollidableWithSameRTTI(bool collide);
    void SetParticlesFixed(bool fixed);

    // No range tests: indices must be below the hull count.
    AbstractHull* GetHullAtIndex(int index);
    // (width, height) and the rectangle of the box's last fitting.
    Vector2 GetRigWidthHeight(u8 index) const;
    Rectangle GetRigExtents(u8 index) const;
    // The largest width and height over all boxes; (0, 0) without boxes.
    Vector2 GetMaxWidthHeight() const;
    // The box around all last rectangles; zeros without boxes.
    Rectangle GetMaxExtents() const;

    // The boxes' notifier: the owner's callback for every box that is the contact's
    // own hull.
    void OnCollision(const CollisionInfo& info);

    bool IsEnabled() const { return m_bEnabled; }
    bool IsInitialised() const { return m_bInitialised; }
    int GetHullCount() const { return m_iHullCount; }
    u32 GetSeriesHash(int index) const { return m_records[index]->m_uSeriesHash; }
    Particle& GetParticle(int index) { return m_records[index]->m_particle; }

private:
    // One box on its own particle, following one rectangle series.
    struct Record
    {
        Record(u32 seriesHash, CollisionNotifier* pNotifier, RTTIBase* pOwner);

        Particle m_particle;
        RectangleHull m_hull;
        u32 m_uSeriesHash;
    };

    bool m_bEnabled;
    AnimInfo* m_pAnimation;
    int m_iHullCount;
    std::vector<std::unique_ptr<Record>> m_records;
    CollisionPool* m_pPool;
    void* m_pCallbackContext;
    CollisionRigCallbackFunction m_pCallback;
    CollisionNotifier m_notifier;
    std::vector<Fixed> m_widths;
    std::vector<Fixed> m_heights;
    std::vector<Rectangle> m_rectangles;
    bool m_bInitialised;
};
} // namespace il
