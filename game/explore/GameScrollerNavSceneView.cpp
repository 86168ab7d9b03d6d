#include "game/explore/GameScrollerNavSceneView.h"

#include "game/explore/GameScrollerNavScene.h"

namespace game
{
GameScrollerNavSceneView::GameScrollerNavSceneView(GameScrollerNavScene& scene)
    : ilfw::WorldSceneView(scene), m_room(scene)
{
}

void GameScrollerNavSceneView::Update(il::u32 ms)
{
    // A room left for a missing level has no background to follow.
    if (m_room.IsPaused() || !m_room.IsBuilt())
        return;
    ilfw::WorldSceneView::Update(ms);
    m_room.UpdateBackgrounds(*this);
}

void GameScrollerNavSceneView::Draw() { m_room.Draw(*this); }

bool GameScrollerNavSceneView::HandleInput() { return m_room.HandleInput(*this); }
} // namespace game
