#pragma once
// Writer of world files: a 68-byte header (material count and offset, cell size, grid
// origin, tile counts, tile array offset), the material records, the 36-byte tile
// records (x fastest, then y, then z) and each tile's 24-byte sub-mesh records. The
// tiles' vertices go into the ".render" companion, written with WriteStreamedFile.
#include "tools/formats/ByteWriter.h"
#include "tools/formats/ModelWriter.h"

#include <vector>

namespace formats
{
struct WorldSubMeshSource
{
    uint32_t format = 0; // 1 normals, 2 texture coordinates, 4 colours
    uint32_t triangleCount = 0;
    uint32_t vertexOffset = 0; // in the tile's chunk
    uint32_t materialIndex = 0;
};

struct WorldTileSource
{
    int32_t boundsMinimum[3] = {0, 0, 0}; // 16.16
    int32_t boundsMaximum[3] = {0, 0, 0};
    std::vector<WorldSubMeshSource> subMeshes; // empty: the offset word is 0
    uint32_t chunk = 0;
};

struct WorldSource
{
    std::vector<ModelMaterialSource> materials;
    int32_t cellSize[3] = {1, 1, 1};
    int32_t origin[3] = {0, 0, 0};
    uint32_t counts[3] = {1, 1, 1};
    std::vector<WorldTileSource> tiles; // counts[0] x counts[1] x counts[2]
};

Bytes WriteWorld(const WorldSource& source);
} // namespace formats
