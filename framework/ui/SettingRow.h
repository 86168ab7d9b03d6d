#pragma once
// A row of a title's table of developer settings, and its registration: the framework
// and the game each keep one table, registered in order at start-up.
#include "engine/core/Types.h"

#include <cstddef>

namespace il
{
class Settings;
}

namespace ilfw
{
struct SettingRow
{
    enum Kind
    {
        eBool,
        eU32,
        eS32,
        eU16,
    };

    const char* name;
    Kind kind;
    // The default, then the range and step of the number kinds (ignored for eBool).
    il::s32 value;
    il::s32 minimum;
    il::s32 maximum;
    il::s32 step;
    const char* category;
};

void RegisterSetting(il::Settings& settings, const SettingRow& row);

template <std::size_t N>
void RegisterSettingRows(il::Settings& settings, const SettingRow (&rows)[N])
{
    for (const SettingRow& row : rows)
        RegisterSetting(settings, row);
}
} // namespace ilfw
