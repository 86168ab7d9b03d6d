/*
 * Builds a streamed chunk file in memory. Each chunk is compressed first if asked, and the slot
 * size is derived unless given. Then the header words and static data are written, and each
 * chunk's table entry is filled while its stored bytes are appended.
 */
#include "tools/formats/StreamedFileWriter.h"

#include "tools/formats/ByteWriter.h"

namespace formats
{
void PutU32LE(std::vector<uint8_t>& bytes, size_t offset, uint32_t value)
{
    // Grows the vector with zeros when the word would lie past its end, so header fields can be
    // written in any order.
    if (bytes.size() < offset + 4)
        bytes.resize(offset + 4);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t GetU32LE(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return value;
}

std::vector<uint8_t> WriteStreamedFile(const StreamedFileLayout& layout)
{
    const uint32_t count = static_cast<uint32_t>(layout.chunks.size());
    // The static data starts right after the table at 44 + 12 per chunk, so 3 chunks put it at 80.
    const uint32_t staticOffset = static_cast<uint32_t>(StreamedTableEntryAt(count));
    std::vector<std::vector<uint8_t>> stored;
    uint32_t slotSize = layout.slotSize;
    for (const StreamedChunk& chunk : layout.chunks)
    {
        stored.push_back(layout.compressed ? Compress(chunk.bytes) : chunk.bytes);
        // A slot holds the inflated chunk and, as the read buffer, the stored one.
        for (size_t size : {chunk.bytes.size(), stored.back().size()})
            if (layout.slotSize == 0 && size > slotSize)
                slotSize = static_cast<uint32_t>(size);
    }

    std::vector<uint8_t> file(staticOffset, 0);
    PutU32LE(file, STREAMED_COMPRESSION_AT, layout.compressed ? 1 : 0);
    PutU32LE(file, STREAMED_CHUNK_COUNT_AT, count);
    PutU32LE(file, STREAMED_CHUNK_TABLE_AT, count == 0 ? 0 : static_cast<uint32_t>(STREAMED_HEADER_SIZE));
    PutU32LE(file, STREAMED_SLOT_ALLOCATION_AT, layout.slotAllocation == 0 ? slotSize : layout.slotAllocation);
    PutU32LE(file, STREAMED_SLOT_SIZE_AT, slotSize);
    PutU32LE(file, STREAMED_STATIC_SIZE_AT, static_cast<uint32_t>(layout.staticData.size()));
    PutU32LE(file, STREAMED_STATIC_OFFSET_AT, staticOffset);
    file.insert(file.end(), layout.staticData.begin(), layout.staticData.end());

    for (uint32_t i = 0; i < count; ++i)
    {
        const StreamedChunk& chunk = layout.chunks[i];
        const size_t entry = StreamedTableEntryAt(i);
        PutU32LE(file, entry, chunk.id);
        // Each table entry holds the id, the stored size and the file offset of the stored bytes;
        // an empty chunk gets 0 for both and nothing appended.
        PutU32LE(file, entry + 4, chunk.bytes.empty() ? 0 : static_cast<uint32_t>(stored[i].size()));
        PutU32LE(file, entry + 8, chunk.bytes.empty() ? 0 : static_cast<uint32_t>(file.size()));
        if (!chunk.bytes.empty())
            file.insert(file.end(), stored[i].begin(), stored[i].end());
    }
    return file;
}
} // namespace formats
