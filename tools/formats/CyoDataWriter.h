#pragma once
// Writer of a word list's stored progress, "CYOData.bin": one 128-byte little-endian
// record per entry, in list order, nothing else. A record holds the word (15 bytes)
// and audio name (100 bytes), NUL-padded and cut to their fields (a full field has no
// terminator), a padding byte, then the entry's index, correct answers and status.
#include "tools/formats/ByteWriter.h"

namespace formats
{
struct CyoRecord
{
    std::string word;
    std::string audio;
    uint32_t index = 0;
    uint32_t correct = 0;
    uint32_t status = 0;
    uint8_t padding = 0;
};

const size_t CYO_RECORD_SIZE = 128;

Bytes WriteCyoData(const std::vector<CyoRecord>& records);
} // namespace formats
