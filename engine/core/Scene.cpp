/*
 * Gives the base scene do-nothing lifecycle hooks and plain setters and getters for its paused and
 * input-locked flags, so scene kinds override only what they need.
 */
#include "engine/core/Scene.h"

namespace il
{
IL_DEFINE_RTTI(Scene, "Scene", RTTIBase)

void Scene::Update(u32) {}

void Scene::Enter() {}

void Scene::Leave() {}

void Scene::Play() {}

void Scene::Pause() { m_bPaused = true; }

void Scene::Resume() { m_bPaused = false; }

bool Scene::IsPaused() { return m_bPaused; }

void Scene::LockInput() { m_bInputLocked = true; }

void Scene::UnlockInput() { m_bInputLocked = false; }

bool Scene::IsInputLocked() { return m_bInputLocked; }
} // namespace il
