#pragma once
// A scene's cache of tile-animation data by name: each resource is loaded once and the
// same TileAnimData is handed to every caller that asks for that name. The cache owns
// everything it loaded until it is destroyed (with its scene); animations built on
// the data must be destroyed first.
#include "engine/core/Types.h"

#include <map>
#include <string>

namespace il
{
class TileAnimData;

class AnimDataMap
{
public:
    AnimDataMap() = default;
    virtual ~AnimDataMap();
    AnimDataMap(const AnimDataMap&) = delete;
    AnimDataMap& operator=(const AnimDataMap&) = delete;

    // The data for the name, loaded on the first request; never null.
    TileAnimData* GetAnimData(const std::string& name);
    // Enters data under the name unless the name's hash has an entry already (the data
    // then stays the caller's).
    void SetAnimData(const std::string& name, TileAnimData* data);

    size_t GetCount() const { return m_entries.size(); }

private:
    // By djb2 hash of the name; two names with one hash share an entry.
    std::map<u32, TileAnimData*> m_entries;
};
} // namespace il
