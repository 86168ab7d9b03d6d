/*
 * Answers developer mode for the engine by asking the platform system layer.
 */
#include "engine/physics/PhysicsEngine.h"

#include "VXN/System.h"

namespace il
{
bool PhysicsEngine::CheatsEnabled() { return VXN::CSystem().AreCheatsEnabled(); }
} // namespace il
