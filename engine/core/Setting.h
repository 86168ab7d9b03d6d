#pragma once
// One named, typed tuning value of the settings registry. Every kind is kept as a
// 16.16 word (integers in the integer half), with the range and step the debug
// settings editor uses. The registry creates and owns the settings; code reaches
// them by name through il::Settings.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"

namespace il
{
struct SettingKind
{
    enum eSettingKind : u32
    {
        eBool = 0,
        eReal = 1,
        eU32 = 2,
        eS32 = 3,
        eU16 = 4,
        eS16 = 5,
        eChar = 6,
    };
};

// Lets the owner of a setting hear of value changes. Filled in by the code that
// registers the setting, which keeps ownership; m_bBusy stops a callback from
// re-entering itself through a setter.
struct SettingChangedNotifier
{
    void* m_pTarget;
    void (*m_pCallback)(void* target, const char* settingName);
    u8 m_bBusy;
};

class Setting
{
public:
    // The name pointer is kept as given (callers pass string literals); value, range
    // and step are already in stored form.
    Setting(const char* name, SettingKind::eSettingKind kind, Fixed value, Fixed min, Fixed max, Fixed step,
            SettingChangedNotifier* notifier);
    virtual ~Setting() = default;
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    const char* GetName() const { return m_pName; }
    SettingKind::eSettingKind GetKind() const { return m_uKind; }
    Fixed GetValue() const { return m_value; }
    Fixed GetMin() const { return m_min; }
    Fixed GetMax() const { return m_max; }
    Fixed GetStep() const { return m_step; }
    SettingChangedNotifier* GetNotifier() const { return m_pNotifier; }

    // Stores the word unclamped; a change calls the notifier (see SettingChangedNotifier).
    void SetValue(Fixed value);

    // The value as the editor shows it, snprintf'd into at most size bytes.
    void PrintValue(char* buffer, u32 size) const;

private:
    const char* m_pName;
    SettingKind::eSettingKind m_uKind;
    Fixed m_value;
    Fixed m_min;
    Fixed m_max;
    Fixed m_step;
    SettingChangedNotifier* m_pNotifier;
};
} // namespace il
