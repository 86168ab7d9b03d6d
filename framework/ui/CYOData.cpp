/*
 * Keeps the records in a vector whose memory the backup file reads into and writes from directly.
 * InitCYOData loads earlier progress, ResetCYOData overwrites it with a fresh list, and
 * CommitCYOData saves after each change, with the destructor saving once more. CreateRandomList
 * draws each round's practice list from the records. When there is no profile, every store step is
 * skipped and the records live in memory only.
 */
#include "framework/ui/CYOData.h"

#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"

#include <algorithm>

namespace ilfw
{
CYOData::CYOData() : m_pBackupFile(nullptr), m_uCompletion(0), m_bNoProfile(false), m_bLoaded(false) {}

CYOData::~CYOData()
{
    // Commits only when there are records or an open file. CommitCYOData itself returns without
    // writing when there is no profile.
    if (!m_records.empty() || m_pBackupFile)
        CommitCYOData();
    CloseBackupFile();
}

bool CYOData::InitCYOData(il::u32 count, il::u32 completion)
{
    InitDataArray(count);
    m_uCompletion = completion;
    // The records are zeroed first, so the file reads into a fresh array.
    OpenBackupFile(m_records.data(), count);
    if (!m_pBackupFile)
        return false;
    if (m_pBackupFile->Read())
    {
        m_bLoaded = true;
        return true;
    }
    il::AutomationPrintf("CYOData: no valid %s of %u records", FILE_NAME, count);
    // A failed read forgets the completion and closes the file, so a later reset opens the file
    // anew.
    m_uCompletion = 0;
    CloseBackupFile();
    m_bLoaded = false;
    return false;
}

bool CYOData::ResetCYOData(std::vector<CYOStoreData>& list, il::u32 completion)
{
    InitDataArray(static_cast<il::u32>(list.size()));
    // The array was just sized to the list, so the copy fills it exactly.
    std::copy(list.begin(), list.end(), m_records.begin());
    m_uCompletion = completion;
    OpenBackupFile(m_records.data(), GetRecordCount());
    if (!m_pBackupFile)
        return false;
    // Returns true once a file is open; the write's own result is not passed on.
    m_pBackupFile->Write();
    return true;
}

void CYOData::InitDataArray(il::u32 count)
{
    if (count != m_records.size())
    {
        // The file is bound to the old array and its size: it goes with it.
        CloseBackupFile();
        m_records.clear();
    }
    // Every record is zeroed, whether or not the size changed.
    m_records.assign(count, CYOStoreData());
}

void CYOData::OpenBackupFile(CYOStoreData* records, il::u32 count)
{
    // A file that is already open is kept, bound to the records and the size it was opened with.
    if (m_pBackupFile)
        return;
    if (!HasPlayerProfile() || !il::PathRegistry::sm_pInstance)
    {
        m_bNoProfile = true; // without a folder there is nowhere to keep it either
        return;
    }
    m_bNoProfile = false;
    // In the player's folder beside "SaveGame.bin": the folder's path has no
    // separator of its own.
    const std::string path = il::PathRegistry::sm_pInstance->GetSavePath() + "/" + FILE_NAME;
    // The file covers count records taken straight from their memory. For example, 20 records make
    // one block of 20 times sizeof(CYOStoreData) bytes.
    m_pBackupFile = new il::BackupFile(path, count * static_cast<il::u32>(sizeof(CYOStoreData)), records);
}

void CYOData::CloseBackupFile()
{
    delete m_pBackupFile;
    m_pBackupFile = nullptr;
}

bool CYOData::ValidateStoreData(std::vector<CYOStoreData>& list)
{
    // With no stored records there is nothing that could contradict the list.
    if (m_records.empty())
        return true;
    // Only the first m_records.size() entries are compared, so a list that has grown at its end
    // still passes.
    if (list.size() < m_records.size())
        return false;
    for (size_t i = 0; i < m_records.size(); ++i)
        if (!m_records[i].DescribesSameEntry(list[i]))
            return false;
    return true;
}

bool CYOData::Holds(const il::RandomExhaustiveList<CYOStoreData>& list, il::u32 index)
{
    const std::vector<CYOStoreData>& items = list.GetItems();
    return std::any_of(items.begin(), items.end(),
                       [index](const CYOStoreData& item) { return item.GetIndex() == index; });
}

void CYOData::CreateRandomList(il::RandomExhaustiveList<CYOStoreData>& list)
{
    // The round starts with every word below the completion count. For example, with 8 words, a
    // completion of 3 and 2 words unmastered, the round starts with those 2, and up to 8 random
    // draws try to add 3 more.
    list.Clear();
    for (const CYOStoreData& record : m_records)
        if (record.GetCorrectAnswers() < m_uCompletion)
            list.Add(record);
    // Mastered words come back to fill a short round; a draw that hits a word already
    // listed uses up its attempt.
    const il::u32 count = GetRecordCount();
    // There is at most one draw per record, so repeated draws can leave the round short of
    // ROUND_SIZE. With no records there are no draws at all.
    for (il::u32 attempt = 0; attempt < count && list.GetCount() < ROUND_SIZE; ++attempt)
    {
        const CYOStoreData& drawn = m_records[il::GameHost::s_pGameHost->GetRandomU32(count)];
        if (!Holds(list, drawn.GetIndex()))
            list.Add(drawn);
    }
    list.Reset();
}

void CYOData::IncrementWordCA(il::u32 index)
{
    if (index >= m_records.size())
    {
        il::AutomationPrintf("CYOData: no word %u of %u", index, GetRecordCount());
        return;
    }
    CYOStoreData& record = m_records[index];
    // The count is capped at the completion, and the status is set at or beyond it. So a
    // completion of 0 masters a word at its first correct answer without counting that answer.
    if (record.GetCorrectAnswers() < m_uCompletion)
        record.SetCorrectAnswers(record.GetCorrectAnswers() + 1);
    if (record.GetCorrectAnswers() >= m_uCompletion)
        record.SetStatus(1);
}

il::u32 CYOData::GetWordCACount(il::u32 index) const
{
    // An index out of range reads as 0 instead of failing.
    return index < m_records.size() ? m_records[index].GetCorrectAnswers() : 0;
}

bool CYOData::CommitCYOData()
{
    // Without a profile, the progress counts as committed. With a profile but no open file, the
    // commit fails.
    if (m_bNoProfile)
        return true;
    return m_pBackupFile ? m_pBackupFile->Write() : false;
}
} // namespace ilfw
