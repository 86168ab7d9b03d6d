#pragma once
// The text lines of a level ("StringTable" element), read by index. The world scene
// owns one and fills it while the level loads; its subclasses read lines through
// WorldScene::GetStringById.
#include "engine/core/Types.h"

#include <istream>
#include <string>
#include <vector>

namespace ilfw
{
class StringTable
{
public:
    // Reads the element (name, id, count, then one line per string) and puts its
    // strings in front of those already held. False (logged, the stream failed) for
    // a negative count, one the rest of the text cannot hold, or a missing line; the
    // table is then unchanged.
    bool Initialize(std::istream& stream);
    // The string at index; "" (logged) past the end.
    std::string GetString(unsigned long index) const;
    size_t GetCount() const { return m_strings.size(); }
    void Clear() { m_strings.clear(); }

private:
    std::vector<std::string> m_strings;
};
} // namespace ilfw
