/*
 * Opens the platform's maths-facts list and translates entry statuses between the platform's
 * integers and the framework's three values.
 */
#include "framework/ui/MathFactsCYO_pf.h"

#include "engine/core/Debug.h"

namespace ilfw
{
MathFactsCYO_pf::MathFactsCYO_pf()
    : m_platformList(MATHS_FACTS_LIST), m_uCompletion(0), m_bListAvailable(false), m_uEntryCount(0)
{
    il::AutomationPrintf("MathFactsCYO_pf::MathFactsCYO_pf ctor()\n");
    // Completion and entry count are read only from a loaded list; otherwise both stay 0.
    m_bListAvailable = m_platformList.IsLoaded();
    il::AutomationPrintf("  m_bMathFactsCYOFileAvaialble=%d\n", m_bListAvailable ? 1 : 0);
    if (!m_bListAvailable)
        return;
    m_uCompletion = static_cast<il::u32>(m_platformList.GetCompletionParameters());
    m_uEntryCount = static_cast<il::u32>(m_platformList.size());
}

CYOStatus::eCYOStatus MathFactsCYO_pf::GetStatus(il::u32 index) const
{
    switch (m_platformList.GetStatus(index))
    {
    case 0:
        return CYOStatus::eNotMastered;
    case 1:
        return CYOStatus::eMastered;
    default:
        return CYOStatus::eOther;
    }
}

void MathFactsCYO_pf::SetStatus(il::u32 index, CYOStatus::eCYOStatus status)
{
    // eOther has no platform value to write back, so such a request leaves the entry as it is.
    if (status == CYOStatus::eNotMastered || status == CYOStatus::eMastered)
        m_platformList.SetStatus(index, static_cast<int>(status));
}
} // namespace ilfw
