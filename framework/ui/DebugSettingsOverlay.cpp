/*
 * Lists the settings registry and edits it from the pad and the touch screen. Open takes the font,
 * sizes a text surface and a black backdrop quad to the screen, counts the rows a page holds and
 * builds the first listing; Close gives the font back. Each HandleInput runs Dispatch, which moves
 * the cursor, opens a category, returns to the category list or steps a value. When Dispatch used
 * the input, HandleInput flags a redraw, and the next Update rebuilds the listing from the new
 * state. Update also advances the clock that paces held directions, and Draw paints the backdrop
 * and then the text.
 */
#include "framework/ui/DebugSettingsOverlay.h"

#include "engine/core/Debug.h"
#include "engine/core/Settings.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/GraphicsUtil2D.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"

#include <GLES/gl.h>

#include <cstdio>
#include <iterator>

namespace ilfw
{
using il::Fixed;
using il::s32;
using il::u32;
using il::EngineButton::eA;
using il::EngineButton::eB;
using il::EngineButton::eDown;
using il::EngineButton::eLeft;
using il::EngineButton::eRight;
using il::EngineButton::eUp;

IL_DEFINE_RTTI(DebugSettingsOverlay, "DebugSettingsOverlay", il::Window)

const char* const DebugSettingsOverlay::ROOT = "Root";

namespace
{
const char* const FONT_NAME = "Debug";
const u32 FONT_SIZE = 9;
const u32 MAX_GLYPHS = 3000;
// Left margin of every row, in virtual pixels.
const s32 ROW_X = 10;
// Depth given to every corner of the backdrop quad.
const il::s16 BACKGROUND_Z = 999;

// Only the first controller drives the editor.
il::Controller& Pad() { return *il::Input::s_pInput->GetController(0); }

il::TextProperties Text(Fixed red, Fixed green, Fixed blue)
{
    return il::TextProperties::Make(il::Vector3(red, green, blue), Fixed(1), il::Vector3(), Fixed(), 0, 0);
}

const il::Settings::CategoryMap& Categories() { return il::Settings::s_pSettings->GetCategories(); }

s32 VirtualWidth(const il::Screen& screen) { return screen.GetVirtualPixelRectangle().WholeWidth().ToInt(); }
} // namespace

// Unselected rows are green and the selected row white; the overlay starts on the category list
// with cursor and scroll at row 0.
DebugSettingsOverlay::DebugSettingsOverlay()
    : m_normalText(Text(Fixed(), Fixed(1), Fixed())), m_selectedText(Text(Fixed(1), Fixed(1), Fixed(1))),
      m_pFont(nullptr), m_uRowsPerPage(0), m_uFirstVisible(0), m_uCursor(0), m_category(ROOT), m_uRowCount(0),
      m_uLastMoveTime(0), m_uClock(0), m_bRedraw(0), m_background{}
{
}

// The surface leaves the animation engine before the members go; the font is returned only when
// one is held and the font manager still exists.
DebugSettingsOverlay::~DebugSettingsOverlay()
{
    m_engine.RemoveAnimation(&m_textSurface);
    if (m_pFont != nullptr && il::FontManager::sm_pInstance != nullptr)
        il::FontManager::sm_pInstance->ReleaseFont(m_pFont);
}

void DebugSettingsOverlay::Initialize() {}

void DebugSettingsOverlay::Open()
{
    // The font is taken at most once per open: Close releases it and clears the pointer, so a
    // reopen asks for it again.
    if (m_pFont == nullptr)
        m_pFont = il::FontManager::sm_pInstance->GetFont(FONT_NAME, FONT_SIZE);
    m_uRowCount = static_cast<u32>(Categories().size());
    m_textSurface.SetPosition(il::Vector3());
    m_textSurface.SetClearColor(il::Vector3());
    m_textSurface.SetClearAlpha(Fixed(255));
    const il::Rectangle& pixels = GetScreen()->GetVirtualPixelRectangle();
    const il::s16 w = static_cast<il::s16>(pixels.WholeWidth().ToInt());
    const il::s16 h = static_cast<il::s16>(pixels.WholeHeight().ToInt());
    m_textSurface.Initialise(static_cast<u32>(w), static_cast<u32>(h), MAX_GLYPHS);
    // Two triangles spanning the whole virtual screen, three shorts (x, y, z) a corner, which Draw
    // paints as the backdrop.
    const il::s16 quad[18] = {0, 0, BACKGROUND_Z, w, 0, BACKGROUND_Z, 0, h, BACKGROUND_Z,
                              0, h, BACKGROUND_Z, w, 0, BACKGROUND_Z, w, h, BACKGROUND_Z};
    std::copy(std::begin(quad), std::end(quad), m_background);

    // A font without line height (its file missing) still leaves one row a page.
    const s32 rowHeight = m_pFont->GetHeight();
    // 20 pixels of the overlay's height stay free; with a height of 240 and rows of 11 pixels,
    // (240 - 20) / 11 gives 20 rows a page.
    const s32 rows = rowHeight > 0 ? (GetSize().y.ToInt() - 20) / rowHeight : 0;
    if (rowHeight == 0)
        il::AutomationPrintf("DebugSettingsOverlay: font \"%s\" %u has no line height\n", FONT_NAME,
                             static_cast<unsigned>(FONT_SIZE));
    m_uRowsPerPage = static_cast<il::u16>(rows > 1 ? rows : 1);
    // The check keeps a second open from adding the surface to the engine twice.
    if (!m_engine.HasAnimation(&m_textSurface))
        m_engine.AddAnimation(&m_textSurface);
    RebuildListing();
    il::Window::Open();
}

void DebugSettingsOverlay::Close()
{
    // After this the null font makes RebuildListing draw nothing until the next Open.
    if (m_pFont != nullptr)
        il::FontManager::sm_pInstance->ReleaseFont(m_pFont);
    m_pFont = nullptr;
    il::Window::Close();
}

void DebugSettingsOverlay::Update(u32 ms)
{
    // The clock grows only by the frame times passed in; Dispatch measures the key repeat against
    // it.
    m_uClock += ms;
    m_engine.Update(ms);
    // Without a flag from HandleInput the surface keeps the listing it already holds.
    if (m_bRedraw == 0)
        return;
    RebuildListing();
    m_bRedraw = 0;
}

void DebugSettingsOverlay::Draw()
{
    // Depth testing is off, so the backdrop and the text paint in the order they are drawn.
    il::ApplyOrthographicProjection(this, Fixed(), Fixed(-1000));
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // The backdrop is untextured: six vertices of three GL_SHORT values each.
    glVertexPointer(3, GL_SHORT, 0, m_background);
    // Opaque black; 0x10000 is 1.0 in the OpenGL ES 16.16 fixed-point colour.
    glColor4x(0, 0, 0, 0x10000);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glDisable(GL_CULL_FACE);
    // The text surface, through the animation engine, on top of the backdrop.
    m_engine.Draw();
    glPopMatrix();
}

// Only the first touch counts, and only on the frame it begins. On a screen 320 virtual pixels
// wide, a touch at (30, 40) is top left, one at (280, 40) is top right since 280 >= 320 - 60, and
// (160, 40) or (30, 80) is no box.
DebugSettingsOverlay::eTouchBox DebugSettingsOverlay::TouchBox() const
{
    const il::Screen* screen = il::ScreenManager::Get();
    if (screen == nullptr || screen->GetTouchStates().empty() || screen->GetTouchStates().front().m_bJustPressed == 0)
        return eNoBox;
    const il::Vector2& point = screen->GetTouchStates().front().m_lastPosition;
    const Fixed corner(CORNER_PIXELS);
    if (point.y > corner)
        return eNoBox;
    if (point.x <= corner)
        return eTopLeft;
    if (point.x >= Fixed(VirtualWidth(*screen) - CORNER_PIXELS))
        return eTopRight;
    return eNoBox;
}

bool DebugSettingsOverlay::HasLeaveInput() const
{
    return Pad().GetTriggeredButtons(eA | eB) != 0 || TouchBox() != eNoBox;
}

bool DebugSettingsOverlay::HandleInput()
{
    // The scroll follows the cursor on every call, whether or not the input was used.
    const bool result = Dispatch();
    if (result)
        m_bRedraw = 1;
    ScrollToCursor();
    return result;
}

bool DebugSettingsOverlay::Moves(u32 button, u32 elapsed) const
{
    il::Controller& pad = Pad();
    // A press moves at once; a held button moves again only once more than REPEAT_MS (120 ms) have
    // passed since the last move.
    return pad.GetTriggeredButtons(button) != 0 || (pad.GetHeldButtons(button) != 0 && elapsed > REPEAT_MS);
}

bool DebugSettingsOverlay::Dispatch()
{
    // Unsigned subtraction keeps the difference right when the clock wraps round.
    const u32 elapsed = m_uClock - m_uLastMoveTime;
    // Up and down report the input as used even at the ends of the list, where the cursor stays
    // put.
    if (Moves(eUp, elapsed))
    {
        m_uLastMoveTime = m_uClock;
        if (m_uCursor > 0)
            --m_uCursor;
        return true;
    }
    if (Moves(eDown, elapsed))
    {
        m_uLastMoveTime = m_uClock;
        if (m_uCursor + 1 < m_uRowCount)
            ++m_uCursor;
        return true;
    }
    // Right opens the category at the cursor on the list and raises the value inside one; left
    // only lowers values, yet on the list it still counts as used.
    if (Moves(eRight, elapsed))
    {
        m_uLastMoveTime = m_uClock;
        if (IsRoot())
            OpenCategoryAtCursor();
        else
            ChangeValue(true);
        return true;
    }
    if (Moves(eLeft, elapsed))
    {
        m_uLastMoveTime = m_uClock;
        if (!IsRoot())
            ChangeValue(false);
        return true;
    }
    const eTouchBox box = TouchBox();
    // B or the top-left box goes back to the list; on the list itself the input is left unused,
    // which lets the scene end the editor.
    if (Pad().GetTriggeredButtons(eB) != 0 || box == eTopLeft)
    {
        if (IsRoot())
            return false;
        ShowRoot();
        return true;
    }
    // A or the top-right box opens a category from the list; inside a category the input is left
    // unused, which likewise ends the editor.
    if (Pad().GetTriggeredButtons(eA) != 0 || box == eTopRight)
    {
        if (!IsRoot())
            return false;
        OpenCategoryAtCursor();
        return true;
    }
    return false;
}

void DebugSettingsOverlay::OpenCategoryAtCursor()
{
    const il::Settings::CategoryMap& categories = Categories();
    // A cursor past the last category, as with an empty registry, changes nothing.
    if (m_uCursor >= categories.size())
        return;
    // Walks the map in the order ListCategories draws it, so the nth row opens the nth category.
    il::Settings::CategoryMap::const_iterator it = categories.begin();
    std::advance(it, m_uCursor);
    m_category = it->first;
    // The cursor goes back to the first setting; HandleInput's ScrollToCursor then pulls the
    // scroll back to row 0 as well.
    m_uCursor = 0;
    m_uRowCount = static_cast<u32>(it->second.size());
}

void DebugSettingsOverlay::ShowRoot()
{
    // Back on the list the cursor starts at the first category, not at the one just left.
    m_category = ROOT;
    m_uCursor = 0;
    m_uRowCount = static_cast<u32>(Categories().size());
}

void DebugSettingsOverlay::ChangeValue(bool up)
{
    // The cursor row indexes the settings of the current category; a row with no setting does
    // nothing.
    il::Setting* setting = il::Settings::s_pSettings->GetSetting(m_category, m_uCursor);
    if (setting == nullptr)
        return;
    // In 64 bits: a step past either end stops at the end instead of wrapping round.
    const il::s64 step = setting->GetStep().GetRaw();
    il::s64 value = static_cast<il::s64>(setting->GetValue().GetRaw()) + (up ? step : -step);
    const il::s64 low = setting->GetMin().GetRaw();
    const il::s64 high = setting->GetMax().GetRaw();
    // With raw values low 0, high 100, value 95 and step 10, raising gives 105, clamped to 100;
    // lowering from 5 gives -5, clamped to 0.
    value = value < low ? low : (value > high ? high : value);
    // Notifies only when the value changed.
    setting->SetValue(Fixed::FromRaw(static_cast<s32>(value)));
}

void DebugSettingsOverlay::ScrollToCursor()
{
    // With 5 rows a page, first visible row 0 and the cursor moved to 5, the first visible row
    // becomes 5 - 5 + 1 = 1; moving the cursor back to 0 sets it to 0.
    if (m_uCursor < m_uFirstVisible)
        m_uFirstVisible = m_uCursor;
    else if (m_uCursor >= m_uFirstVisible + m_uRowsPerPage)
        m_uFirstVisible = m_uCursor - m_uRowsPerPage + 1;
}

void DebugSettingsOverlay::RebuildListing()
{
    // With no rows or no font the surface keeps what it already holds.
    if (m_uRowCount == 0 || m_pFont == nullptr)
        return;
    m_textSurface.Clear();
    // Rows are one font line apart.
    const Fixed rowHeight(static_cast<s32>(m_pFont->GetHeight()));
    if (IsRoot())
        ListCategories(rowHeight);
    else
        ListSettings(rowHeight);
}

void DebugSettingsOverlay::ListCategories(Fixed rowHeight)
{
    // The whole list from the top: the scroll offset applies only inside a category.
    u32 row = 0;
    for (const il::Settings::CategoryMap::value_type& category : Categories())
    {
        // The row at the cursor is drawn in the selected colours.
        const il::TextProperties& text = row == m_uCursor ? m_selectedText : m_normalText;
        // Row n sits n font lines below the top, each category name followed by an arrow.
        m_textSurface.DrawText(category.first + " -->", m_pFont, Fixed(ROW_X), rowHeight * Fixed(s32(row)), text);
        ++row;
    }
}

void DebugSettingsOverlay::ListSettings(Fixed rowHeight)
{
    const il::Settings::CategoryMap::const_iterator category = Categories().find(m_category);
    if (category == Categories().end())
        return;
    const il::Settings::SettingList& settings = category->second;
    Fixed y;
    // Draws from the first visible row to the last setting, with the first visible row at the top.
    for (u32 row = m_uFirstVisible; row < settings.size(); ++row)
    {
        char value[20];
        settings[row]->PrintValue(value, sizeof(value));
        char line[63];
        // snprintf cuts a longer line to 62 characters plus its terminator.
        snprintf(line, sizeof(line), "%s   [ %s ]", settings[row]->GetName(), value);
        const il::TextProperties& text = row == m_uCursor ? m_selectedText : m_normalText;
        m_textSurface.DrawText(line, m_pFont, Fixed(ROW_X), y, text);
        y += rowHeight;
    }
}
} // namespace ilfw
