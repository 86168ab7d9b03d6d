// One fixed scene, one number: the hash of every final position must be the same
// bits on every build (native, sanitizers, 32-bit ARM), so any drift in rounding,
// widths or evaluation order shows up here.
#include "PhysicsTestSupport.h"

#include "engine/core/Hash.h"
#include "engine/physics/BiasedVectorConstraint.h"
#include "engine/physics/CollisionPoolMap.h"
#include "engine/physics/PhysicsEngine.h"
#include "engine/physics/Ray.h"
#include "engine/physics/Rig.h"
#include "engine/physics/RopeConstraint.h"
#include "engine/physics/SpringConstraint.h"
#include "engine/physics/SpringRectangleHull.h"
#include "engine/physics/StickConstraint.h"
#include "engine/physics/TumbleRectangleHull.h"
#include "engine/physics/VectorConstraint.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

using namespace physicstest;

namespace
{
// Both values are compared bit for bit. Any change to a scene, the frame count, the order in which
// values are hashed or the hash itself changes them.
const il::u32 EXPECTED_SCENE_HASH = 4242200829u;
const il::u32 EXPECTED_LINKED_SCENE_HASH = 333352995u;

// Feeds a fixed-point value into a running hash through its raw integer, split into bytes lowest
// first by shifts, so the hashed bytes do not depend on the host's byte order.
il::u32 HashFixed(il::u32 h, Fixed value)
{
    const il::u32 raw = static_cast<il::u32>(value.GetRaw());
    const unsigned char bytes[4] = {static_cast<unsigned char>(raw), static_cast<unsigned char>(raw >> 8),
                                    static_cast<unsigned char>(raw >> 16), static_cast<unsigned char>(raw >> 24)};
    return il::HashBufferAppend(h, bytes, sizeof bytes);
}

// Appends x, then y, then z, so the same components in another order give a different hash.
il::u32 HashVector(il::u32 h, const Vector3& v) { return HashFixed(HashFixed(HashFixed(h, v.x), v.y), v.z); }

// Builds a walled room of fixed boxes and two ramp polygons, a 3 by 4 stack of crates and 24
// moving bodies with varied sizes, masses, elasticity, friction and starting velocity. It then
// steps the scene and folds ray hits, final positions and a contact count into one hash.
class DeterminismScene
{
public:
    // The engine is built before the pool map because it is declared first, and the map is given
    // it. Three pools are then defined and paired, and only the Body and Wall pair uses
    // eResolveAndNotify.
    DeterminismScene() : m_engine(Fixed(1), 825), m_map(m_engine)
    {
        m_pWalls = m_map.AddDefinition("Wall", 0x00FF00FF, false);
        m_pCrates = m_map.AddDefinition("Crate", 0xFF8000FF, true);
        m_pBodies = m_map.AddDefinition("Body", 0xFFFFFFFF, false);
        Interact("Body", "Body", il::InteractionType::eResolve);
        Interact("Body", "Wall", il::InteractionType::eResolveAndNotify);
        Interact("Body", "Crate", il::InteractionType::eResolve);
        Interact("Crate", "Crate", il::InteractionType::eResolve);
        Interact("Crate", "Wall", il::InteractionType::eResolve);

        // Floor and side walls are fixed boxes of mass 127 with elasticity 0 and friction 1.
        AddBox(m_pWalls, V3(160, 250), 340, 60, true, 127, 0, 1);
        AddBox(m_pWalls, V3(-5, 120), 10, 240, true, 127, 0, 1);
        AddBox(m_pWalls, V3(325, 120), 10, 240, true, 127, 0, 1);
        // Ramps are polygons given as corner offsets from their centre, each on a fixed particle
        // of its own and added to the wall pool.
        AddRamp(V3(60, 205),
                {Vector2(Fixed(-40), Fixed(20)), Vector2(Fixed(40), Fixed(-20)), Vector2(Fixed(40), Fixed(20))});
        AddRamp(V3(250, 195),
                {Vector2(Fixed(-30), Fixed(-10)), Vector2(Fixed(30), Fixed(30)), Vector2(Fixed(-30), Fixed(30))});
        // Crates sit 22 apart across and 17.5 apart upward from y 212, so column 2, row 3 is
        // centred at (174, 159.5).
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 4; ++row)
                AddBox(m_pCrates, V3(130 + column * 22, 212 - row * 17.5), 16, 16, false, 2, 0, 1);
        // The properties cycle with small remainders of i. For body 23: centre (282.5, 80), width
        // 14, height 7, mass 4, elasticity 0.6, friction 1 and velocity (-1, 1.25).
        for (int i = 0; i < 24; ++i)
        {
            Box& body = AddBox(m_pBodies, V3(20 + (i % 8) * 37.5, 20 + (i / 8) * 30), 8 + i % 3 * 3, 10 - i % 2 * 3,
                               false, 1 + i % 4, (i % 4) * 0.2, (i % 3) * 0.5);
            body.SetVelocity(V3((i % 7) - 3, (i % 4) * 0.75 - 1));
        }
        // The recorder's link is attached to the hull of the last box added, which is body 23, and
        // its contacts are what Run counts at the end.
        m_pBoxes[m_boxes.size() - 1]->hull.AddNotifier(&m_watcher.link);
    }

