#pragma once
// The records the whole collision code shares: projection intervals, how
// two pools meet, the contact record handed to hull owners, and the owners'
// callback links with their trampolines.
#include "engine/core/Vector3.h"

namespace il
{
class AbstractHull;
class CollisionPool;

// |value| as a 64-bit number, so that the most negative word compares correctly.
inline s64 FixedMagnitude(Fixed value)
{
    const s64 raw = value.GetRaw();
    return raw < 0 ? -raw : raw;
}

// |value| with the wrap-around of 16.16 negation.
inline Fixed FixedAbs(Fixed value) { return value < Fixed() ? -value : value; }

// A hull's projection on an axis.
struct Interval
{
    Fixed min;
    Fixed max;
};

struct InteractionType
{
    enum eInteractionType
    {
        eNone = 0,             // the pair of pools is not swept
        eResolve = 1,          // contacts are pushed apart, nobody is told
        eNotify = 2,           // the hulls' notifier chains are called, nothing moves
        eResolveAndNotify = 3, // both
        eShapeTest = 4,        // marks the raw result of a shape test; never a pool's type
    };
};

// One contact, as seen from the hull `self`. The shape tests return their raw
// result in the same record: first hull in self, second in other, the winning axis
// as normal and a signed depth such that moving the first hull by depth * normal
// separates the two.
struct CollisionInfo
{
    CollisionInfo() = default;
    // A record without contact data; the shape tests report a miss this way.
    CollisionInfo(const AbstractHull& hull, bool hit, InteractionType::eInteractionType type);

    // The same contact seen with the two shapes' roles exchanged: the normal turned
    // round, pools, axis and velocity cleared.
    CollisionInfo Swapped() const;

    AbstractHull* m_pOther = nullptr;
    AbstractHull* m_pSelf = nullptr;
    CollisionPool* m_pOtherPool = nullptr;
    CollisionPool* m_pSelfPool = nullptr;
    // Unit axis pointing from self towards other (z = 0).
    Vector3 m_vNormal;
    // The separating axis as the shape test found it; equal in both sides' records.
    Vector2 m_vAxis;
    Fixed m_fDepth;
    bool m_bHit = false;
    // Self's particle velocity before the contact was resolved.
    Vector3 m_vVelocity;
    InteractionType::eInteractionType m_eType = InteractionType::eNone;
};

// One link of a hull's contact-callback chain. The owner keeps the link alive and
// fills it with HullCallback<Owner, &Owner::Method> and itself as context.
struct CollisionNotifier
{
    void* m_pContext;
    void (*m_pCallback)(void* context, const CollisionInfo& info);
    CollisionNotifier* m_pNext;
};

template <typename T, void (T::*Method)(const CollisionInfo&)>
void HullCallback(void* context, const CollisionInfo& info)
{
    (static_cast<T*>(context)->*Method)(info);
}

// A hull's optional veto: a false answer means the contact is neither resolved nor
// notified. Filled with ResolveHandlerCallback<Owner, &Owner::Method>.
struct ResolveHandler
{
    void* m_pContext;
    bool (*m_pCallback)(void* context, const CollisionInfo& info);
};

template <typename T, bool (T::*Method)(const CollisionInfo&)>
bool ResolveHandlerCallback(void* context, const CollisionInfo& info)
{
    return (static_cast<T*>(context)->*Method)(info);
}
} // namespace il
