/*
 * Platform half of the manager: the tutorial folder from the system data, empty without one.
 */
#include "game/activities/a1/A1QuestionManager.h"

#include "SystemData.h"

namespace game
{
std::string A1QuestionManager::BaseTutorialPath()
{
    const CSystemData* system = CSystemData::Instance();
    return system != nullptr ? std::string(system->GetBaseTutorialPath()) : std::string();
}
} // namespace game