    // Detaches every box hull from the pool it was added to, as looked up in m_pPools, and every
    // ramp hull from the wall pool. This runs while hulls and pools still exist, because members
    // are destroyed only after this body finishes.
    ~DeterminismScene()
    {
        for (Box* pBox : m_pBoxes)
            m_pPools[pBox]->removeHull(&pBox->hull);
        for (auto& ramp : m_ramps)
            m_pWalls->removeHull(&ramp->hull);
    }

    // Each frame sets the acceleration, calls step(2) and, on every tenth frame, traces a ray.
    // With 400 frames that gives 40 traced hit points, then 39 box positions in creation order,
    // then the recorder's contact count, always hashed in that order.
    il::u32 Run(int frames)
    {
        il::u32 h = il::HASH_SEED;
        for (int frame = 0; frame < frames; ++frame)
        {
            // The acceleration is set again before every step, while the global force is set once,
            // at frame 40.
            m_engine.SetGlobalAcceleration(V3(0, 0.25));
            if (frame == 40)
                m_engine.SetGlobalForce(V3(3, -2));
            m_engine.step(2);
            // Rays through the ramps exercise their single-precision edge test.
            if (frame % 10 == 0)
            {
                // Trace's return value is not read. The hit vector, freshly default-constructed
                // each time, is hashed either way, and the ray starts from the last body's current
                // position.
                Vector3 hit;
                const Vector3 from = m_pBoxes[m_boxes.size() - 1]->particle.m_vPosition;
                m_pWalls->Trace(from, V3(60, 215), hit);
                h = HashVector(h, hit);
            }
        }
        // Walls are hashed along with crates and bodies, so any movement of them would also change
        // the result.
        for (Box* pBox : m_pBoxes)
            h = HashVector(h, pBox->particle.m_vPosition);
        // The contact count goes in last as a whole-number Fixed, so a change in notifications
        // alone still alters the hash.
        return HashFixed(h, Fixed(static_cast<int>(m_watcher.contacts.size())));
    }

private:
    // The particle is declared before the hull, so it is already constructed when the hull is
    // given its address.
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

    // Owners and boxes live in deques, whose elements keep their addresses as more are appended.
    // This keeps valid the owner pointer handed to each box and the box pointers stored in
    // m_pBoxes and m_pPools.
    Box& AddBox(il::CollisionPool* pPool, const Vector3& centre, double width, double height, bool bFixed, int mass,
                double elasticity, double friction)
    {
        m_owners.emplace_back();
        m_boxes.emplace_back(centre, width, height, bFixed, &m_owners.back(), Fixed(mass));
        Box& box = m_boxes.back();
        box.hull.SetElasticity(Fixed(elasticity));
        box.hull.SetFriction(Fixed(friction));
        pPool->addHull(&box.hull);
        // Fixed boxes are kept out of the engine's particle list, yet they stay in their pool and
        // in m_pBoxes, so they are still hashed.
        if (!bFixed)
            m_engine.addParticle(&box.particle);
        m_pBoxes.push_back(&box);
        m_pPools[&box] = pPool;
        return box;
    }

