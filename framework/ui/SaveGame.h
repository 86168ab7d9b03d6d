#pragma once
// The framework's save-record manager for a game with ACTIVITIES activities,
// BADGES badges, SCENES scene ids and LISTS random-exhaustive lists. It manages
// a record whose first part is a SaveGameData (the game's class embeds the whole
// record, appends its own part and points m_pData at it), keeps it in a backup
// file in the player's data folder, makes it fresh from the player's grade and
// gives the framework part's fields their accessors. Without a child profile
// there is no file: the record lives in memory only. The game's singleton derives
// from it; activities, menus and the scene manager read and write its fields.
#include "engine/core/BackupFile.h"
#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "framework/ui/RecordField.h"
#include "framework/ui/SaveGameData.h"
#include "framework/ui/SaveGame_pf.h"

#include <cstring>
#include <string>
#include <vector>

namespace ilfw
{
template <il::u32 ACTIVITIES, il::u32 BADGES, il::u32 SCENES, il::u32 LISTS>
class SaveGame : public SaveGame_pf
{
public:
    typedef SaveGameData<ACTIVITIES, BADGES, SCENES, LISTS> Data;

    // The grade stored while a record is made fresh, so that the profile's grade
    // always counts as a change.
    static constexpr il::u8 GRADE_UNSET = 99;
    static constexpr il::u8 HIGHEST_LEVEL = 40;
    static constexpr il::u8 HIGHEST_SUBLEVEL = 99;
    // Beside the save, the last save that could not be read.
    static constexpr const char* UNREADABLE_SUFFIX = ".unreadable";

    ~SaveGame() override { delete m_pBackupFile; }

    // Fills the record from the file, or makes it fresh (no profile: always; no
    // valid file or a wrong identifier: answering false). A record read is range
    // checked and then has its activities reset when the grade changed.
    virtual bool ReadAllData()
    {
        if (m_bNoProfile)
        {
            ResetData();
            return true;
        }
        // The backup file judges both copies by the identifier before it writes either.
        if (!m_pBackupFile->Read())
        {
            KeepUnreadableFile();
            ResetData();
            return false;
        }
        RepairData();
        InitializeLevelData(m_pData, m_bNoProfile);
        return true;
    }

    // Writes the record when it changed; true when the file holds it (always true
    // without a profile, false for a record without the identifier).
    virtual bool WriteAllData()
    {
        if (m_bNoProfile)
            return true;
        if (!ValidateData())
            return false;
        return m_pBackupFile->Write();
    }

    virtual bool ValidateData() { return HasIdent(m_pData->m_bytes); }
    virtual void ResetData() { InitializeData(m_pData, true, m_bNoProfile); }
    virtual void ResetLevelData() { InitializeLevelData(m_pData, m_bNoProfile); }

    virtual il::u8 GetData_ActivityLevel(int i) const { return Get<il::u8>(Data::ACTIVITY_LEVEL, i); }
    virtual il::u8 GetData_ActivitySublevel(int i) const { return Get<il::u8>(Data::ACTIVITY_SUBLEVEL, i); }
    virtual il::u16 GetData_ActivityRound(int i) const { return Get<il::u16>(Data::ACTIVITY_ROUND, i); }
    virtual il::u16 GetData_ActivityCa(int i) const { return Get<il::u16>(Data::ACTIVITY_CA, i); }
    virtual il::u16 GetData_ActivityWa(int i) const { return Get<il::u16>(Data::ACTIVITY_WA, i); }
    virtual bool GetData_ActivityPlayedTutorial(int i) const { return Get<bool>(Data::ACTIVITY_PLAYED_TUTORIAL, i); }
    virtual bool GetData_Badge(int i) const { return Get<bool>(Data::BADGE, i); }
    virtual il::u32 GetData_RandomExhaustIndex(int i) const { return Get<il::u32>(Data::RANDOM_EXHAUST_INDEX, i); }
    virtual il::u32 GetData_RandomExhaustSeed(int i) const { return Get<il::u32>(Data::RANDOM_EXHAUST_SEED, i); }
    virtual bool GetData_SceneUnlocked(int i) const { return Get<bool>(Data::SCENE_UNLOCKED, i); }
    virtual bool GetData_SceneCompleted(int i) const { return Get<bool>(Data::SCENE_COMPLETED, i); }
    virtual il::u8 GetData_Grade() const { return Get<il::u8>(Data::GRADE); }
    virtual il::u16 GetData_SceneCount(int i) { return Get<il::u16>(Data::SCENE_COUNT, i); }
    virtual il::u8 GetData_UnlockedCount() { return Get<il::u8>(Data::UNLOCKED_COUNT); }
    virtual il::u8 GetData_LastSeenUnlockedCount() { return Get<il::u8>(Data::LAST_SEEN_UNLOCKED_COUNT); }
    virtual bool GetData_FirstActivation() { return Get<bool>(Data::FIRST_ACTIVATION); }
    virtual il::u32 GetData_PlayTime() { return Get<il::u32>(Data::PLAY_TIME); }
    virtual il::u32 GetData_ModCount() { return Get<il::u32>(Data::MOD_COUNT); }

