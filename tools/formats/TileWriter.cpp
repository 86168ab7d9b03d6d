/*
 * Packs tile pictures into one tiles buffer and builds an index grid that points into it.
 * WriteTiles compresses each distinct picture once and appends it, noting where it starts and how
 * long it is. The index then gives each cell its picture's offset and size. WriteTileFiles saves
 * both buffers, and SolidTile makes uniform pictures to feed in.
 */
#include "tools/formats/TileWriter.h"

#include "tools/formats/ByteWriter.h"

namespace formats
{
namespace
{
Bytes CompressTile(const std::vector<uint16_t>& pixels)
{
    ByteWriter raw;
    for (uint16_t p : pixels)
        raw.U16(p);
    return Compress(raw.Get());
}
} // namespace

TileFiles WriteTiles(const TileSource& source)
{
    ByteWriter tiles;
    std::vector<uint32_t> offsets, sizes;
    for (const std::vector<uint16_t>& picture : source.pictures)
    {
        const Bytes packed = CompressTile(picture);
        // The offset is taken before appending, so it is where this tile starts. Packed sizes 100
        // and 80 give offsets 0 and 100, and blank cells then get 180.
        offsets.push_back(static_cast<uint32_t>(tiles.Size()));
        sizes.push_back(static_cast<uint32_t>(packed.size()));
        tiles.Append(packed);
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
        // A non-negative cell must index a picture, and its offset and size both come from that
        // one picture.
        index.U32(cell < 0 ? end : offsets[static_cast<size_t>(cell)]);
        index.U32(cell < 0 ? 0 : sizes[static_cast<size_t>(cell)]);
    }
    return TileFiles{index.Get(), tiles.Get()};
}

bool WriteTileFiles(const std::string& folder, const std::string& name, const TileFiles& files)
{
    const std::string stem = folder + "/" + name;
    // The && stops after a failed index save, so the tiles file is then not written.
    return SaveFile(stem + ".til", files.index) && SaveFile(stem + "-tiled.tex", files.tiles);
}

std::vector<uint16_t> SolidTile(uint16_t tileSize, uint16_t pixel)
{
    // The size is widened before multiplying, so a large tileSize cannot overflow int.
    return std::vector<uint16_t>(static_cast<size_t>(tileSize) * tileSize, pixel);
}
} // namespace formats
