/*
 * Keeps groups in a static registry keyed by id, and each group's sounds in a map keyed by the
 * name without its extension. Load builds a bound memory sound from the file name + ".wav", found
 * through the audio-file helpers. The static FindSound searches the registered groups for a name.
 */
#include "engine/sound/SoundGroup.h"

#include "engine/sound/AudioFiles.h"
#include "engine/sound/Sound.h"

namespace il
{
std::map<u32, SoundGroup*> SoundGroup::sm_groups;

std::string AppendSuffix(std::string name) { return name + ".wav"; }

SoundGroup::SoundGroup(u32 groupId, const std::string& resourcePath) : m_uGroupId(groupId)
{
    SetResourcePath(resourcePath);
    // A group already filed under this id stays alive but can no longer be found through the
    // registry.
    sm_groups[groupId] = this;
}

SoundGroup::~SoundGroup()
{
    Unload();
    // A group that took this one's id later keeps its place.
    std::map<u32, SoundGroup*>::iterator entry = sm_groups.find(m_uGroupId);
    if (entry != sm_groups.end() && entry->second == this)
        sm_groups.erase(entry);
}

MemorySound* SoundGroup::GetSound(const std::string& name)
{
    std::map<std::string, MemorySound*>::iterator entry = m_sounds.find(name);
    return entry == m_sounds.end() ? nullptr : entry->second;
}

MemorySound* SoundGroup::Load(const std::string& name)
{
    const std::string fileName = audiofiles::WithExtension(AppendSuffix(name), audiofiles::MemoryExtension());
    std::string path;
    audiofiles::Find(fileName, path);
    if (!audiofiles::Exists(path))
        return nullptr;
    // The sound finds and decodes the file itself: its own name carries the extension.
    MemorySound* sound = new MemorySound(AppendSuffix(name), true);
    // operator[] makes a null slot for a new name, so the delete then does nothing; loading "hit"
    // twice deletes the first "hit" sound.
    MemorySound*& slot = m_sounds[name];
    delete slot; // a sound loaded under the name before is replaced
    slot = sound;
    return sound;
}

void SoundGroup::Unload()
{
    for (std::pair<const std::string, MemorySound*>& entry : m_sounds)
        delete entry.second;
    m_sounds.clear();
}

bool SoundGroup::Contains(const std::string& name) const { return m_sounds.count(name) != 0; }

void SoundGroup::SetResourcePath(const std::string& path) { m_strResourcePath = path; }

SoundGroup* SoundGroup::GetGroup(u32 groupId)
{
    std::map<u32, SoundGroup*>::iterator entry = sm_groups.find(groupId);
    return entry == sm_groups.end() ? nullptr : entry->second;
}

MemorySound* SoundGroup::FindSound(const std::string& name)
{
    // std::map walks ids in ascending order, so when groups 1 and 4 both hold the name, group 1's
    // sound is returned.
    for (std::pair<const u32, SoundGroup*>& entry : sm_groups)
        if (entry.second->Contains(name))
            return entry.second->GetSound(name);
    return nullptr;
}

MemorySound* SoundGroup::FindSound(const char* name) { return FindSound(std::string(name)); }
} // namespace il