    void AddRamp(const Vector3& centre, const std::vector<Vector2>& points)
    {
        // Each ramp lives behind a unique_ptr, so its hull keeps the same address when m_ramps
        // grows and reallocates.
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
    // Records which pool each box joined, so the destructor removes it from that same pool.
    std::map<Box*, il::CollisionPool*> m_pPools;
    std::vector<std::unique_ptr<Ramp>> m_ramps;
    Recorder m_watcher;
};

TEST(PhysicsDeterminism, SceneHashIsTheSameOnEveryBuild)
{
    DeterminismScene scene;
    EXPECT_EQ(scene.Run(400), EXPECTED_SCENE_HASH);
}

// Circles, tumbling and spring boxes and every kind of constraint, held in rigs:
// a hanging chain, a see-saw plank, a sprung pair and a follower, with balls
// dropped on them and a ray cast across the room.
class LinkedScene
{
public:
    // Members are initialised in declaration order: the engine, the map, then the four rigs, each
    // built on the engine. Walls are added first, then the three other rigs are filled, all rigs
    // are enlisted, and only after that are the balls added straight to the engine.
    LinkedScene()
        : m_engine(Fixed(1), 825), m_map(m_engine), m_walls(m_engine), m_chain(m_engine), m_plank(m_engine),
          m_pair(m_engine)
    {
        m_pWalls = m_map.AddDefinition("Wall", 0x00FF00FF, false);
        m_pBalls = m_map.AddDefinition("Ball", 0xFFFFFFFF, false);
        m_pLinks = m_map.AddDefinition("Link", 0xFF8000FF, false);
        Interact("Ball", "Ball", il::InteractionType::eResolve);
        Interact("Ball", "Wall", il::InteractionType::eResolveAndNotify);
        Interact("Ball", "Link", il::InteractionType::eResolve);
        Interact("Link", "Wall", il::InteractionType::eResolve);

        // Each wall hull sits on a fixed anchor particle of mass 127 owned by the wall rig, and
        // AddWall hands the hull to that rig with the wall pool.
        AddWall(new il::RectangleHull(Anchor(V3(160, 250)), Fixed(340), Fixed(60), Fixed(), Fixed(1), nullptr,
                                      &m_wallOwner, Fixed(256)));
        AddWall(new il::RectangleHull(Anchor(V3(-5, 120)), Fixed(10), Fixed(240), Fixed(), Fixed(1), nullptr,
                                      &m_wallOwner, Fixed(256)));
        AddWall(new il::RectangleHull(Anchor(V3(325, 120)), Fixed(10), Fixed(240), Fixed(), Fixed(1), nullptr,
                                      &m_wallOwner, Fixed(256)));
        AddWall(new il::PolyHull(Anchor(V3(270, 200)), {V2(-30, 20), V2(30, -20), V2(30, 20)}, Fixed(), Fixed(1),
                                 &m_wallOwner, Fixed(256)));
        BuildChain();
        BuildPlank();
        BuildPair();
        for (il::Rig* pRig : {&m_walls, &m_chain, &m_plank, &m_pair})
            pRig->enlist();
        // Ball 13 starts at (283.5, 35) with radius 4, elasticity 0.4 and velocity (1, 0); its
        // radius is then raised to 9.
        for (int i = 0; i < 14; ++i)
            AddBall(V3(30 + i * 19.5, 10 + (i % 3) * 25), 3 + (i % 4), Fixed((i % 3) * 0.4), V3((i % 5) - 2, 0));
        m_balls.back()->hull.ChangeRadius(Fixed(9));
        // The recorder's link is attached to this enlarged ball's hull and to no other hull in
        // this class.
        m_balls.back()->hull.AddNotifier(&m_watcher.link);
        // The ray runs from the first ball's particle to the last ball's and tests against the
        // ball and wall pools. The ball pool also holds the pair rig's circle hulls.
        m_ray.Init(&m_balls.front()->particle, &m_balls.back()->particle);
        m_ray.addToIntersectableVector(m_pBalls);
        m_ray.addToIntersectableVector(m_pWalls);
    }

