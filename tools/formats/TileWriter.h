#pragma once
// Writer of scrolling-background tile files, for test fixtures: the ".til" tile
// index and the "-tiled.tex" file of zlib-compressed tiles it points into.
#include <cstdint>
#include <string>
#include <vector>

namespace formats
{
struct TileSource
{
    uint16_t columns = 0;
    uint16_t rows = 0;
    // Pixel format of every tile (2 = 5-5-5-1, others 4-4-4-4 or as the reader maps them).
    uint16_t pixelFormat = 2;
    // The distinct tile pictures, each tile size x tile size 16-bit pixels, rows top to
    // bottom.
    std::vector<std::vector<uint16_t>> pictures;
    // Per cell (column + row x columns): the index of its picture, or -1 for a blank
    // tile (stored size 0, offset at the end of the tiles). Cells with the same picture
    // share one stored tile.
    std::vector<int> cells;
};

struct TileFiles
{
    std::vector<uint8_t> index; // ".til"
    std::vector<uint8_t> tiles; // "-tiled.tex"
};

TileFiles WriteTiles(const TileSource& source);
// Writes folder/name.til and folder/name-tiled.tex.
bool WriteTileFiles(const std::string& folder, const std::string& name, const TileFiles& files);
// A tile of one 16-bit value.
std::vector<uint16_t> SolidTile(uint16_t tileSize, uint16_t pixel);
} // namespace formats
