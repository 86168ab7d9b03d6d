#pragma once
// The device's basic file utilities.
#include <glibmm/ustring.h>

class BaseUtils
{
public:
    static BaseUtils* Instance();

    // True when the path names an existing file or folder.
    bool FileExists(const Glib::ustring& path) const;

private:
    BaseUtils() = default;
    BaseUtils(const BaseUtils&) = delete;
    BaseUtils& operator=(const BaseUtils&) = delete;
};
