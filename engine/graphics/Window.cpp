/*
 * Default behaviour of a window: plain storage for position, size, depth, visibility and screen,
 * an Update and a HandleInput that do nothing, and Open and Close that switch between the closed
 * and open states.
 */
#include "engine/graphics/Window.h"

#include "engine/graphics/Screen.h"

namespace il
{
IL_DEFINE_RTTI(Window, "il::Window", RTTIBase)

Window::Window() : m_uState(STATE_CLOSED), m_pScreen(nullptr), m_bVisible(1), m_bCentredOrigin(0) {}

Window::~Window() = default;

void Window::Update(u32) {}

void Window::Open()
{
    // Any other state, closed included, becomes open; opening or open stays as it is.
    if (m_uState != STATE_OPENING && m_uState != STATE_OPEN)
        m_uState = STATE_OPEN;
}

void Window::Close()
{
    if (m_uState == STATE_OPENING || m_uState == STATE_OPEN)
        m_uState = STATE_CLOSED;
}

u32 Window::GetWindowState() { return m_uState; }

void Window::SetSize(const Vector2& size) { m_size = size; }
Vector2 Window::GetSize() const { return m_size; }
void Window::SetPosition(const Vector2& position) { m_position = position; }
Vector2 Window::GetPosition() const { return m_position; }
void Window::SetDepth(Fixed depth) { m_depth = depth; }
Fixed Window::GetDepth() const { return m_depth; }
void Window::SetVisible(bool visible) { m_bVisible = visible ? 1 : 0; }
bool Window::GetVisible() const { return m_bVisible != 0; }

void Window::SetScreen(Screen* screen)
{
    m_pScreen = screen;
    // A size with either component set is kept, so (0, 100) stays; only (0, 0) takes the screen's
    // extent.
    if (screen == nullptr || m_size.x != 0 || m_size.y != 0)
        return;
    const Rectangle& pixels = screen->GetVirtualPixelRectangle();
    m_size = Vector2(pixels.WholeWidth(), pixels.WholeHeight());
}

Screen* Window::GetScreen() const { return m_pScreen; }

bool Window::HandleInput() { return false; }
} // namespace il
