#pragma once
// Writer of streamed chunk files: a 44-byte header, the chunk table, the static
// data, then the chunks (each a zlib stream when the file is compressed). Tests
// build their fixtures with it; PutU32LE patches fields to make damaged files.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace formats
{
struct StreamedChunk
{
    uint32_t id = 0;
    // Stored with chunk offset 0 ("no data") when empty.
    std::vector<uint8_t> bytes;
};

struct StreamedFileLayout
{
    bool compressed = false;
    uint32_t slotSize = 0;       // 0: the largest chunk (inflated)
    uint32_t slotAllocation = 0; // 0: the slot size
    std::vector<uint8_t> staticData;
    std::vector<StreamedChunk> chunks;
};

// Byte offsets of the header's words.
const size_t STREAMED_COMPRESSION_AT = 8;
const size_t STREAMED_CHUNK_COUNT_AT = 12;
const size_t STREAMED_CHUNK_TABLE_AT = 16;
const size_t STREAMED_SLOT_ALLOCATION_AT = 20;
const size_t STREAMED_SLOT_SIZE_AT = 24;
const size_t STREAMED_STATIC_SIZE_AT = 28;
const size_t STREAMED_STATIC_OFFSET_AT = 32;
const size_t STREAMED_HEADER_SIZE = 44;
const size_t STREAMED_TABLE_ENTRY_SIZE = 12;

std::vector<uint8_t> WriteStreamedFile(const StreamedFileLayout& layout);

// The byte offset of chunk i's table entry in a file written by WriteStreamedFile.
inline size_t StreamedTableEntryAt(size_t i) { return STREAMED_HEADER_SIZE + i * STREAMED_TABLE_ENTRY_SIZE; }

void PutU32LE(std::vector<uint8_t>& bytes, size_t offset, uint32_t value);
uint32_t GetU32LE(const std::vector<uint8_t>& bytes, size_t offset);
} // namespace formats
