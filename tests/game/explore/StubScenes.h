#pragma once
// A scene manager whose current scene the test sets, for code that asks the manager
// which room is showing.
#include "framework/scenes/SceneManager.h"

namespace exploretest
{
class StubScenes : public ilfw::SceneManager
{
public:
    il::Scene* GetScene() override { return m_pScene; }
    il::Scene* m_pScene = nullptr;
};
} // namespace exploretest
