/*
 * Returns the platform's tutorial folder from the system data singleton, or an empty string
 * without one.
 */
#include "game/activities/a3/A3QuestionManager.h"

#include "SystemData.h"

namespace game
{
std::string A3QuestionManager::BaseTutorialPath()
{
    const CSystemData* system = CSystemData::Instance();
    return system != nullptr ? std::string(system->GetBaseTutorialPath()) : std::string();
}
} // namespace game
