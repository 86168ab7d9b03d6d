/*
 * Builds a cached list of the maths-facts levels from the platform list and moves a current index
 * along it. Construction reads each entry's value and platform status once into m_levels and puts
 * the index one past the highest mastered entry. The level, sublevel and value getters read at
 * that index and give 0 or "" past the end. LevelUp writes eMastered to the platform before moving
 * on, LevelDown only moves, and SetMasteredUpTo rewrites every platform status at once. m_uStatus
 * ends as eAllMastered once no entry is left unmastered.
 */
#include "framework/ui/MathFactsCYO.h"

#include "engine/core/Debug.h"
#include "framework/ui/Logger.h"

#include <cstdlib>

namespace ilfw
{
namespace
{
// The one-digit number at position in the value; 0 when the value is too short.
int DigitAt(const std::string& value, size_t position)
{
    // Reads one character with atoi, so a non-digit there gives 0; for "2.3", position 0 gives 2
    // and position 2 gives 3.
    return position < value.size() ? std::atoi(value.substr(position, 1).c_str()) : 0;
}
} // namespace

MathFactsCYO::MathFactsCYO() : m_uCurrentIndex(0), m_uStatus(0)
{
    // The base constructor has already tried to load the list; without it the level list stays
    // empty, so every getter answers 0 and LevelUp reports eAllMastered.
    if (!m_bListAvailable)
    {
        m_uStatus = eNoList;
        return;
    }
    ConstructLevelList();
    // eInProgress is set before the check so that a list with no unmastered entry, an empty one
    // included, ends as eAllMastered.
    m_uStatus = eInProgress;
    isMathCYOAllMastered();
}

void MathFactsCYO::ConstructLevelList()
{
    // Cleared so that a repeated call rebuilds the list rather than appending to it.
    m_levels.clear();
    il::AutomationPrintf("MathFactsCYO::ConstructLevelList()");
    const il::u32 count = static_cast<il::u32>(m_platformList.size());
    for (il::u32 i = 0; i < count; ++i)
    {
        const std::string value = m_platformList.GetValue(i).raw();
        const CYOStatus::eCYOStatus status = MathFactsCYO_pf::GetStatus(i);
        // Each mastered entry moves the start past itself: with statuses mastered, mastered, not
        // mastered, the index ends at 2.
        if (status == CYOStatus::eMastered)
            m_uCurrentIndex = i + 1;
        m_levels.push_back({value, i, DigitAt(value, 0), DigitAt(value, 2), status});
        il::AutomationPrintf("   index:%d level:%s exists in cyo, mastered:%d", static_cast<int>(i), value.c_str(),
                             static_cast<int>(status));
    }
}

int MathFactsCYO::GetLevel() const { return IsCurrentValid() ? m_levels[m_uCurrentIndex].m_iLevel : 0; }

int MathFactsCYO::GetSublevel() const { return IsCurrentValid() ? m_levels[m_uCurrentIndex].m_iSublevel : 0; }

std::string MathFactsCYO::GetCurrentValue() const
{
    return IsCurrentValid() ? m_platformList.GetValue(m_uCurrentIndex).raw() : std::string();
}

bool MathFactsCYO::LevelUp()
{
    if (!IsCurrentValid())
    {
        m_uStatus = eAllMastered;
        return false;
    }
    // The level being left is mastered and logged with the list id before the index moves, so the
    // last level is also saved as mastered.
    SetStatus(m_uCurrentIndex, CYOStatus::eMastered);
    if (Logger::sm_pInstance)
        Logger::sm_pInstance->LogCYOExit(m_platformList.GetID().raw(), GetCurrentValue());
    ++m_uCurrentIndex;
    if (!IsCurrentValid())
    {
        il::AutomationPrintf("MathFactsCYO all complete");
        m_uStatus = eAllMastered;
        return false;
    }
    if (Logger::sm_pInstance)
        Logger::sm_pInstance->LogLevelUp(static_cast<il::u8>(GetLevel()), static_cast<il::u8>(GetSublevel()));
    il::AutomationPrintf("MathFactsCYO::LevelUp to index: %d  Level: %s", static_cast<int>(m_uCurrentIndex),
                         GetCurrentValue().c_str());
    return true;
}

bool MathFactsCYO::LevelDown()
{
    if (m_uCurrentIndex == 0)
    {
        il::AutomationPrintf("MathFactsCYO::LevelDown index: %d  not possible", 0);
        return false;
    }
    --m_uCurrentIndex;
    il::AutomationPrintf("MathFactsCYO::LevelDown to index: %d   Level: %s", static_cast<int>(m_uCurrentIndex),
                         GetCurrentValue().c_str());
    if (Logger::sm_pInstance)
        Logger::sm_pInstance->LogLevelDown(static_cast<il::u8>(GetLevel()), static_cast<il::u8>(GetSublevel()));
    return true;
}

void MathFactsCYO::SetMasteredUpTo(int index)
{
    il::AutomationPrintf("MathFactsCYO::SetMasteredUpTo index: %d", index);
    const il::u32 count = static_cast<il::u32>(m_platformList.size());
    for (il::u32 i = 0; i < count; ++i)
    {
        // A negative index clears every entry and leaves the current index where it was; with five
        // entries and index 2, entries 0 to 2 are mastered, 3 and 4 are cleared and the index
        // becomes 3.
        if (static_cast<il::s64>(i) > index)
        {
            SetStatus(i, CYOStatus::eNotMastered);
            continue;
        }
        SetStatus(i, CYOStatus::eMastered);
        m_uCurrentIndex = i + 1;
    }
}

int MathFactsCYO::GetMasteredUpTo()
{
    int highest = -1;
    const il::u32 count = static_cast<il::u32>(m_platformList.size());
    for (il::u32 i = 0; i < count; ++i)
        if (MathFactsCYO_pf::GetStatus(i) == CYOStatus::eMastered)
            highest = static_cast<int>(i);
    il::AutomationPrintf("MathFactsCYO::GetMasteredUpTo index: %d", highest);
    return highest;
}

bool MathFactsCYO::isMathCYOAllMastered()
{
    const il::u32 count = static_cast<il::u32>(m_platformList.size());
    for (il::u32 i = 0; i < count; ++i)
        if (MathFactsCYO_pf::GetStatus(i) == CYOStatus::eNotMastered)
            return false;
    m_uStatus = eAllMastered;
    return true;
}
} // namespace ilfw
