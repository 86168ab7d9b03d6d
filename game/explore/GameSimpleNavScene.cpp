#include "game/explore/GameSimpleNavScene.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "game/explore/ExplorationQuilla.h"
#include "game/explore/RoomServices.h"
#include "game/explore/WalkingSet.h"

namespace game
{
IL_DEFINE_RTTI(GameSimpleNavScene, "GameSimpleNavScene", il::Scene)

const il::Fixed GameSimpleNavScene::ZERO_POSITION = il::Fixed(225);

GameSimpleNavScene::GameSimpleNavScene(bool firstVisit, const char* background, bool leftArrow, bool rightArrow)
    : ilfw::ActivityScene(firstVisit), targetX(ZERO_POSITION), m_pBackground(background), m_bLeftArrow(leftArrow),
      m_bRightArrow(rightArrow)
{
    const WalkingSet& set = WalkingSet::DRESS;
    SetMovementHashes(set.library, set.frontHold, set.leftWalk, set.rightWalk, set.rightToFront, set.frontToRight,
                      set.leftToFront, set.frontToLeft);
}

GameSimpleNavScene::~GameSimpleNavScene()
{
    sequencer.Empty();
    delete quilla;
}

void GameSimpleNavScene::MoveQuillaTo(il::Fixed x)
{
    if (x == targetX)
        return;
    if (quilla != nullptr)
        quilla->GetIdleAnim()->Play(x < targetX ? frontToLeft : frontToRight, 0);
    walking = true;
    targetX = x;
}

void GameSimpleNavScene::SetMovementHashes(const char* library, const char* hold, const char* left, const char* right,
                                           const char* rightWalkToFront, const char* frontToRightWalk,
                                           const char* leftWalkToFront, const char* frontToLeftWalk)
{
    movementLibrary = library;
    frontHold = il::HashString(hold);
    leftWalk = il::HashString(left);
    rightWalk = il::HashString(right);
    rightToFront = il::HashString(rightWalkToFront);
    frontToRight = il::HashString(frontToRightWalk);
    leftToFront = il::HashString(leftWalkToFront);
    frontToLeft = il::HashString(frontToLeftWalk);
    if (quilla != nullptr)
        quilla->SetIdleSequences({frontHold});
}

std::vector<il::u32> GameSimpleNavScene::GetQuillaIdleSequences() { return {il::HashLiteral("Front_Pose_Hold")}; }

void GameSimpleNavScene::LaunchActivity() { RoomServices::LaunchActivity(*this, sequencer); }

void GameSimpleNavScene::PlaceMogga(bool enableInputAfter)
{
    RoomServices::PlaceMogga(*this, sequencer, enableInputAfter);
}
} // namespace game
