/*
 * A function-local static singleton, plus a file check that is true whenever stat succeeds on the
 * path.
 */
#include "BaseUtils.h"

#include <sys/stat.h>

BaseUtils* BaseUtils::Instance()
{
    static BaseUtils s_instance;
    return &s_instance;
}

bool BaseUtils::FileExists(const Glib::ustring& path) const
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}
