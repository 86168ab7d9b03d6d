/*
 * Adds one to this activity's completed-rounds record, in slot ACTIVITY_ID minus
 * FIRST_ACTIVITY_ID; with no save game loaded nothing changes.
 */
#include "game/activities/a2/A2QuestionManager.h"

#include "game/shell/GameSaveGame.h"

namespace game
{
void A2QuestionManager::RoundComplete()
{
    GameSaveGame* save = GameSaveGame::s_pSaveGame;
    const int slot = static_cast<int>(ACTIVITY_ID - FIRST_ACTIVITY_ID);
    if (save != nullptr)
        save->SetData_RoundsCompleted(slot, save->GetData_RoundsCompleted(slot) + 1);
}
} // namespace game
