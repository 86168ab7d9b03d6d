/*
 * Serialises a WorldSource into one buffer: header, materials, tiles, then all sub-mesh records.
 * Every offset is computed from fixed record sizes before anything is written. The constants must
 * therefore match what is emitted: the header's 17 words, WriteModelMaterial's record, 9 words per
 * tile and 6 per sub-mesh.
 */
#include "tools/formats/WorldWriter.h"

namespace formats
{
namespace
{
const uint32_t WORLD_HEADER_SIZE = 68;
const uint32_t MATERIAL_SIZE = 172;
const uint32_t TILE_SIZE = 36;
const uint32_t SUB_MESH_SIZE = 24;
} // namespace

Bytes WriteWorld(const WorldSource& source)
{
    const uint32_t materials = WORLD_HEADER_SIZE;
    const uint32_t tiles = materials + static_cast<uint32_t>(source.materials.size()) * MATERIAL_SIZE;
    // A running cursor: each tile takes the next run of sub-mesh records, in the same tile order
    // the last loop writes them. Tiles with 2 and 3 sub-meshes, with the first record at S, point
    // at S and S + 48.
    uint32_t subMeshes = tiles + static_cast<uint32_t>(source.tiles.size()) * TILE_SIZE;
    ByteWriter out;
    for (int i = 0; i < 3; ++i)
        out.U32(0);
    out.U32(static_cast<uint32_t>(source.materials.size()));
    out.U32(materials);
    for (int32_t v : source.cellSize)
        out.U32(static_cast<uint32_t>(v));
    for (int32_t v : source.origin)
        out.U32(static_cast<uint32_t>(v));
    for (uint32_t v : source.counts)
        out.U32(v);
    out.U32(tiles);
    out.U32(0);
    out.U32(0);
    for (const ModelMaterialSource& m : source.materials)
        WriteModelMaterial(out, m);
    for (const WorldTileSource& tile : source.tiles)
    {
        for (int32_t v : tile.boundsMinimum)
            out.U32(static_cast<uint32_t>(v));
        for (int32_t v : tile.boundsMaximum)
            out.U32(static_cast<uint32_t>(v));
        out.U32(static_cast<uint32_t>(tile.subMeshes.size()));
        out.U32(tile.subMeshes.empty() ? 0 : subMeshes);
        out.U32(tile.chunk);
        subMeshes += static_cast<uint32_t>(tile.subMeshes.size()) * SUB_MESH_SIZE;
    }
    for (const WorldTileSource& tile : source.tiles)
        for (const WorldSubMeshSource& s : tile.subMeshes)
        {
            // The fourth and fifth words are written as 0.
            for (uint32_t v : {s.format, s.triangleCount, s.vertexOffset, 0u, 0u, s.materialIndex})
                out.U32(v);
        }
    return out.Get();
}
} // namespace formats
