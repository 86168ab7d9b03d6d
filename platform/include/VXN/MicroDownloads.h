#pragma once
// Title manager: the downloaded extra packages a player has installed.
#include "PlayerTypes.h"

#include <glibmm/ustring.h>

#include <vector>

namespace VXN
{
class CMicroDownloads
{
public:
    CMicroDownloads() = default;

    // The installed packages' folders in the device's order; empty when none.
    std::vector<Glib::ustring> get(tPlayerID player) const;
};
} // namespace VXN
