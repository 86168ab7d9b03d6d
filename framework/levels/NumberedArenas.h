#pragma once
// The numbered arenas of a level: its "Arena" elements, keyed 0, 1, 2 ... in the order
// the file holds them. The world scene and the scroller scene read them through this
// one reader; each decides itself when they are loaded, unloaded and deleted.
#include <istream>
#include <map>

namespace il
{
class Scene;
}

namespace ilfw
{
class Arena;

class NumberedArenas
{
public:
    using Map = std::map<int, Arena*>;

    // Reads one "Arena" element into the next key. The arena is numbered with its key
    // before its Init, so no initialised arena is ever unnumbered. A refused payload
    // is dropped: false, nothing kept.
    bool Read(il::Scene& scene, std::istream& stream);

    // Null for a key that names no arena.
    Arena* Get(int key) const;
    int Count() const { return static_cast<int>(m_arenas.size()); }
    bool IsEmpty() const { return m_arenas.empty(); }
    // Forgets the arenas; their owner deletes them first.
    void Clear() { m_arenas.clear(); }

    Map::const_iterator begin() const { return m_arenas.begin(); }
    Map::const_iterator end() const { return m_arenas.end(); }

private:
    Map m_arenas;
};
} // namespace ilfw
