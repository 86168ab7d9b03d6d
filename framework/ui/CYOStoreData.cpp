#include "framework/ui/CYOStoreData.h"

#include <cstring>

namespace ilfw
{
CYOStoreData::CYOStoreData() { std::memset(m_bytes, 0, sizeof(m_bytes)); }

std::string CYOStoreData::Text(il::u32 offset, il::u32 size) const
{
    const char* field = reinterpret_cast<const char*>(m_bytes + offset);
    // A full field has no terminator: never look past it.
    const void* end = std::memchr(field, 0, size);
    return std::string(field, end ? static_cast<const char*>(end) - field : size);
}

void CYOStoreData::SetText(il::u32 offset, il::u32 size, const std::string& text)
{
    const size_t count = text.size() < size ? text.size() : size;
    std::memset(m_bytes + offset, 0, size);
    std::memcpy(m_bytes + offset, text.data(), count);
}

bool CYOStoreData::DescribesSameEntry(const CYOStoreData& other) const
{
    // As texts: whatever follows a terminator inside a field does not count.
    return GetIndex() == other.GetIndex() && GetStatus() == other.GetStatus() && GetWord() == other.GetWord() &&
           GetAudio() == other.GetAudio();
}
} // namespace ilfw
