/*
 * Queues debug points, lines, rectangle outlines and text in one vector per kind and draws them
 * over the frame. Each add builds a shared head through Head (active, persistent and the two
 * cameras), copies it into the item and appends the item. Draw sets a window-space orthographic
 * projection and draws the screen strings down the left edge, each over a dark box. It then draws
 * world strings, lines, rects and points, each inside a CameraScope, and finally drops every item
 * that is not persistent. Create needs FontManager::sm_pInstance set, because Initialize takes its
 * font from there.
 */
#include "engine/graphics/DebugOverlay.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/GraphicsUtil2D.h"
#include "engine/graphics/Rectangle.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/View3D.h"

#include <GLES/gl.h>

#include "engine/graphics/GraphicsConstants.h"
#include <cstdio>

namespace il
{
namespace
{
using graphics::RAW_ONE;
const GLfixed BOX_ALPHA = 0x4CCC; // 0.3

// Items placed through a 2D camera are in that camera's world; through a 3D camera
// (used only when no 2D camera is given) in that camera's view and projection; others
// in window pixels.
class CameraScope
{
public:
    // A 2D camera wins when both are given; the 3D pointer is then stored as null, so only one
    // kind of matrix setup ever happens.
    explicit CameraScope(const DebugItem& item)
        : m_pCamera(item.camera), m_pView3D(item.camera != nullptr ? nullptr : item.camera3D)
    {
        if (m_pCamera == nullptr && m_pView3D == nullptr)
            return;
        // Pushing before loading the camera lets the destructor restore whatever modelview the
        // overlay had set.
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        glLoadIdentity();
        if (m_pCamera != nullptr)
        {
            m_pCamera->Apply();
            return;
        }
        m_pView3D->ApplyView();
        // A 3D camera also replaces the projection, so that matrix is pushed too and the scope
        // ends with GL_PROJECTION current.
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glLoadIdentity();
        m_pView3D->ApplyProjection();
    }
    ~CameraScope()
    {
        // Pops in reverse order: projection first, while that mode is still current, then back to
        // modelview for the second pop. A camera-less item pushed nothing and pops nothing.
        if (m_pView3D != nullptr)
        {
            glPopMatrix();
            glMatrixMode(GL_MODELVIEW);
        }
        if (m_pCamera != nullptr || m_pView3D != nullptr)
            glPopMatrix();
    }
    CameraScope(const CameraScope&) = delete;
    CameraScope& operator=(const CameraScope&) = delete;

private:
    Camera* m_pCamera;
    View3D* m_pView3D;
};

// Alpha is always one, so lines, rects and points are opaque whatever the blend state.
void OpaqueColour(const Vector3& c) { glColor4x(c.x.GetRaw(), c.y.GetRaw(), c.z.GetRaw(), RAW_ONE); }

// Copies the raw fixed-point values straight into a GL_FIXED vertex, without conversion.
void Vertex(GLfixed* out, const Vector3& v)
{
    out[0] = v.x.GetRaw();
    out[1] = v.y.GetRaw();
    out[2] = v.z.GetRaw();
}
} // namespace

IL_DEFINE_RTTI(DebugOverlay, "DebugOverlay", Window)

DebugOverlay* DebugOverlay::sm_pInstance = nullptr;

// The font stays null until Initialize, and every text draw checks for that.
DebugOverlay::DebugOverlay()
    : m_textProperties(TextProperties::Make(Vector3(Fixed(1), Fixed(1), Fixed(1)), Fixed(1), Vector3(),
                                            Fixed::FromRaw(0xC000), 1, 1)),
      m_pFont(nullptr)
{
}

DebugOverlay::~DebugOverlay()
{
    // Skips the release when the font manager is already gone.
    if (m_pFont != nullptr && FontManager::sm_pInstance != nullptr)
        FontManager::sm_pInstance->ReleaseFont(m_pFont);
}

void DebugOverlay::Create()
{
    // A second Create keeps the existing instance and does nothing.
    if (sm_pInstance != nullptr)
        return;
    sm_pInstance = new DebugOverlay();
    sm_pInstance->SetScreen(ScreenManager::Get());
    sm_pInstance->Initialize();
}

void DebugOverlay::Destroy()
{
    // Resetting the pointer lets a later Create build a fresh overlay; deleting null is a no-op.
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

void DebugOverlay::Initialize()
{
    // Guards against a second call taking another font reference.
    if (m_pFont != nullptr)
        return;
    m_pFont = FontManager::sm_pInstance->GetFont("Debug", 7);
    m_textSurface.SetPosition(Vector3());
    m_textSurface.SetClearAlpha(Fixed());
    m_textSurface.SetClearColor(Vector3());
    // The screen's stored width, whatever its orientation.
    const Rectangle& pixels = GetScreen()->GetVirtualPixelRectangle();
    m_textSurface.Initialise(static_cast<u32>(pixels.WholeWidth().ToInt()), 24, 500);
}

DebugItem DebugOverlay::Head(bool persistent, Camera* camera, View3D* camera3D)
{
    DebugItem head;
    // Every added item starts active, so only code that clears this flag can hide an item.
    head.active = 1;
    head.persistent = persistent ? 1 : 0;
    head.camera = camera;
    head.camera3D = camera3D;
    return head;
}

void DebugOverlay::AddPoint(bool persistent, const Vector3& position, Camera* camera, const Vector3& colour, u32 size)
{
    PushPoint(Head(persistent, camera, nullptr), position, colour, size);
}

void DebugOverlay::AddPoint3D(bool persistent, const Vector3& position, View3D* camera, const Vector3& colour, u32 size)
{
    PushPoint(Head(persistent, nullptr, camera), position, colour, size);
}

void DebugOverlay::PushPoint(const DebugItem& head, const Vector3& position, const Vector3& colour, u32 size)
{
    DebugPoint item;
    // Assigning through the base reference copies the head fields into the item's base part.
    static_cast<DebugItem&>(item) = head;
    item.position = position;
    item.colour = colour;
    item.size = size;
    m_points.push_back(item);
}

void DebugOverlay::AddLine(bool persistent, const Vector3& start, const Vector3& end, Camera* camera,
                           const Vector3& colour, u32 width)
{
    PushLine(Head(persistent, camera, nullptr), start, end, colour, width);
}

void DebugOverlay::AddLine3D(bool persistent, const Vector3& start, const Vector3& end, View3D* camera,
                             const Vector3& colour, u32 width)
{
    PushLine(Head(persistent, nullptr, camera), start, end, colour, width);
}

void DebugOverlay::PushLine(const DebugItem& head, const Vector3& start, const Vector3& end, const Vector3& colour,
                            u32 width)
{
    DebugLine item;
    static_cast<DebugItem&>(item) = head;
    item.start = start;
    item.end = end;
    item.colour = colour;
    item.width = width;
    m_lines.push_back(item);
}

void DebugOverlay::AddRect(bool persistent, const Vector3& corner, const Vector3& oppositeCorner, Camera* camera,
                           const Vector3& colour, u32 width)
{
    PushRect(Head(persistent, camera, nullptr), corner, oppositeCorner, colour, width);
}

void DebugOverlay::AddRect3D(bool persistent, const Vector3& corner, const Vector3& oppositeCorner, View3D* camera,
                             const Vector3& colour, u32 width)
{
    PushRect(Head(persistent, nullptr, camera), corner, oppositeCorner, colour, width);
}

void DebugOverlay::PushRect(const DebugItem& head, const Vector3& corner, const Vector3& oppositeCorner,
                            const Vector3& colour, u32 width)
{
    DebugRect item;
    static_cast<DebugItem&>(item) = head;
    // The first corner moves one unit inward and its z is dropped. For example, (10, 20, 5)
    // becomes (11, 21, 0). DrawRect uses this z for all four vertices, so the opposite corner's z
    // is ignored.
    item.corner = Vector3(corner.x + Fixed(1), corner.y + Fixed(1), Fixed());
    item.oppositeCorner = oppositeCorner;
    item.colour = colour;
    item.width = width;
    m_rects.push_back(item);
}

std::string DebugOverlay::Format(const char* format, va_list args)
{
    // Bounded: a longer text is cut at 511 characters.
    char text[MAX_TEXT + 1];
    // vsnprintf returns the length the whole text would need, so a longer text is still cut but
    // reports more than 511.
    const int length = vsnprintf(text, sizeof(text), format, args);
    // An empty result (for example, a format of "") or an encoding error yields the literal
    // "<null>".
    if (length <= 0)
        return "<null>";
    return text;
}

void DebugOverlay::AddString(bool persistent, const Vector3& colour, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    DebugString item;
    static_cast<DebugItem&>(item) = Head(persistent, nullptr, nullptr);
    // The argument list is consumed exactly once, inside Format, before va_end.
    item.text = Format(format, args);
    va_end(args);
    item.colour = colour;
    // Screen strings carry no position; Draw places them by their order in the list.
    m_screenStrings.push_back(item);
}

void DebugOverlay::AddString(bool persistent, const Vector3& position, Camera* camera, const Vector3& colour,
                             const char* format, ...)
{
    va_list args;
    va_start(args, format);
    DebugString item;
    static_cast<DebugItem&>(item) = Head(persistent, camera, nullptr);
    item.text = Format(format, args);
    va_end(args);
    // Only x and y are kept; the text is drawn at z 0.
    item.position = Vector3(position.x, position.y, Fixed());
    item.colour = colour;
    m_worldStrings.push_back(item);
}

void DebugOverlay::ClearPersistentGraphics()
{
    // Only persistent items are removed; one-frame items still wait for the next Draw.
    ClearListElements(m_lines, true);
    ClearListElements(m_rects, true);
    ClearListElements(m_points, true);
}

void DebugOverlay::ClearPersistentStrings()
{
    ClearListElements(m_worldStrings, true);
    ClearListElements(m_screenStrings, true);
}

// Items do not age with time: only Draw and the clear calls remove them.
void DebugOverlay::Update(u32) {}

void DebugOverlay::Draw()
{
    ApplyOrthographicProjection(this, Fixed(), Fixed(-1000));
    // Depth testing is off so the overlay lands on top of the scene.
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_MODELVIEW);
    // The overlay's identity modelview is pushed here and popped after the points, leaving the
    // caller's matrix untouched.
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_BLEND);
    glColor4x(RAW_ONE, RAW_ONE, RAW_ONE, RAW_ONE);

