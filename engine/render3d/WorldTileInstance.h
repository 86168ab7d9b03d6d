#pragma once
// One grid cell of a World: its tile record, grid position, cell and bounds boxes, the
// tile's vertices once loaded, culled and visible flags, and per-material overrides
// that its listeners (the model renderer) hear about. Made and destroyed by its World;
// removed from any renderer before the world releases or unloads it.
#include "engine/core/Event.h"
#include "engine/core/Types.h"
#include "engine/render3d/Frustum.h"
#include "engine/render3d/ModelRecords.h"

#include <vector>

namespace il
{
class World;
struct Tile;

// Event 0 of a tile: a material override changed.
struct TileEventData : EventData
{
    u32 materialIndex;
    const Material* previous;
    const Material* current;
};

class WorldTileInstance : public EventSource<WorldTileInstance>
{
public:
    static constexpr u32 EVENT_MATERIAL_CHANGED = 0;

    WorldTileInstance();
    WorldTileInstance(const WorldTileInstance&) = delete;
    WorldTileInstance& operator=(const WorldTileInstance&) = delete;

    void Initialize(World* world, const Tile* tile, u16 x, u16 y, u16 z);
    // The override of that index when set, else the world's record; null past the count.
    const Material* GetMaterial(u32 index) const;
    // An index past the world's material count is ignored (logged).
    void SetMaterialOverride(u32 index, const Material* material);

    World* m_pWorld;
    const Tile* m_pTile;
    u16 m_uX;
    u16 m_uY;
    u16 m_uZ;
    std::vector<const Material*> m_overrides;
    Box m_cellBox;
    Box m_boundsBox;
    const u8* m_pRenderData; // the tile's chunk; null when not loaded
    u32 m_uRenderDataSize;   // bytes of it that may be read
    u8 m_bLoaded;
    u8 m_bCulled;
    u8 m_bVisible;
};
} // namespace il
