#include "game/explore/RoomServices.h"

#include "framework/scenes/SceneManager.h"
#include "game/explore/GameSimpleNavScene.h"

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

bool RoomServices::GetFrontHold(il::u32& frontHold)
{
    if (GameSimpleNavScene* room = GetSimpleRoom())
    {
        frontHold = room->frontHold;
        return true;
    }
    return false;
}
} // namespace game
