#pragma once
// The base of every one-screen room of story mode and of the day-cycle cut-scenes.
// Here: what the characters and clickable objects use of it (the heroine, the scene
// sequencer, the input gate, her walk target and walking set); the room flow is built
// on these members.
#include "engine/core/FixedPoint.h"
#include "engine/core/RTTI.h"
#include "framework/scenes/ActivityScene.h"
#include "framework/scenes/Sequencer.h"

#include <vector>

namespace il
{
class TileAnimation;
}

namespace game
{
class ExplorationQuilla;

class GameSimpleNavScene : public ilfw::ActivityScene
{
    IL_DECLARE_RTTI
public:
    // Her rest place.
    static const il::Fixed ZERO_POSITION;

    GameSimpleNavScene(bool firstVisit, const char* background, bool leftArrow, bool rightArrow);
    // The sequencer is emptied before the heroine its items call is deleted.
    ~GameSimpleNavScene() override;

    void EnableInput() { busy = false; }
    void DisableInput() { busy = true; }
    bool IsQuillaStopped() { return !walking; }
    // Turns her towards x and starts the walk there; nothing when x is the target.
    void MoveQuillaTo(il::Fixed x);
    void MoveQuillaToZeroPosition() { MoveQuillaTo(ZERO_POSITION); }
    // The walking set; her regular idle becomes [frontHold], her animation goes on.
    void SetMovementHashes(const char* library, const char* frontHold, const char* leftWalk, const char* rightWalk,
                           const char* rightWalkToFront, const char* frontToRightWalk, const char* leftWalkToFront,
                           const char* frontToLeftWalk);

    // Puts the cat down first when she carries it, drops the queued steps with id 441
    // and queues the exit into the story's activity (exit reason 6).
    void LaunchActivity();
    // She puts the cat down: input locked, the cat-carried byte cleared, input unlocked
    // at the end when asked. Her walk there and back comes with the room flow.
    void PlaceMogga(bool enableInputAfter);

    virtual void SetMoggaQueried() {}
    virtual bool IsOutside() { return false; }
    virtual std::vector<il::u32> GetQuillaIdleSequences();

    ExplorationQuilla* quilla = nullptr;
    ilfw::Sequencer sequencer;
    // The room's input gate (not the heroine's busy flag).
    bool busy = false;
    bool walking = true;
    il::Fixed targetX;
    const char* movementLibrary = nullptr;
    il::u32 frontHold = 0;
    il::u32 rightWalk = 0;
    il::u32 rightToFront = 0;
    il::u32 frontToRight = 0;
    il::u32 leftWalk = 0;
    il::u32 leftToFront = 0;
    il::u32 frontToLeft = 0;
    // The room's background (not owned here: the room flow builds it); its point
    // "Quilla" is where the snowball flies from.
    il::TileAnimation* background = nullptr;
    il::TileAnimation* boneHud = nullptr;
    bool boneOffered = false;

protected:
    const char* m_pBackground;
    bool m_bLeftArrow;
    bool m_bRightArrow;
};
} // namespace game
