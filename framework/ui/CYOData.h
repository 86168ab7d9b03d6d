#pragma once
// The stored progress of a word list: one CYOStoreData record per entry, kept in
// "CYOData.bin" in the player's save folder through a backup file (with its ".bak"
// copy). Without a child profile nothing is read or written and the records live in
// memory only. Owned by the word-list curriculum (CYO), which hands it the fresh
// records and asks it for each round's practice list.
#include "engine/core/BackupFile.h"
#include "engine/core/RandomExhaustiveList.h"
#include "framework/ui/CYOData_pf.h"
#include "framework/ui/CYOStoreData.h"

#include <vector>

namespace ilfw
{
class CYOData : public CYOData_pf
{
public:
    static constexpr const char* FILE_NAME = "CYOData.bin";
    // A round holds at least this many words while the list has them.
    static constexpr il::u32 ROUND_SIZE = 5;

    CYOData();
    // Commits, then frees the records and closes the file.
    ~CYOData() override;
    CYOData(const CYOData&) = delete;
    CYOData& operator=(const CYOData&) = delete;

    // Reads count records from the file; false (and completion 0) when there is no
    // profile or no valid file.
    bool InitCYOData(il::u32 count, il::u32 completion);
    // Replaces the records by the list and writes them; false without a profile.
    bool ResetCYOData(std::vector<CYOStoreData>& list, il::u32 completion);
    // count zeroed records.
    void InitDataArray(il::u32 count);
    void OpenBackupFile(CYOStoreData* records, il::u32 count);
    void CloseBackupFile();
    // Whether the stored records describe the list's entries (or there are none).
    bool ValidateStoreData(std::vector<CYOStoreData>& list);
    // The next round: every word not yet mastered, topped up at random to
    // ROUND_SIZE, shuffled.
    void CreateRandomList(il::RandomExhaustiveList<CYOStoreData>& list);
    // One more correct answer, up to the completion parameter, which masters the
    // word. An index past the records changes nothing.
    void IncrementWordCA(il::u32 index);
    il::u32 GetWordCACount(il::u32 index) const;
    // Writes what changed; true without a profile.
    bool CommitCYOData();
    void DumpDataArray() {}

    il::u32 GetRecordCount() const { return static_cast<il::u32>(m_records.size()); }
    const CYOStoreData& GetRecord(il::u32 index) const { return m_records[index]; }
    il::u32 GetCompletion() const { return m_uCompletion; }
    bool IsNoProfile() const { return m_bNoProfile; }
    bool IsLoaded() const { return m_bLoaded; }

private:
    // Whether a record with that index is in the list already.
    static bool Holds(const il::RandomExhaustiveList<CYOStoreData>& list, il::u32 index);

    il::BackupFile* m_pBackupFile;
    std::vector<CYOStoreData> m_records;
    il::u32 m_uCompletion;
    bool m_bNoProfile;
    bool m_bLoaded;
};
} // namespace ilfw
