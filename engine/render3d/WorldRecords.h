#pragma once
// The records of a world file, read in place from its little-endian image (the image
// is checked at load, so every offset used here lies inside it): the tile records of
// the grid and the sub-mesh records of each tile. A tile's vertices lie pre-built in
// its chunk of the ".render" companion, in the render functions' interleaved layout.
#include "engine/core/ByteOrder.h"
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

namespace il
{
// One sub-mesh of a tile (24 bytes in the file).
struct TileSubMesh
{
    static constexpr u32 SIZE = 24;
    static constexpr u32 NORMALS = 1;
    static constexpr u32 TEX_COORDS = 2;
    static constexpr u32 COLOURS = 4;

    u32 format; // NORMALS | TEX_COORDS | COLOURS
    u32 triangleCount;
    u32 vertexOffset;  // bytes into the tile's chunk
    u32 materialIndex; // into the world's materials

    // Bytes of one vertex of this format.
    u32 Stride() const
    {
        return 12 + ((format & NORMALS) != 0 ? 12 : 0) + ((format & TEX_COORDS) != 0 ? 8 : 0) +
               ((format & COLOURS) != 0 ? 4 : 0);
    }
};

// One grid cell's tile (36 bytes in the file).
struct Tile
{
    static constexpr u32 SIZE = 36;

    Fixed boundsMinimum[3];
    Fixed boundsMaximum[3];
    u32 subMeshCount;
    const TileSubMesh* subMeshes; // null when the file's offset is 0
    u32 chunk;                    // index into the ".render" companion
    u32 firstSubMesh;             // where subMeshes starts in the world's sub-mesh array
};
} // namespace il
