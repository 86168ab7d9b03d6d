#include "framework/levels/StringTable.h"

#include "engine/core/Debug.h"
#include "framework/levels/LevelReader.h"

#include <limits>

namespace ilfw
{
bool StringTable::Initialize(std::istream& stream)
{
    LevelReader reader(stream, "StringTable");
    std::string name;
    il::u32 id = 0;
    il::s32 count = 0;
    if (!reader.Token(name) || !reader.Unsigned(id) || !reader.Signed(count))
        return false;
    if (count < 0)
        return reader.Refuse("negative string count");
    // Every line takes at least its line feed.
    if (!reader.HoldsCharacters(static_cast<il::u64>(count)))
        return false;
    // The rest of the count's line goes with its line feed, so a carriage return
    // before it does not become an empty first string.
    stream.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    std::vector<std::string> lines(static_cast<size_t>(count));
    for (std::string& line : lines)
    {
        if (!std::getline(stream, line))
            return reader.Refuse("the text ends before its last string");
        std::string kept;
        for (const char c : line)
            if (c != '\r' && c != '\n')
                kept += c;
        line.swap(kept);
    }
    m_strings.insert(m_strings.begin(), lines.begin(), lines.end());
    return true;
}

std::string StringTable::GetString(unsigned long index) const
{
    if (index >= m_strings.size())
    {
        il::AutomationPrintf("StringTable: no string %lu (%u held)\n", index, static_cast<il::u32>(m_strings.size()));
        return std::string();
    }
    return m_strings[index];
}
} // namespace ilfw
