/*
 * Binds one grid cell to its World and Tile, derives the cell box from the world's cell size and
 * origin and the bounds box from the tile record, and keeps per-material overrides. GetMaterial
 * consults an override before the world's record; SetMaterialOverride tells listeners through a
 * material-changed event.
 */
#include "engine/render3d/WorldTileInstance.h"

#include "engine/core/Debug.h"
#include "engine/render3d/World.h"

namespace il
{
WorldTileInstance::WorldTileInstance()
    : m_pWorld(nullptr), m_pTile(nullptr), m_uX(0xFFFF), m_uY(0xFFFF), m_uZ(0xFFFF), m_cellBox(), m_boundsBox(),
      m_pRenderData(nullptr), m_uRenderDataSize(0), m_bLoaded(0), m_bCulled(0), m_bVisible(1)
{
}

void WorldTileInstance::Initialize(World* world, const Tile* tile, u16 x, u16 y, u16 z)
{
    m_pWorld = world;
    m_pTile = tile;
    m_uX = x;
    m_uY = y;
    m_uZ = z;
    // One null slot per world material, so lookups fall through to the world until an override is
    // set; the world's materials must already be parsed.
    m_overrides.assign(world->GetMaterialCount(), nullptr);
    const u32 cell[3] = {x, y, z};
    s32 low[3], high[3];
    for (int axis = 0; axis < 3; ++axis)
    {
        // Whole units first, then made 16.16; wrapping as the device's 32-bit sums do.
        const u32 size = static_cast<u32>(world->m_cellSize[axis]);
        // Cell size 64, origin -2, cell 3: start = 64 * 1 = 64, so the box runs from raw 64 << 16
        // to 128 << 16, 64.0 to 128.0.
        const u32 start = size * (cell[axis] + static_cast<u32>(world->m_origin[axis]));
        low[axis] = static_cast<s32>(start << 16);
        high[axis] = static_cast<s32>((start + size) << 16);
    }
    m_cellBox.Set(Vector3(Fixed::FromRaw(low[0]), Fixed::FromRaw(low[1]), Fixed::FromRaw(low[2])),
                  Vector3(Fixed::FromRaw(high[0]), Fixed::FromRaw(high[1]), Fixed::FromRaw(high[2])));
    m_boundsBox.Set(Vector3(tile->boundsMinimum[0], tile->boundsMinimum[1], tile->boundsMinimum[2]),
                    Vector3(tile->boundsMaximum[0], tile->boundsMaximum[1], tile->boundsMaximum[2]));
}

const Material* WorldTileInstance::GetMaterial(u32 index) const
{
    if (index >= m_overrides.size())
        return nullptr;
    return m_overrides[index] != nullptr ? m_overrides[index] : m_pWorld->GetMaterial(index);
}

void WorldTileInstance::SetMaterialOverride(u32 index, const Material* material)
{
    if (index >= m_overrides.size())
    {
        AutomationPrintf("WorldTileInstance::SetMaterialOverride: material %u out of range\n", index);
        return;
    }
    TileEventData data{};
    data.m_uType = EVENT_MATERIAL_CHANGED;
    data.materialIndex = index;
    // Read before the assignment, so the event carries the effective material being replaced,
    // override or world record.
    data.previous = GetMaterial(index);
    data.current = material;
    m_overrides[index] = material;
    FireEvent(this, data);
}
} // namespace il
