#pragma once
// The settings registry: the system's only tuning mechanism. Titles register named,
// typed values with a default, a range and a step under a category at start-up;
// any code reads or writes them by name, and the debug settings editor walks the
// categories. Created by the framework title's Enter, destroyed by its Leave.
#include "engine/core/FixedPoint.h"
#include "engine/core/Setting.h"
#include "engine/core/Types.h"

#include <map>
#include <string>
#include <vector>

namespace il
{
class Settings
{
public:
    typedef std::vector<Setting*> SettingList;
    // Ordered byte-wise, so the numeric prefixes ("1.Global", "2.Debug") give the
    // display order.
    typedef std::map<std::string, SettingList> CategoryMap;

    static Settings* s_pSettings;

    static void Create();
    static void Destroy();

    // Values are converted to their stored form but not clamped; min and max are
    // swapped when reversed; see the source for the step rules.
    void RegisterBool(const char* name, bool value, std::string category, SettingChangedNotifier* notifier);
    void RegisterReal(const char* name, Fixed value, Fixed min, Fixed max, Fixed step, std::string category,
                      SettingChangedNotifier* notifier);
    void RegisterU32(const char* name, u32 value, u32 min, u32 max, u32 step, std::string category,
                     SettingChangedNotifier* notifier);
    void RegisterS32(const char* name, s32 value, s32 min, s32 max, s32 step, std::string category,
                     SettingChangedNotifier* notifier);
    void RegisterU16(const char* name, u16 value, u16 min, u16 max, u16 step, std::string category,
                     SettingChangedNotifier* notifier);
    void RegisterS16(const char* name, s16 value, s16 min, s16 max, s16 step, std::string category,
                     SettingChangedNotifier* notifier);
    void RegisterChar(const char* name, char value, char min, char max, s16 step, std::string category,
                      SettingChangedNotifier* notifier);
    // Takes ownership; duplicate names are not checked.
    void AddSetting(Setting* setting, std::string category);

    // Getters do not check the kind: each applies its own conversion to the stored
    // word. An unknown name gives 0.
    bool GetBoolValue(const char* name) const;
    Fixed GetRealValue(const char* name) const;
    u32 GetU32Value(const char* name) const;
    s32 GetS32Value(const char* name) const;
    u16 GetU16Value(const char* name) const;
    s16 GetS16Value(const char* name) const;
    char GetCharValue(const char* name) const;

    // Setters store the value in the setter's own stored form, unclamped, and
    // notify on a change. An unknown name does nothing.
    void SetBoolValue(const char* name, bool value);
    void SetRealValue(const char* name, Fixed value);
    void SetU32Value(const char* name, u32 value);
    void SetS32Value(const char* name, s32 value);
    void SetU16Value(const char* name, u16 value);
    void SetS16Value(const char* name, s16 value);
    void SetCharValue(const char* name, char value);

    // The first match in category order, then registration order; null if none.
    Setting* Find(const char* name) const;
    // The index-th setting of a category; null for an unknown category or an index
    // past its end.
    Setting* GetSetting(std::string category, u32 index) const;
    const CategoryMap& GetCategories() const { return m_categories; }

private:
    Settings() = default;
    virtual ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    void RegisterInteger(const char* name, SettingKind::eSettingKind kind, Fixed value, Fixed min, Fixed max,
                         Fixed step, const std::string& category, SettingChangedNotifier* notifier);
    void SetStoredValue(const char* name, Fixed value);

    CategoryMap m_categories;
};
} // namespace il
