#pragma once
// A window that turns touches on screen areas into controller button bits, so that a
// game written for the d-pad and face buttons can be played by touch, and draws the
// areas as translucent boxes (red while touched). Each frame's bits reach the input
// object, which ors them into player 0's raw state at its next update; the overlay
// never takes the input from the windows below it. Its owner creates it, opens it on
// top and deletes it. Circular areas are kept but stay inert: they are never touched
// or drawn.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/Rectangle.h"
#include "engine/graphics/Window.h"

#include <vector>

namespace ilfw
{
class VirtualGamepadOverlay : public il::Window
{
public:
    // A touch area giving engine button bits.
    class ButtonArea
    {
    public:
        explicit ButtonArea(il::u32 bits) : m_uBits(bits), m_bDown(0) {}
        virtual ~ButtonArea() = default;
        virtual bool IsPointInButton(const il::Vector2& point) const = 0;
        virtual void Draw() {}
        void SetButtonDownState(bool down) { m_bDown = down ? 1 : 0; }
        bool IsDown() const { return m_bDown != 0; }
        il::u32 GetBits() const { return m_uBits; }

    private:
        il::u32 m_uBits;
        il::u8 m_bDown;
    };

    // Edges included.
    class RectButton : public ButtonArea
    {
    public:
        RectButton(il::u32 bits, const il::Rectangle& rect) : ButtonArea(bits), m_rect(rect) {}
        bool IsPointInButton(const il::Vector2& point) const override;
        void Draw() override;
        const il::Rectangle& GetRect() const { return m_rect; }

    private:
        il::Rectangle m_rect;
    };

    class CircularButton : public ButtonArea
    {
    public:
        CircularButton(il::u32 bits, const il::Vector2& centre, il::Fixed radius)
            : ButtonArea(bits), m_centre(centre), m_radius(radius)
        {
        }
        bool IsPointInButton(const il::Vector2&) const override { return false; }

    private:
        il::Vector2 m_centre;
        il::Fixed m_radius;
    };

    VirtualGamepadOverlay();
    // Also releases the buttons it held in the input object.
    ~VirtualGamepadOverlay() override;

    void AddRectButtonArea(il::u32 bits, const il::Rectangle& rect);
    void AddCirculaturButtonArea(il::u32 bits, const il::Vector2& centre, il::Fixed radius);
    void ClearButtonArea();
    // The d-pad, A and B, and the shoulders (the B box reaches past the screen's
    // right edge).
    void InitializeWithDefaultLayout();
    // The bits of the first area holding the point.
    bool GetButtonForPoint(const il::Vector2& point, il::u32& bits) const;

    void Draw() override;
    // Always false.
    bool HandleInput() override;

    il::u32 GetPressedBits() const { return m_uPressedBits; }
    const std::vector<ButtonArea*>& GetAreas() const { return m_areas; }

    // The d-pad bits of an area turned for a screen orientation (0 to 3); other bits,
    // and other orientations, unchanged.
    static il::u32 RotateForOrientation(il::u32 bits, il::u32 orientation);

private:
    // The first area holding the point, or null.
    ButtonArea* FindArea(const il::Vector2& point) const;

    std::vector<ButtonArea*> m_areas;
    il::u32 m_uPressedBits;
    il::u32 m_uSecondWord;
};
} // namespace ilfw
