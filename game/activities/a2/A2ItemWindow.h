#pragma once
// One of the dress-up scene's three item windows (0 accessories, 1 hats, 2 outfits):
// a frame showing one found item of its category as a draggable icon, with right and
// left arrows that step through the found items, and its own time-line for flashes
// and clicks. The scene creates the windows, routes stylus-down to them, updates and
// deletes them; a window owns its icon, frame and arrows.
#include "engine/core/Vector2.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a2/A2DressUpItems.h"
#include "game/activities/a2/A2Sfx.h"

namespace il
{
struct ContextPool;
class TileAnimation;
} // namespace il

namespace game
{
class A2Item;

class A2ItemWindow
{
public:
    enum eArrow
    {
        RIGHT_ARROW = 0,
        LEFT_ARROW = 1
    };
    // What StylusDown hit.
    enum eHit
    {
        HIT_NOTHING = 0,
        HIT_ARROW = 1,
        HIT_DRAG_STARTED = 2
    };

    // Category 0 to 2 only; the background holds the window points.
    A2ItemWindow(unsigned short category, A2Item* item, il::ContextPool& pool, il::TileAnimation* background);
    virtual ~A2ItemWindow();
    A2ItemWindow(const A2ItemWindow&) = delete;
    A2ItemWindow& operator=(const A2ItemWindow&) = delete;

    void SetItem(eDressUpItems item);
    void ChangeToNext();
    void ChangeToPrevious();
    void ResetView();
    void HighlightItem();
    void FlashItem();
    void FlashArrows();
    void PressedArrow(eArrow arrow);
    int StylusDown(const il::Vector2& point);
    int StylusUp(const il::Vector2&) { return HIT_NOTHING; }
    void Update(il::u32 ms) { m_sequencer.Update(ms); }

    A2Item* GetItem() const { return m_pItem; }
    il::TileAnimation* GetFrame() const { return m_pFrame; }
    il::TileAnimation* GetArrow(eArrow arrow) const { return arrow == RIGHT_ARROW ? m_pRightArrow : m_pLeftArrow; }
    ilfw::Sequencer& GetSequencer() { return m_sequencer; }

private:
    il::TileAnimation* MakeAnimation(const char* data, const char* sequence, il::s32 depth);
    // The next (step +1) or previous (step -1) item of the category in cycle order
    // that is found (or any, with the setting on); the current one when none is.
    eDressUpItems Step(int step) const;
    void ClickSound();

    unsigned short m_uCategory;
    il::ContextPool& m_pool;
    A2Item* m_pItem;
    ilfw::Sequencer m_sequencer;
    A2Sfx m_sounds;
    il::TileAnimation* m_pFrame;
    il::TileAnimation* m_pRightArrow;
    il::TileAnimation* m_pLeftArrow;
};
} // namespace game
