// One fixed scene, one number: the hash of every final position must be the same
// bits on every build (native, sanitizers, 32-bit ARM), so any drift in rounding,
// widths or evaluation order shows up here.
#include "PhysicsTestSupport.h"

#include "engine/core/Hash.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "engine/physics/PolyHull.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace physicstest;

namespace
{
const il::u32 EXPECTED_SCENE_HASH = 1580333739u;

il::u32 HashFixed(il::u32 h, Fixed value)
{
    const il::u32 raw = static_cast<il::u32>(value.GetRaw());
    const unsigned char bytes[4] = {static_cast<unsigned char>(raw), static_cast<unsigned char>(raw >> 8),
                                    static_cast<unsigned char>(raw >> 16), static_cast<unsigned char>(raw >> 24)};
    return il::HashBufferAppend(h, bytes, sizeof bytes);
}

il::u32 HashVector(il::u32 h, const Vector3& v) { return HashFixed(HashFixed(HashFixed(h, v.x), v.y), v.z); }

class Scene
{
public:
    Scene() : m_engine(Fixed(1), 825), m_map(m_engine)
    {
        m_pWalls = m_map.AddDefinition("Wall", 0x00FF00FF, false);
        m_pCrates = m_map.AddDefinition("Crate", 0xFF8000FF, true);
        m_pBodies = m_map.AddDefinition("Body", 0xFFFFFFFF, false);
        Interact("Body", "Body", il::InteractionType::eResolve);
        Interact("Body", "Wall", il::InteractionType::eResolveAndNotify);
        Interact("Body", "Crate", il::InteractionType::eResolve);
        Interact("Crate", "Crate", il::InteractionType::eResolve);
        Interact("Crate", "Wall", il::InteractionType::eResolve);

        AddBox(m_pWalls, V3(160, 250), 340, 60, true, 127, 0, 1);
        AddBox(m_pWalls, V3(-5, 120), 10, 240, true, 127, 0, 1);
        AddBox(m_pWalls, V3(325, 120), 10, 240, true, 127, 0, 1);
        AddRamp(V3(60, 205),
                {Vector2(Fixed(-40), Fixed(20)), Vector2(Fixed(40), Fixed(-20)), Vector2(Fixed(40), Fixed(20))});
        AddRamp(V3(250, 195),
                {Vector2(Fixed(-30), Fixed(-10)), Vector2(Fixed(30), Fixed(30)), Vector2(Fixed(-30), Fixed(30))});
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 4; ++row)
                AddBox(m_pCrates, V3(130 + column * 22, 212 - row * 17.5), 16, 16, false, 2, 0, 1);
        for (int i = 0; i < 24; ++i)
        {
            Box& body = AddBox(m_pBodies, V3(20 + (i % 8) * 37.5, 20 + (i / 8) * 30), 8 + i % 3 * 3, 10 - i % 2 * 3,
                               false, 1 + i % 4, (i % 4) * 0.2, (i % 3) * 0.5);
            body.SetVelocity(V3((i % 7) - 3, (i % 4) * 0.75 - 1));
        }
        m_pBoxes[m_boxes.size() - 1]->hull.AddNotifier(&m_watcher.link);
    }

    ~Scene()
    {
        for (Box* pBox : m_pBoxes)
            m_pPools[pBox]->removeHull(&pBox->hull);
        for (auto& ramp : m_ramps)
            m_pWalls->removeHull(&ramp->hull);
    }

    il::u32 Run(int frames)
    {
        il::u32 h = il::HASH_SEED;
        for (int frame = 0; frame < frames; ++frame)
        {
            m_engine.SetGlobalAcceleration(V3(0, 0.25));
            if (frame == 40)
                m_engine.SetGlobalForce(V3(3, -2));
            m_engine.step(2);
            // Rays through the ramps exercise their single-precision edge test.
            if (frame % 10 == 0)
            {
                Vector3 hit;
                const Vector3 from = m_pBoxes[m_boxes.size() - 1]->particle.m_vPosition;
                m_pWalls->Trace(from, V3(60, 215), hit);
                h = HashVector(h, hit);
            }
        }
        for (Box* pBox : m_pBoxes)
            h = HashVector(h, pBox->particle.m_vPosition);
        return HashFixed(h, Fixed(static_cast<int>(m_watcher.contacts.size())));
    }

private:
    struct Ramp
    {
        Ramp(const Vector3& centre, const std::vector<Vector2>& points)
            : particle(MakeParticle(centre, true, Fixed(127))),
              hull(&particle, points, Fixed(), Fixed(1), nullptr, Fixed(256))
        {
        }
        il::Particle particle;
        il::PolyHull hull;
    };

    void Interact(const char* a, const char* b, il::InteractionType::eInteractionType type)
    {
        m_map.SetInteraction(il::HashString(a), il::HashString(b), type);
    }

    Box& AddBox(il::CollisionPool* pPool, const Vector3& centre, double width, double height, bool bFixed, int mass,
                double elasticity, double friction)
    {
        m_owners.emplace_back();
        m_boxes.emplace_back(centre, width, height, bFixed, &m_owners.back(), Fixed(mass));
        Box& box = m_boxes.back();
        box.hull.SetElasticity(Fixed(elasticity));
        box.hull.SetFriction(Fixed(friction));
        pPool->addHull(&box.hull);
        if (!bFixed)
            m_engine.addParticle(&box.particle);
        m_pBoxes.push_back(&box);
        m_pPools[&box] = pPool;
        return box;
    }

    void AddRamp(const Vector3& centre, const std::vector<Vector2>& points)
    {
        m_ramps.emplace_back(new Ramp(centre, points));
        m_pWalls->addHull(&m_ramps.back()->hull);
    }

    il::PhysicsEngine m_engine;
    il::CollisionPoolMap m_map;
    il::CollisionPool* m_pWalls;
    il::CollisionPool* m_pCrates;
    il::CollisionPool* m_pBodies;
    std::deque<Owner> m_owners;
    std::deque<Box> m_boxes;
    std::vector<Box*> m_pBoxes;
    std::map<Box*, il::CollisionPool*> m_pPools;
    std::vector<std::unique_ptr<Ramp>> m_ramps;
    Recorder m_watcher;
};

TEST(PhysicsDeterminism, SceneHashIsTheSameOnEveryBuild)
{
    Scene scene;
    EXPECT_EQ(scene.Run(400), EXPECTED_SCENE_HASH);
}
} // namespace
