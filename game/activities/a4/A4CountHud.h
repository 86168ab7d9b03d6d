#pragma once
// The counting board: the tray beside the bowl with one or two ingredient slots laid
// out by an invisible layout animation, the hit test that tells which ingredient the
// stylus is on (highlighting it while held), the number to count for the questions
// that show it, and the slides of the slots on and off the screen. The counting stage
// owns one and queues its slides on the stage's sequencer.
#include "engine/core/Vector2.h"
#include "engine/graphics/TextSurface.h"
#include "game/activities/a4/A4Recipe.h"

#include <map>

namespace il
{
struct ContextPool;
class Font;
class TileAnimation;
class Window;
} // namespace il

namespace ilfw
{
class Sequencer;
}

namespace game
{
class A4CountHud
{
public:
    static constexpr il::u16 SLOT_COUNT = 4;

    A4CountHud(il::ContextPool* pool, ilfw::Sequencer& sequencer);
    virtual ~A4CountHud();
    A4CountHud(const A4CountHud&) = delete;
    A4CountHud& operator=(const A4CountHud&) = delete;

    void SetIngredients(il::u16 count, const Recipes::eIngredient* ingredients);
    // The slots in use slide in from one and a half view widths to the left.
    void MoveOn();
    void MoveOff();
    // The ingredient of the visible slot under the point, or 0.
    Recipes::eIngredient GetPressedIngredient(il::Vector2 point, bool highlight);
    void ShowNumberToCount(il::u16 number);
    void DrawCount(Recipes::eIngredient ingredient, il::u16 count);
    void HideCountText();
    // The cooking texts' style: the colour at full alpha, a white shadow (off), centred
    // vertically, aligned horizontally as given.
    static il::TextProperties MakeTextStyle(const il::Vector3& colour, il::u32 horizontalAlignment);
    // A count as drawn on the board and over the bowl: "%d", at most three characters.
    static std::string FormatCount(il::u16 count);

    il::TileAnimation* GetLayout() const { return m_pLayout; }
    il::TileAnimation* GetBoard() const { return m_pBoard; }
    il::TileAnimation* GetSlot(il::u16 i) const { return i < SLOT_COUNT ? m_pSlots[i] : nullptr; }
    const il::TextSurface& GetNumberText() const { return m_numberText; }
    const il::TextSurface& GetCountText(il::u16 i) const { return m_countTexts[i]; }

private:
    il::TileAnimation* MakeAnimation(const char* name);
    il::Vector2 LayoutPoint(const std::string& name) const;
    il::Fixed ViewWidth() const;
    void DrawText(il::TextSurface& surface, const std::string& text, const il::TextProperties& style);

    ilfw::Sequencer& m_sequencer;
    il::ContextPool* m_pPool;
    il::Window* m_pView;
    il::u16 m_uIngredientCount;
    il::u16 m_uSlotCounts[SLOT_COUNT];
    il::TileAnimation* m_pSlots[SLOT_COUNT];
    il::TileAnimation* m_pBoard;
    il::TileAnimation* m_pLayout;
    Recipes::eIngredient m_slotIngredients[SLOT_COUNT];
    il::TextSurface m_numberText;
    il::TextSurface m_countTexts[SLOT_COUNT];
    il::TextProperties m_numberStyle;
    il::TextProperties m_countStyle;
    il::Font* m_pFont;
    std::map<Recipes::eIngredient, il::u16> m_slotOfIngredient;
};
} // namespace game
