#pragma once
// A rose of the free skate: thrown onto the ice (a throw animation, not yet
// collectable), then lying there in one of five poses until the heroine skates over
// it. Its collection plays a short applause and tells its observers: the rose
// generator, then the question manager. The generator owns five and reuses them.
#include "game/activities/a5/A5Types.h"

#include "engine/world/Character.h"

#include <vector>

namespace game
{
class A5Rose : public il::Character
{
    IL_DECLARE_RTTI

public:
    enum RoseDirection : il::u32
    {
        eLeft = 0,
        eRight = 1,
    };
    enum eState : il::u32
    {
        eThrown = 0,
        eLanded = 1,
    };

    explicit A5Rose(il::ContextPool& pool);
    ~A5Rose() override;

    void Activate(il::Vector2 position, RoseDirection direction, bool inFront);
    void Update(il::u32 ms) override;
    bool IsActive();
    void Deactivate();
    void WasCollected();
    void AddObserver(A5RoseObserver* observer) { m_observers.push_back(observer); }
    void AddToPhysicsEngine() override;
    void RemoveFromPhysicsEngine() override;

    eState GetState() const { return m_eState; }

private:
    il::CollisionPool* RosePool();

    eState m_eState;
    std::vector<A5RoseObserver*> m_observers;
    bool m_bInPool;
};
} // namespace game
