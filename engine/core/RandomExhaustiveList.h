#pragma once
// Random-exhaustive lists: deal every item once in shuffled order, then reshuffle.
// Activities and curriculum objects fill one, reset it and deal from it; the order
// comes from the host's generator, so reseeding with a kept seed and reshuffling
// a freshly filled list replays the same order, and SetPosition resumes it.
#include "engine/core/GameHost.h"
#include "engine/core/Types.h"

#include <cassert>
#include <utility>
#include <vector>

namespace il
{
class RandomExhaustiveBase
{
public:
    virtual ~RandomExhaustiveBase() = default;

    // Switches the shuffling of every list off (false) or back on (true).
    static void SetAllShufflingEnabled(bool enabled) { ms_disableAllShuffling = !enabled; }

    static inline bool ms_disableAllShuffling = false;
};

template <typename T>
class RandomExhaustiveList : public RandomExhaustiveBase
{
public:
    // Swap partners for the shuffle, drawn from the host's generator.
    struct RandomNumberGeneratorS32
    {
        s32 operator()(s32 n) const
        {
            assert(GameHost::s_pGameHost != nullptr);
            if (n < 0)
                return -static_cast<s32>(GameHost::s_pGameHost->GetRandomU32(0u - static_cast<u32>(n)));
            return static_cast<s32>(GameHost::s_pGameHost->GetRandomU32(static_cast<u32>(n)));
        }
    };

    explicit RandomExhaustiveList(bool shuffle = true) : m_uCursor(0), m_bShuffle(shuffle), m_uDealt(0) {}

    // Cursor and dealt count stay as they are: a list is reset after it is filled.
    void Add(const T& item) { m_items.push_back(item); }

    // Shuffles (when shuffling is on) and starts dealing from the first item.
    void Reset()
    {
        if (IsShufflingOn())
            ShuffleItems();
        Rewind();
    }

    // Only when shuffling is on: a new order, dealt from the first item. Otherwise
    // nothing changes, not even the cursor.
    void Shuffle()
    {
        if (!IsShufflingOn())
            return;
        ShuffleItems();
        Rewind();
    }

    // The next item; after the last one a new order (or, with shuffling off, the
    // same order again from the start).
    T GetNext()
    {
        assert(!m_items.empty());
        // With shuffling off Deal starts the same order again.
        if (m_uDealt == m_items.size())
            Shuffle();
        return Deal();
    }

    // The next item; after the last one the same order again from the start, without
    // a new shuffle (kept orders and lists that reshuffle themselves deal this way).
    T Deal()
    {
        assert(!m_items.empty());
        if (m_uDealt == m_items.size())
            Rewind();
        const T& item = m_items[m_uCursor];
        ++m_uCursor;
        ++m_uDealt;
        return item;
    }

    // Empties the list; it deals again once it is filled and reset.
    void Clear()
    {
        m_items.clear();
        Rewind();
    }

    // Resumes a kept order: the next item dealt is the one at position (which must
    // not be past the end), as if position items had been dealt.
    void SetPosition(u32 position)
    {
        assert(position <= m_items.size());
        m_uCursor = position;
        m_uDealt = position;
    }

    bool IsShufflingOn() const { return m_bShuffle && !ms_disableAllShuffling; }
    u32 GetCount() const { return static_cast<u32>(m_items.size()); }
    u32 GetDealtCount() const { return m_uDealt; }
    const std::vector<T>& GetItems() const { return m_items; }

private:
    // The standard random shuffle: item i trades places with one of items 0..i.
    void ShuffleItems()
    {
        const RandomNumberGeneratorS32 generator;
        for (u32 i = 1; i < m_items.size(); ++i)
        {
            const u32 j = static_cast<u32>(generator(static_cast<s32>(i + 1)));
            std::swap(m_items[i], m_items[j]);
        }
    }

    void Rewind()
    {
        m_uCursor = 0;
        m_uDealt = 0;
    }

    std::vector<T> m_items;
    u32 m_uCursor;
    bool m_bShuffle;
    u32 m_uDealt;
};
} // namespace il
