/*
 * Reads a "Path" element with a LevelReader, checking each number as it goes and writing the
 * checked values back out as text. Each record's text is parsed by a fresh il::Path into a local
 * vector, and the caller's vector is swapped in only after every record has been read.
 */
#include "framework/levels/PathElement.h"

#include "framework/levels/LevelReader.h"

#include <sstream>
#include <string>

namespace ilfw
{
namespace
{
// Fewest tokens of a path record: its point count and trigger count.
const il::u32 PATH_RECORD_TOKENS = 2;
// Each path point is six signed values.
const il::u32 PATH_POINT_TOKENS = 6;
const il::u32 PATH_TRIGGER_TOKENS = 2;
} // namespace

bool ReadPathElement(std::istream& stream, std::vector<std::unique_ptr<il::Path>>& paths)
{
    LevelReader reader(stream, "Path");
    std::string name;
    il::u32 id = 0;
    il::u32 count = 0;
    // The record count is checked against the remaining text before any record is read.
    if (!reader.Token(name) || !reader.Unsigned(id) || !reader.Count(count, PATH_RECORD_TOKENS))
        return false;
    // Paths collect here, so any early return leaves the caller's vector as it was.
    std::vector<std::unique_ptr<il::Path>> read;
    for (il::u32 p = 0; p < count; ++p)
    {
        std::ostringstream record;
        il::s32 points = 0;
        if (!reader.Signed(points))
            return false;
        if (points < 0)
            return reader.Refuse("negative point count");
        // For example, 4 points need 24 more tokens, which means 48 characters.
        if (!reader.Holds(static_cast<il::u64>(points) * PATH_POINT_TOKENS))
            return false;
        record << points;
        // The bound is computed in 64 bits, so points times six cannot overflow a signed 32-bit
        // value.
        for (il::u64 i = 0; i < static_cast<il::u64>(points) * PATH_POINT_TOKENS; ++i)
        {
            il::s32 value = 0;
            if (!reader.Signed(value))
                return false;
            record << ' ' << value;
        }
        il::s32 triggers = 0;
        if (!reader.Signed(triggers))
            return false;
        if (triggers < 0)
            return reader.Refuse("negative trigger count");
        if (!reader.Holds(static_cast<il::u64>(triggers) * PATH_TRIGGER_TOKENS))
            return false;
        record << ' ' << triggers;
        for (il::s32 i = 0; i < triggers; ++i)
        {
            il::s32 distance = 0;
            il::u32 trigger = 0;
            if (!reader.Signed(distance) || !reader.Unsigned(trigger))
                return false;
            record << ' ' << distance << ' ' << trigger;
        }
        // Only the re-written values reach the path's reader, never the raw input.
        std::istringstream clean(record.str());
        read.emplace_back(new il::Path());
        read.back()->Initialise(clean);
    }
    paths.swap(read);
    return true;
}

} // namespace ilfw
