/*
 * Asks the platform system library whether cheats are enabled; nothing cached.
 */
#include "framework/scenes/ActivityScene.h"

#include <VXN/System.h>

namespace ilfw
{
bool ActivityScene::IsDeveloperMode() { return VXN::CSystem().AreCheatsEnabled(); }
} // namespace ilfw
