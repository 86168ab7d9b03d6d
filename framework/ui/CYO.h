#pragma once
// A word-list curriculum for an activity: the player's word list with audio names,
// dealt round by round in a random, exhaustive order that favours words not yet
// mastered. Correct answers are counted per word and stored in "CYOData.bin" at
// once; a word answered correctly as often as the list's completion parameter asks
// is marked mastered on the platform. An activity creates one with the id of the
// list it expects its stored progress to belong to, checks GetStatus, then alternates
// GetNextWordData and, for correct answers, CurrWordSpelledCorrectly.
#include "framework/ui/CYOData.h"
#include "framework/ui/CYO_pf.h"

#include <string>
#include <vector>

namespace ilfw
{
class CYO : public CYO_pf
{
public:
    enum eStatus : il::u32
    {
        eReady = 0,     // stored progress resumed or replaced by the fresh list
        eNotStored = 1, // the fresh list could not be stored (no player profile)
        eNoList = 3,    // the player has no word list
        eMastered = 4,  // every word is mastered (also for an empty list)
    };

    explicit CYO(const std::string& id);
    ~CYO() override = default;

    // The next word of the round (a new round once this one is dealt); it becomes the
    // current word. An empty record when there is nothing to deal.
    CYOStoreData GetNextWordData();
    bool CurrWordSpelledCorrectly();
    // Counts a correct answer for the word at index, masters it on the platform when
    // its count reaches the completion parameter, and stores the progress; the
    // result is the store's.
    bool WordSpelledCorrectlyByIndex(il::u32 index);
    // Sets the status to eMastered when true.
    bool WordListMastered();
    // The platform list's id, byte for byte.
    std::string GetID() const;
    bool CYOFileAvailable() const { return m_bListAvailable; }
    il::u32 GetCompletionParam() const { return m_uCompletion; }
    il::u32 GetStatus() const { return m_uStatus; }
    bool WasProgressReset() const { return m_bProgressReset; }
    const CYOData& GetData() const { return m_data; }
    const CYOStoreData& GetCurrentWord() const { return m_currentWord; }
    const il::RandomExhaustiveList<CYOStoreData>& GetPracticeList() const { return m_practiceList; }

    void ConstructWordList();
    bool InitStoreData();
    bool ValidateStoreData();
    bool ResetWordList();
    void CreateRandomList();
    bool CommitCYOData();

private:
    // Resumes the stored progress, or replaces it by the fresh list.
    void LoadProgress(const std::string& id);

    CYOData m_data;
    CYOStoreData m_currentWord;
    std::vector<CYOStoreData> m_wordList;
    il::RandomExhaustiveList<CYOStoreData> m_practiceList;
    il::u32 m_uStatus;
    bool m_bProgressReset;
};
} // namespace ilfw
