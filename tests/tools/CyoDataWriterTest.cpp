#include "tools/formats/CyoDataWriter.h"

#include <gtest/gtest.h>

namespace
{
// "CYOData.bin" pinned by hand: a 20-character word keeps its first 15 bytes with no
// terminator; the audio name is NUL-padded to 100 bytes; then the padding byte and
// the three little-endian words.
TEST(CyoDataWriterTest, WritesOneRecordOf128BytesPerEntry)
{
    formats::CyoRecord record;
    record.word = "abcdefghijklmnopqrst";
    record.audio = "cat.ogg";
    record.index = 2;
    record.correct = 0x103;
    record.status = 1;
    record.padding = 0xEE;

    formats::Bytes expected = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o'};
    const formats::Bytes audio = {'c', 'a', 't', '.', 'o', 'g', 'g'};
    expected.insert(expected.end(), audio.begin(), audio.end());
    expected.resize(115, 0);
    const formats::Bytes tail = {0xEE, 2, 0, 0, 0, 3, 1, 0, 0, 1, 0, 0, 0};
    expected.insert(expected.end(), tail.begin(), tail.end());
    ASSERT_EQ(expected.size(), 128u);

    EXPECT_EQ(formats::WriteCyoData({record}), expected);
    const formats::Bytes two = formats::WriteCyoData({record, formats::CyoRecord()});
    EXPECT_EQ(two.size(), 256u);
    EXPECT_EQ(formats::Bytes(two.begin() + 128, two.end()), formats::Bytes(128, 0));
}
} // namespace
