/*
 * Finds the current room by type-testing the scene manager's current scene. It also does the work
 * both room kinds share for launching the activity and for setting the carried Mogga down, through
 * the save record and the room's sequencer.
 */
#include "game/explore/RoomServices.h"

#include "engine/core/Scene.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/Sequencer.h"
#include "game/explore/ExploreShared.h"
#include "game/explore/GameScrollerNavScene.h"
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/StoryWalker.h"
#include "game/shell/DoneSceneSeqItem.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
namespace
{
il::Scene* CurrentScene()
{
    // With no scene manager there is no current scene, and the getters return null.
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
    // A one-screen room holds frontHold directly, while the living room holds it on its quilla.
    // When there is no room, or the quilla is missing, the result is false and frontHold is left
    // untouched.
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

void RoomServices::LaunchActivity(il::Scene& room, ilfw::Sequencer& sequencer)
{
    // A carried Mogga is placed first with no input unlock queued, so input stays locked while the
    // scene exits.
    if (GameSaveGame::s_pSaveGame != nullptr && GameSaveGame::s_pSaveGame->GetData_MoggaCarried())
        PlaceMogga(room, sequencer, false);
    // Queued items with the launch id are terminated before the scene exit is queued with the
    // forward-content reason.
    sequencer.TerminateItemID(explore::LAUNCH_REPLACED_ID, true);
    sequencer.AppendItem(new DoneSceneSeqItem(DoneSceneSeqItem::ITEM_ID, ilfw::ExitReason::eForwardContent));
}

void RoomServices::PlaceMogga(il::Scene& room, ilfw::Sequencer& sequencer, bool enableInputAfter)
{
    // Input stays locked unless enableInputAfter is set. In that case the unlock is queued behind
    // the items already on the sequencer.
    room.LockInput();
    // The carried flag is cleared only when a save record exists.
    if (GameSaveGame::s_pSaveGame != nullptr)
        GameSaveGame::s_pSaveGame->SetData_MoggaCarried(false);
    if (enableInputAfter)
        sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<il::Scene, &il::Scene::UnlockInput>, &room));
}
} // namespace game
