/*
 * Caches tile-animation data by the hash of its name, creates it on the first request, and deletes
 * every entry when the map is destroyed.
 */
#include "engine/graphics/AnimDataMap.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimData.h"

namespace il
{
AnimDataMap::~AnimDataMap()
{
    for (auto& entry : m_entries)
        delete entry.second;
}

TileAnimData* AnimDataMap::GetAnimData(const std::string& name)
{
    const u32 key = HashString(name);
    // lower_bound gives either the match or the insertion point, so a miss inserts with that hint
    // and no second search.
    auto it = m_entries.lower_bound(key);
    if (it != m_entries.end() && it->first == key)
        return it->second;
    TileAnimData* data = new TileAnimData(name.c_str(), false, false);
    m_entries.emplace_hint(it, key, data);
    return data;
}

void AnimDataMap::SetAnimData(const std::string& name, TileAnimData* data)
{
    m_entries.emplace(HashString(name), data);
}
} // namespace il
