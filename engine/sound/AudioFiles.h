#pragma once
// How the sound classes find their files: in the path registry's audio search list,
// with the registry's extensions for streamed clips and memory sounds.
#include <string>

namespace il
{
namespace audiofiles
{
std::string StreamingExtension(); // ".ogg"
std::string MemoryExtension();    // ".wav"
// name with extension appended unless name contains it somewhere already.
std::string WithExtension(const std::string& name, const std::string& extension);
// The audio search list's answer for fileName; false and "" when it is nowhere. A
// relative name (from data) must be a safe one and is looked up only inside the audio
// folders; a resolved absolute path stands as it is.
bool Find(const std::string& fileName, std::string& path);
bool Exists(const std::string& path);
} // namespace audiofiles
} // namespace il
