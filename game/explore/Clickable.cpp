#include "game/explore/Clickable.h"

namespace game
{
bool bRunning = false;
} // namespace game
