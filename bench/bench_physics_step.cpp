// Cost of one physics step with many moving boxes in one pool over a fixed floor.
// Sweep and prune should keep it far below quadratic: compare the 5,000 and 500 box
// figures of one run.
#include "engine/core/Hash.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/Particle.h"
#include "engine/physics/PhysicsEngine.h"
#include "engine/physics/RectangleHull.h"

#include <benchmark/benchmark.h>

#include <deque>

namespace
{
using il::Fixed;
using il::Vector3;

const int ROWS = 10;
const int SPACING = 12;
const int WARM_UP_STEPS = 100;

struct Body
{
    Body(const Vector3& position, Fixed size, bool bFixed, Fixed width)
        : hull(&particle, width, size, Fixed(), Fixed(), nullptr, nullptr, Fixed(2))
    {
        particle.m_vPosition = particle.m_vPreviousPosition = particle.m_vReferencePosition = position;
        particle.m_fMass = bFixed ? Fixed(127) : Fixed(1);
        particle.m_fInverseMass = Fixed(1) / particle.m_fMass;
        particle.m_bFixed = bFixed;
    }

    il::Particle particle;
    il::RectangleHull hull;
};

// Boxes in ten rows over a floor as wide as the rows, so the density (and the number
// of neighbours of each box) stays the same whatever the count.
class Scene
{
public:
    explicit Scene(int count) : m_engine(Fixed(1), static_cast<unsigned>(count + 1)), m_map(m_engine)
    {
        il::CollisionPool* pBoxes = m_map.AddDefinition("Box", 0xFFFFFFFF, false);
        il::CollisionPool* pFloor = m_map.AddDefinition("Wall", 0x00FF00FF, false);
        m_map.SetInteraction(il::HashString("Box"), il::HashString("Box"), il::InteractionType::eResolve);
        m_map.SetInteraction(il::HashString("Box"), il::HashString("Wall"), il::InteractionType::eResolve);

        const int columns = (count + ROWS - 1) / ROWS;
        const Fixed floorWidth(columns * SPACING + 40);
        m_bodies.emplace_back(Vector3(floorWidth / Fixed(2), Fixed(ROWS * SPACING + 30), Fixed()), Fixed(20), true,
                              floorWidth);
        pFloor->addHull(&m_bodies.back().hull);
        for (int i = 0; i < count; ++i)
        {
            const Vector3 position(Fixed(20 + (i / ROWS) * SPACING), Fixed((i % ROWS) * SPACING), Fixed());
            m_bodies.emplace_back(position, Fixed(8), false, Fixed(8));
            Body& body = m_bodies.back();
            // Alternating sideways drift keeps the boxes moving against each other.
            body.particle.m_vPreviousPosition.x -= Fixed(i % 2 == 0 ? 0.5 : -0.5);
            m_engine.addParticle(&body.particle);
            pBoxes->addHull(&body.hull);
        }
        m_pPools[0] = pFloor;
        m_pPools[1] = pBoxes;
        for (int i = 0; i < WARM_UP_STEPS; ++i)
            Step();
    }

    ~Scene()
    {
        for (size_t i = 0; i < m_bodies.size(); ++i)
            m_pPools[i == 0 ? 0 : 1]->removeHull(&m_bodies[i].hull);
    }

    void Step()
    {
        m_engine.SetGlobalAcceleration(Vector3(Fixed(), Fixed(0.25), Fixed()));
        m_engine.step(1);
    }

private:
    il::PhysicsEngine m_engine;
    il::CollisionPoolMap m_map;
    std::deque<Body> m_bodies;
    il::CollisionPool* m_pPools[2];
};
} // namespace

static void BM_PhysicsStep(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    for (auto _ : state)
        scene.Step();
    state.counters["boxes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
