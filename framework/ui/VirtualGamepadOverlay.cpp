/*
 * Turns touches on areas of a window into controller button bits and hands them to the input
 * object each frame. Areas are heap objects owned by the area vector: the Add methods or the
 * default layout create them, and ClearButtonArea and the destructor delete them. HandleInput
 * clears every area's down flag, marks the first area under each pressed touch, turns d-pad bits
 * to the screen orientation and publishes the combined bits. Draw then shows the rectangles in the
 * colour that matches those flags.
 */
#include "framework/ui/VirtualGamepadOverlay.h"

#include "engine/graphics/Controller.h"
#include "engine/graphics/GraphicsUtil2D.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "framework/scenes/ViewScreen.h"

#include <GLES/gl.h>

namespace ilfw
{
namespace
{
namespace EngineButton = il::EngineButton;

// Pixel boxes in left, top, right, bottom order. The eight entries leave DEFAULT_CAPACITY room for
// two more areas without reallocating.
const struct
{
    il::u32 bits;
    int left, top, right, bottom;
} DEFAULT_LAYOUT[] = {
    {EngineButton::eLeft, 50, 100, 95, 145},      {EngineButton::eDown, 100, 150, 145, 195},
    {EngineButton::eRight, 150, 100, 195, 145},   {EngineButton::eUp, 100, 50, 145, 95},
    {EngineButton::eA, 250, 100, 295, 145},       {EngineButton::eB, 300, 100, 345, 145},
    {EngineButton::eLeftShoulder, 0, 50, 45, 95}, {EngineButton::eRightShoulder, 200, 50, 245, 95},
};
const il::u32 DEFAULT_CAPACITY = 10;

// Columns: the d-pad bits up, down, right, left; rows: what each gives in
// orientations 0 to 3.
const il::u32 DPAD_BITS[4] = {EngineButton::eUp, EngineButton::eDown, EngineButton::eRight, EngineButton::eLeft};
// Example: in orientation 1 an area giving eUp produces eRight, and one giving eLeft produces eUp.
const il::u32 DPAD_TURNED[4][4] = {
    {EngineButton::eUp, EngineButton::eDown, EngineButton::eRight, EngineButton::eLeft},
    {EngineButton::eRight, EngineButton::eLeft, EngineButton::eDown, EngineButton::eUp},
    {EngineButton::eLeft, EngineButton::eRight, EngineButton::eUp, EngineButton::eDown},
    {EngineButton::eDown, EngineButton::eUp, EngineButton::eLeft, EngineButton::eRight},
};

// Translucent: red while down, white otherwise.
const GLubyte DOWN_COLOUR[4] = {255, 0, 0, 128};
const GLubyte UP_COLOUR[4] = {255, 255, 255, 128};
} // namespace

bool VirtualGamepadOverlay::RectButton::IsPointInButton(const il::Vector2& point) const
{
    return m_rect.left <= point.x && point.x <= m_rect.right && m_rect.top <= point.y && point.y <= m_rect.bottom;
}

void VirtualGamepadOverlay::RectButton::Draw()
{
    // Corners go left-top, right-top, left-bottom, right-bottom, which a four-vertex triangle
    // strip fills as the whole box; the raw fixed-point values go straight to GL_FIXED.
    const GLfixed vertices[8] = {m_rect.left.GetRaw(),  m_rect.top.GetRaw(),   m_rect.right.GetRaw(),
                                 m_rect.top.GetRaw(),   m_rect.left.GetRaw(),  m_rect.bottom.GetRaw(),
                                 m_rect.right.GetRaw(), m_rect.bottom.GetRaw()};
    const GLubyte* colour = IsDown() ? DOWN_COLOUR : UP_COLOUR;
    GLubyte colours[16];
    // One RGBA colour repeated for each of the four vertices.
    for (int i = 0; i < 16; ++i)
        colours[i] = colour[i % 4];
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FIXED, 0, vertices);
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    // Client arrays and blending are switched off again so later drawing does not inherit them.
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_BLEND);
}

VirtualGamepadOverlay::VirtualGamepadOverlay() : m_uPressedBits(0), m_uSecondWord(0) {}

