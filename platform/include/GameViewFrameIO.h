#pragma once
// The decorative border the device draws around a game's screen. A title picks one by
// name per scene; the device shows the fallback frame when it has no frame of that name.
#include <glibmm/ustring.h>

class CGameViewFrameIO
{
public:
    static void ChangeViewFrame(const Glib::ustring& frame, const Glib::ustring& fallback);
};
