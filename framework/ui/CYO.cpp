/*
 * Drives a word-list curriculum. The constructor builds the word list from the platform list,
 * stops at eNoList or eMastered, and otherwise either resumes the stored progress or replaces it.
 * After that, GetNextWordData deals from the practice list and starts a new round once the current
 * one is used up. Each correct answer is counted through the data object and written at once.
 */
#include "framework/ui/CYO.h"

#include "engine/core/Debug.h"

namespace ilfw
{
CYO::CYO(const std::string& id) : m_practiceList(true), m_uStatus(eReady), m_bProgressReset(false)
{
    // Without a list file nothing else is built, so the word list and the store stay empty.
    if (!m_bListAvailable)
    {
        m_uStatus = eNoList;
        return;
    }
    if (m_uEntryCount == 0)
        m_uStatus = eNoList; // WordListMastered turns it into eMastered
    ConstructWordList();
    // For a mastered list the store is never opened. Later correct answers then find no records,
    // log, and return false.
    if (WordListMastered())
        return;
    LoadProgress(id);
}

void CYO::LoadProgress(const std::string& id)
{
    // Stored progress is resumed only when the file reads, the platform list's id equals the id
    // the activity expects, and the records match the fresh list. Any failure falls through to a
    // reset.
    if (InitStoreData() && GetID() == id && ValidateStoreData())
    {
        m_uStatus = eReady;
        CreateRandomList();
        return;
    }
    // The reset fails only when no backup file can be opened. That leaves eNotStored and an empty
    // practice list.
    if (!ResetWordList())
    {
        m_uStatus = eNotStored;
        return;
    }
    m_bProgressReset = true;
    m_uStatus = eReady;
    CreateRandomList();
}

void CYO::ConstructWordList()
{
    m_wordList.clear();
    // Each record takes its position as its index, and WordSpelledCorrectlyByIndex uses that index
    // for both the store and the platform list.
    const unsigned long count = m_platformList.size();
    for (unsigned long i = 0; i < count; ++i)
    {
        CYOStoreData record;
        record.SetWord(m_platformList.GetValue(i).raw());
        record.SetAudio(m_platformList.GetAudio(i).raw());
        record.SetIndex(static_cast<il::u32>(i));
        record.SetStatus(static_cast<il::u32>(m_platformList.GetStatus(i)));
        m_wordList.push_back(record);
    }
}

CYOStoreData CYO::GetNextWordData()
{
    // Starts a new round once the whole round has been dealt. This also covers the first call,
    // when the list is empty and both counts are 0.
    if (m_practiceList.GetDealtCount() == m_practiceList.GetCount())
        CreateRandomList();
    // Still empty after a new round means there are no records, as happens after eNotStored.
    if (m_practiceList.GetCount() == 0)
    {
        m_currentWord = CYOStoreData();
        return m_currentWord;
    }
    m_currentWord = m_practiceList.GetNext();
    return m_currentWord;
}

bool CYO::CurrWordSpelledCorrectly() { return WordSpelledCorrectlyByIndex(m_currentWord.GetIndex()); }

bool CYO::WordSpelledCorrectlyByIndex(il::u32 index)
{
    if (index >= m_data.GetRecordCount())
    {
        il::AutomationPrintf("CYO: no word %u of %u to count", index, m_data.GetRecordCount());
        return false;
    }
    m_data.IncrementWordCA(index);
    // The test is equality because IncrementWordCA caps the count at the completion. So the
    // platform status is set by the answer that reaches it, and set again by every later one.
    if (m_data.GetWordCACount(index) == m_uCompletion)
        m_platformList.SetStatus(index, 1);
    return CommitCYOData();
}

bool CYO::WordListMastered()
{
    // Only the platform's answer counts; a false result leaves the status as it was.
    if (!CYO_pf::WordListMastered())
        return false;
    m_uStatus = eMastered;
    return true;
}

std::string CYO::GetID() const { return m_platformList.GetID().raw(); }

bool CYO::InitStoreData() { return m_data.InitCYOData(static_cast<il::u32>(m_wordList.size()), m_uCompletion); }

bool CYO::ValidateStoreData() { return m_data.ValidateStoreData(m_wordList); }

bool CYO::ResetWordList() { return m_data.ResetCYOData(m_wordList, m_uCompletion); }

void CYO::CreateRandomList() { m_data.CreateRandomList(m_practiceList); }

bool CYO::CommitCYOData() { return m_data.CommitCYOData(); }
} // namespace ilfw
