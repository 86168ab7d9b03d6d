/*
 * Reads level geometry elements and turns their solid shapes into fixed particles carrying
 * rectangle or polygon hulls. Read parses a name, an id, a kind, a line value for open lines only,
 * a shape count and each shape's points. Init passes physics so the shapes become bodies;
 * ClearStreamEntry passes none, so the element is only read past. Keep adds each hull to the pool
 * and records hull and particle side by side, and Unload later takes them out and deletes them.
 */
#include "framework/levels/Geometry.h"

#include "engine/physics/CollisionPool.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PolyHull.h"
#include "engine/physics/RectangleHull.h"
#include "framework/levels/LevelReader.h"

#include <algorithm>

namespace ilfw
{
namespace
{
// Both hull kinds made here get this depth and FRICTION.
const il::Fixed DEPTH = il::Fixed(256);
const il::Fixed FRICTION = il::Fixed(1);

// Halving rounds toward zero, whatever the sign.
il::Fixed Half(il::Fixed value) { return il::Fixed::FromRaw(value.GetRaw() / 2); }

// First edge horizontal, then vertical, horizontal, vertical.
bool IsBox(const std::vector<il::Vector2>& p)
{
    // Needs exactly four points in that edge order: (0,0),(10,0),(10,5),(0,5) passes, while the
    // same box starting with its vertical edge, (0,0),(0,5),(10,5),(10,0), fails at the first test
    // and is built as a polygon instead.
    return p.size() == 4 && p[1].y == p[0].y && p[2].x == p[1].x && p[3].y == p[2].y && p[3].x == p[0].x;
}
} // namespace

Geometry::Geometry(il::u32 hullCapacity, il::u32 particleCapacity) : m_pPool(nullptr)
{
    m_hulls.reserve(hullCapacity);
    m_particles.reserve(particleCapacity);
}

Geometry::~Geometry() { Unload(); }

bool Geometry::Init(il::PhysicsEngine& physics, il::CollisionPool& pool, std::istream& stream, il::RTTIBase* owner)
{
    m_pPool = &pool;
    return Read(stream, &physics, owner);
}

bool Geometry::ClearStreamEntry(std::istream& stream) { return Read(stream, nullptr, nullptr); }

bool Geometry::Read(std::istream& stream, il::PhysicsEngine* physics, il::RTTIBase* owner)
{
    LevelReader reader(stream, "Geometry");
    std::string name;
    il::u32 id = 0;
    il::s32 kind = 0;
    il::s32 lineValue = 0;
    il::u32 shapes = 0;
    // Any failed read returns false at once; bodies made from earlier shapes stay until Unload.
    if (!reader.Token(name) || !reader.Unsigned(id) || !reader.Signed(kind))
        return false;
    // Only open lines carry a line value; for every other kind it stays 0.
    if (kind == eOpenLines && !reader.Signed(lineValue))
        return false;
    if (!reader.Count(shapes, 1))
        return false;
    for (il::u32 s = 0; s < shapes; ++s)
    {
        il::u32 count = 0;
        if (!reader.Count(count, 2))
            return false;
        std::vector<il::Vector2> points(count);
        for (il::Vector2& point : points)
        {
            il::s32 x = 0, y = 0;
            if (!reader.Signed(x) || !reader.Signed(y))
                return false;
            point = il::Vector2(il::Fixed(x), il::Fixed(y));
        }
        // Without physics the points are read and dropped, which is how ClearStreamEntry passes
        // over an element.
        if (physics != nullptr && !points.empty())
            AddShape(kind, il::Fixed(lineValue), points, *physics, owner);
    }
    return true;
}

void Geometry::AddShape(long kind, il::Fixed lineValue, const std::vector<il::Vector2>& p, il::PhysicsEngine& physics,
                        il::RTTIBase* owner)
{
    switch (kind)
    {
    case eSolid:
        // A box is built from its opposite corners p[0] and p[2]; any other solid shape goes to
        // AddPolygon, which makes nothing from fewer than three points.
        if (IsBox(p))
            AddRectangle(p[0], p[2], owner);
        else
            AddPolygon(p, physics, owner);
        break;
    case eOpenLines:
        // Open lines pair each point with the one before it; AddLine makes nothing, so the line
        // kinds only walk their points.
        for (size_t i = 1; i < p.size(); ++i)
            AddLine(p[i], p[i - 1], lineValue, il::Fixed(1), physics, owner);
        break;
    case eClosedLines:
        // For i == 0 the first point pairs with the last, closing the loop.
        for (size_t i = 0; i < p.size(); ++i)
            AddLine(p[i], p[i == 0 ? p.size() - 1 : i - 1], il::Fixed(), il::Fixed(1000), physics, owner);
        break;
    // Unknown kinds make nothing.
    default:
        break;
    }
}

il::Particle* Geometry::NewFixedParticle(const il::Vector2& at)
{
    il::Particle* particle = new il::Particle();
    particle->m_bFixed = true;
    particle->m_bMoved = true;
    particle->m_vPosition = il::Vector3(at);
    particle->m_vReferencePosition = particle->m_vPosition;
    // At rest: no velocity for the contacts to read.
    particle->m_vPreviousPosition = particle->m_vPosition;
    particle->m_fMass = il::Fixed(1);
    particle->m_fInverseMass = il::Fixed(1);
    return particle;
}

void Geometry::Keep(il::AbstractHull* hull, il::Particle* particle)
{
    // A hull made before Init has set a pool is still recorded for deletion but is added to no
    // pool.
    if (m_pPool != nullptr)
        m_pPool->addHull(hull);
    m_hulls.push_back(hull);
    m_particles.push_back(particle);
}

void Geometry::AddRectangle(il::Vector2 a, il::Vector2 b, il::RTTIBase* owner)
{
    // The centre is the corners' midpoint: corners (0,0) and (10,6) give (5,3).
    il::Particle* particle = NewFixedParticle(il::Vector2(Half(a.x + b.x), Half(a.y + b.y)));
    particle->m_fMass = il::Fixed(127);
    particle->m_fInverseMass = il::Fixed::FromRaw(516);
    // Taking the max and min makes corner order irrelevant: (10,6) with (0,0) still gives 10 wide
    // and 6 high.
    const il::Fixed width = std::max(a.x, b.x) - std::min(a.x, b.x);
    const il::Fixed height = std::max(a.y, b.y) - std::min(a.y, b.y);
    Keep(new il::RectangleHull(particle, width, height, il::Fixed(), FRICTION, nullptr, owner, DEPTH), particle);
}

void Geometry::AddPolygon(std::vector<il::Vector2> points, il::PhysicsEngine&, il::RTTIBase* owner)
{
    if (points.size() < 3)
        return;
    // The centroid is the mean of the points: (0,0),(6,0),(0,3) give (2,1). The points are then
    // made relative to it, and the particle sits at the centroid.
    const il::Fixed n = il::Fixed(static_cast<il::s32>(points.size()));
    il::Vector2 centroid;
    for (const il::Vector2& point : points)
        centroid += il::Vector2(point.x / n, point.y / n);
    for (il::Vector2& point : points)
        point -= centroid;
    il::Particle* particle = NewFixedParticle(centroid);
    il::PolyHull* hull = new il::PolyHull(particle, points, il::Fixed(), FRICTION, owner, DEPTH);
    hull->ConvertPointsToExtents(points, il::Vector2());
    Keep(hull, particle);
}

void Geometry::Unload()
{
    // Each hull leaves the pool before it is deleted, and the particles are deleted only after the
    // hulls that were built on them.
    for (il::AbstractHull* hull : m_hulls)
    {
        if (m_pPool != nullptr)
            m_pPool->removeHull(hull);
        delete hull;
    }
    for (il::Particle* particle : m_particles)
        delete particle;
    // Emptying the lists lets the destructor's Unload run after an explicit one without deleting
    // anything twice.
    m_hulls.clear();
    m_particles.clear();
}
} // namespace ilfw
