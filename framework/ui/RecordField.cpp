/*
 * Checks and resets little-endian integer fields inside a record's bytes, as described by a table
 * of RecordField entries. Each entry is loaded at its width and signedness and tested against the
 * inclusive range or the extra value. An entry that fails is replaced by the fresh value.
 */
#include "framework/ui/RecordField.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"

#include <cassert>

namespace ilfw
{
il::u32 RecordField::Repair(il::u8* bytes, il::u32 size, const RecordField* fields, il::u32 count)
{
    il::u32 repaired = 0;
    for (il::u32 i = 0; i < count; ++i)
        repaired += fields[i].Repair(bytes, size);
    return repaired;
}

void RecordField::Refresh(il::u8* bytes, il::u32 size, const RecordField* fields, il::u32 count)
{
    for (il::u32 i = 0; i < count; ++i)
    {
        // The assert is the only use of size, and it is compiled out when NDEBUG is defined; the
        // void cast below covers that case.
        assert(fields[i].m_uOffset + fields[i].m_uWidth * fields[i].m_uCount <= size);
        for (il::u32 entry = 0; entry < fields[i].m_uCount; ++entry)
            fields[i].Store(bytes + fields[i].m_uOffset + entry * fields[i].m_uWidth, fields[i].m_iFresh);
    }
    (void)size;
}

il::u32 RecordField::Repair(il::u8* bytes, il::u32 size) const
{
    assert(m_uOffset + m_uWidth * m_uCount <= size);
    (void)size;
    il::u32 repaired = 0;
    for (il::u32 i = 0; i < m_uCount; ++i)
    {
        il::u8* entry = bytes + m_uOffset + i * m_uWidth;
        const il::s64 value = Load(entry);
        // For example, an unsigned 1-byte level with range 1 to 40 that holds 0 fails and gets the
        // fresh value; the log line shows the field's name, the entry and both values.
        if (Accepts(value))
            continue;
        il::AutomationPrintf("SaveGame: %s[%u] holds %lld, out of range: set to %lld\n", m_pName,
                             static_cast<unsigned>(i), static_cast<long long>(value), static_cast<long long>(m_iFresh));
        Store(entry, m_iFresh);
        ++repaired;
    }
    return repaired;
}

il::s64 RecordField::Load(const il::u8* entry) const
{
    switch (m_uWidth)
    {
    case 1:
        // Signed fields are sign-extended: the byte 0xFF loads as -1 when signed and as 255 when
        // unsigned.
        return m_bSigned ? static_cast<il::s8>(entry[0]) : entry[0];
    case 2:
        return m_bSigned ? static_cast<il::s16>(il::ReadU16LE(entry)) : il::ReadU16LE(entry);
    default:
        // Each branch widened on its own: a conditional of s32 and u32 would make the
        // signed value unsigned (-1 read as 4294967295).
        return m_bSigned ? static_cast<il::s64>(static_cast<il::s32>(il::ReadU32LE(entry)))
                         : static_cast<il::s64>(il::ReadU32LE(entry));
    }
}

void RecordField::Store(il::u8* entry, il::s64 value) const
{
    switch (m_uWidth)
    {
    case 1:
        // Only the field's width is kept, so the fresh value has to fit in it.
        entry[0] = static_cast<il::u8>(value);
        break;
    case 2:
        il::WriteU16LE(entry, static_cast<il::u16>(value));
        break;
    default:
        il::WriteU32LE(entry, static_cast<il::u32>(value));
        break;
    }
}

bool RecordField::Accepts(il::s64 value) const
{
    // With NO_EXTRA the extra test never applies.
    return (value >= m_iMin && value <= m_iMax) || (m_iExtra != NO_EXTRA && value == m_iExtra);
}
} // namespace ilfw
