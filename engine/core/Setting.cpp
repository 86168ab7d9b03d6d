/*
 * Keeps a setting's fields as given and implements its change notification and its text form,
 * which reads the 16.16 word according to the setting's kind.
 */
#include "engine/core/Setting.h"

#include <cstdio>

namespace il
{
Setting::Setting(const char* name, SettingKind::eSettingKind kind, Fixed value, Fixed min, Fixed max, Fixed step,
                 SettingChangedNotifier* notifier)
    : m_pName(name), m_uKind(kind), m_value(value), m_min(min), m_max(max), m_step(step), m_pNotifier(notifier)
{
}

void Setting::SetValue(Fixed value)
{
    const bool changed = value != m_value;
    m_value = value;
    // The value is stored before the callback runs, so the owner reads the new value. An unchanged
    // value, a missing notifier or target, or a callback already running ends the call here.
    if (!changed || m_pNotifier == nullptr || m_pNotifier->m_pTarget == nullptr || m_pNotifier->m_bBusy)
        return;
    m_pNotifier->m_bBusy = 1;
    m_pNotifier->m_pCallback(m_pNotifier->m_pTarget, m_pName);
    m_pNotifier->m_bBusy = 0;
}

void Setting::PrintValue(char* buffer, u32 size) const
{
    const s32 raw = m_value.GetRaw();
    switch (m_uKind)
    {
    case SettingKind::eBool:
        // Any positive word prints TRUE; zero and negative words print FALSE.
        snprintf(buffer, size, "%s", raw > 0 ? "TRUE" : "FALSE");
        break;
    case SettingKind::eReal:
        // Single precision on purpose: the editor shows what the device's float gives.
        snprintf(buffer, size, "%f", static_cast<double>(static_cast<float>(raw) * (1.0f / 65536.0f)));
        break;
    case SettingKind::eU32:
    case SettingKind::eS32:
    case SettingKind::eU16:
    case SettingKind::eS16:
        // Only the integer half is printed: raw 0x00050000 prints 5, and a stored -1.0 prints -1.
        snprintf(buffer, size, "%d", static_cast<int>(raw >> 16));
        break;
    case SettingKind::eChar:
        // The unsigned shift drops the sign, and the mask keeps the low byte of the integer half,
        // so raw 0x00410000 prints the character with code 0x41.
        snprintf(buffer, size, "%c", static_cast<int>((static_cast<u32>(raw) >> 16) & 0xFFu));
        break;
    default:
        break;
    }
}
} // namespace il