    // Every particle, constraint and hull created with new in this class is handed to a rig, and
    // deleteTracked on each rig is the only teardown they get here. The balls are owned by m_balls
    // and only need detaching from their pool.
    ~LinkedScene()
    {
        for (il::Rig* pRig : {&m_walls, &m_chain, &m_plank, &m_pair})
            pRig->deleteTracked();
        for (auto& pBall : m_balls)
            m_pBalls->removeHull(&pBall->hull);
    }

    // Every tenth frame hashes whether the ray resolved an intersection, as 0 or 1, before its hit
    // point. At the end it hashes every particle the engine lists, including rig particles, in the
    // engine's own order.
    il::u32 Run(int frames)
    {
        il::u32 h = il::HASH_SEED;
        for (int frame = 0; frame < frames; ++frame)
        {
            m_engine.SetGlobalAcceleration(V3(0, 0.25));
            // The pair rig gets a single push, at frame 60.
            if (frame == 60)
                m_pair.addForce(V3(-4, -6));
            // The enlarged ball's hull has update() called before the step on frames 0, 8, 16 and
            // so on.
            if (frame % 8 == 0)
                m_balls.back()->hull.update();
            m_engine.step(2);
            if (frame % 10 == 0)
            {
                Vector3 hit;
                h = HashFixed(h, Fixed(m_ray.resolveIntersection(nullptr, hit, false) ? 1 : 0));
                h = HashVector(h, hit);
            }
        }
        for (il::Particle* pParticle : m_engine.GetParticles())
            h = HashVector(h, pParticle->m_vPosition);
        return HashFixed(h, Fixed(static_cast<int>(m_watcher.contacts.size())));
    }

private:
    void Interact(const char* a, const char* b, il::InteractionType::eInteractionType type)
    {
        m_map.SetInteraction(il::HashString(a), il::HashString(b), type);
    }

    // Makes a fixed particle of mass 127 owned by the wall rig, and returns it for a wall hull to
    // sit on.
    il::Particle* Anchor(const Vector3& position)
    {
        il::Particle* pParticle = new il::Particle(MakeParticle(position, true, Fixed(127)));
        m_walls.AddParticle(pParticle);
        return pParticle;
    }

    void AddWall(il::AbstractHull* pHull) { m_walls.setPool(pHull, m_pWalls); }

    // Makes a movable particle, since Mass always passes false for fixed, and gives it to the
    // given rig.
    il::Particle* Mass(il::Rig& rig, const Vector3& position, double mass)
    {
        il::Particle* pParticle = new il::Particle(MakeParticle(position, false, Fixed(mass)));
        rig.AddParticle(pParticle);
        return pParticle;
    }

    // Six links hanging from a pinned end by a rope, sticks between them, spring
    // boxes along them.
    void BuildChain()
    {
        il::Particle* pPrevious = Mass(m_chain, V3(60, 40), 1);
        // Mass makes particles movable, so the chain's first end is pinned afterwards.
        pPrevious->m_bFixed = true;
        for (int i = 1; i <= 6; ++i)
        {
            // Link i sits 12 across and 3 down from the one before it, about 12.4 apart, and
            // weighs 2 when i is odd and 1 when i is even.
            il::Particle* pLink = Mass(m_chain, V3(60 + i * 12, 40 + i * 3), 1 + (i % 2));
            // Only the first joint, from the pinned end, is a rope of length 14; the other five
            // are sticks.
            if (i == 1)
                m_chain.AddConstraint(new il::RopeConstraint(*pPrevious, *pLink, Fixed(14)));
            else
                m_chain.AddConstraint(new il::StickConstraint(*pPrevious, *pLink));
            // Each pass adds one spring hull spanning the previous particle and the new link, so
            // the chain carries six.
            m_chain.setPool(new il::SpringRectangleHull(pPrevious, pLink, Fixed(3), Fixed(0.2), Fixed(0.5), nullptr,
                                                        &m_chainOwner, Fixed(4)),
                            m_pLinks);
            pPrevious = pLink;
        }
    }