    virtual void SetData_ActivityLevel(int i, il::u8 v) { Set(Data::ACTIVITY_LEVEL, i, v); }
    virtual void SetData_ActivitySublevel(int i, il::u8 v) { Set(Data::ACTIVITY_SUBLEVEL, i, v); }
    virtual void SetData_ActivityRound(int i, il::u16 v) { Set(Data::ACTIVITY_ROUND, i, v); }
    virtual void SetData_ActivityCa(int i, il::u16 v) { Set(Data::ACTIVITY_CA, i, v); }
    virtual void SetData_ActivityWa(int i, il::u16 v) { Set(Data::ACTIVITY_WA, i, v); }
    virtual void SetData_ActivityPlayedTutorial(int i, bool v) { Set(Data::ACTIVITY_PLAYED_TUTORIAL, i, v); }
    // An earned badge is never taken back.
    virtual void SetData_Badge(int i, bool v)
    {
        if (!GetData_Badge(i))
            Set(Data::BADGE, i, v);
    }
    virtual void SetData_RandomExhaustIndex(int i, il::u32 v) { Set(Data::RANDOM_EXHAUST_INDEX, i, v); }
    virtual void SetData_RandomExhaustSeed(int i, il::u32 v) { Set(Data::RANDOM_EXHAUST_SEED, i, v); }
    virtual void SetData_SceneUnlocked(int i, bool v) { Set(Data::SCENE_UNLOCKED, i, v); }
    virtual void SetData_SceneCompleted(int i, bool v) { Set(Data::SCENE_COMPLETED, i, v); }
    virtual void SetData_Grade(il::u8 v) { Set(Data::GRADE, 0, v); }
    virtual void SetData_SceneCount(int i, il::u16 v) { Set(Data::SCENE_COUNT, i, v); }
    virtual void SetData_UnlockedCount(il::u8 v) { Set(Data::UNLOCKED_COUNT, 0, v); }
    virtual void SetData_LastSeenUnlockedCount(il::u8 v) { Set(Data::LAST_SEEN_UNLOCKED_COUNT, 0, v); }
    // Adds 1, wrapping at 8 bits.
    virtual void SetData_IncUnlockedCount() { SetData_UnlockedCount(static_cast<il::u8>(GetData_UnlockedCount() + 1)); }
    virtual void SetData_FirstActivation(bool v) { Set(Data::FIRST_ACTIVATION, 0, v); }
    virtual void SetData_PlayTime(il::u32 v) { Set(Data::PLAY_TIME, 0, v); }
    virtual void SetData_ModCount(il::u32 v) { Set(Data::MOD_COUNT, 0, v); }

    // Whether the framework part is as fresh: a copy of the whole record made fresh
    // without clearing (seeds kept) compares equal in the framework part.
    virtual bool IsNewGame() const
    {
        const il::u8* live = reinterpret_cast<const il::u8*>(m_pData);
        std::vector<il::u8> copy(live, live + m_uRecordSize);
        Data* fresh = reinterpret_cast<Data*>(copy.data());
        InitializeData(fresh, false, m_bNoProfile);
        return memcmp(fresh->m_bytes, m_pData->m_bytes, Data::SIZE) == 0;
    }

