/*
 * Reads a scrolling background's tiles from two level files. Initialize loads the whole ".til"
 * index, a 12-byte header and then one 8-byte entry per tile, row by row, and keeps "-tiled.tex"
 * open for reading. LoadTile looks up a tile's entry, seeks to its offset, reads its stored bytes
 * and inflates them with zlib into the caller's buffer; any failure leaves that buffer zeroed.
 * m_pIndexData owns the index block, m_pEntries points into it, and the destructor releases the
 * index and closes the tile file.
 */
#include "engine/graphics/TileResourceFile.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Loader.h"
#include "engine/core/PathRegistry.h"

#include <zlib.h>

#include <cstring>

namespace il
{
namespace
{
// Header layout, little-endian: columns at byte 0, rows at 2, an unused u32 at 4, the pixel format
// at 8 and an unused u16 at 10.
const u32 TILE_HEADER_BYTES = 12;
// Each entry holds the tile's offset in the tile file, then its stored (compressed) size, both u32
// little-endian.
const u32 TILE_ENTRY_BYTES = 8;
const u16 FIRST_BYTE_FORMAT = 4;
const u16 LAST_BYTE_FORMAT = 8;

bool FindLevelFile(const std::string& name, std::string& path)
{
    // With no registry, or no match in its levels paths, the miss is logged and false returned;
    // path is only meant to be used on true.
    const PathRegistry* registry = PathRegistry::sm_pInstance;
    if (registry != nullptr && registry->FindDataFile(registry->m_vLevelsPaths, name, path))
        return true;
    AutomationPrintf("TileResourceFile: cannot find %s", name.c_str());
    return false;
}
} // namespace

TileResourceFile::TileResourceFile()
    : m_bInitialised(0), m_pTileFile(nullptr), m_uTileFileSize(0), m_pEntries(nullptr), m_header(),
      m_pIndexData(nullptr)
{
}

TileResourceFile::~TileResourceFile()
{
    ReleaseIndex();
    CloseTiles();
}

void TileResourceFile::Initialize(const std::string& name)
{
    // Set before any lookup, so IsInitialised reports that Initialize ran, not that either file
    // was found.
    m_bInitialised = 1;
    std::string indexPath, tilesPath;
    if (FindLevelFile(name + ".til", indexPath))
        LoadTileIndexData(indexPath);
    if (!FindLevelFile(name + "-tiled.tex", tilesPath))
        return;
    // A tile file opened before is closed first; if the open below fails, m_pTileFile stays null
    // and LoadTile blanks every tile.
    CloseTiles();
    m_uTileFileSize = Loader::GetFileSize(tilesPath);
    m_pTileFile = FileSystem::FileOpen(tilesPath, "rb");
    if (m_pTileFile == nullptr)
        AutomationPrintf("TileResourceFile: cannot open %s", tilesPath.c_str());
}

bool TileResourceFile::LoadTileIndexData(const std::string& path)
{
    // The old index goes first, so a failed load leaves an empty index whose zero columns and rows
    // make every lookup miss.
    ReleaseIndex();
    u32 size = 0;
    u8* data = static_cast<u8*>(Loader::LoadFile(path, &size));
    if (data == nullptr)
    {
        AutomationPrintf("TileResourceFile: cannot read %s", path.c_str());
        return false;
    }
    if (!ReadTileIndex(data, size, path))
    {
        Loader::UnloadFile(data);
        return false;
    }
    m_pIndexData = data;
    m_pEntries = data + TILE_HEADER_BYTES;
    return true;
}

bool TileResourceFile::ReadTileIndex(const u8* data, u32 size, const std::string& path)
{
    if (size < TILE_HEADER_BYTES)
    {
        AutomationPrintf("TileResourceFile: %s of %u bytes has no header", path.c_str(), static_cast<unsigned>(size));
        return false;
    }
    Header header;
    header.columns = ReadU16LE(data);
    header.rows = ReadU16LE(data + 2);
    header.unused = ReadU32LE(data + 4);
    header.pixelFormat = ReadU16LE(data + 8);
    header.unused2 = ReadU16LE(data + 10);
    // Computed in 64 bits because 8 × 65,535 × 65,535 exceeds u32. For 4 columns and 3 rows, 12 +
    // 8 × 12 = 108 bytes are needed.
    const u64 needed = TILE_HEADER_BYTES + static_cast<u64>(TILE_ENTRY_BYTES) * header.columns * header.rows;
    if (needed > size)
    {
        AutomationPrintf("TileResourceFile: %s of %u bytes cannot hold %u x %u tiles", path.c_str(),
                         static_cast<unsigned>(size), static_cast<unsigned>(header.columns),
                         static_cast<unsigned>(header.rows));
        return false;
    }
    // Tiles are 16-bit pixels: the 8-bit-per-component types (4 to 8) would read twice
    // the tile's bytes at upload.
    if (header.pixelFormat >= FIRST_BYTE_FORMAT && header.pixelFormat <= LAST_BYTE_FORMAT)
    {
        AutomationPrintf("TileResourceFile: %s has pixel format %u, not one of 16-bit pixels", path.c_str(),
                         static_cast<unsigned>(header.pixelFormat));
        return false;
    }
    // Kept only once both checks pass, so m_header never describes more entries than the block
    // holds.
    m_header = header;
    return true;
}

void TileResourceFile::ReleaseIndex()
{
    Loader::UnloadFile(m_pIndexData);
    m_pIndexData = nullptr;
    m_pEntries = nullptr;
    m_header = Header();
}

void TileResourceFile::CloseTiles()
{
    if (m_pTileFile != nullptr)
        FileSystem::FileClose(m_pTileFile);
    m_pTileFile = nullptr;
    m_uTileFileSize = 0;
}

const u8* TileResourceFile::FindTileIndexData(u16 column, u16 row) const
{
    if (m_pEntries == nullptr || column >= m_header.columns || row >= m_header.rows)
        return nullptr;
    // Row-major: with 10 columns, tile (3, 2) is entry 3 + 2 × 10 = 23, at byte 184 of the
    // entries. The size check in ReadTileIndex keeps this inside the loaded block.
    return m_pEntries + TILE_ENTRY_BYTES * (column + static_cast<u32>(row) * m_header.columns);
}

u32 TileResourceFile::GetTileKey(u16 column, u16 row) const
{
    const u8* entry = FindTileIndexData(column, row);
    // Offset 0 is also what a tile outside the index gives.
    return entry == nullptr ? 0 : ReadU32LE(entry);
}

int TileResourceFile::Blank(u8* pixels, u32 length) const
{
    // Returns Z_OK, so the blank cases that return its result report success.
    memset(pixels, 0, length);
    return Z_OK;
}

int TileResourceFile::LoadTile(u16 column, u16 row, u8* pixels, u32 length)
{
    const u8* entry = FindTileIndexData(column, row);
    if (entry == nullptr)
    {
        AutomationPrintf("TileResourceFile: tile (%u, %u) lies outside the index", static_cast<unsigned>(column),
                         static_cast<unsigned>(row));
        return Blank(pixels, length);
    }
    const u32 offset = ReadU32LE(entry);
    const u32 stored = ReadU32LE(entry + 4);
    // Without a tile file (already reported) every tile is blank.
    if (stored == 0 || m_pTileFile == nullptr)
        return Blank(pixels, length);
    // The 2,048-byte cap bounds the stack buffer below, and offset is checked against the file
    // size before the subtraction, so it cannot wrap. With a 1,000-byte file, offset 900 and 200
    // stored bytes fail because 200 > 100.
    if (stored > MAX_TILE_BYTES || offset > m_uTileFileSize || stored > m_uTileFileSize - offset)
    {
        AutomationPrintf("TileResourceFile: tile (%u, %u) of %u bytes at %u does not fit the tile file",
                         static_cast<unsigned>(column), static_cast<unsigned>(row), static_cast<unsigned>(stored),
                         static_cast<unsigned>(offset));
        return Blank(pixels, length);
    }

    u8 packed[MAX_TILE_BYTES];
    if (FileSystem::FileSeek(m_pTileFile, static_cast<s32>(offset), SEEK_SET) != 0 ||
        FileSystem::FileRead(packed, 1, stored, m_pTileFile) != stored)
    {
        AutomationPrintf("TileResourceFile: cannot read tile (%u, %u)", static_cast<unsigned>(column),
                         static_cast<unsigned>(row));
        return Blank(pixels, length);
    }
    // A tile that inflates short leaves zeros behind it.
    memset(pixels, 0, length);
    // zlib may write no more than the smaller of the buffer and 2,048 bytes; a tile that inflates
    // past that fails with Z_BUF_ERROR.
    uLongf inflated = length < MAX_TILE_BYTES ? length : MAX_TILE_BYTES;
    const int result = uncompress(pixels, &inflated, packed, stored);
    if (result != Z_OK)
    {
        AutomationPrintf("TileResourceFile: tile (%u, %u) does not inflate (zlib %d)", static_cast<unsigned>(column),
                         static_cast<unsigned>(row), result);
        // Unlike the other blank cases, the zlib error itself is returned here.
        Blank(pixels, length);
    }
    return result;
}
} // namespace il