    // A plank on two particles joined by a stick, dropped across the ramp's foot.
    void BuildPlank()
    {
        // The plank's ends differ by 60 in x and -10 in y, and they share one tumble hull in the
        // link pool.
        il::Particle* pLeft = Mass(m_plank, V3(190, 150), 2);
        il::Particle* pRight = Mass(m_plank, V3(250, 140), 2);
        m_plank.AddConstraint(new il::StickConstraint(*pLeft, *pRight));
        m_plank.setPool(new il::TumbleRectangleHull(pLeft, pRight, Fixed(64), Fixed(4), Fixed(0.3), Fixed(0.5), nullptr,
                                                    &m_plankOwner, Fixed(4)),
                        m_pLinks);
    }

    // A sprung pair whose rest length grows, with a follower held at an offset and a
    // biased follower trailing it; the pair carries circle hulls.
    void BuildPair()
    {
        il::Particle* pA = Mass(m_pair, V3(150, 60), 1);
        il::Particle* pB = Mass(m_pair, V3(170, 60), 3);
        il::Particle* pFollower = Mass(m_pair, V3(150, 80), 1);
        il::Particle* pTrailer = Mass(m_pair, V3(140, 95), 1);
        pFollower->m_bXAnchored = true;
        // pA and pB start 20 apart, but the rest length is set to 30 before the spring is added,
        // so it starts 10 short of its rest length.
        il::SpringConstraint* pSpring = new il::SpringConstraint(*pA, *pB, Fixed(0.3));
        pSpring->ChangeRestLength(Fixed(30));
        m_pair.AddConstraint(pSpring);
        m_pair.AddConstraint(new il::VectorConstraint(*pA, *pFollower, Fixed(0.5)));
        m_pair.AddConstraint(new il::BiasedVectorConstraint(*pFollower, *pTrailer, V3(-8, 12), Fixed(0.25)));
        // All four pair particles get radius 5 circle hulls in the ball pool, so they take part in
        // the Ball interactions with balls, links and walls.
        for (il::Particle* pParticle : {pA, pB, pFollower, pTrailer})
            m_pair.setPool(
                new il::CircleHull(pParticle, Fixed(5), Fixed(0.5), Fixed(0.2), nullptr, &m_pairOwner, Fixed(4)),
                m_pBalls);
    }

    void AddBall(const Vector3& centre, double radius, Fixed elasticity, const Vector3& velocity)
    {
        // m_owners is a deque, so earlier owners keep their addresses as more balls are added.
        m_owners.emplace_back();
        m_balls.emplace_back(new Circle(centre, radius, false, &m_owners.back()));
        Circle& ball = *m_balls.back();
        ball.hull.SetElasticity(elasticity);
        // Velocity is implied by the gap to the previous position, which is set to centre minus
        // velocity. Ball 0, at x 30 with velocity (-2, 0), starts with a previous x of 32.
        ball.particle.m_vPreviousPosition = centre - velocity;
        m_pBalls->addHull(&ball.hull);
        m_engine.addParticle(&ball.particle);
    }

    il::PhysicsEngine m_engine;
    il::CollisionPoolMap m_map;
    il::CollisionPool* m_pWalls;
    il::CollisionPool* m_pBalls;
    il::CollisionPool* m_pLinks;
    Owner m_wallOwner, m_chainOwner, m_plankOwner, m_pairOwner;
    std::deque<Owner> m_owners;
    std::vector<std::unique_ptr<Circle>> m_balls;
    il::Rig m_walls;
    il::Rig m_chain;
    il::Rig m_plank;
    il::Rig m_pair;
    il::Ray m_ray;
    Recorder m_watcher;
};

TEST(PhysicsDeterminism, LinkedSceneHashIsTheSameOnEveryBuild)
{
    LinkedScene scene;
    EXPECT_EQ(scene.Run(400), EXPECTED_LINKED_SCENE_HASH);
}
} // namespace
