/*
 * Checks reading of chunked files built by the test writer. Load checks a fixed header, a table of
 * 12-byte chunk entries and a static block against the file's size. LoadChunk then hands out chunk
 * bytes either as stored in the file or through a fixed number of reference-counted cache slots.
 * In the slot mode compressed chunks are inflated, and a slot released to zero keeps its bytes
 * until a later load reuses it. Every failure returns null or false and logs a line starting with
 * "StreamedFile: ", which the tests match.
 */
#include "engine/core/StreamedFile.h"

#include "engine/core/Hash.h"

#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/StreamedFileWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <unistd.h>

namespace
{
using formats::PutU32LE;
using formats::StreamedFileLayout;
typedef std::vector<uint8_t> Bytes;

// Chunk i holds 64 bytes of the value 'A' + i, with id 100 + i.
StreamedFileLayout Layout(size_t chunks, bool compressed)
{
    // Chunk i gets id 100 + i; compressed chooses how the writer stores the chunks.
    StreamedFileLayout layout;
    layout.compressed = compressed;
    layout.staticData = {'S', 'T', 'A', 'T'};
    for (size_t i = 0; i < chunks; ++i)
        layout.chunks.push_back({static_cast<uint32_t>(100 + i), Bytes(64, static_cast<uint8_t>('A' + i))});
    return layout;
}

Bytes Chunk(const void* data, size_t size = 64)
{
    const uint8_t* bytes = static_cast<const uint8_t*>(data);
    // Copies size bytes from a returned chunk pointer so vectors can be compared; null becomes an
    // empty vector, so a missing chunk fails the comparison instead of being read through.
    return data == nullptr ? Bytes() : Bytes(bytes, bytes + size);
}

class StreamedFileTest : public ::testing::Test
{
protected:
    // Each call overwrites the same chunks.bin in the fixture's temporary folder.
    std::string Write(const Bytes& bytes) { return m_temp.WriteFile("chunks.bin", bytes); }