    virtual il::u32 GetSaveGameDataIdent() const = 0;

    // Gives any record of this layout its fresh framework values; clearFirst also
    // zeroes the identifier and levels first and draws a new list seed (which
    // reseeds the host's random numbers from the clock).
    virtual void InitializeData(Data* record, bool clearFirst, bool noProfile) const
    {
        if (clearFirst)
        {
            record->template Set<il::u32>(Data::IDENT, 0);
            memset(record->m_bytes + Data::ACTIVITY_LEVEL, 0, ACTIVITIES);
        }
        record->template Set<il::u32>(Data::IDENT, GetSaveGameDataIdent());
        record->template Set<il::u8>(Data::GRADE, GRADE_UNSET);
        // A fresh record always starts its activities from the grade, even when the
        // profile's grade happens to be the marker itself.
        UpdateLevelData(record, noProfile, true);
        ClearRange(record, Data::BADGE, BADGES);
        ClearRange(record, Data::SCENE_COUNT, 2 * SCENES);
        ClearRange(record, Data::RANDOM_EXHAUST_INDEX, 4 * LISTS);
        ClearRange(record, Data::SCENE_UNLOCKED, SCENES);
        ClearRange(record, Data::SCENE_COMPLETED, SCENES);
        record->template Set<il::u8>(Data::FIRST_ACTIVATION, 1);
        record->template Set<il::u32>(Data::MOD_COUNT, 0);
        record->template Set<il::u8>(Data::LAST_SEEN_UNLOCKED_COUNT, 0);
        record->template Set<il::u8>(Data::UNLOCKED_COUNT, 0);
        record->template Set<il::u32>(Data::PLAY_TIME, 0);
        if (clearFirst)
            for (il::u32 i = 0; i < LISTS; ++i)
                record->template Set<il::u32>(Data::RANDOM_EXHAUST_SEED + 4 * i, NewSeed());
    }

    // Takes the profile's grade into the record and, when it differs from the
    // stored one, restarts every activity at the grade's start level.
    virtual void InitializeLevelData(Data* record, bool noProfile) const { UpdateLevelData(record, noProfile, false); }

protected:
    SaveGame() : m_pData(nullptr), m_pBackupFile(nullptr), m_bNoProfile(false), m_uRecordSize(0) {}

    // For the derived constructor, once m_pData points at its record of
    // recordSize bytes: finds the player and, with a profile, binds the record to
    // fileName in the player's data folder.
    void OpenRecord(const std::string& fileName, il::u32 recordSize)
    {
        m_uRecordSize = recordSize;
        m_bNoProfile = IsNoProfilePlayer(CurrentPlayerID());
        if (m_bNoProfile || il::PathRegistry::sm_pInstance == nullptr)
        {
            m_bNoProfile = true; // no folder to keep a file in either
            return;
        }
        const std::string path = il::PathRegistry::sm_pInstance->GetSavePath() + "/" + fileName;
        m_pBackupFile =
            new il::BackupFile(path, recordSize, m_pData, [this](const il::u8* bytes) { return HasIdent(bytes); });
    }

    // Whether a record's bytes (the record's or a file's) start with the identifier.
    bool HasIdent(const il::u8* bytes) const { return il::ReadU32LE(bytes + Data::IDENT) == GetSaveGameDataIdent(); }

    // The level every activity starts at for a grade code: 1 without a profile or
    // for codes 9 and above (255 = none), else the code + 2.
    virtual il::u8 StartLevel(il::u8 grade, bool noProfile) const
    {
        return (noProfile || grade > 8) ? 1 : static_cast<il::u8>(grade + 2);
    }
    // Called once per activity restarted at level.
    virtual void OnActivityLevelReset(il::u8 level) const { (void)level; }

