#pragma once
// Reader of a scrolling background's tile files: the ".til" tile index, loaded whole,
// and the "-tiled.tex" file of zlib-compressed tiles, kept open and read tile by tile
// as the background scrolls. Owned by its il::ScrollableQuad.
#include "engine/core/Types.h"

#include <cstdio>
#include <string>

namespace il
{
class TileResourceFile
{
public:
    // Bytes of one inflated tile at most (32 x 32 pixels of 16 bits), and of one stored
    // tile.
    static const u32 MAX_TILE_BYTES = 2048;

    struct Header
    {
        u16 columns;
        u16 rows;
        u32 unused;
        u16 pixelFormat; // PixelFormat::ePixelFormat of every tile upload
        u16 unused2;
    };

    TileResourceFile();
    virtual ~TileResourceFile();
    TileResourceFile(const TileResourceFile&) = delete;
    TileResourceFile& operator=(const TileResourceFile&) = delete;

    // Finds name.til and name-tiled.tex in the levels search list (name comes from
    // level data), loads the index and opens the tiles. A missing or damaged index is
    // logged and leaves a picture of no tiles.
    void Initialize(const std::string& name);
    bool LoadTileIndexData(const std::string& path);

    // The 8-byte entry (offset, stored size) of a tile, or null outside the index.
    const u8* FindTileIndexData(u16 column, u16 row) const;
    // The tile's offset in "-tiled.tex": tiles that share it are the same picture.
    // 0 outside the index.
    u32 GetTileKey(u16 column, u16 row) const;
    // Inflates the tile into pixels (length bytes of room). A tile stored with size 0,
    // outside the index, stored beyond the file or over 2,048 bytes, or that does not
    // inflate is a blank (all-zero, transparent) tile; the zlib result is returned.
    int LoadTile(u16 column, u16 row, u8* pixels, u32 length);

    bool IsInitialised() const { return m_bInitialised != 0; }
    const Header& GetHeader() const { return m_header; }
    u16 GetColumns() const { return m_header.columns; }
    u16 GetRows() const { return m_header.rows; }
    u16 GetPixelFormat() const { return m_header.pixelFormat; }

private:
    // Checks the index block against its length; false (logged) when it is damaged.
    bool ReadTileIndex(const u8* data, u32 size, const std::string& path);
    void ReleaseIndex();
    void CloseTiles();
    int Blank(u8* pixels, u32 length) const;

    u8 m_bInitialised;
    FILE* m_pTileFile;
    u32 m_uTileFileSize;
    const u8* m_pEntries;
    Header m_header;
    u8* m_pIndexData;
};
} // namespace il
