#include "engine/sound/AudioFiles.h"

#include <sys/stat.h>

namespace il
{
namespace audiofiles
{
// FIXME(files): the path registry's extensions, audio list and FileExists.
std::string StreamingExtension() { return ".ogg"; }
std::string MemoryExtension() { return ".wav"; }

std::string WithExtension(const std::string& name, const std::string& extension)
{
    return name.find(extension) == std::string::npos ? name + extension : name;
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool Find(const std::string& fileName, std::string& path)
{
    path = Exists(fileName) ? fileName : std::string();
    return !path.empty();
}
} // namespace audiofiles
} // namespace il
