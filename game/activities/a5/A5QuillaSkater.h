#pragma once
// Moves the skating heroine along her path and picks her skating animation: a state
// machine (at rest, pushing off, gliding, stopping), one of eight facing directions
// from her travel with hysteresis, a velocity toward the next path point at a fixed
// speed per physics step, the shared tracing loop while she moves and, in free
// skating, her skate line painted into the scene's canvas. Owned by the heroine,
// which listens to its state changes.
#include "game/activities/a5/A5TracingSound.h"

#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"

#include <set>
#include <vector>

namespace il
{
class Particle;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Canvas;
}

namespace game
{
class A5Quilla;
class A5QuillaPath;
class A5SkateStateListener;

class A5QuillaSkater
{
public:
    enum eSkateStates : il::u32
    {
        eAtRest = 0,
        ePushingOff = 1,
        eGliding = 2,
        eStopping = 3,
    };

    // The sector of a travel angle (degrees) and the angle its hysteresis measures from.
    static il::u32 SectorOf(il::Fixed degrees);
    static il::Fixed ReferenceAngle(il::u32 direction);
    // The direction after an update that found sector raw at angle a.
    static il::u32 NextDirection(il::u32 direction, il::u32 lastRaw, il::u32 raw, il::Fixed a, bool force);
    // The hash of the movement sequence for a direction and state.
    static il::u32 SequenceFor(il::u32 direction, eSkateStates state, bool spinOnStop);

    explicit A5QuillaSkater(A5Quilla* heroine);
    virtual ~A5QuillaSkater();
    A5QuillaSkater(const A5QuillaSkater&) = delete;
    A5QuillaSkater& operator=(const A5QuillaSkater&) = delete;

    void SetForceDirectionChange(bool force) { m_bForceDirectionChange = force; }
    void SetSpinOnStop(bool spin) { m_bSpinOnStop = spin; }
    void SetDrawPath(bool draw);

    void TracePoints(const std::vector<il::Vector2>& points);
    void StartTracing();
    void AddTracePoint(il::Vector2 p);
    void StartFinale();
    bool IsFinishedTracing() const { return m_eState == eAtRest; }

    void Update(il::u32 ms);
    void PrePhysics();
    void Draw();

    void AddStateListener(A5SkateStateListener* listener) { m_listeners.insert(listener); }
    void RemoveStateListener(A5SkateStateListener* listener) { m_listeners.erase(listener); }
    void ChangeState(eSkateStates state);
    void UpdateState();
    void UpdateDirection();
    il::u32 GetNewSequence() const { return SequenceFor(m_uDirection, m_eState, m_bSpinOnStop); }
    void ChangeToNextAnimation();
    void CycleSkatingAnimation();

    il::Particle* GetParticle();
    il::Vector2 GetPosition() const;
    il::Vector2 GetVelocity() const;
    void SetVelocity(il::Vector2 velocity);

    eSkateStates GetState() const { return m_eState; }
    il::u32 GetDirection() const { return m_uDirection; }
    A5QuillaPath* GetPath() const { return m_pPath; }

private:
    bool IsFreeSkate() const;

    A5Quilla* m_pQuilla;
    A5QuillaPath* m_pPath;
    il::TileAnimation* m_pAnimation;
    bool m_bForceDirectionChange;
    bool m_bSpinOnStop;
    bool m_bDrawPath;
    bool m_bTracePointAdded;
    il::u32 m_uDirection;
    il::u32 m_uLastRawDirection;
    eSkateStates m_eState;
    il::Vector2 m_vPreviousPosition;
    std::set<A5SkateStateListener*> m_listeners;
    A5TracingSound m_tracingSound;
    ilfw::Canvas* m_pCanvas;
};

// Told of every change of the skater's state, before the state switches: the heroine.
class A5SkateStateListener
{
public:
    virtual void OnSkateStateChange(A5QuillaSkater::eSkateStates state) = 0;

protected:
    ~A5SkateStateListener() = default;
};
} // namespace game
