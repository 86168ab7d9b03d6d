/*
 * Loads a chunked file described by a 44-byte little-endian header. In whole mode, it reads the
 * entire file and serves each chunk as a pointer into that memory. In streaming mode, it reads
 * only the bytes up to the end of the static part, and each chunk is read on demand into one of a
 * fixed set of reference-counted cache slots, inflated with zlib when the header asks for it.
 * Every failed check goes through Refuse, which logs and unloads, so a failed Load leaves the
 * object empty. Load runs once on an empty object, then LoadChunk and ReleaseChunk calls come in
 * pairs, and Unload or the destructor frees all of it.
 */
#include "engine/core/StreamedFile.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"
#include "engine/core/Hash.h"

#include <cassert>
#include <new>
#include <zlib.h>

namespace il
{
namespace
{
// Only the words at byte offsets 8 to 35 are read; the rest of the 44 bytes are skipped.
const u32 HEADER_SIZE = 44;
// Each chunk table entry is three little-endian words.
const u32 TABLE_ENTRY_SIZE = 12;
// Any other compression value means chunks are copied raw.
const u32 COMPRESSION_ZLIB = 1;
// Bounds of what a header may ask to be set aside for the cache: the device's
// largest chunk files use slots of a few kilobytes.
const u32 MAX_SLOT_SIZE = 16u << 20;
// With this cap, 64 slots of 4 MiB pass, and 65 slots of that size are refused.
const u64 MAX_SLOT_MEMORY = 256u << 20;

// Header words, by byte offset.
const u32 COMPRESSION_AT = 8;
const u32 CHUNK_COUNT_AT = 12;
const u32 CHUNK_TABLE_AT = 16;
const u32 SLOT_ALLOCATION_AT = 20;
const u32 SLOT_SIZE_AT = 24;
const u32 STATIC_SIZE_AT = 28;
const u32 STATIC_OFFSET_AT = 32;
} // namespace

StreamedFile::StreamedFile()
    : m_uPathHash(0), m_uRefCount(0), m_uSlotCount(0), m_pData(nullptr), m_uDataSize(0), m_pFile(nullptr),
      m_uFileSize(0), m_pSlotBlock(nullptr), m_pReadBuffer(nullptr), m_uSlotSize(0), m_header(), m_pStaticData(nullptr)
{
}

StreamedFile::~StreamedFile() { Unload(); }

// Returning false lets each check end its caller with a single return statement.
bool StreamedFile::Refuse(const char* what)
{
    AutomationPrintf("StreamedFile: %s in %s\n", what, m_strPath.c_str());
    Unload();
    return false;
}

bool StreamedFile::Load(const std::string& path, u32 cacheSlots)
{
    // Load must not be called on a loaded object; Unload first.
    assert(m_pData == nullptr && m_pFile == nullptr);
    m_uSlotCount = cacheSlots;
    m_strPath = path;
    m_uPathHash = HashString(path);
    m_pFile = FileSystem::FileOpen(path, "rb");
    // Failing to open the file is the one failure that is not logged.
    if (m_pFile == nullptr)
        return false;
    if (!ReadHeader())
        return false;
    // When the slots could hold every chunk, caching gains nothing. For example, 8 chunks with 8
    // slots, or no slots at all, load the whole file.
    if (cacheSlots >= m_header.m_uChunkCount)
        m_uSlotCount = 0;
    return m_uSlotCount == 0 ? LoadWhole() : LoadStreaming();
}

bool StreamedFile::ReadHeader()
{
    // A failed seek gives -1, which the size check refuses like a short file.
    const s32 size = FileSystem::FileSeek(m_pFile, 0, SEEK_END) == 0 ? FileSystem::FileTell(m_pFile) : -1;
    FileSystem::FileRewind(m_pFile);
    if (size < static_cast<s32>(HEADER_SIZE))
        return Refuse("file shorter than its header");
    m_uFileSize = static_cast<u32>(size);
    u8 header[HEADER_SIZE];
    if (FileSystem::FileRead(header, 1, HEADER_SIZE, m_pFile) != HEADER_SIZE)
        return Refuse("header unreadable");
    m_header.m_uCompression = ReadU32LE(header + COMPRESSION_AT);
    m_header.m_uChunkCount = ReadU32LE(header + CHUNK_COUNT_AT);
    m_header.m_uChunkTableOffset = ReadU32LE(header + CHUNK_TABLE_AT);
    m_header.m_uSlotAllocation = ReadU32LE(header + SLOT_ALLOCATION_AT);
    m_header.m_uSlotSize = ReadU32LE(header + SLOT_SIZE_AT);
    m_header.m_uStaticDataSize = ReadU32LE(header + STATIC_SIZE_AT);
    m_header.m_uStaticDataOffset = ReadU32LE(header + STATIC_OFFSET_AT);
    return true;
}

// Reading from the file's start makes every header offset a direct index into m_pData.
bool StreamedFile::ReadLeadingBytes(u32 size)
{
    m_uDataSize = size;
    m_pData = new (std::nothrow) u8[m_uDataSize];
    if (m_pData == nullptr)
        return Refuse("no memory for the data");
    FileSystem::FileRewind(m_pFile);
    if (FileSystem::FileRead(m_pData, 1, m_uDataSize, m_pFile) != m_uDataSize)
        return Refuse("data unreadable");
    return true;
}

// The static data and every chunk are then reachable at their file offsets.
bool StreamedFile::LoadWhole() { return ReadLeadingBytes(m_uFileSize) && FixupStaticData(); }

bool StreamedFile::LoadStreaming()
{
    // The sum is taken in 64 bits so that a huge offset plus size cannot wrap past the check.
    const u64 staticEnd = static_cast<u64>(m_header.m_uStaticDataOffset) + m_header.m_uStaticDataSize;
    if (staticEnd > m_uFileSize)
        return Refuse("static part beyond the end of the file");
    if (m_header.m_uSlotSize == 0 || m_header.m_uSlotSize > MAX_SLOT_SIZE)
        return Refuse("slot size out of range");
    if (m_header.m_uSlotAllocation < m_header.m_uSlotSize)
        return Refuse("slot allocation below the slot size");
    if (static_cast<u64>(m_uSlotCount) * m_header.m_uSlotSize > MAX_SLOT_MEMORY)
        return Refuse("cache slots too large");

    m_uSlotSize = m_header.m_uSlotSize;
    // Only the leading bytes up to the end of the static part are loaded, so the chunk table must
    // lie inside them.
    if (!ReadLeadingBytes(static_cast<u32>(staticEnd)) || !FixupStaticData())
        return false;

    m_pReadBuffer = new (std::nothrow) u8[m_uSlotSize];
    // One block is carved into equal slots, so slot i starts at i times the slot size.
    m_pSlotBlock = new (std::nothrow) u8[static_cast<size_t>(m_uSlotCount) * m_uSlotSize];
    if (m_pReadBuffer == nullptr || m_pSlotBlock == nullptr)
        return Refuse("no memory for the cache slots");
    m_vCacheEntries.resize(m_uSlotCount);
    // Every slot starts empty and unreferenced.
    for (u32 i = 0; i < m_uSlotCount; ++i)
        m_vCacheEntries[i] = ChunkCacheEntry{NO_CHUNK, 0, m_pSlotBlock + static_cast<size_t>(i) * m_uSlotSize, 0};
    return true;
}

bool StreamedFile::FixupStaticData()
{
    const u64 staticEnd = static_cast<u64>(m_header.m_uStaticDataOffset) + m_header.m_uStaticDataSize;
    if (staticEnd > m_uFileSize)
        return Refuse("static part beyond the end of the file");
    // An offset of 0 means there is no static data, and m_pStaticData stays null.
    if (m_header.m_uStaticDataOffset != 0)
    {
        if (staticEnd > m_uDataSize)
            return Refuse("static data beyond the loaded data");
        m_pStaticData = m_pData + m_header.m_uStaticDataOffset;
    }
    m_vChunks.clear();
    // A table offset of 0 means the file has no chunks, so every LoadChunk returns null.
    if (m_header.m_uChunkTableOffset == 0)
        return true;
    const u64 tableEnd =
        static_cast<u64>(m_header.m_uChunkTableOffset) + static_cast<u64>(m_header.m_uChunkCount) * TABLE_ENTRY_SIZE;
    if (tableEnd > m_uDataSize)
        return Refuse("chunk table beyond the loaded data");
    m_vChunks.resize(m_header.m_uChunkCount);
    for (u32 i = 0; i < m_header.m_uChunkCount; ++i)
    {
        const u8* entry = m_pData + m_header.m_uChunkTableOffset + static_cast<size_t>(i) * TABLE_ENTRY_SIZE;
        Chunk& chunk = m_vChunks[i];
        chunk = Chunk{ReadU32LE(entry), ReadU32LE(entry + 4), ReadU32LE(entry + 8)};
        // A chunk offset of 0 marks an absent chunk, which LoadChunk answers with null.
        if (chunk.m_uOffset != 0 && static_cast<u64>(chunk.m_uOffset) + chunk.m_uStoredSize > m_uFileSize)
            return Refuse("chunk beyond the end of the file");
        // In streaming mode a chunk's stored bytes must fit the read buffer and the slot, which
        // are both one slot in size.
        if (m_uSlotCount != 0 && chunk.m_uStoredSize > m_uSlotSize)
            return Refuse("chunk larger than a cache slot");
    }
    return true;
}

// Returns true with the slot holding index. Otherwise it returns false with slot at an
// unreferenced slot, or null when every slot is referenced. A slot whose count has fallen to 0
// keeps its chunk, so a later hit reuses it without reading again.
bool StreamedFile::FindChunk(u32 index, ChunkCacheEntry*& slot)
{
    slot = nullptr;
    for (ChunkCacheEntry& entry : m_vCacheEntries)
    {
        if (entry.m_uChunkIndex == index)
        {
            slot = &entry;
            return true;
        }
        if (entry.m_uRefCount == 0)
            slot = &entry; // the last free slot is the one taken
    }
    return false;
}

void* StreamedFile::LoadChunk(u32 index)
{
    if (index >= m_vChunks.size())
    {
        // A request on an unloaded object returns null without logging.
        if (m_pData != nullptr)
            AutomationPrintf("StreamedFile: chunk %u out of range in %s\n", index, m_strPath.c_str());
        return nullptr;
    }
    const Chunk& chunk = m_vChunks[index];
    // In whole mode the pointer goes straight into the loaded file, and no reference counting
    // takes place.
    if (m_uSlotCount == 0)
        return chunk.m_uOffset == 0 ? nullptr : m_pData + chunk.m_uOffset;
    if (m_pFile == nullptr)
        return nullptr;
    ChunkCacheEntry* slot = nullptr;
    if (FindChunk(index, slot))
    {
        // A hit on an unreferenced slot brings its count back from 0 to 1.
        ++slot->m_uRefCount;
        return slot->m_pData;
    }
    // Null when every slot is in use or when the chunk is absent from the file.
    if (slot == nullptr || chunk.m_uOffset == 0)
        return nullptr;
    // The slot's previous chunk is gone from here on, whatever the read gives.
    slot->m_uChunkIndex = NO_CHUNK;
    slot->m_uChunkId = 0;
    if (!ReadChunkIntoSlot(chunk, *slot))
    {
        AutomationPrintf("StreamedFile: chunk %u unreadable in %s\n", index, m_strPath.c_str());
        return nullptr;
    }
    slot->m_uRefCount = 1;
    slot->m_uChunkIndex = index;
    slot->m_uChunkId = chunk.m_uId;
    return slot->m_pData;
}

// Reads a chunk into a slot: raw chunks go straight into the slot, while compressed ones go
// through the read buffer and are inflated into the slot.
bool StreamedFile::ReadChunkIntoSlot(const Chunk& chunk, ChunkCacheEntry& slot)
{
    if (FileSystem::FileSeek(m_pFile, static_cast<s32>(chunk.m_uOffset), SEEK_SET) != 0)
        return false;
    if (m_header.m_uCompression != COMPRESSION_ZLIB)
        return FileSystem::FileRead(slot.m_pData, 1, chunk.m_uStoredSize, m_pFile) == chunk.m_uStoredSize;
    if (FileSystem::FileRead(m_pReadBuffer, 1, chunk.m_uStoredSize, m_pFile) != chunk.m_uStoredSize)
        return false;
    // The inflated length is limited to one slot, and the actual length is not kept.
    uLongf inflated = m_uSlotSize;
    // A stream that is damaged or inflates beyond the slot is an error, not a chunk.
    return uncompress(slot.m_pData, &inflated, m_pReadBuffer, chunk.m_uStoredSize) == Z_OK;
}

u32 StreamedFile::GetChunkBytes(u32 index) const
{
    if (index >= m_vChunks.size())
        return 0;
    // After inflation only the slot size is known, so a chunk stored in 900 bytes reports 4096
    // with 4096-byte slots.
    const bool inflated = m_uSlotCount != 0 && m_header.m_uCompression == COMPRESSION_ZLIB;
    return inflated ? m_uSlotSize : m_vChunks[index].m_uStoredSize;
}

// Returns whether the chunk is still referenced. In whole mode it always returns true, because
// there is nothing to release. The slot keeps its data after the count reaches 0.
bool StreamedFile::ReleaseChunk(u32 index)
{
    if (m_uSlotCount == 0)
        return true;
    ChunkCacheEntry* slot = nullptr;
    // A chunk released more often than loaded stays free rather than wrapping
    // its count round to "referenced for ever".
    if (!FindChunk(index, slot) || slot->m_uRefCount == 0)
        return false;
    --slot->m_uRefCount;
    return slot->m_uRefCount > 0;
}

// No reference is taken, and whole mode always gives null.
void* StreamedFile::GetLoadedChunk(u32 index) const
{
    if (m_uSlotCount == 0)
        return nullptr;
    for (const ChunkCacheEntry& entry : m_vCacheEntries)
        if (entry.m_uChunkIndex == index && entry.m_uRefCount > 0)
            return entry.m_pData;
    return nullptr;
}

bool StreamedFile::Release()
{
    // The count never drops below zero; the result says whether references remain.
    if (m_uRefCount > 0)
        --m_uRefCount;
    return m_uRefCount > 0;
}

// Every pointer is nulled after it is freed and every size is zeroed, so a second Unload,
// including the one in the destructor, does nothing.
void StreamedFile::Unload()
{
    delete[] m_pData;
    m_pData = nullptr;
    m_uDataSize = 0;
    if (m_pFile != nullptr)
        FileSystem::FileClose(m_pFile);
    m_pFile = nullptr;
    m_uFileSize = 0;
    delete[] m_pSlotBlock;
    m_pSlotBlock = nullptr;
    delete[] m_pReadBuffer;
    m_pReadBuffer = nullptr;
    m_vCacheEntries.clear();
    m_vChunks.clear();
    m_pStaticData = nullptr;
    m_uSlotCount = 0;
    m_uSlotSize = 0;
    // Header fields read as zero again until the next Load.
    m_header = Header();
}
} // namespace il
