/*
 * Defines the root type record, whose null parent ends every is-a walk.
 */
#include "engine/core/RTTI.h"

namespace il
{
const TypeInfo RTTIBase::typeInfo = {0, nullptr, "RTTIBase"};
} // namespace il
