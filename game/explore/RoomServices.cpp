#include "game/explore/RoomServices.h"

#include "framework/scenes/SceneManager.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/StoryWalker.h"

namespace game
{
namespace
{
il::Scene* CurrentScene()
{
    return ilfw::SceneManager::sm_pInstance != nullptr ? ilfw::SceneManager::sm_pInstance->GetScene() : nullptr;
}
} // namespace

GameSimpleNavScene* RoomServices::GetSimpleRoom()
{
    il::Scene* scene = CurrentScene();
    return il::IsKindOf<GameSimpleNavScene>(scene) ? static_cast<GameSimpleNavScene*>(scene) : nullptr;
}

GameScrollerNavScene* RoomServices::GetScrollerRoom()
{
    il::Scene* scene = CurrentScene();
    return il::IsKindOf<GameScrollerNavScene>(scene) ? static_cast<GameScrollerNavScene*>(scene) : nullptr;
}

bool RoomServices::GetFrontHold(il::u32& frontHold)
{
    if (GameSimpleNavScene* room = GetSimpleRoom())
    {
        frontHold = room->frontHold;
        return true;
    }
    GameScrollerNavScene* livingRoom = GetScrollerRoom();
    if (livingRoom == nullptr || livingRoom->quilla == nullptr)
        return false;
    frontHold = livingRoom->quilla->frontHold;
    return true;
}
} // namespace game
