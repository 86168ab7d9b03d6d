/*
 * Reports one view and returns the stored window for any index asked.
 */
#include "framework/scenes/SimpleScene.h"

namespace ilfw
{
il::u32 SimpleScene::GetNumViews() { return 1; }

il::Window* SimpleScene::GetView(il::u32) { return m_pView; }

void SimpleScene::SetView(il::Window* window) { m_pView = window; }
} // namespace ilfw
