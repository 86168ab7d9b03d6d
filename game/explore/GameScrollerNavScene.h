#pragma once
// The scrolling two-pan living room of story mode, a world scene. Here: what the
// characters and clickable objects use of it (the walking heroine, the scene
// sequencer, the input gate, her walk target); the room flow is built on these.
#include "engine/core/Vector3.h"
#include "framework/levels/WorldScene.h"
#include "framework/scenes/Sequencer.h"

namespace il
{
class TileAnimation;
}

namespace game
{
class StoryWalker;

class GameScrollerNavScene : public ilfw::WorldScene
{
    IL_DECLARE_RTTI
public:
    explicit GameScrollerNavScene(unsigned int levelStringId);
    // Empties the sequencer before anything its items call goes.
    ~GameScrollerNavScene() override;

    void StageComplete() override {}
    // The room's engines and level come with the room flow; nothing to fill here.
    void InitializeContextPool() override {}
    // Its view comes with the room flow.
    il::u32 GetNumViews() override { return 0; }
    il::Window* GetView(il::u32) override { return nullptr; }

    void EnableInput() { busy = false; }
    void DisableInput() { busy = true; }
    bool IsQuillaStopped() { return !walking; }
    // Turns her towards x and starts the walk there; nothing when x is the target.
    void MoveQuillaTo(il::Fixed x);
    void MoveQuillaToZeroPosition() { MoveQuillaTo(pan1Point.x); }
    // As the one-screen room's.
    void LaunchActivity();
    void PlaceMogga(bool enableInputAfter);

    // Owned by the arena that holds it.
    StoryWalker* quilla = nullptr;
    ilfw::Sequencer sequencer;
    // The room's input gate (not the heroine's busy flag).
    bool busy = false;
    bool walking = true;
    il::Fixed targetX;
    // The level's spawn points "Pan0" (the left pan) and "Pan1".
    il::Vector3 pan0Point;
    il::Vector3 pan1Point;
    bool moggaQueried = false;
    il::TileAnimation* boneHud = nullptr;
    bool boneOffered = false;
};
} // namespace game
