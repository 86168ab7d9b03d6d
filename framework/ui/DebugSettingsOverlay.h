#pragma once
// The listing and the editing logic of the debug settings editor: a full-screen window
// that lists the settings registry's categories, opens one at a time and changes the
// value at the cursor with the d-pad (clamped to its range, repeating while held).
// Changes take effect at once through each setting's change notifier; nothing is
// saved. Owned by the debug settings scene and opened through its view; it takes the
// "Debug" font while open.
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TextSurface.h"
#include "engine/graphics/Window.h"

#include <string>

namespace il
{
class Font;
}

namespace ilfw
{
class DebugSettingsOverlay : public il::Window
{
    IL_DECLARE_RTTI

public:
    // The category name while the list of categories is shown.
    static const char* const ROOT;
    // A held direction moves again once this much time has passed since the last move.
    static constexpr il::u32 REPEAT_MS = 120;
    // Side of the square touch boxes in the top corners (back and select).
    static constexpr il::s32 CORNER_PIXELS = 60;

    DebugSettingsOverlay();
    ~DebugSettingsOverlay() override;

    void Update(il::u32 ms) override;
    void Draw() override;
    void Open() override;
    void Close() override;
    // Moves, edits, opens or closes a category; true when the input was used.
    bool HandleInput() override;
    virtual void Initialize();

    // A or B pressed this frame, or a new touch in a top corner: what leaves the editor
    // when the overlay has no use for it.
    bool HasLeaveInput() const;

    const std::string& GetCategory() const { return m_category; }
    il::u32 GetCursor() const { return m_uCursor; }
    il::u32 GetFirstVisibleRow() const { return m_uFirstVisible; }
    il::u32 GetRowCount() const { return m_uRowCount; }
    il::u16 GetRowsPerPage() const { return m_uRowsPerPage; }
    bool NeedsRedraw() const { return m_bRedraw != 0; }
    const il::TextSurface& GetTextSurface() const { return m_textSurface; }

private:
    enum eTouchBox
    {
        eNoBox,
        eTopLeft,
        eTopRight,
    };

    // Which corner box this frame's new touch falls in.
    eTouchBox TouchBox() const;
    bool IsRoot() const { return m_category == ROOT; }
    // The first branch of the input order that applies; false when none did.
    bool Dispatch();
    bool Moves(il::u32 button, il::u32 elapsed) const;
    void OpenCategoryAtCursor();
    void ShowRoot();
    void ChangeValue(bool up);
    void ScrollToCursor();
    void RebuildListing();
    void ListCategories(il::Fixed rowHeight);
    void ListSettings(il::Fixed rowHeight);

    il::AnimationEngine m_engine;
    il::TextProperties m_normalText;
    il::TextProperties m_selectedText;
    il::TextSurface m_textSurface;
    il::Font* m_pFont;
    il::u16 m_uRowsPerPage;
    il::u32 m_uFirstVisible;
    il::u32 m_uCursor;
    std::string m_category;
    il::u32 m_uRowCount;
    il::u32 m_uLastMoveTime;
    il::u32 m_uClock;
    il::u8 m_bRedraw;
    il::s16 m_background[18];
};
} // namespace ilfw
