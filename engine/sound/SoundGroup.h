#pragma once
// A named set of memory sounds loaded together and kept resident. Every group files
// itself under its id in one registry, so any part of the system finds a loaded
// memory sound by name (the sound manager plays such sounds by name; a memory sound
// being loaded shares the buffer of a group's sound of the same name). The game's
// sound manager owns the game's one group.
#include "engine/core/Types.h"

#include <map>
#include <string>

namespace il
{
class MemorySound;

// name + ".wav", always.
std::string AppendSuffix(std::string name);

class SoundGroup
{
public:
    // Files itself under groupId, in place of any group registered there before.
    SoundGroup(u32 groupId, const std::string& resourcePath);
    // Unloads, then leaves the registry.
    virtual ~SoundGroup();

    virtual MemorySound* GetSound(const std::string& name);
    // A bound memory sound of the file name + ".wav" from the audio folders, filed
    // under name; null (and nothing logged) when the file does not exist.
    virtual MemorySound* Load(const std::string& name);
    // Deletes every sound of the group.
    virtual void Unload();
    virtual bool Contains(const std::string& name) const;
    virtual void SetResourcePath(const std::string& path);

    static SoundGroup* GetGroup(u32 groupId);
    // The sound of that name in the registered group of the lowest id that has one.
    static MemorySound* FindSound(const std::string& name);
    static MemorySound* FindSound(const char* name);

private:
    SoundGroup(const SoundGroup&) = delete;
    SoundGroup& operator=(const SoundGroup&) = delete;

    u32 m_uGroupId;
    std::map<std::string, MemorySound*> m_sounds;
    std::string m_strResourcePath;

    static std::map<u32, SoundGroup*> sm_groups;
};
} // namespace il
