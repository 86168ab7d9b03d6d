#pragma once
// The heroine on the rink: a physical character moved by her skater. In the figure
// stage she skates the points the question manager gives her; in free skating she
// follows the path the child draws from her; in the finale she comes to rest and
// poses. She talks through her talker and collects roses when her hull meets theirs.
// The scene creates her on entry and hands her the question manager's sequencer.
#include "game/activities/a5/A5QuillaSkater.h"

#include "engine/world/Character.h"

#include <string>
#include <vector>

namespace ilfw
{
class Sequencer;
}

namespace game
{
class A5QuillaTalker;
class A5Scene;

class A5Quilla : public il::Character, public A5SkateStateListener
{
    IL_DECLARE_RTTI

public:
    enum eMode : il::u32
    {
        eNone = 0,
        eFigureTracing = 1,
        eFreeSkating = 2,
        eFinale = 3,
    };
    // A free-skate stroke starts a path when it begins this close to her.
    static const il::Fixed START_RADIUS;

    A5Quilla(il::ContextPool& pool, A5Scene* scene);
    ~A5Quilla() override;

    void SetSequencer(ilfw::Sequencer* sequencer);

    void StartFigureTracing();
    void StartFreeSkating();
    void StartFinale();
    void FinalPose();
    void SettleIntoStartPosition() { Idle(); }
    void Idle();
    void ShowVoAnim();
    void ShowMovementAnim();

    void PlayVo(const std::string& clip, bool skippable, bool showMovement, bool idle);
    void TracePoints(const std::vector<il::Vector2>& points);
    bool IsFinishedTracing() const;
    bool IsTracing() const { return m_bStylusTracing; }
    bool IsInFinishedState() const { return m_eMode == eFinale; }

    void StylusDown(il::Vector2 p);
    void StylusHeld(il::Vector2 p);
    void StylusUp(il::Vector2) {}

    void Update(il::u32 ms) override;
    void Draw();
    void PrePhysics() override;
    void PostPhysics() override;
    void AddToPhysicsEngine() override;
    void RemoveFromPhysicsEngine() override;
    using il::Character::SetPosition;
    void SetPosition(const il::Vector2& position) override;
    il::Vector2 GetPosition2() { return il::Vector2(GetPosition().x, GetPosition().y); }
    void OnCollision(const il::CollisionInfo& info) override;
    void OnSkateStateChange(A5QuillaSkater::eSkateStates state) override;

    il::ContextPool& GetContextPool() { return m_contextPool; }
    il::TileAnimation* GetLipFlapAnimation() const { return m_pLipFlap; }
    A5QuillaSkater* GetSkater() const { return m_pSkater; }
    A5QuillaTalker* GetTalker() const { return m_pTalker; }
    eMode GetMode() const { return m_eMode; }
    il::u16 GetStopCount() const { return m_uStopCount; }

private:
    // Her pool in the scene's collision pools; null without one.
    il::CollisionPool* QuillaPool();
    void QueueCall(void (*function)(void*));

    eMode m_eMode;
    bool m_bStylusTracing;
    il::u16 m_uStopCount;
    il::TileAnimation* m_pLipFlap;
    ilfw::Sequencer* m_pSequencer;
    A5QuillaTalker* m_pTalker;
    A5QuillaSkater* m_pSkater;
    A5Scene* m_pScene;
    bool m_bInPools;
};
} // namespace game
