#include "tools/formats/TileWriter.h"

#include "tools/formats/ByteWriter.h"

#include <zlib.h>

namespace formats
{
namespace
{
std::vector<uint8_t> Compress(const std::vector<uint16_t>& pixels)
{
    ByteWriter raw;
    for (uint16_t p : pixels)
        raw.U16(p);
    uLongf length = compressBound(static_cast<uLong>(raw.Size()));
    std::vector<uint8_t> packed(length);
    compress2(packed.data(), &length, raw.Get().data(), static_cast<uLong>(raw.Size()), Z_BEST_COMPRESSION);
    packed.resize(length);
    return packed;
}
} // namespace

TileFiles WriteTiles(const TileSource& source)
{
    ByteWriter tiles;
    std::vector<uint32_t> offsets, sizes;
    for (const std::vector<uint16_t>& picture : source.pictures)
    {
        const std::vector<uint8_t> packed = Compress(picture);
        offsets.push_back(static_cast<uint32_t>(tiles.Size()));
        sizes.push_back(static_cast<uint32_t>(packed.size()));
        tiles.Bytes(packed);
    }

    ByteWriter index;
    index.U16(source.columns);
    index.U16(source.rows);
    index.U32(0); // not read
    index.U16(source.pixelFormat);
    index.U16(0); // not read
    // Blank cells point at the end of the tiles, where no stored tile starts, so their
    // tile key is no real tile's.
    const uint32_t end = static_cast<uint32_t>(tiles.Size());
    for (int cell : source.cells)
    {
        index.U32(cell < 0 ? end : offsets[static_cast<size_t>(cell)]);
        index.U32(cell < 0 ? 0 : sizes[static_cast<size_t>(cell)]);
    }
    return TileFiles{index.Get(), tiles.Get()};
}

bool WriteTileFiles(const std::string& folder, const std::string& name, const TileFiles& files)
{
    const std::string stem = folder + "/" + name;
    return WriteFile(stem + ".til", files.index) && WriteFile(stem + "-tiled.tex", files.tiles);
}

std::vector<uint16_t> SolidTile(uint16_t tileSize, uint16_t pixel)
{
    return std::vector<uint16_t>(static_cast<size_t>(tileSize) * tileSize, pixel);
}
} // namespace formats
