#pragma once
// A large resource file of numbered chunks used without holding all of it in
// memory. The file starts with a static part (a 44-byte header, a chunk table and
// a block of static data) followed by the chunks, each optionally a zlib stream.
// The owner chooses at load how many chunks may be held at a time: with room for
// all of them, or with 0, the whole file is read once (chunks are then handed out
// as stored); otherwise only the static part is read, and chunks are read and
// inflated on demand into a fixed number of cache slots, counted by reference
// and reused once released. Everything the file says is checked against the file
// before use; a damaged file is refused with a log line.
#include "engine/core/Types.h"

#include <cstdio>
#include <string>
#include <vector>

namespace il
{
// One cache slot.
struct ChunkCacheEntry
{
    // NO_CHUNK when the slot holds no chunk.
    u32 m_uChunkIndex;
    u32 m_uChunkId;
    u8* m_pData;
    // 0: the slot may be reused; its chunk stays cached until then.
    u32 m_uRefCount;
};

class StreamedFile
{
public:
    static const u32 NO_CHUNK = 0xFFFFFFFFu;

    StreamedFile();
    ~StreamedFile();
    StreamedFile(const StreamedFile&) = delete;
    StreamedFile& operator=(const StreamedFile&) = delete;

    // Opens and reads the file for an empty object; false (logged when the file
    // is damaged) leaves it empty, and every chunk load then gives null.
    bool Load(const std::string& path, u32 cacheSlots);
    // The chunk's bytes, or null: no data, no free slot, or a damaged chunk.
    void* LoadChunk(u32 index);
    // Whether the chunk is still referenced (always true in whole-file mode).
    bool ReleaseChunk(u32 index);
    // A cached and referenced chunk, else null.
    void* GetLoadedChunk(u32 index) const;
    // The slot holding the chunk (true), or else the last unreferenced slot, or
    // null when every slot is referenced (false).
    bool FindChunk(u32 index, ChunkCacheEntry*& slot);
    // Checks the header and the chunk table against the loaded data and the file,
    // and resolves the static data and the table within the loaded data.
    bool FixupStaticData();
    void AddRef() { ++m_uRefCount; }
    // Whether the object is still referenced; the owner deletes it on false.
    bool Release();
    void Unload();

    const std::string& GetPath() const { return m_strPath; }
    u32 GetPathHash() const { return m_uPathHash; }
    // The static data block within the loaded data (null when there is none).
    const u8* GetStaticData() const { return m_pStaticData; }
    u32 GetChunkCount() const { return static_cast<u32>(m_vChunks.size()); }
    // Bytes that may be read from a loaded chunk of that index (its stored size, or the
    // slot size for an inflated one); 0 past the count.
    u32 GetChunkBytes(u32 index) const;

private:
    struct Header
    {
        u32 m_uCompression;
        u32 m_uChunkCount;
        u32 m_uChunkTableOffset;
        u32 m_uSlotAllocation;
        u32 m_uSlotSize;
        u32 m_uStaticDataSize;
        u32 m_uStaticDataOffset;
    };
    // One chunk-table entry, resolved.
    struct Chunk
    {
        u32 m_uId;
        u32 m_uStoredSize;
        u32 m_uOffset; // 0: no data
    };

    bool ReadHeader();
    // Reads the first size bytes of the file into the data.
    bool ReadLeadingBytes(u32 size);
    bool LoadWhole();
    bool LoadStreaming();
    bool ReadChunkIntoSlot(const Chunk& chunk, ChunkCacheEntry& slot);
    bool Refuse(const char* what);

    std::string m_strPath;
    u32 m_uPathHash;
    u32 m_uRefCount;
    u32 m_uSlotCount; // 0: whole-file mode
    u8* m_pData;
    u32 m_uDataSize;
    FILE* m_pFile;
    u32 m_uFileSize;
    u8* m_pSlotBlock;
    u8* m_pReadBuffer;
    std::vector<ChunkCacheEntry> m_vCacheEntries;
    u32 m_uSlotSize;
    Header m_header;
    const u8* m_pStaticData;
    std::vector<Chunk> m_vChunks;
};
} // namespace il