    // With no font the height is 0, but DrawScreenString returns early in that case anyway.
    const s16 h = m_pFont != nullptr ? static_cast<s16>(m_pFont->GetHeight()) : 0;
    const s16 windowHeight = static_cast<s16>(GetSize().y.ToInt());
    s16 y = 0;
    for (const DebugString& item : m_screenStrings)
    {
        DrawScreenString(item, 0, y, h);
        // The list wraps to the top and overdraws.
        const s16 next = static_cast<s16>(y + h);
        // With height 8 and a window height of 240, y runs 0, 8, …, 232. The next value, 240, is
        // not below 240, so the 31st string goes back to 0.
        y = next < windowHeight ? next : 0;
    }
    for (const DebugString& item : m_worldStrings)
        DrawWorldString(item);

    // Blending and texturing are switched off so the geometry draws in flat colour without texture
    // coordinates.
    glDisable(GL_BLEND);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    for (const DebugLine& item : m_lines)
        DrawLine(item);
    for (const DebugRect& item : m_rects)
        DrawRect(item);
    for (const DebugPoint& item : m_points)
        DrawPoint(item);
    glPopMatrix();

    // Dropping after drawing means one-frame items are seen once; persistent ones are drawn again
    // next frame.
    DropDrawnItems();
}

void DebugOverlay::DropDrawnItems()
{
    ClearListElements(m_worldStrings, false);
    ClearListElements(m_screenStrings, false);
    ClearListElements(m_lines, false);
    ClearListElements(m_rects, false);
    ClearListElements(m_points, false);
}

