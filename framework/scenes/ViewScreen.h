#pragma once
// The screen whose touches a scene's view or a menu reads. The scene manager opens
// views without giving them a screen, so a window without one reads the one screen.
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/Window.h"

namespace ilfw
{
inline const il::Screen* ViewScreen(const il::Window& window)
{
    return window.GetScreen() != nullptr ? window.GetScreen() : il::ScreenManager::Get();
}
} // namespace ilfw
