#include "tools/formats/WorldWriter.h"

#include <gtest/gtest.h>

namespace
{
// The world format pinned by hand: one material-less 1 x 1 x 1 grid whose tile has one
// sub-mesh.
TEST(WorldWriterTest, WritesTheRecordsAtTheirOffsets)
{
    formats::WorldSource source;
    source.cellSize[0] = 4;
    source.origin[2] = -2;
    formats::WorldTileSource tile;
    tile.boundsMaximum[1] = 0x10000;
    tile.chunk = 7;
    tile.subMeshes = {formats::WorldSubMeshSource{6, 2, 48, 1}};
    source.tiles = {tile};
    const formats::Bytes expected = {
        0,  0, 0, 0, 0,   0, 0, 0, 0,    0,    0,    0,    // not read
        0,  0, 0, 0, 68,  0, 0, 0,                         // no materials, at 68
        4,  0, 0, 0, 1,   0, 0, 0, 1,    0,    0,    0,    // cell size
        0,  0, 0, 0, 0,   0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, // origin
        1,  0, 0, 0, 1,   0, 0, 0, 1,    0,    0,    0,    // counts
        68, 0, 0, 0, 0,   0, 0, 0, 0,    0,    0,    0,    // tiles at 68, two unused words
        0,  0, 0, 0, 0,   0, 0, 0, 0,    0,    0,    0,    // tile: bounds minimum
        0,  0, 0, 0, 0,   0, 1, 0, 0,    0,    0,    0,    // bounds maximum
        1,  0, 0, 0, 104, 0, 0, 0, 7,    0,    0,    0,    // one sub-mesh at 104, chunk 7
        6,  0, 0, 0, 2,   0, 0, 0, 48,   0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, // sub-mesh
    };
    EXPECT_EQ(formats::WriteWorld(source), expected);
}
} // namespace
