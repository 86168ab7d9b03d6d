/*
 * Keeps one process-wide registry of settings, grouped by category name in a map of vectors that
 * owns every Setting. Registration turns each typed value, range and step into 16.16 words, orders
 * the range and derives or floors the step before appending the setting. Lookups by name scan
 * every category, so the getters and setters are linear in the number of settings. Each getter
 * reinterprets the stored word for its own type, and each setter converts its argument and hands
 * it to Setting::SetValue, which fires the notifier. Create must come before any use through
 * s_pSettings.
 */
#include "engine/core/Settings.h"

#include <cstring>
#include <utility>

namespace il
{
// Null until Create runs and again after Destroy.
Settings* Settings::s_pSettings = nullptr;

namespace
{
// 1.0 in 16.16 form. It is the stored true, the bool range's upper end and the least step of
// integer settings.
const Fixed ONE = Fixed::FromRaw(0x10000);
// Bounds the name comparison, so names that agree in their first 256 bytes count as equal.
const size_t NAME_COMPARE_LENGTH = 256;

// A character's code (0 to 255) whatever the signedness of char on the build.
Fixed CharToStored(char c) { return Fixed(static_cast<u8>(c)); }

// The absolute raw value as unsigned. The most negative raw word gives 0x80000000 instead of
// overflowing a signed negation.
u32 Magnitude(Fixed f)
{
    const u32 raw = static_cast<u32>(f.GetRaw());
    return f.GetRaw() < 0 ? 0u - raw : raw;
}

// |max - min| / 10 as the fixed-point division does it: the magnitude shifted left
// 32, divided by 10.0 and shifted back by 16, truncating (may be 0).
Fixed TenthOfRange(Fixed min, Fixed max)
{
    // Worked through: min 0.0, max 5.0 gives magnitude 0x50000; shifted by 32 and divided by
    // 0xA0000 this is 0x80000000, and shifted back by 16 it is 0x8000, which is 0.5.
    const u64 magnitude = Magnitude(max - min);
    const u64 quotient = (magnitude << 32) / static_cast<u64>(Fixed(10).GetRaw());
    return Fixed::FromRaw(static_cast<s32>(static_cast<u32>(quotient >> 16)));
}

// Leaves equal bounds as they are.
void OrderRange(Fixed& min, Fixed& max)
{
    if (max < min)
        std::swap(min, max);
}
} // namespace

// Does nothing when the registry already exists, so a second Create keeps the settings already
// registered.
void Settings::Create()
{
    if (s_pSettings == nullptr)
        s_pSettings = new Settings();
}

// Deleting a null pointer is a no-op, so Destroy may run without Create. Every setting is freed,
// so any Setting pointer obtained earlier dangles afterwards.
void Settings::Destroy()
{
    delete s_pSettings;
    s_pSettings = nullptr;
}

// Each category's list is walked and each Setting deleted. Notifiers are not deleted, as their
// registering code keeps them.
Settings::~Settings()
{
    for (CategoryMap::value_type& category : m_categories)
        for (Setting* setting : category.second)
            delete setting;
    m_categories.clear();
}

void Settings::RegisterBool(const char* name, bool value, std::string category, SettingChangedNotifier* notifier)
{
    // A bool is stored as 0 or 1.0, with range 0 to 1.0 and step 1.0.
    AddSetting(new Setting(name, SettingKind::eBool, value ? ONE : Fixed(), Fixed(), ONE, ONE, notifier), category);
}

void Settings::RegisterReal(const char* name, Fixed value, Fixed min, Fixed max, Fixed step, std::string category,
                            SettingChangedNotifier* notifier)
{
    // For example, min 10.0, max 0.0 and step 0 become range 0.0 to 10.0 with step 1.0.
    OrderRange(min, max);
    // A negative step is kept as given; only a zero step is derived from the range.
    if (step == Fixed())
        step = TenthOfRange(min, max);
    AddSetting(new Setting(name, SettingKind::eReal, value, min, max, step, notifier), category);
}

void Settings::RegisterU32(const char* name, u32 value, u32 min, u32 max, u32 step, std::string category,
                           SettingChangedNotifier* notifier)
{
    RegisterInteger(name, SettingKind::eU32, Fixed(value), Fixed(min), Fixed(max), Fixed(step), category, notifier);
}

void Settings::RegisterS32(const char* name, s32 value, s32 min, s32 max, s32 step, std::string category,
                           SettingChangedNotifier* notifier)
{
    RegisterInteger(name, SettingKind::eS32, Fixed(value), Fixed(min), Fixed(max), Fixed(step), category, notifier);
}

void Settings::RegisterU16(const char* name, u16 value, u16 min, u16 max, u16 step, std::string category,
                           SettingChangedNotifier* notifier)
{
    RegisterInteger(name, SettingKind::eU16, Fixed(value), Fixed(min), Fixed(max), Fixed(step), category, notifier);
}

void Settings::RegisterS16(const char* name, s16 value, s16 min, s16 max, s16 step, std::string category,
                           SettingChangedNotifier* notifier)
{
    RegisterInteger(name, SettingKind::eS16, Fixed(value), Fixed(min), Fixed(max), Fixed(step), category, notifier);
}

void Settings::RegisterChar(const char* name, char value, char min, char max, s16 /*step*/, std::string category,
                            SettingChangedNotifier* notifier)
{
    // A character always moves by one code in the editor, whatever step was passed.
    Fixed low = CharToStored(min);
    Fixed high = CharToStored(max);
    // The range is ordered by code after conversion. With a signed char, a min of -1 becomes code
    // 255 and therefore the upper end.
    OrderRange(low, high);
    AddSetting(new Setting(name, SettingKind::eChar, CharToStored(value), low, high, ONE, notifier), category);
}

void Settings::RegisterInteger(const char* name, SettingKind::eSettingKind kind, Fixed value, Fixed min, Fixed max,
                               Fixed step, const std::string& category, SettingChangedNotifier* notifier)
{
    OrderRange(min, max);
    // A nonzero step keeps only its size, so -2 becomes 2.0. A zero step is a tenth of the range:
    // 0 to 100 gives 10.0, and 0 to 5 gives 0.5, which the next check raises to 1.0.
    step = step == Fixed() ? TenthOfRange(min, max) : Fixed::FromRaw(static_cast<s32>(Magnitude(step)));
    // An integer setting must move by at least one whole unit.
    if (step < ONE)
        step = ONE;
    AddSetting(new Setting(name, kind, value, min, max, step, notifier), category);
}

// operator[] creates the category's empty list on first use. Settings keep their registration
// order inside a category.
void Settings::AddSetting(Setting* setting, std::string category) { m_categories[category].push_back(setting); }

// Categories are visited in map order, so when a name is registered twice, the one in the
// byte-wise smaller category wins.
Setting* Settings::Find(const char* name) const
{
    for (const CategoryMap::value_type& category : m_categories)
        for (Setting* setting : category.second)
            if (strncmp(setting->GetName(), name, NAME_COMPARE_LENGTH) == 0)
                return setting;
    return nullptr;
}

Setting* Settings::GetSetting(std::string category, u32 index) const
{
    // find does not insert, so an unknown category leaves the map unchanged.
    const CategoryMap::const_iterator found = m_categories.find(category);
    if (found == m_categories.end() || index >= found->second.size())
        return nullptr;
    return found->second[index];
}

namespace
{
// An unknown name reads as the word 0, which is the source of every getter's zero default.
s32 StoredWord(const Settings& settings, const char* name)
{
    const Setting* setting = settings.Find(name);
    return setting != nullptr ? setting->GetValue().GetRaw() : 0;
}

// A logical shift, so the sign bit of the word does not spread into the result.
u32 UpperHalf(s32 word) { return static_cast<u32>(word) >> 16; }
} // namespace

bool Settings::GetBoolValue(const char* name) const { return StoredWord(*this, name) != 0; }

Fixed Settings::GetRealValue(const char* name) const { return Fixed::FromRaw(StoredWord(*this, name)); }

// The arithmetic shift keeps the sign, so a stored -1.0 reads as all bits set.
u32 Settings::GetU32Value(const char* name) const { return static_cast<u32>(StoredWord(*this, name) >> 16); }

// For a stored -1.0 (raw 0xFFFF0000) this gives -1, GetU16Value gives 65535 and GetS16Value gives
// -1.
s32 Settings::GetS32Value(const char* name) const { return StoredWord(*this, name) >> 16; }

u16 Settings::GetU16Value(const char* name) const { return static_cast<u16>(UpperHalf(StoredWord(*this, name))); }

s16 Settings::GetS16Value(const char* name) const { return static_cast<s16>(UpperHalf(StoredWord(*this, name))); }

char Settings::GetCharValue(const char* name) const
{
    // Only the low byte of the integer half is kept, which is the character code CharToStored
    // stored.
    return static_cast<char>(UpperHalf(StoredWord(*this, name)) & 0xFFu);
}

// Name lookup and notification both happen here, so every typed setter shares the unknown-name and
// notify rules.
void Settings::SetStoredValue(const char* name, Fixed value)
{
    Setting* setting = Find(name);
    if (setting != nullptr)
        setting->SetValue(value);
}

// True is stored as 1.0 and false as 0, the same form RegisterBool uses.
void Settings::SetBoolValue(const char* name, bool value) { SetStoredValue(name, value ? ONE : Fixed()); }

void Settings::SetRealValue(const char* name, Fixed value) { SetStoredValue(name, value); }

void Settings::SetU32Value(const char* name, u32 value) { SetStoredValue(name, Fixed(value)); }

void Settings::SetS32Value(const char* name, s32 value) { SetStoredValue(name, Fixed(value)); }

void Settings::SetU16Value(const char* name, u16 value) { SetStoredValue(name, Fixed(value)); }

void Settings::SetS16Value(const char* name, s16 value) { SetStoredValue(name, Fixed(value)); }

// A char with the high bit set is stored as its code from 128 to 255, not as a negative number.
void Settings::SetCharValue(const char* name, char value) { SetStoredValue(name, CharToStored(value)); }
} // namespace il
