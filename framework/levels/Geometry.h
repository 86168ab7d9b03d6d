#pragma once
// Static collision bodies of one kind of level geometry ("Wall", "Ladder",
// "PassThrough" elements): each solid shape becomes a fixed particle with a rectangle
// or convex-polygon hull in one collision pool, owned by the kind's marker instance
// (GeometryOwners.h), which is the partner the other side of a contact sees. Line
// shapes are read and make nothing. A scene keeps one per kind, fills it while the
// level loads and unloads it with the level, before the owner instances go.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"

#include <istream>
#include <vector>

namespace il
{
class AbstractHull;
class CollisionPool;
class Particle;
class PhysicsEngine;
class RTTIBase;
} // namespace il

namespace ilfw
{
class Geometry
{
public:
    // Capacities are room reserved, not limits.
    Geometry(il::u32 hullCapacity, il::u32 particleCapacity);
    virtual ~Geometry();
    Geometry(const Geometry&) = delete;
    Geometry& operator=(const Geometry&) = delete;

    // Reads one element and adds its solid shapes to the pool. False (logged, the
    // stream failed) when the element is damaged; the bodies of the shapes read
    // before stay until Unload.
    bool Init(il::PhysicsEngine& physics, il::CollisionPool& pool, std::istream& stream, il::RTTIBase* owner);
    // An axis-aligned box between two opposite corners, in either order.
    void AddRectangle(il::Vector2 corner, il::Vector2 opposite, il::RTTIBase* owner);
    // A convex polygon around the centroid of its points; fewer than three make nothing.
    void AddPolygon(std::vector<il::Vector2> points, il::PhysicsEngine& physics, il::RTTIBase* owner);
    // Line shapes make no bodies.
    void AddLine(il::Vector2, il::Vector2, il::Fixed, il::Fixed, il::PhysicsEngine&, il::RTTIBase*) {}
    // Reads one element as Init does and makes nothing of it.
    bool ClearStreamEntry(std::istream& stream);
    // Takes every hull out of the pool and deletes the hulls and particles.
    void Unload();

    const std::vector<il::AbstractHull*>& GetHulls() const { return m_hulls; }
    const std::vector<il::Particle*>& GetParticles() const { return m_particles; }
    il::CollisionPool* GetPool() const { return m_pPool; }

private:
    enum eKind
    {
        eSolid = 0,
        eOpenLines = 1,
        eClosedLines = 2,
    };
    // Reads the element; with physics given, its shapes become bodies.
    bool Read(std::istream& stream, il::PhysicsEngine* physics, il::RTTIBase* owner);
    void AddShape(long kind, il::Fixed lineValue, const std::vector<il::Vector2>& points, il::PhysicsEngine& physics,
                  il::RTTIBase* owner);
    il::Particle* NewFixedParticle(const il::Vector2& at);
    void Keep(il::AbstractHull* hull, il::Particle* particle);

    std::vector<il::Particle*> m_particles;
    std::vector<il::AbstractHull*> m_hulls;
    il::CollisionPool* m_pPool;
};
} // namespace ilfw
