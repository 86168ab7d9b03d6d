#include "tools/formats/CyoDataWriter.h"

namespace formats
{
namespace
{
// The text's bytes cut to the field, then NUL bytes to fill it.
void Field(ByteWriter& out, const std::string& text, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        out.U8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}
} // namespace

Bytes WriteCyoData(const std::vector<CyoRecord>& records)
{
    ByteWriter out;
    for (const CyoRecord& record : records)
    {
        Field(out, record.word, 15);
        Field(out, record.audio, 100);
        out.U8(record.padding);
        out.U32(record.index);
        out.U32(record.correct);
        out.U32(record.status);
    }
    return out.Get();
}
} // namespace formats
