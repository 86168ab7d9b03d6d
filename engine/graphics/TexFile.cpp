/*
 * Looks up image format codes in a fixed table and checks that a frame block's layer blocks fit in
 * the bytes available. FindFormat scans the table in order and returns a pointer into the static
 * table, so the row stays valid while the program runs.
 */
#include "engine/graphics/TexFile.h"

namespace il
{
namespace TexFile
{
namespace
{
const FormatInfo FORMATS[] = {
    {20, false, TextureFormat::eRGBA, PixelFormat::eRGBA5551, 2},
    {21, false, TextureFormat::eRGBA, PixelFormat::eRGBA4444, 2},
    {22, false, TextureFormat::eRGBA, PixelFormat::eByte, 4},
    {40, true, TextureFormat::eRGBA, PixelFormat::eRGBA5551, 2},
    {41, true, TextureFormat::eRGBA, PixelFormat::eRGBA4444, 2},
    {42, true, TextureFormat::eLuminanceAlpha, PixelFormat::eByte, 2},
    {1, false, TextureFormat::eRGBA, PixelFormat::eByte5, 4},
    {3, false, TextureFormat::eRGBA, PixelFormat::eByte7, 4},
    {4, false, TextureFormat::eRGBA, PixelFormat::eByte8, 4},
    {5, false, TextureFormat::eRGBA, PixelFormat::eByte6, 4},
};
} // namespace

const FormatInfo* FindFormat(TADTexFormat code)
{
    for (const FormatInfo& row : FORMATS)
        if (row.m_uCode == code)
            return &row;
    return nullptr;
}

bool MeasureFrameBlock(const u8* block, u32 available, u32 layerBlocks, u32* pEnd, u32* pTileCount)
{
    // The sums are 64-bit, so a tile count near 2^32 cannot make the 12n step wrap past the check
    // against the available bytes.
    u64 end = 0;
    u64 tiles = 0;
    for (u32 i = 0; i < layerBlocks; ++i)
    {
        // Each layer header is checked before it is read, and the layer's tiles after.
        if (end + LAYER_HEADER_SIZE > available)
            return false;
        const u32 count = FrameLayer::Read(block + end).m_uTileCount;
        // Example: a layer of 3 tiles takes 8 + 12 * 3 = 44 bytes.
        end += LAYER_HEADER_SIZE + u64(TILE_SIZE) * count;
        if (end > available)
            return false;
        tiles += count;
    }
    *pEnd = static_cast<u32>(end);
    // Bounded by the available bytes / 12, so it fits.
    *pTileCount = static_cast<u32>(tiles);
    return true;
}
} // namespace TexFile
} // namespace il
