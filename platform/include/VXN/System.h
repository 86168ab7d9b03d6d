#pragma once
// Title manager: the current player, the device's locale and its developer mode.
// Made for one query and dropped after it.
#include "PlayerTypes.h"

#include <glibmm/ustring.h>

namespace VXN
{
class CSystem
{
public:
    CSystem() = default;

    tPlayerID GetCurrentPlayerID() const;
    // The device's locale, such as "en-us" or "en-gb".
    Glib::ustring GetLocale() const;
    // True while the device is in its developer mode.
    bool AreCheatsEnabled() const;
};
} // namespace VXN
