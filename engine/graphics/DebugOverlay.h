#pragma once
// A singleton window that any code hands debugging graphics to: text lines listed
// down the screen, and text, lines, rectangle outlines and points placed through a 2D
// camera or in window pixels. Items are queued during the frame and drawn on top of
// everything by Draw; an item is drawn once (dropped after the next draw) or is
// persistent (kept until cleared). The title creates it at entry, destroys it at
// leaving and, in developer mode, draws it after the window manager; it is never
// opened in the window manager. The assertion screen draws it itself.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/TextSurface.h"
#include "engine/graphics/Window.h"

#include <algorithm>
#include <cstdarg>
#include <string>
#include <vector>

namespace il
{
class Camera;
class View3D;
class Font;

struct DebugItem
{
    u8 active;     // set by every add; an inactive item is skipped when drawn
    u8 persistent; // kept after a draw
    Camera* camera;
    View3D* camera3D; // a 3D camera; used only when there is no 2D camera
};

struct DebugPoint : DebugItem
{
    Vector3 position;
    Vector3 colour;
    u32 size; // whole pixels
};

struct DebugLine : DebugItem
{
    Vector3 start;
    Vector3 end;
    Vector3 colour;
    u32 width; // whole pixels
};

struct DebugRect : DebugItem
{
    Vector3 corner;
    Vector3 oppositeCorner;
    Vector3 colour;
    u32 width; // whole pixels
};

struct DebugString : DebugItem
{
    std::string text;
    Vector3 position;
    Vector3 colour;
};

// Removes every item whose persistent flag equals persistent; the rest keep their order.
template <typename Item>
void ClearListElements(std::vector<Item>& items, bool persistent)
{
    const u8 flag = persistent ? 1 : 0;
    items.erase(
        std::remove_if(items.begin(), items.end(), [flag](const Item& item) { return item.persistent == flag; }),
        items.end());
}

class DebugOverlay : public Window
{
    IL_DECLARE_RTTI

public:
    // Longest formatted text of an AddString, in characters.
    static const u32 MAX_TEXT = 511;

    static DebugOverlay* sm_pInstance;

    static void Create();
    static void Destroy();

    // Takes the "Debug" font of size 7 and sets up the text surface; once.
    void Initialize();

    void AddPoint(bool persistent, const Vector3& position, Camera* camera, const Vector3& colour, u32 size);
    void AddLine(bool persistent, const Vector3& start, const Vector3& end, Camera* camera, const Vector3& colour,
                 u32 width);
    // The same items placed in the world of a 3D camera.
    void AddPoint3D(bool persistent, const Vector3& position, View3D* camera, const Vector3& colour, u32 size);
    void AddLine3D(bool persistent, const Vector3& start, const Vector3& end, View3D* camera, const Vector3& colour,
                   u32 width);
    void AddRect3D(bool persistent, const Vector3& corner, const Vector3& oppositeCorner, View3D* camera,
                   const Vector3& colour, u32 width);
    // The first corner is stored one pixel inward: (corner.x + 1.0, corner.y + 1.0, 0).
    void AddRect(bool persistent, const Vector3& corner, const Vector3& oppositeCorner, Camera* camera,
                 const Vector3& colour, u32 width);
    // A line listed down the screen.
    void AddString(bool persistent, const Vector3& colour, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    // Text at a position, through the camera when one is given.
    void AddString(bool persistent, const Vector3& position, Camera* camera, const Vector3& colour, const char* format,
                   ...) __attribute__((format(printf, 6, 7)));

    void ClearPersistentGraphics();
    void ClearPersistentStrings();

    void Update(u32 ms) override;
    void Draw() override;

    const std::vector<DebugString>& GetScreenStrings() const { return m_screenStrings; }
    const std::vector<DebugString>& GetWorldStrings() const { return m_worldStrings; }
    const std::vector<DebugLine>& GetLines() const { return m_lines; }
    const std::vector<DebugRect>& GetRects() const { return m_rects; }
    const std::vector<DebugPoint>& GetPoints() const { return m_points; }
    Font* GetFont() const { return m_pFont; }
    const TextSurface& GetTextSurface() const { return m_textSurface; }

private:
    DebugOverlay();
    ~DebugOverlay() override;

    static std::string Format(const char* format, va_list args);
    static DebugItem Head(bool persistent, Camera* camera, View3D* camera3D);
    void PushPoint(const DebugItem& head, const Vector3& position, const Vector3& colour, u32 size);
    void PushLine(const DebugItem& head, const Vector3& start, const Vector3& end, const Vector3& colour, u32 width);
    void PushRect(const DebugItem& head, const Vector3& corner, const Vector3& oppositeCorner, const Vector3& colour,
                  u32 width);

    void DrawScreenString(const DebugString& item, s16 x, s16 y, s16 height);
    void DrawWorldString(const DebugString& item);
    void DrawText(const DebugString& item, Fixed x, Fixed y);
    void DrawLine(const DebugLine& item);
    void DrawRect(const DebugRect& item);
    void DrawPoint(const DebugPoint& item);
    void DropDrawnItems();

    TextProperties m_textProperties;
    TextSurface m_textSurface;
    std::vector<DebugString> m_screenStrings;
    std::vector<DebugString> m_worldStrings;
    std::vector<DebugLine> m_lines;
    std::vector<DebugRect> m_rects;
    std::vector<DebugPoint> m_points;
    Font* m_pFont;
};
} // namespace il
