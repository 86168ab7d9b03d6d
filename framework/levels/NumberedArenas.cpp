/*
 * Reads arenas into consecutive keys and looks them up by key; a refused arena is deleted before
 * it is given a number.
 */
#include "framework/levels/NumberedArenas.h"

#include "framework/levels/Arena.h"

namespace ilfw
{
bool NumberedArenas::Read(il::Scene& scene, std::istream& stream)
{
    Arena* arena = new Arena(scene, stream);
    if (!arena->IsRead())
    {
        delete arena;
        return false;
    }
    // The key is the size before insertion, so keys run 0, 1, 2 with no gaps.
    const int key = Count();
    m_arenas[key] = arena;
    arena->SetArenaNumber(key);
    arena->Init();
    return true;
}

Arena* NumberedArenas::Get(int key) const
{
    const auto found = m_arenas.find(key);
    return found == m_arenas.end() ? nullptr : found->second;
}
} // namespace ilfw
