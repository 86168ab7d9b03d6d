/*
 * Runs a scene's Verlet physics over pointer lists it does not own. A step applies queued list
 * changes and turns the one-shot global force and acceleration into particle accelerations. It
 * then integrates every particle and repeats constraint solving and pool collision for the
 * requested number of iterations. Additions and removals go through pending queues that
 * ProcessAllocation drains, and the stepping flag holds that draining off while the lists are
 * being walked. Debug drawing walks the same lists.
 */
#include "engine/physics/PhysicsEngine.h"

#include "engine/core/Settings.h"
#include "engine/physics/AbstractConstraint.h"
#include "engine/physics/HeightMap.h"
#include "engine/physics/Particle.h"

#include <algorithm>

namespace il
{
namespace
{
// Reserved up front so that characters entering a scene do not reallocate the list.
const size_t PARTICLE_CAPACITY = 2000;

// These are 0xRRGGBBAA words; DebugColour drops the low alpha byte.
const u32 PARTICLE_COLOUR = 0x800080C8;
const u32 CONSTRAINT_COLOUR = 0x00FF00C8;
const char DRAW_SETTING[] = "Draw Physics";

// Read as false when the setting is missing, and so also before the title has made
// the registry.
bool DrawSettingOn() { return Settings::s_pSettings != nullptr && Settings::s_pSettings->GetBoolValue(DRAW_SETTING); }

// Only the pending list is searched, so a pointer that is already live is appended to it again
// when the queue is applied.
template <typename T>
void Queue(std::vector<T*>& pending, T* pEntry)
{
    if (std::find(pending.begin(), pending.end(), pEntry) == pending.end())
        pending.push_back(pEntry);
}

// Entries are consumed from the back; an entry that is not live is dropped.
template <typename T>
void ApplyRemovals(std::vector<T*>& pending, std::vector<T*>& live)
{
    // Only the first live copy of each pending pointer is removed.
    while (!pending.empty())
    {
        const auto found = std::find(live.begin(), live.end(), pending.back());
        if (found != live.end())
            live.erase(found);
        pending.pop_back();
    }
}

template <typename T>
void ApplyAdditions(std::vector<T*>& pending, std::vector<T*>& live)
{
    while (!pending.empty())
    {
        live.push_back(pending.back());
        pending.pop_back();
    }
}
} // namespace

// The timestep is squared once here for every integration, and a Verlet factor of 1 applies the
// full step with no damping. The node store builds all hullNodes objects now.
PhysicsEngine::PhysicsEngine(Fixed timestep, unsigned int hullNodes)
    : m_pHeightMap(nullptr), m_fTimestepSquared(timestep * timestep), m_fVerletFactor(Fixed(1)), m_bDebugDraw(false),
      m_bStepping(false), m_pNodeStore(new Prealloc<ProjectedHull>(hullNodes))
{
    m_apParticles.reserve(PARTICLE_CAPACITY);
}

PhysicsEngine::~PhysicsEngine()
{
    delete m_pHeightMap;
    delete m_pNodeStore;
}

// Queued changes land first so that newly added particles get this step's forces. Forces go in
// before integration because integration consumes and clears each acceleration. With zero
// iterations only integration runs.
void PhysicsEngine::step(u8 iterations)
{
    ProcessAllocation();
    m_bStepping = true;
    applyGlobalForces();
    integrate();
    for (u8 i = 0; i < iterations; ++i)
    {
        clearResolveFlags();
        satisfyConstraints();
        checkCollisions();
        checkResolveFlags();
    }
    m_bStepping = false;
    ProcessAllocation();
}

void PhysicsEngine::ProcessAllocation()
{
    // Called from inside a step (a notifier, say) it would change the lists being
    // walked; the step's own call at its end picks the queues up.
    if (m_bStepping)
        return;
    // Every live pool, including one queued for removal, gets CollectGarbage before the removals
    // apply.
    for (CollisionPool* pPool : m_apPools)
        pPool->CollectGarbage();
    ApplyRemovals(m_apPoolsToRemove, m_apPools);
    ApplyRemovals(m_apParticlesToRemove, m_apParticles);
    ApplyRemovals(m_apConstraintsToRemove, m_apConstraints);
    ApplyAdditions(m_apPoolsToAdd, m_apPools);
    ApplyAdditions(m_apParticlesToAdd, m_apParticles);
    ApplyAdditions(m_apConstraintsToAdd, m_apConstraints);
}

void PhysicsEngine::addParticle(Particle* pParticle)
{
    Queue(m_apParticlesToAdd, pParticle);
    ProcessAllocation();
}

void PhysicsEngine::removeParticle(Particle* pParticle)
{
    Queue(m_apParticlesToRemove, pParticle);
    ProcessAllocation();
}

void PhysicsEngine::addConstraint(AbstractConstraint* pConstraint)
{
    Queue(m_apConstraintsToAdd, pConstraint);
    ProcessAllocation();
}

void PhysicsEngine::removeConstraint(AbstractConstraint* pConstraint)
{
    Queue(m_apConstraintsToRemove, pConstraint);
    ProcessAllocation();
}

void PhysicsEngine::addPool(CollisionPool* pPool)
{
    Queue(m_apPoolsToAdd, pPool);
    ProcessAllocation();
}

void PhysicsEngine::removePool(CollisionPool* pPool)
{
    Queue(m_apPoolsToRemove, pPool);
    ProcessAllocation();
}

void PhysicsEngine::Draw()
{
    // Only the flag is checked here. Draw(offset) then checks again with the setting as well,
    // drawing with a zero offset.
    if (!CheatsEnabled() || !m_bDebugDraw)
        return;
    Vector2 offset;
    Draw(offset);
}

void PhysicsEngine::Draw(Vector2& offset)
{
    if (!CheatsEnabled() || !(m_bDebugDraw || DrawSettingOn()))
        return;
    for (CollisionPool* pPool : m_apPools)
        pPool->Draw(offset);
    for (Particle* pParticle : m_apParticles)
        pParticle->Draw(offset, PARTICLE_COLOUR);
    for (AbstractConstraint* pConstraint : m_apConstraints)
        pConstraint->Draw(offset, CONSTRAINT_COLOUR);
}

// A force of (0, 10, 0) on a particle with inverse mass 0.5 adds (0, 5, 0). A force with only z
// set is neither applied nor cleared, so it stays for later steps.
void PhysicsEngine::applyGlobalForces()
{
    // Depth alone does not count: no collision uses z.
    if (m_vGlobalForce.x != Fixed() || m_vGlobalForce.y != Fixed())
    {
        for (Particle* pParticle : m_apParticles)
            pParticle->m_vAcceleration += m_vGlobalForce * pParticle->m_fInverseMass;
        m_vGlobalForce = Vector3();
    }
    if (m_vGlobalAcceleration.x != Fixed() || m_vGlobalAcceleration.y != Fixed())
    {
        for (Particle* pParticle : m_apParticles)
            pParticle->m_vAcceleration += m_vGlobalAcceleration;
        m_vGlobalAcceleration = Vector3();
    }
}

void PhysicsEngine::integrate()
{
    for (Particle* pParticle : m_apParticles)
        pParticle->update(m_fTimestepSquared, m_fVerletFactor);
}

void PhysicsEngine::satisfyConstraints()
{
    // Constraints run in list order, each seeing the positions that earlier ones already
    // corrected.
    for (AbstractConstraint* pConstraint : m_apConstraints)
        pConstraint->resolve();
}

void PhysicsEngine::checkCollisions()
{
    // Every pool is projected and sorted before any pair is tested.
    for (CollisionPool* pPool : m_apPools)
        pPool->projectPool();
    for (CollisionPool* pPool : m_apPools)
        pPool->collide();
    for (CollisionPool* pPool : m_apPools)
        pPool->collideWithHeightMap();
}

void PhysicsEngine::clearResolveFlags()
{
    for (CollisionPool* pPool : m_apPools)
        pPool->clearResolveFlags();
}

void PhysicsEngine::checkResolveFlags()
{
    for (CollisionPool* pPool : m_apPools)
        pPool->checkResolveFlags();
}
} // namespace il
