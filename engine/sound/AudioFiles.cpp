#include "engine/sound/AudioFiles.h"

#include "engine/core/FileSystem.h"
#include "engine/core/PathRegistry.h"

#include <cassert>

namespace il
{
namespace audiofiles
{
namespace
{
const PathRegistry& Registry()
{
    assert(PathRegistry::sm_pInstance != nullptr);
    return *PathRegistry::sm_pInstance;
}
} // namespace

std::string StreamingExtension() { return Registry().GetStreamingExtension(); }
std::string MemoryExtension() { return Registry().GetMemoryExtension(); }

std::string WithExtension(const std::string& name, const std::string& extension)
{
    return name.find(extension) == std::string::npos ? name + extension : name;
}

bool Exists(const std::string& path) { return FileSystem::FileExists(path.c_str()); }

bool Find(const std::string& fileName, std::string& path)
{
    // Clip and sound names come from data (level files, animation markers, downloaded
    // packages) and are relative: they may not climb out of the audio folders. A
    // resolved absolute path, as the engine's own callers pass, stands as it is.
    if (!fileName.empty() && fileName[0] == '/')
        return Registry().FindFile(Registry().m_vAudioPaths, fileName, path);
    return Registry().FindDataFile(Registry().m_vAudioPaths, fileName, path);
}
} // namespace audiofiles
} // namespace il