    testsupport::TempFolder m_temp;
    il::StreamedFile m_file;
};

// The format pinned once by hand: one raw chunk of 3 bytes after 4 bytes of
// static data. The writer must produce the same bytes.
TEST_F(StreamedFileTest, ReadsTheFormatAsWrittenByHand)
{
    // Header words are little-endian. The table starts right after the 44-byte header, the static
    // data sits at 56 = 44 + 12, and the chunk at 60 = 56 + 4.
    const Bytes bytes = {
        0,   0,   0,   0,   0, 0, 0, 0,              // words 0 and 4: not read
        0,   0,   0,   0,                            // 8: stored as is
        1,   0,   0,   0,                            // 12: one chunk
        44,  0,   0,   0,                            // 16: the chunk table at 44
        3,   0,   0,   0,                            // 20: slot allocation
        3,   0,   0,   0,                            // 24: slot size
        4,   0,   0,   0,                            // 28: 4 bytes of static data
        56,  0,   0,   0,                            // 32: ... at 56, after the table
        0,   0,   0,   0,   0, 0, 0, 0,              // 36, 40: not read
        7,   0,   0,   0,   3, 0, 0, 0, 60, 0, 0, 0, // chunk 0: id 7, 3 bytes at 60
        'S', 'T', 'A', 'T',                          // static data
        'x', 'y', 'z',                               // chunk 0
    };
    StreamedFileLayout layout;
    layout.staticData = {'S', 'T', 'A', 'T'};
    layout.chunks.push_back({7, {'x', 'y', 'z'}});
    // The writer must reproduce these exact bytes, so a format change in either the writer or this
    // list shows up here.
    EXPECT_EQ(formats::WriteStreamedFile(layout), bytes);

    const std::string path = Write(bytes);
    ASSERT_TRUE(m_file.Load(path, 0));
    // The file is identified by the hash of the path string it was loaded from.
    EXPECT_EQ(m_file.GetPathHash(), il::HashString(path));
    EXPECT_EQ(m_file.GetChunkCount(), 1u);
    EXPECT_EQ(Chunk(m_file.GetStaticData(), 4), Bytes({'S', 'T', 'A', 'T'}));
    EXPECT_EQ(Chunk(m_file.LoadChunk(0), 3), Bytes({'x', 'y', 'z'}));
}

TEST_F(StreamedFileTest, WholeFileModeHandsOutChunksAsStored)
{
    StreamedFileLayout layout = Layout(3, false);
    // An empty chunk reads back as null, not as an empty buffer.
    layout.chunks[1].bytes.clear(); // no data
    const std::string path = Write(formats::WriteStreamedFile(layout));
    // With three chunks, counts 0, 3 and 4 all behave alike here: chunks come back as stored,
    // every release reports true, and no chunk is reported as loaded.
    for (uint32_t slots : {0u, 3u, 4u})
    {
        SCOPED_TRACE(slots);
        il::StreamedFile file;
        ASSERT_TRUE(file.Load(path, slots));
        EXPECT_EQ(Chunk(file.LoadChunk(0)), Bytes(64, 'A'));
        EXPECT_EQ(file.LoadChunk(1), nullptr);
        EXPECT_EQ(Chunk(file.LoadChunk(2)), Bytes(64, 'C'));
        EXPECT_TRUE(file.ReleaseChunk(0));
        EXPECT_TRUE(file.ReleaseChunk(0));
        EXPECT_EQ(file.GetLoadedChunk(0), nullptr);
    }

    // Compressed chunks are not inflated in this mode.
    const Bytes packed = formats::WriteStreamedFile(Layout(1, true));
    il::StreamedFile file;
    ASSERT_TRUE(file.Load(Write(packed), 0));
    // The stored size is the table word at entry offset + 4. The only chunk is the last thing in
    // the file, so its raw bytes are the file's tail.
    const il::u32 stored = formats::GetU32LE(packed, formats::StreamedTableEntryAt(0) + 4);
    EXPECT_EQ(Chunk(file.LoadChunk(0), stored), Bytes(packed.end() - static_cast<ptrdiff_t>(stored), packed.end()));
}

TEST_F(StreamedFileTest, StreamingSlotsAreCountedAndReused)
{
    for (bool compressed : {false, true})
    {
        SCOPED_TRACE(compressed);
        il::StreamedFile file;
        // Two 64-byte slots for four chunks, stored raw and compressed alike.
        ASSERT_TRUE(file.Load(Write(formats::WriteStreamedFile(Layout(4, compressed))), 2));
        void* zero = file.LoadChunk(0); // all slots free: the last slot
        void* one = file.LoadChunk(1);
        ASSERT_NE(zero, nullptr);
        ASSERT_NE(one, nullptr);
        // The first chunk took the last slot and the next chunk the slot 64 bytes below it.
        EXPECT_EQ(static_cast<uint8_t*>(zero) - static_cast<uint8_t*>(one), 64);
        EXPECT_EQ(Chunk(zero), Bytes(64, 'A'));
        EXPECT_EQ(Chunk(one), Bytes(64, 'B'));
        EXPECT_EQ(file.LoadChunk(2), nullptr); // every slot referenced

        EXPECT_EQ(file.LoadChunk(1), one); // the same buffer, count 2
        EXPECT_TRUE(file.ReleaseChunk(1));
        // After one of two releases the chunk is still loaded. ReleaseChunk returns true while
        // references remain and false once the count reaches zero.
        EXPECT_EQ(file.GetLoadedChunk(1), one);
        EXPECT_FALSE(file.ReleaseChunk(1));
        EXPECT_EQ(file.GetLoadedChunk(1), nullptr);
        EXPECT_FALSE(file.ReleaseChunk(1)); // released once too often: stays free
        EXPECT_FALSE(file.ReleaseChunk(3)); // never cached

        // Chunk 1's freed slot is reused and overwritten, so the old pointer now shows chunk 2's
        // "C" bytes.
        EXPECT_EQ(file.LoadChunk(2), one); // takes chunk 1's slot
        EXPECT_EQ(Chunk(one), Bytes(64, 'C'));
        il::ChunkCacheEntry* slot = nullptr;
        // FindChunk reports the slot's entry: the chunk's id from the table, 102 rather than index
        // 2, and one reference.
        ASSERT_TRUE(file.FindChunk(2, slot));
        EXPECT_EQ(slot->m_uChunkId, 102u);
        EXPECT_EQ(slot->m_uRefCount, 1u);
        // A failed search sets the out pointer to null.
        EXPECT_FALSE(file.FindChunk(1, slot));
        EXPECT_EQ(slot, nullptr);
    }
}

TEST_F(StreamedFileTest, ReleasedChunksComeBackWithoutAFileRead)
{
    // Chunks larger than the stream's buffer, so reads reach the file.
    StreamedFileLayout layout = Layout(2, false);
    layout.chunks[0].bytes.assign(20000, 'A');
    layout.chunks[1].bytes.assign(20000, 'B');
    const std::string path = Write(formats::WriteStreamedFile(layout));
    // One slot for two chunks of 20000 bytes each.
    ASSERT_TRUE(m_file.Load(path, 1));
    void* zero = m_file.LoadChunk(0);
    ASSERT_NE(zero, nullptr);
    // Released down to count zero, the slot still holds chunk 0's bytes.
    EXPECT_FALSE(m_file.ReleaseChunk(0));
    // Cut the file short behind the open stream: only a read would notice.
    ASSERT_EQ(truncate(path.c_str(), 44), 0);
    // Reloading the released chunk reuses the slot's contents without a read.
    EXPECT_EQ(m_file.LoadChunk(0), zero);
    EXPECT_EQ(Chunk(zero, 20000), Bytes(20000, 'A'));
    EXPECT_FALSE(m_file.ReleaseChunk(0));
    EXPECT_EQ(m_file.LoadChunk(1), nullptr); // now it has to read, and cannot
    EXPECT_TRUE(testsupport::LogContains("StreamedFile: chunk 1 unreadable"));
}

TEST_F(StreamedFileTest, ObjectReferenceCount)
{
    m_file.AddRef();
    m_file.AddRef();
    // After two AddRefs, the first Release returns true and the second false.
    EXPECT_TRUE(m_file.Release());
    EXPECT_FALSE(m_file.Release());
}

TEST_F(StreamedFileTest, DamagedChunksAreErrorsNotData)
{
    Bytes bytes = formats::WriteStreamedFile(Layout(3, true));
    // Damage chunk 1's zlib stream.
    const il::u32 offset = formats::GetU32LE(bytes, formats::StreamedTableEntryAt(1) + 8);
    // Flips bytes 2 to 7 of chunk 1's stored data, found through the offset word at table entry +
    // 8; its first two bytes stay as written.
    for (il::u32 i = 2; i < 8; ++i)
        bytes[offset + i] ^= 0x5A;
    ASSERT_TRUE(m_file.Load(Write(bytes), 2));
    EXPECT_EQ(m_file.LoadChunk(1), nullptr);
    EXPECT_TRUE(testsupport::LogContains("StreamedFile: chunk 1 unreadable"));
    // A chunk that failed to load is not left in a slot.
    EXPECT_EQ(m_file.GetLoadedChunk(1), nullptr);
    // The slot it would have used is still free for others.
    EXPECT_NE(m_file.LoadChunk(0), nullptr);
    EXPECT_NE(m_file.LoadChunk(2), nullptr);

    // Index 3 is one past the three chunks.
    EXPECT_EQ(m_file.LoadChunk(3), nullptr);
    EXPECT_TRUE(testsupport::LogContains("StreamedFile: chunk 3 out of range"));
}

TEST_F(StreamedFileTest, InflatingBeyondTheSlotIsAnError)
{
    StreamedFileLayout layout = Layout(2, true);
    layout.chunks[1].bytes.assign(1000, 'Z'); // packs small, inflates beyond the slot
    // The writer uses 64-byte slots, which chunk 0's 64 bytes fill exactly, while chunk 1 inflates
    // to 1000 bytes.
    layout.slotSize = 64;
    ASSERT_TRUE(m_file.Load(Write(formats::WriteStreamedFile(layout)), 1));
    EXPECT_EQ(m_file.LoadChunk(1), nullptr);
    EXPECT_EQ(Chunk(m_file.LoadChunk(0)), Bytes(64, 'A'));
}

// Each case damages one header or table word, or cuts the file short. Load must then fail with the
// named log line and leave no chunk or static data to read.
TEST_F(StreamedFileTest, DamagedFilesAreRefused)
{
    const Bytes good = formats::WriteStreamedFile(Layout(3, false));
    // A table entry holds the id, the size at +4 and the offset at +8.
    const size_t chunk0 = formats::StreamedTableEntryAt(0);
    const size_t chunk2 = formats::StreamedTableEntryAt(2);
    // 43 bytes is one short of the 44-byte header, and 60 ends inside a three-entry table that
    // runs to 80. 63 is one below the 64-byte slot, and 65 is one more than a slot holds.
    const struct
    {
        const char* name;
        size_t at; // word to patch; SIZE_MAX: cut the file to value bytes
        il::u32 value;
        il::u32 slots;
        const char* log;
    } cases[] = {
        {"empty file", SIZE_MAX, 0, 0, "file shorter than its header"},
        {"cut header", SIZE_MAX, 43, 2, "file shorter than its header"},
        {"cut table", SIZE_MAX, 60, 0, "static part beyond the end of the file"},
        {"cut chunks", SIZE_MAX, static_cast<il::u32>(good.size() - 1), 0, "chunk beyond the end of the file"},
        {"huge chunk count", formats::STREAMED_CHUNK_COUNT_AT, 0xFFFFFFFFu, 0, "chunk table beyond the loaded data"},
        {"table past the end", formats::STREAMED_CHUNK_TABLE_AT, 0xFFFFFFF0u, 0, "chunk table beyond"},
        {"static part past the end", formats::STREAMED_STATIC_SIZE_AT, 0xFFFFFFFFu, 2, "static part beyond"},
        {"static offset past the end", formats::STREAMED_STATIC_OFFSET_AT, 0x7FFFFFFFu, 0, "static part beyond"},
        {"static part without the table", formats::STREAMED_STATIC_OFFSET_AT, 0, 2, "chunk table beyond"},
        {"zero slot size", formats::STREAMED_SLOT_SIZE_AT, 0, 2, "slot size out of range"},
        {"huge slot size", formats::STREAMED_SLOT_SIZE_AT, 0xFFFFFFFFu, 2, "slot size out of range"},
        {"allocation below slot", formats::STREAMED_SLOT_ALLOCATION_AT, 63, 2, "slot allocation below"},
        {"chunk larger than a slot", chunk0 + 4, 65, 2, "chunk larger than a cache slot"},
        {"chunk offset past the end", chunk2 + 8, 0xFFFFFFF0u, 0, "chunk beyond the end of the file"},
        {"chunk size past the end", chunk2 + 4, 0xFFFFFFFFu, 0, "chunk beyond the end of the file"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bytes bytes = good;
        // SIZE_MAX marks a cut, with value as the new file length.
        if (c.at == SIZE_MAX)
            bytes.resize(c.value);
        else
            PutU32LE(bytes, c.at, c.value);
        il::StreamedFile file;
        EXPECT_FALSE(file.Load(Write(bytes), c.slots));
        EXPECT_TRUE(testsupport::LogContains(std::string("StreamedFile: ") + c.log));
        // A refused file hands out nothing afterwards.
        EXPECT_EQ(file.LoadChunk(0), nullptr);
        EXPECT_EQ(file.GetStaticData(), nullptr);
    }

    il::StreamedFile missing;
    // A file that cannot be opened also fails Load, and the later chunk calls return null or
    // false.
    EXPECT_FALSE(missing.Load(m_temp / "missing.bin", 2));
    EXPECT_EQ(missing.LoadChunk(0), nullptr);
    EXPECT_FALSE(missing.ReleaseChunk(0));
}
} // namespace
