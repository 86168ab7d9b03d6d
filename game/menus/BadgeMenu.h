#pragma once
// The badge book, scene 33: the 30 badges five to a page on six pages, each shown as
// its earned or not-yet-earned picture, a tally of the badges earned, page-turn
// buttons (and the d-pad's left and right) that wrap from the last page to the first
// and back, and a Back button. A tap on a badge has the narrator say how it was earned
// or how to earn it. The earned state comes from the badge manager, which the book
// never changes; the first visit of a save record opens with a spoken introduction.
// Built, hosted and deleted by the game scene manager; back, B and home end the scene
// at once with exit reason 0.
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/ui/Menu.h"
#include "game/menus/MenuDialogue.h"
#include "game/menus/MenuFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
// One badge of the book; earned is set once the book has shown it earned.
struct BadgeData
{
    std::string name;
    std::string earnedClip;
    std::string howToEarnClip;
    bool earned;
};

class BadgeMenu : public ilfw::Menu
{
    IL_DECLARE_RTTI

public:
    enum eButtonId : il::u32
    {
        eBackButton = 1,
        eNextPageButton = 2,
        ePreviousPageButton = 3,
    };
    static constexpr il::u32 BADGE_COUNT = 30;
    static constexpr il::u32 SLOT_COUNT = 5;
    static constexpr il::u8 PAGE_COUNT = 6;

    // Both names are ignored (the scene manager passes null).
    BadgeMenu(const char*, const char*);
    ~BadgeMenu() override;

    bool HandleInput() override;
    void Activate() override;
    // Ends the scene at once with exit reason 0.
    void Back() override;
    // Deselects first, so that a resumed book shows no pressed button.
    void Resume() override;

    // Holds the five slots on the current page's pictures.
    void ShowPage();
    void ShowTally();
    // Queue the earned or the how-to-earn line of the badge in slot 0 to 4 of the
    // current page, cutting off a line still playing.
    void SayEarnedBadge(il::u8 slot);
    void SayUnearnedBadge(il::u8 slot);

    il::u8 GetPage() const { return m_uPage; }
    ilfw::Button* GetButton(eButtonId id) const { return m_buttons[id - 1]; }
    il::TileAnimation* GetSlot(il::u32 slot) const { return m_slots[slot].get(); }
    il::TileAnimation* GetTally() const { return m_pTally.get(); }
    il::TileAnimation* GetBackground() const { return m_pBackground; }
    const BadgeData& GetBadge(il::u32 n) const { return m_badges[n]; }
    const M3Dialogue& GetDialogue() const { return m_dialogue; }

private:
    void CreateSlots();
    void TurnPage(int step);
    bool HandleTap(const il::Vector2& position);
    void SayBadge(il::u8 slot, bool earned);
    // Resets a page-turn button to "Active", then the framework's handling.
    bool ReleasePageButton(eButtonId id);
    il::u32 BadgeInSlot(il::u32 slot) const { return (m_uPage - 1u) * SLOT_COUNT + slot; }

    M3Dialogue m_dialogue;
    std::vector<BadgeData> m_badges;
    MenuButtons m_buttons;
    std::unique_ptr<il::TileAnimData> m_pBadgeData;
    std::unique_ptr<il::TileAnimation> m_slots[SLOT_COUNT];
    std::unique_ptr<il::TileAnimData> m_pTallyData;
    std::unique_ptr<il::TileAnimation> m_pTally;
    il::u8 m_uPage;
    il::u8 m_uPageCount;
};
} // namespace game
