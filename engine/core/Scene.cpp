#include "engine/core/Scene.h"

namespace il
{
IL_DEFINE_RTTI(Scene, "Scene", RTTIBase)
} // namespace il