void DebugOverlay::DrawText(const DebugString& item, Fixed x, Fixed y)
{
    if (m_pFont == nullptr)
        return;
    // The text surface and properties are shared, so each string overwrites the colour and
    // rebuilds the surface before drawing.
    m_textProperties.colour = item.colour;
    m_textSurface.Clear();
    m_textSurface.DrawText(item.text, m_pFont, Fixed(), Fixed(), m_textProperties);
    m_textSurface.SetPosition(Vector3(x, y, Fixed()));
    m_textSurface.Draw();
}

void DebugOverlay::DrawScreenString(const DebugString& item, s16 x, s16 y, s16 height)
{
    if (item.active == 0 || m_pFont == nullptr)
        return;
    // A translucent black box behind the text, one pixel wider than it.
    const s16 r = static_cast<s16>(x + m_pFont->MeasureText(item.text).x.ToInt() + 1);
    const s16 bottom = static_cast<s16>(y + height);
    // Two triangles, (x,y)-(x,bottom)-(r,bottom) and (x,y)-(r,bottom)-(r,y), fill the box.
    const GLshort box[18] = {x, y, 0, x, bottom, 0, r, bottom, 0, x, y, 0, r, bottom, 0, r, y, 0};
    glColor4x(0, 0, 0, BOX_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_SHORT, 0, box);
    glDrawArrays(GL_TRIANGLES, 0, 6);

    DrawText(item, Fixed(static_cast<s32>(x)), Fixed(static_cast<s32>(y)));
}

