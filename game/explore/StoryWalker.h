#pragma once
// The heroine of the scrolling living room: a platformer character of the scene's
// world (particle, body hull, an interaction hull sized from her current "Collision"
// rectangle, a body rig) joined to the talking heroine, whose idle animation is the
// one the room walks and shows. Its own animation stays hidden; it supplies the body
// rectangles and the markers. It takes no input, raises no events and reacts to no
// contact; gravity and flipping are off from Init on.
#include "engine/core/Event.h"
#include "engine/physics/CollisionInfo.h"
#include "engine/physics/CollisionRig.h"
#include "engine/physics/RectangleHull.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/StoryPlayer.h"
#include "game/explore/StoryWalkerIdleState.h"
#include "game/explore/WalkingSet.h"

namespace game
{
class StoryWalker : public StoryPlayer,
                    public il::EventSource<StoryWalker>,
                    public ExplorationQuilla,
                    public WalkingSet::Hashes
{
    IL_DECLARE_RTTI
public:
    static const il::Fixed InteractionWidth;
    static const il::Fixed InteractionHeight;

    StoryWalker(il::ContextPool& pool, ilfw::Sequencer& sequencer, il::TileAnimData* data);
    // Leaves physics first when still in it: the pools must not keep its hulls.
    ~StoryWalker() override;

    // The talking part's Init(idle library, lip-flap library) ran at construction.
    using ExplorationQuilla::Init;
    void Init() override;
    void Update(il::u32 ms) override;
    void PrePhysics() override;
    void PostPhysics() override;
    // Both idempotent through the in-physics flag.
    void AddToPhysicsEngine() override;
    void RemoveFromPhysicsEngine() override;
    // The heroine's animation, not the hidden own one.
    il::TileAnimation* GetTileAnimation() override;
    void SetDepth(il::Fixed depth) override;
    void OnCollision(const il::CollisionInfo&) override {}
    void InitializePhysics() override;
    void OnBodyHit(int, const il::CollisionInfo&) override {}
    void InitStateMachine() override;
    void SetStateMachineStates() override;
    void InitRigs() override;
    void UpdateRigs() override;
    void HandleInput(il::Controller& controller) override;

    virtual il::u32 GetStateName();
    virtual void OnSoundFXCallback(il::u32) {}

    void OnInteractionCollision(const il::CollisionInfo&) {}
    // Stores the walking set; [frontHold] becomes her regular idle, nothing plays.
    void SetMovementHashes(const char* library, const char* frontHold, const char* leftWalk, const char* rightWalk,
                           const char* rightToFront, const char* frontToRight, const char* leftToFront,
                           const char* frontToLeft);
    void SetMovementHashes(const WalkingSet& set);
    // Standing: no flip, no gravity, body hull on, controller cleared, frontHold plays.
    void Reset(const il::Vector3& position);
    // Sizes the interaction hull to her current "Collision" rectangle.
    void SetAuxHullsAndParticles();
    void HandleCallbacks();

    il::RectangleHull& GetInteractionHull() { return m_interactionHull; }
    bool IsInPhysics() const { return m_bInPhysics; }

private:
    il::CollisionPool* Pool(const char* name);

    il::RectangleHull m_interactionHull;
    il::CollisionNotifier m_interactionNotifier;
    il::CollisionRig m_bodyRig;
    bool m_bInPhysics = false;
    StoryWalkerIdleState m_idleState;
};
} // namespace game
