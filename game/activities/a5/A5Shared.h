#pragma once
// Sequence names and sound ids that several of the tracing activity's classes share,
// so each file does not keep its own copy.
#include "engine/core/Hash.h"
#include "engine/core/Types.h"

namespace game::a5
{
const il::u32 CURRENT = il::HashLiteral("CurrentSequence");
const il::u32 ORIGIN = il::HashLiteral("Origin");

const il::u32 VOICE = 1;
const il::u32 EFFECTS = 10;
const il::u32 SKIPPABLE = 1;
} // namespace game::a5
