/*
 * Registers one settings-table row with il::Settings according to its kind, passing its name,
 * default, range, step and category and no callback. The number kinds cast the signed values to
 * their own type, so a negative value wraps for eU32 and eU16. eBool uses only whether value is
 * nonzero.
 */
#include "framework/ui/SettingRow.h"

#include "engine/core/Settings.h"

namespace ilfw
{
void RegisterSetting(il::Settings& settings, const SettingRow& row)
{
    switch (row.kind)
    {
    case SettingRow::eBool:
        settings.RegisterBool(row.name, row.value != 0, row.category, nullptr);
        break;
    case SettingRow::eU32:
        settings.RegisterU32(row.name, static_cast<il::u32>(row.value), static_cast<il::u32>(row.minimum),
                             static_cast<il::u32>(row.maximum), static_cast<il::u32>(row.step), row.category, nullptr);
        break;
    case SettingRow::eS32:
        settings.RegisterS32(row.name, row.value, row.minimum, row.maximum, row.step, row.category, nullptr);
        break;
    case SettingRow::eU16:
        settings.RegisterU16(row.name, static_cast<il::u16>(row.value), static_cast<il::u16>(row.minimum),
                             static_cast<il::u16>(row.maximum), static_cast<il::u16>(row.step), row.category, nullptr);
        break;
    }
}
} // namespace ilfw
