/*
 * Captures the platform's word list once, at construction, together with its availability,
 * completion parameter and entry count; WordListMastered instead asks the list for each entry's
 * status every time it is called.
 */
#include "framework/ui/CYO_pf.h"

namespace ilfw
{
CYO_pf::CYO_pf()
    : m_platformList(WORD_LIST), m_uCompletion(0), m_bListAvailable(m_platformList.IsLoaded()), m_uEntryCount(0)
{
    // An unloaded list leaves the completion parameter and entry count at zero.
    if (!m_bListAvailable)
        return;
    m_uCompletion = static_cast<il::u32>(m_platformList.GetCompletionParameters());
    m_uEntryCount = static_cast<il::u32>(m_platformList.size());
}

bool CYO_pf::WordListMastered() const
{
    const unsigned long count = m_platformList.size();
    for (unsigned long i = 0; i < count; ++i)
        if (m_platformList.GetStatus(i) == 0)
            return false;
    return true;
}
} // namespace ilfw
