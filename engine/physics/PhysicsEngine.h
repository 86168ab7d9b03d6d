#pragma once
#include "engine/core/Vector3.h"
#include "engine/physics/CollisionPool.h"
#include "engine/physics/Prealloc.h"

#include <vector>

namespace il
{
class AbstractConstraint;
class HeightMap;
class Particle;

// The 2D point-mass simulator of a scene: Verlet particles, the constraints between
// them and the collision pools of hulls that ride on them. Every physics scene owns
// one and steps it once per frame. The engine owns none of the particles,
// constraints or pools: their owners hand pointers in and take them back. Adds and
// removes made while a step runs (from notifiers, say) are queued and applied when
// the step ends. The engine also owns the store of list nodes its pools draw from,
// so the pools must be destroyed before it.
class PhysicsEngine
{
public:
    PhysicsEngine(Fixed timestep, unsigned int hullNodes);
    virtual ~PhysicsEngine();
    PhysicsEngine(const PhysicsEngine&) = delete;
    PhysicsEngine& operator=(const PhysicsEngine&) = delete;

    // Integrates, then runs `iterations` rounds of constraints and collisions.
    void step(u8 iterations);
    // Applies the queued additions and removals. Does nothing while a step runs:
    // the step applies them itself when it ends.
    void ProcessAllocation();

    // Each queues the pointer unless it is already queued, and applies the queue at
    // once when no step is running. Queued entries land from the back: a batch
    // queued as A, B, C joins the live list as C, B, A; removals run before
    // additions.
    void addParticle(Particle* pParticle);
    void removeParticle(Particle* pParticle);
    void addConstraint(AbstractConstraint* pConstraint);
    void removeConstraint(AbstractConstraint* pConstraint);
    void addPool(CollisionPool* pPool);
    void removePool(CollisionPool* pPool);

    // Debug drawing, only while the device is in developer mode: Draw() draws when
    // the debug-draw flag is set; Draw(offset) also when the boolean setting
    // "Draw Physics" is (a setting that is not registered reads as false). Pools
    // outline their hulls, particles show as points, constraints as lines.
    void Draw();
    void Draw(Vector2& offset);

    // One-shot: applied at the next step (when x or y is non-zero), then cleared.
    // The force is scaled by each particle's inverse mass.
    void SetGlobalForce(const Vector3& force) { m_vGlobalForce = force; }
    void SetGlobalAcceleration(const Vector3& acceleration) { m_vGlobalAcceleration = acceleration; }
    const Vector3& GetGlobalForce() const { return m_vGlobalForce; }
    const Vector3& GetGlobalAcceleration() const { return m_vGlobalAcceleration; }
    void SetDebugDraw(bool bDebugDraw) { m_bDebugDraw = bDebugDraw; }
    bool IsDebugDrawOn() const { return m_bDebugDraw; }

    bool IsStepping() const { return m_bStepping; }
    Prealloc<ProjectedHull>& GetNodeStore() { return *m_pNodeStore; }
    HeightMap* GetHeightMap() const { return m_pHeightMap; }
    const std::vector<Particle*>& GetParticles() const { return m_apParticles; }
    const std::vector<AbstractConstraint*>& GetConstraints() const { return m_apConstraints; }
    const std::vector<CollisionPool*>& GetPools() const { return m_apPools; }

private:
    // The device's developer mode, asked of the platform afresh at every draw.
    static bool CheatsEnabled();

    void applyGlobalForces();
    void integrate();
    void satisfyConstraints();
    void checkCollisions();
    void clearResolveFlags();
    void checkResolveFlags();

    HeightMap* m_pHeightMap;
    Vector3 m_vGlobalForce;
    Vector3 m_vGlobalAcceleration;
    Fixed m_fTimestepSquared;
    std::vector<CollisionPool*> m_apPools;
    std::vector<CollisionPool*> m_apPoolsToAdd;
    std::vector<CollisionPool*> m_apPoolsToRemove;
    std::vector<Particle*> m_apParticles;
    std::vector<Particle*> m_apParticlesToAdd;
    std::vector<Particle*> m_apParticlesToRemove;
    std::vector<AbstractConstraint*> m_apConstraints;
    std::vector<AbstractConstraint*> m_apConstraintsToAdd;
    std::vector<AbstractConstraint*> m_apConstraintsToRemove;
    Fixed m_fVerletFactor;
    bool m_bDebugDraw;
    bool m_bStepping;
    Prealloc<ProjectedHull>* m_pNodeStore;
};
} // namespace il
