#pragma once
// A window for the graphics tests: draws solid rectangles (whole pixels, a depth each)
// and records the calls it gets.
#include "engine/graphics/Window.h"

#include <GLES/gl.h>

#include <functional>
#include <string>
#include <vector>

namespace graphicstest
{
struct SolidRect
{
    GLshort left, top, right, bottom, depth;
    // 0xRRGGBB, drawn opaque.
    il::u32 colour;
};

inline void DrawSolidRect(const SolidRect& r)
{
    const GLshort vertices[] = {r.left, r.top,    r.depth, r.right, r.top,    r.depth,
                                r.left, r.bottom, r.depth, r.right, r.bottom, r.depth};
    glDisable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_SHORT, 0, vertices);
    glColor4x(static_cast<GLfixed>(((r.colour >> 16) & 0xFF) * 0x10000 / 255),
              static_cast<GLfixed>(((r.colour >> 8) & 0xFF) * 0x10000 / 255),
              static_cast<GLfixed>((r.colour & 0xFF) * 0x10000 / 255), 0x10000);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_VERTEX_ARRAY);
}

class TestWindow : public il::Window
{
public:
    TestWindow(std::string name, std::vector<std::string>* journal) : m_name(std::move(name)), m_pJournal(journal) {}

    void Update(il::u32 ms) override
    {
        m_updates.push_back(ms);
        if (m_pJournal != nullptr)
            m_pJournal->push_back("update " + m_name);
        if (m_onUpdate)
            m_onUpdate();
    }

    void Draw() override
    {
        if (m_pJournal != nullptr)
            m_pJournal->push_back("draw " + m_name);
        for (const SolidRect& r : m_rects)
            DrawSolidRect(r);
    }

    bool HandleInput() override
    {
        if (m_pJournal != nullptr)
            m_pJournal->push_back("input " + m_name);
        return m_bTakesInput;
    }

    std::string m_name;
    std::vector<std::string>* m_pJournal;
    std::vector<SolidRect> m_rects;
    std::vector<il::u32> m_updates;
    std::function<void()> m_onUpdate;
    bool m_bTakesInput = false;
};

// The RGB part of a read-back pixel.
inline il::u32 Rgb(il::u32 pixel) { return pixel >> 8; }

// Colours as 0xRRGGBB, the form solid rectangles take and Rgb gives back.
const il::u32 RGB_RED = 0xFF0000, RGB_GREEN = 0x00FF00, RGB_BLUE = 0x0000FF, RGB_WHITE = 0xFFFFFF,
              RGB_YELLOW = 0xFFFF00, RGB_BLACK = 0x000000;
} // namespace graphicstest
