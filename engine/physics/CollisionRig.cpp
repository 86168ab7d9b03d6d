/*
 * Builds one particle and one box hull for each numbered rectangle series of an animation and adds
 * the boxes to a pool. Each frame UpdateRig fits every box to its series' current rectangle and
 * switches off the boxes that have none. The hull is built on its record's particle and the pool
 * is given the hull's address, so records live behind unique_ptr and keep their addresses as the
 * vector grows. Contacts come back through one shared notifier, which finds the box's index for
 * the owner's callback.
 */
#include "engine/physics/CollisionRig.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/AnimInfo.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/physics/CollisionPool.h"
#include "engine/physics/FitToRect.h"

#include <algorithm>
#include <cassert>

namespace il
{
namespace
{
// Ten is as many series as one appended digit character, '0' to '9', can name.
const int MAX_HULLS = 10;

// A series name is the stem followed by one digit, so index 2 appends the character '2'.
u32 SeriesHash(u32 stemHash, int index) { return HashAppend(stemHash, static_cast<char>('0' + index)); }

// A series counts when any sequence of the animation has it, not only the current one.
bool AnySequenceHas(const TileAnimData& data, u32 series)
{
    for (u32 i = 0; i < data.GetNumSequences(); ++i)
        if (data.GetRectSeries(static_cast<u16>(i), series) != nullptr)
            return true;
    return false;
}

// Unit mass and inverse mass, with the moved flag already set.
Particle RestingParticle()
{
    Particle particle;
    particle.m_fMass = Fixed(1);
    particle.m_fInverseMass = Fixed(1);
    particle.m_bMoved = true;
    return particle;
}
} // namespace

// The hull starts with zero size; FitToRect gives it a size on the first UpdateRig that finds a
// rectangle.
CollisionRig::Record::Record(u32 seriesHash, CollisionNotifier* pNotifier, RTTIBase* pOwner)
    : m_particle(RestingParticle()),
      m_hull(&m_particle, Fixed(), Fixed(), Fixed(), Fixed(), pNotifier, pOwner, Fixed(1)), m_uSeriesHash(seriesHash)
{
}

CollisionRig::CollisionRig()
    : m_bEnabled(false), m_pAnimation(nullptr), m_iHullCount(0), m_pPool(nullptr), m_pCallbackContext(nullptr),
      m_pCallback(nullptr), m_notifier{nullptr, nullptr, nullptr}, m_bInitialised(false)
{
}

CollisionRig::~CollisionRig()
{
    if (m_pPool != nullptr)
        for (const std::unique_ptr<Record>& record : m_records)
            m_pPool->removeHull(&record->m_hull);
}

void CollisionRig::Initialize(AnimInfo* animation, const char* stem, CollisionPool* pool,
                              CollisionRigCallbackFunction callback, void* context, RTTIBase* owner)
{
    // Initialize runs once. A second call would append a second set of records behind the first.
    assert(!m_bInitialised && animation != nullptr && callback != nullptr);
    m_pCallback = callback;
    m_pCallbackContext = context;
    m_pAnimation = animation;
    m_pPool = pool;
    // One notifier serves every box; OnCollision tells the boxes apart by the contact's own hull.
    m_notifier = {this, &HullCallback<CollisionRig, &CollisionRig::OnCollision>, nullptr};
    // The rig is enabled here so that the first UpdateRig fits the boxes; an Enable call before
    // that returns at once.
    m_bEnabled = true;

    const TileAnimData& data = *animation->GetTileAnimData();
    const u32 stemHash = HashString(stem);
    // Series count only up to the first missing digit: Body0, Body1 and Body3 give two.
    m_iHullCount = 0;
    while (m_iHullCount < MAX_HULLS && AnySequenceHas(data, SeriesHash(stemHash, m_iHullCount)))
        ++m_iHullCount;

    m_widths.assign(m_iHullCount, Fixed());
    m_heights.assign(m_iHullCount, Fixed());
    m_rectangles.assign(m_iHullCount, Rectangle());
    for (int i = 0; i < m_iHullCount; ++i)
    {
        m_records.emplace_back(new Record(SeriesHash(stemHash, i), &m_notifier, owner));
        RectangleHull& hull = m_records.back()->m_hull;
        if (m_pPool != nullptr)
            m_pPool->addHull(&hull);
        // The box stays off until a rectangle has been fitted, since until then it has zero size.
        hull.SetEnabled(false);
    }
    m_bInitialised = true;
}

void CollisionRig::UpdateRig(Fixed z, Fixed depth)
{
    if (!m_bEnabled)
        return;
    for (int i = 0; i < m_iHullCount; ++i)
    {
        Record& record = *m_records[i];
        const Rectangle rect = m_pAnimation->GetRect(record.m_uSeriesHash, -1, AnimFile::CURRENT_SEQUENCE);
        // A frame that has no rectangle for this series gives a zero rectangle.
        if (rect.IsZero())
        {
            // The last rectangle, width and height stay as they were.
            record.m_hull.SetEnabled(false);
            continue;
        }
        FitToRect(record.m_particle, record.m_hull, rect, z);
        // For example, a depth extent of 16 gives a half depth of 8.
        record.m_hull.SetHalfDepth(depth / Fixed(2));
        record.m_hull.SetEnabled(true);
        m_rectangles[i] = rect;
        // For example, left 10 and right 40 give a width of 30.
        m_widths[i] = rect.right - rect.left;
        m_heights[i] = rect.bottom - rect.top;
    }
}

void CollisionRig::Enable(Fixed z, Fixed depth)
{
    if (m_bEnabled)
        return;
    m_bEnabled = true;
    // The update runs at once, so the boxes match the current frame before the next step.
    UpdateRig(z, depth);
}

void CollisionRig::Disable()
{
    if (!m_bEnabled)
        return;
    m_bEnabled = false;
    // The boxes stay off because UpdateRig returns early until Enable is called.
    SetHullsCollidable(false);
}

void CollisionRig::SetHullsCollidable(bool collidable)
{
    for (const std::unique_ptr<Record>& record : m_records)
        record->m_hull.SetEnabled(collidable);
}

void CollisionRig::SetHullsCollidableWithSameRTTI(bool collide)
{
    for (const std::unique_ptr<Record>& record : m_records)
        record->m_hull.SetCollidesWithSameOwner(collide);
}

void CollisionRig::SetParticlesFixed(bool fixed)
{
    for (const std::unique_ptr<Record>& record : m_records)
        record->m_particle.m_bFixed = fixed;
}

AbstractHull* CollisionRig::GetHullAtIndex(int index) { return &m_records[index]->m_hull; }

Vector2 CollisionRig::GetRigWidthHeight(u8 index) const { return Vector2(m_widths[index], m_heights[index]); }

Rectangle CollisionRig::GetRigExtents(u8 index) const { return m_rectangles[index]; }

Vector2 CollisionRig::GetMaxWidthHeight() const
{
    // Starts at (0, 0), which is also the result when there are no boxes.
    Vector2 largest;
    for (int i = 0; i < m_iHullCount; ++i)
    {
        largest.x = std::max(largest.x, m_widths[i]);
        largest.y = std::max(largest.y, m_heights[i]);
    }
    return largest;
}

Rectangle CollisionRig::GetMaxExtents() const
{
    if (m_iHullCount == 0)
        return Rectangle();
    // Starting from the first rectangle keeps the origin out of the box. Boxes never fitted still
    // hold a default rectangle and take part.
    Rectangle extents = m_rectangles[0];
    for (const Rectangle& rect : m_rectangles)
        extents.Include(rect);
    return extents;
}

void CollisionRig::OnCollision(const CollisionInfo& info)
{
    // Each hull appears once, so a contact gives at most one callback.
    for (int i = 0; i < m_iHullCount; ++i)
        if (&m_records[i]->m_hull == info.m_pSelf)
            m_pCallback(m_pCallbackContext, i, info);
}
} // namespace il
