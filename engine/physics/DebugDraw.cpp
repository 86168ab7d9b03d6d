/*
 * Converts packed debug colours to overlay channels and hands lines and points to the one debug
 * overlay, drawn through the current camera.
 */
#include "engine/physics/DebugDraw.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugOverlay.h"

#include <cassert>

namespace il
{
namespace
{
Fixed Channel(u32 colour, u32 shift)
{
    // Byte 0x80 gives 128 * 65536 / 255 = 32896 raw after the integer division, just over 0.5.
    return Fixed::FromRaw(static_cast<s32>(((colour >> shift) & 0xFFu) * 65536u / 255u));
}

DebugOverlay& Overlay()
{
    assert(DebugOverlay::sm_pInstance != nullptr);
    return *DebugOverlay::sm_pInstance;
}
} // namespace

Vector3 DebugColour(u32 colour) { return Vector3(Channel(colour, 24), Channel(colour, 16), Channel(colour, 8)); }

void DrawDebugLine(const Vector3& from, const Vector3& to, u32 colour)
{
    Overlay().AddLine(false, from, to, Camera::s_pCurrentCamera, DebugColour(colour), 1);
}

void DrawDebugPoint(const Vector3& position, u32 colour)
{
    Overlay().AddPoint(false, position, Camera::s_pCurrentCamera, DebugColour(colour), 1);
}
} // namespace il
