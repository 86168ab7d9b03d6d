#include "game/explore/GameScrollerNavScene.h"

#include "engine/graphics/TileAnimation.h"
#include "game/explore/RoomServices.h"
#include "game/explore/StoryWalker.h"

namespace game
{
// Its parent is the scene's record, not the world scene's.
IL_DEFINE_RTTI(GameScrollerNavScene, "GameScrollerNavScene", il::Scene)

GameScrollerNavScene::GameScrollerNavScene(unsigned int levelStringId) : ilfw::WorldScene(levelStringId) {}

GameScrollerNavScene::~GameScrollerNavScene() { sequencer.Empty(); }

void GameScrollerNavScene::MoveQuillaTo(il::Fixed x)
{
    if (x == targetX)
        return;
    if (quilla != nullptr)
        quilla->GetTileAnimation()->Play(x < targetX ? quilla->frontToLeft : quilla->frontToRight, 0);
    walking = true;
    targetX = x;
}

void GameScrollerNavScene::LaunchActivity() { RoomServices::LaunchActivity(*this, sequencer); }

void GameScrollerNavScene::PlaceMogga(bool enableInputAfter)
{
    RoomServices::PlaceMogga(*this, sequencer, enableInputAfter);
}
} // namespace game
