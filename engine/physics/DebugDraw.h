#pragma once
// The physics' debug drawing: hull outlines, constraint lines and particle points,
// queued on the debug overlay (drawn once, one pixel wide) through the current 2D
// camera. The physics engine's Draw walks its pools, particles and constraints, and
// they call these; the overlay must exist while they are drawn.
#include "engine/core/Vector3.h"

namespace il
{
// A 0xRRGGBBAA word as 16.16 channels: each of red, green and blue becomes
// floor(byte * 65536 / 255), so 0xFF gives exactly 1.0; alpha is ignored.
Vector3 DebugColour(u32 colour);

void DrawDebugLine(const Vector3& from, const Vector3& to, u32 colour);
void DrawDebugPoint(const Vector3& position, u32 colour);
} // namespace il
