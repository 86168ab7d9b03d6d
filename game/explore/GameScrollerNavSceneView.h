#pragma once
// The living room's only window: a world-scene view whose camera follows the heroine.
// It stands still while the room is paused, lets the background follow the camera,
// draws through the room and hands the frame's input to it.
#include "framework/levels/WorldSceneView.h"

namespace game
{
class GameScrollerNavScene;

class GameScrollerNavSceneView : public ilfw::WorldSceneView
{
public:
    explicit GameScrollerNavSceneView(GameScrollerNavScene& scene);

    void Update(il::u32 ms) override;
    void Draw() override;
    bool HandleInput() override;

private:
    GameScrollerNavScene& m_room;
};
} // namespace game
