#pragma once
// A window: a layer of the screen with its own drawing and its own claim on input.
// Scene views, menus, pop-ups, screen transitions, the fader and the debug overlay are
// windows. The window manager keeps the open ones and updates, asks and draws them each
// frame; a window's position, size and depth are kept for its own use.
#include "engine/core/NoCopy.h"
#include "engine/core/RTTI.h"
#include "engine/core/Vector2.h"

namespace il
{
class Screen;

class Window : public NoCopy, public RTTIBase
{
    IL_DECLARE_RTTI

public:
    // Window states; 1 counts as open too, though nothing sets it.
    static const u32 STATE_CLOSED = 0;
    static const u32 STATE_OPENING = 1;
    static const u32 STATE_OPEN = 2;

    Window();
    ~Window() override;

    // Does nothing.
    virtual void Update(u32 ms);
    virtual void Draw() = 0;
    virtual void Open();
    virtual void Close();
    virtual u32 GetWindowState();
    virtual void SetSize(const Vector2& size);
    virtual Vector2 GetSize() const;
    virtual void SetPosition(const Vector2& position);
    virtual Vector2 GetPosition() const;
    virtual void SetDepth(Fixed depth);
    virtual Fixed GetDepth() const;
    virtual void SetVisible(bool visible);
    virtual bool GetVisible() const;
    // Stores the screen; an unset size (0, 0) becomes the screen's virtual extent.
    virtual void SetScreen(Screen* screen);
    virtual Screen* GetScreen() const;
    // True when the window takes the frame's input; the base takes nothing.
    virtual bool HandleInput();

    bool HasCentredOrigin() const { return m_bCentredOrigin != 0; }
    void SetCentredOrigin(bool centred) { m_bCentredOrigin = centred ? 1 : 0; }

protected:
    u32 m_uState;
    Vector2 m_position;
    Vector2 m_size;
    Fixed m_depth;
    Screen* m_pScreen;
    u8 m_bVisible;
    u8 m_bCentredOrigin;
};
} // namespace il
