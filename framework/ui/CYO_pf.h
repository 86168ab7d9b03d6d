#pragma once
// The device half of the word-list curriculum: the player's word list (the platform's
// curriculum list of type 0) with its availability, completion parameter and entry
// count as they were at construction.
#include "engine/core/Types.h"

#include "VXN/Cyo.h"

namespace ilfw
{
class CYO_pf
{
public:
    static constexpr int WORD_LIST = 0;

    CYO_pf();
    virtual ~CYO_pf() = default;
    CYO_pf(const CYO_pf&) = delete;
    CYO_pf& operator=(const CYO_pf&) = delete;

    // Every entry has a non-zero status on the platform (true for an empty list).
    bool WordListMastered() const;

protected:
    VXN::CCyo m_platformList;
    il::u32 m_uCompletion;
    bool m_bListAvailable;
    il::u32 m_uEntryCount;
};
} // namespace ilfw