VirtualGamepadOverlay::~VirtualGamepadOverlay()
{
    ClearButtonArea();
    // Bits left in the input object would hold their buttons down for good.
    if (il::Input::s_pInput)
        il::Input::s_pInput->SetOverlayState(il::ControllerState());
}

void VirtualGamepadOverlay::AddRectButtonArea(il::u32 bits, const il::Rectangle& rect)
{
    m_areas.push_back(new RectButton(bits, rect));
}

void VirtualGamepadOverlay::AddCirculaturButtonArea(il::u32 bits, const il::Vector2& centre, il::Fixed radius)
{
    m_areas.push_back(new CircularButton(bits, centre, radius));
}

void VirtualGamepadOverlay::ClearButtonArea()
{
    // The Add methods allocated each area with new, so the vector owns them.
    for (ButtonArea* area : m_areas)
        delete area;
    m_areas.clear();
}

void VirtualGamepadOverlay::InitializeWithDefaultLayout()
{
    // Cleared first so a repeated call replaces the layout instead of stacking duplicates.
    ClearButtonArea();
    m_areas.reserve(DEFAULT_CAPACITY);
    for (const auto& row : DEFAULT_LAYOUT)
        AddRectButtonArea(row.bits, il::Rectangle(il::Fixed(row.left), il::Fixed(row.top), il::Fixed(row.right),
                                                  il::Fixed(row.bottom)));
}

VirtualGamepadOverlay::ButtonArea* VirtualGamepadOverlay::FindArea(const il::Vector2& point) const
{
    // Insertion order decides overlaps: the earliest added area that holds the point wins.
    for (ButtonArea* area : m_areas)
        if (area->IsPointInButton(point))
            return area;
    return nullptr;
}

bool VirtualGamepadOverlay::GetButtonForPoint(const il::Vector2& point, il::u32& bits) const
{
    const ButtonArea* area = FindArea(point);
    if (!area)
        return false;
    bits = area->GetBits();
    return true;
}

il::u32 VirtualGamepadOverlay::RotateForOrientation(il::u32 bits, il::u32 orientation)
{
    if (orientation >= 4)
        return bits;
    il::u32 turned = bits;
    // All four d-pad bits are removed first, then each one present is added back turned, so two
    // pressed directions turn together. Example: eUp | eA in orientation 2 becomes eLeft | eA.
    for (int i = 0; i < 4; ++i)
        turned &= ~DPAD_BITS[i];
    for (int i = 0; i < 4; ++i)
        if ((bits & DPAD_BITS[i]) != 0)
            turned |= DPAD_TURNED[orientation][i];
    return turned;
}

void VirtualGamepadOverlay::Draw()
{
    // Sets an orthographic projection for this window so the areas draw in its pixel coordinates.
    il::ApplyOrthographicProjection(this, il::Fixed(), il::Fixed(-1000));
    for (ButtonArea* area : m_areas)
        area->Draw();
}

bool VirtualGamepadOverlay::HandleInput()
{
    // Rebuilt from scratch each frame, so areas no longer touched go up and their bits drop out.
    m_uPressedBits = 0;
    for (ButtonArea* area : m_areas)
        area->SetButtonDownState(false);
    if (const il::Screen* screen = ViewScreen(*this))
    {
        // Every finger counts: a direction and A can be held together.
        for (const il::Screen::MultiTouchState& touch : screen->GetTouchStates())
        {
            if (!touch.m_bPressed)
                continue;
            // Uses each pressed touch's held position; a touch outside every area adds nothing.
            ButtonArea* area = FindArea(touch.m_heldPosition);
            if (!area)
                continue;
            area->SetButtonDownState(true);
            m_uPressedBits |= RotateForOrientation(area->GetBits(), screen->GetOrientation());
        }
    }
    if (il::Input::s_pInput)
    {
        il::ControllerState state;
        state.m_uRaw = m_uPressedBits;
        state.m_uSecond = m_uSecondWord;
        // Replaces the previous overlay state instead of adding to it, so released buttons clear
        // at the input object's next update.
        il::Input::s_pInput->SetOverlayState(state);
    }
    return false;
}
} // namespace ilfw
