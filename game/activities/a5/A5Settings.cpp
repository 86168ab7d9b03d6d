/*
 * Reads the skating activity's debug settings from the global settings registry. The fallback is
 * used only when no registry exists; when one exists, its value is returned as is. The tolerance
 * and speed helpers wrap U16 settings as Fixed.
 */
#include "game/activities/a5/A5Settings.h"

#include "engine/core/Settings.h"

namespace game
{
bool A5SettingBool(const char* name, bool fallback)
{
    return il::Settings::s_pSettings != nullptr ? il::Settings::s_pSettings->GetBoolValue(name) : fallback;
}

il::u16 A5SettingU16(const char* name, il::u16 fallback)
{
    return il::Settings::s_pSettings != nullptr ? il::Settings::s_pSettings->GetU16Value(name) : fallback;
}

il::u32 A5SettingU32(const char* name, il::u32 fallback)
{
    return il::Settings::s_pSettings != nullptr ? il::Settings::s_pSettings->GetU32Value(name) : fallback;
}

il::Fixed A5BackwardsTolerance() { return il::Fixed(A5SettingU16("Tracing Backwards Tolerance", 30)); }

il::Fixed A5SkateSpeed(bool freeSkate)
{
    // Free skate has its own speed setting, with a default of 7 against the traced skating's 5.
    return il::Fixed(freeSkate ? A5SettingU16("Quilla Free Skate Speed", 7) : A5SettingU16("Quilla Skate Speed", 5));
}
} // namespace game
