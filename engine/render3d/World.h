#pragma once
// A static 3D scene cut into a regular grid of tiles. The world file (read whole and
// checked) holds the grid, the materials and per tile its bounds, chunk index and
// sub-meshes; the companion ".render" streamed file holds each tile's pre-built
// vertices as one chunk, so tiles are brought in and released one by one. Every cell
// gets a WorldTileInstance, which the model renderer binds and draws in place. No scene
// of this game loads one.
//
// World file (little-endian, offsets from the file's start): u32 material count at 12,
// material array offset at 16 (172-byte model material records), cell size s32 x 3 at
// 20, grid origin s32 x 3 at 32, tile counts X, Y, Z u32 x 3 at 44, tile array offset
// at 56 (36-byte tiles, x fastest, then y, then z). Tile: bounds minimum and maximum
// (3 x 16.16 each), u32 sub-mesh count, u32 sub-mesh array offset (0 = none), u32 chunk
// index. Sub-mesh (24 bytes): u32 format bits, u32 triangle count, u32 vertex offset
// in the chunk, two unused words, u32 material index.
#include "engine/core/StreamedFile.h"
#include "engine/core/Types.h"
#include "engine/render3d/ModelRecords.h"
#include "engine/render3d/WorldRecords.h"
#include "engine/render3d/WorldTileInstance.h"

#include <memory>
#include <string>
#include <vector>

namespace il
{
class World : public StreamedFile
{
public:
    static constexpr u32 HEADER_SIZE = 68;

    World();
    ~World();

    // A file that cannot be read leaves the world empty and opens no companion; a
    // damaged one is refused with a log line. The companion is the name with its
    // ".world" extension replaced by ".render"; a name without that extension opens
    // no companion (logged).
    void Load(const std::string& name, u32 slots);
    void Unload();

    bool HasData() const { return !m_tiles.empty(); }
    u32 GetCountX() const { return m_uCount[0]; }
    u32 GetCountY() const { return m_uCount[1]; }
    u32 GetCountZ() const { return m_uCount[2]; }
    // Null outside the grid.
    WorldTileInstance* GetTileInstance(u32 x, u32 y, u32 z);
    // The instance with its vertices loaded, or null (outside the grid, no free cache
    // slot, or a chunk too short for the tile's sub-meshes).
    WorldTileInstance* LoadTile(u32 x, u32 y, u32 z);
    void ReleaseTile(u32 x, u32 y, u32 z);

    u32 GetMaterialCount() const { return static_cast<u32>(m_materials.size()); }
    Material* GetMaterial(u32 index) { return index < m_materials.size() ? &m_materials[index] : nullptr; }
    const std::string& GetName() const { return m_name; }
    u32 GetNameHash() const { return m_uNameHash; }

    // Cell size and grid origin along x, y, z, as the file gives them.
    s32 m_cellSize[3];
    s32 m_origin[3];

private:
    bool Parse(const std::vector<u8>& image);
    bool ParseTile(const std::vector<u8>& image, u32 at, Tile& tile, u32 firstSubMesh);
    bool Refuse(const char* what, u32 value) const;
    bool TileFitsChunk(const Tile& tile, u32 chunkBytes) const;
    s32 IndexOf(u32 x, u32 y, u32 z) const;

    std::string m_name;
    u32 m_uNameHash;
    u32 m_uCount[3];
    std::vector<Material> m_materials;
    std::vector<Tile> m_tiles;
    std::vector<TileSubMesh> m_subMeshes;
    std::unique_ptr<WorldTileInstance[]> m_instances;
};
} // namespace il
