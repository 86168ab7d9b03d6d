#pragma once
// The maths-facts curriculum: the player's ordered list of levels ("2.3": level 2,
// sublevel 3), each mastered or not on the platform. It starts one past the last
// mastered level, tells the activity which level and sublevel to play, moves up
// (mastering the level left) or down, can master a prefix at once, and logs level
// changes and curriculum exits. An activity creates it and checks GetStatus; the
// usage logger should exist while it moves. Progress lives on the platform only.
#include "framework/ui/MathFactsCYO_pf.h"

#include <string>
#include <vector>

namespace ilfw
{
// One level of the list as read at construction.
struct MathFactsCYOData
{
    std::string m_value;
    il::u32 m_uIndex;
    int m_iLevel;
    int m_iSublevel;
    CYOStatus::eCYOStatus m_status;
};

class MathFactsCYO : public MathFactsCYO_pf
{
public:
    enum eStatus : il::u32
    {
        eNoList = 1,
        eInProgress = 2,
        eAllMastered = 3,
    };

    MathFactsCYO();
    ~MathFactsCYO() override = default;

    void ConstructLevelList();
    // Of the level at the current index; 0 past the list.
    int GetLevel() const;
    int GetSublevel() const;
    // The platform's value at the current index, byte for byte; "" past the list.
    std::string GetCurrentValue() const;
    // Masters the current level and moves to the next; false once every level is
    // mastered.
    bool LevelUp();
    // Moves back a level, leaving the platform's statuses; false at the first.
    bool LevelDown();
    // Masters entries 0 to index and clears the rest; the current index follows the
    // last one mastered.
    void SetMasteredUpTo(int index);
    // The highest mastered index, -1 when none is.
    int GetMasteredUpTo();
    // Every entry mastered or of another status; sets eAllMastered when true.
    bool isMathCYOAllMastered();

    il::u32 GetStatus() const { return m_uStatus; }
    il::u32 GetCurrentIndex() const { return m_uCurrentIndex; }
    const std::vector<MathFactsCYOData>& GetLevels() const { return m_levels; }

private:
    bool IsCurrentValid() const { return m_uCurrentIndex < m_levels.size(); }

    il::u32 m_uCurrentIndex;
    std::vector<MathFactsCYOData> m_levels;
    il::u32 m_uStatus;
};
} // namespace ilfw