    // Puts every field the program indexes with back into its range after a read.
    virtual void RepairData()
    {
        const il::s64 N = RecordField::NO_EXTRA;
        const il::s64 startLevel = StartLevel(ProfileGrade(), m_bNoProfile);
        const RecordField fields[] = {
            {"ActivityLevel", Data::ACTIVITY_LEVEL, 1, ACTIVITIES, false, 1, HIGHEST_LEVEL, N, startLevel},
            {"ActivitySublevel", Data::ACTIVITY_SUBLEVEL, 1, ACTIVITIES, false, 1, HIGHEST_SUBLEVEL, N, 1},
            {"ActivityPlayedTutorial", Data::ACTIVITY_PLAYED_TUTORIAL, 1, ACTIVITIES, false, 0, 1, N, 0},
            {"SceneUnlocked", Data::SCENE_UNLOCKED, 1, SCENES, false, 0, 1, N, 0},
            {"SceneCompleted", Data::SCENE_COMPLETED, 1, SCENES, false, 0, 1, N, 0},
            {"Badge", Data::BADGE, 1, BADGES, false, 0, 1, N, 0},
            {"FirstActivation", Data::FIRST_ACTIVATION, 1, 1, false, 0, 1, N, 1},
        };
        RecordField::Repair(m_pData->m_bytes, Data::SIZE, fields, sizeof(fields) / sizeof(fields[0]));
    }

    // A save that is there but cannot be used (damaged, or another version's record)
    // is said once, by the name of the copy kept (the ".bak" copy's when the main file
    // is missing), and kept aside under the name + UNREADABLE_SUFFIX before the fresh
    // record's first write replaces it. A first start, with no file, says nothing.
    void KeepUnreadableFile() const
    {
        if (!m_pBackupFile->Exists())
            return;
        const std::string kept = m_pBackupFile->GetPath() + UNREADABLE_SUFFIX;
        const bool copied = m_pBackupFile->KeepCopy(kept);
        il::AutomationPrintf("SaveGame::ReadAllData: %s was unreadable and the save record was made fresh; the "
                             "unreadable file %s %s\n",
                             m_pBackupFile->GetCopySource().c_str(), copied ? "is kept as" : "could not be kept as",
                             kept.c_str());
    }

    // A fresh random number, after the record's list seed reseeded the generator.
    static il::u32 NewRandom()
    {
        return il::GameHost::s_pGameHost == nullptr ? 0 : il::GameHost::s_pGameHost->GetRandomU32(0xFFFFFFFFu);
    }

    Data* m_pData;
    il::BackupFile* m_pBackupFile;
    bool m_bNoProfile;

private:
    SaveGame(const SaveGame&) = delete;
    SaveGame& operator=(const SaveGame&) = delete;

    template <typename T>
    T Get(il::u32 offset, int i = 0) const
    {
        return m_pData->template Get<T>(offset + static_cast<il::u32>(i) * sizeof(T));
    }
    template <typename T>
    void Set(il::u32 offset, int i, T value)
    {
        m_pData->template Set<T>(offset + static_cast<il::u32>(i) * sizeof(T), value);
    }

    static void ClearRange(Data* record, il::u32 offset, il::u32 bytes) { memset(record->m_bytes + offset, 0, bytes); }

    static il::u32 NewSeed()
    {
        return il::GameHost::s_pGameHost == nullptr ? 0 : il::GameHost::s_pGameHost->GenerateRandomSeed();
    }

    void UpdateLevelData(Data* record, bool noProfile, bool always) const
    {
        const il::u8 oldGrade = record->template Get<il::u8>(Data::GRADE);
        const il::u8 grade = ProfileGrade();
        record->template Set<il::u8>(Data::GRADE, grade);
        if (!always && grade == oldGrade)
            return;
        const il::u8 level = StartLevel(grade, noProfile);
        for (il::u32 i = 0; i < ACTIVITIES; ++i)
        {
            record->template Set<il::u8>(Data::ACTIVITY_LEVEL + i, level);
            record->template Set<il::u8>(Data::ACTIVITY_SUBLEVEL + i, 1);
            record->template Set<il::u16>(Data::ACTIVITY_ROUND + 2 * i, 0);
            record->template Set<il::u16>(Data::ACTIVITY_CA + 2 * i, 0);
            record->template Set<il::u16>(Data::ACTIVITY_WA + 2 * i, 0);
            record->template Set<il::u8>(Data::ACTIVITY_PLAYED_TUTORIAL + i, 0);
            OnActivityLevelReset(level);
        }
    }

    il::u32 m_uRecordSize;
};
} // namespace ilfw
