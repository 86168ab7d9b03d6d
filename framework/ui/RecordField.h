#pragma once
// The range of a record field as its users index with it, checked after a record
// was read from a file: a file holds whatever was last written to it (or damaged
// since), and a level, room or scene id out of range would index past a table.
#include "engine/core/Types.h"

namespace ilfw
{
struct RecordField
{
    static constexpr il::s64 NO_EXTRA = INT64_MIN;

    const char* m_pName;
    il::u32 m_uOffset; // of the first entry, within the checked bytes
    il::u8 m_uWidth;   // bytes per entry: 1, 2 or 4
    il::u8 m_uCount;   // entries
    bool m_bSigned;
    il::s64 m_iMin; // the range kept
    il::s64 m_iMax;
    il::s64 m_iExtra; // one value kept outside the range ("none", "empty"), or NO_EXTRA
    il::s64 m_iFresh; // what replaces a value out of range

    // Every entry outside its range gets the fresh value, with a log line naming it;
    // the result is the number of entries replaced.
    static il::u32 Repair(il::u8* bytes, il::u32 size, const RecordField* fields, il::u32 count);
    // The same for one field.
    il::u32 Repair(il::u8* bytes, il::u32 size) const;
    // Stores the fresh value in every entry of every field.
    static void Refresh(il::u8* bytes, il::u32 size, const RecordField* fields, il::u32 count);

private:
    il::s64 Load(const il::u8* entry) const;
    void Store(il::u8* entry, il::s64 value) const;
    bool Accepts(il::s64 value) const;
};
} // namespace ilfw
