/*
 * Forwards drawing, opening, closing and the window state to the scene's overlay, and input to the
 * scene.
 */
#include "framework/ui/DebugSettingsView.h"

#include "framework/ui/DebugSettingsScene.h"

namespace ilfw
{
void DebugSettingsView::Draw() { m_scene.GetOverlay().Draw(); }
void DebugSettingsView::Open() { m_scene.GetOverlay().Open(); }
void DebugSettingsView::Close() { m_scene.GetOverlay().Close(); }
il::u32 DebugSettingsView::GetWindowState() { return m_scene.GetOverlay().GetWindowState(); }
bool DebugSettingsView::HandleInput() { return m_scene.HandleInput(*this); }
} // namespace ilfw