void DebugOverlay::DrawWorldString(const DebugString& item)
{
    if (item.active == 0)
        return;
    // The scope lives until this method returns, so the text is drawn with the camera's matrices
    // and they are popped afterwards.
    const CameraScope scope(item);
    DrawText(item, item.position.x, item.position.y);
}

void DebugOverlay::DrawLine(const DebugLine& item)
{
    if (item.active == 0)
        return;
    static const GLubyte INDICES[2] = {0, 1};
    const CameraScope scope(item);
    GLfixed vertices[6];
    Vertex(vertices, item.start);
    Vertex(vertices + 3, item.end);
    OpaqueColour(item.colour);
    glVertexPointer(3, GL_FIXED, 0, vertices);
    // The whole-pixel width becomes a fixed-point value because glLineWidthx takes GL_FIXED.
    glLineWidthx(Fixed(static_cast<s32>(item.width)).GetRaw());
    glDrawElements(GL_LINES, 2, GL_UNSIGNED_BYTE, INDICES);
}

void DebugOverlay::DrawRect(const DebugRect& item)
{
    if (item.active == 0)
        return;
    // Index pairs 0-1, 1-2, 2-3 and 3-0 close the outline through the four corners built below.
    static const GLubyte INDICES[8] = {0, 1, 1, 2, 2, 3, 3, 0};
    const CameraScope scope(item);
    const Vector3& a = item.corner;
    const Vector3& b = item.oppositeCorner;
    GLfixed vertices[12];
    // The corners run (a.x,a.y), (a.x,b.y), (b.x,b.y), (b.x,a.y), all at the first corner's z.
    Vertex(vertices, Vector3(a.x, a.y, a.z));
    Vertex(vertices + 3, Vector3(a.x, b.y, a.z));
    Vertex(vertices + 6, Vector3(b.x, b.y, a.z));
    Vertex(vertices + 9, Vector3(b.x, a.y, a.z));
    OpaqueColour(item.colour);
    glVertexPointer(3, GL_FIXED, 0, vertices);
    glLineWidthx(Fixed(static_cast<s32>(item.width)).GetRaw());
    glDrawElements(GL_LINES, 8, GL_UNSIGNED_BYTE, INDICES);
}

void DebugOverlay::DrawPoint(const DebugPoint& item)
{
    if (item.active == 0)
        return;
    const CameraScope scope(item);
    GLfixed vertex[3];
    Vertex(vertex, item.position);
    OpaqueColour(item.colour);
    glVertexPointer(3, GL_FIXED, 0, vertex);
    // As with line width, the size goes to GL as a fixed-point value.
    glPointSizex(Fixed(static_cast<s32>(item.size)).GetRaw());
    glDrawArrays(GL_POINTS, 0, 1);
}
} // namespace il
