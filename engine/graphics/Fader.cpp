/*
 * A solid full-screen quad whose opacity follows a linear ramp in frame time. StartFade records
 * the start level, the target and a per-millisecond rate; Update recomputes the level from those
 * and the time since the start, then snaps it to the target and zeroes the rate when the ramp is
 * done. Update also rebuilds the quad when the screen's orientation changes, and Draw blends the
 * quad with the level as its alpha.
 */
#include "engine/graphics/Fader.h"

#include "engine/graphics/FrameTime.h"
#include "engine/graphics/ScreenManager.h"

#include <GLES/gl.h>

namespace il
{
Fader::Fader()
    : m_uVertexOrientation(0), m_vertices(), m_uStartTime(0), m_uEndTime(0), m_colour{Fixed(), Fixed(), Fixed()}
{
    SetupVertices();
}

Fader::~Fader() = default;

void Fader::FadeIn(u16 ms) { StartFade(Fixed(), ms); }

void Fader::FadeOut(u16 ms) { StartFade(Fixed(1), ms); }

void Fader::StartFade(Fixed target, u16 ms)
{
    // With no ramp, the level jumps straight to the target and a zero rate marks the fade
    // complete.
    if (ms == 0)
    {
        m_rate = Fixed();
        m_level = target;
        return;
    }
    m_startLevel = m_level;
    m_targetLevel = target;
    // The rate is the change per millisecond: fading out from 0 over 500 ms gives 0.002.
    m_rate = (target - m_level) / Fixed(ms);
    m_uStartTime = FrameMilliseconds();
    m_uEndTime = m_uStartTime + ms;
}

void Fader::Update(u32)
{
    const Screen* screen = ScreenManager::Get();
    if (screen != nullptr && screen->GetOrientation() != m_uVertexOrientation)
        SetupVertices();
    if (m_rate == 0)
        return;
    // The elapsed milliseconds become a 16.16 value by a 16-bit shift within 32 bits.
    // Every fade is shorter than 32,768 ms, so holding the count there finishes it
    // after a long gap between frames (a suspend) instead of wrapping to a wrong level.
    const u32 MAX_ELAPSED_MS = 32767;
    u32 elapsed = FrameMilliseconds() - m_uStartTime;
    if (elapsed > MAX_ELAPSED_MS)
        elapsed = MAX_ELAPSED_MS;
    // The raw value is the elapsed milliseconds times 65536, so 250 ms becomes 250.0; with the
    // rate above, the level becomes 0.002 × 250 = 0.5.
    const Fixed elapsedFixed = Fixed::FromRaw(static_cast<s32>(elapsed << 16));
    m_level = m_startLevel + m_rate * elapsedFixed;
    // The rate's sign gives the direction, so an overshoot on either side stops exactly at the
    // target.
    if ((m_rate > 0 && m_level >= m_targetLevel) || (m_rate < 0 && m_level <= m_targetLevel))
    {
        m_level = m_targetLevel;
        m_rate = Fixed();
    }
}

void Fader::SetupVertices()
{
    const Screen* screen = ScreenManager::Get();
    Rectangle pixels;
    u32 orientation = 0;
    if (screen != nullptr)
    {
        pixels = screen->GetVirtualPixelRectangle();
        orientation = screen->GetOrientation();
    }
    s16 w = static_cast<s16>(pixels.WholeWidth().ToInt());
    s16 h = static_cast<s16>(pixels.WholeHeight().ToInt());
    // The quarter turns swap the sides, matching the rotated projection.
    if (orientation == 1 || orientation == 2)
    {
        const s16 t = w;
        w = h;
        h = t;
    }
    // Two triangles, (0,0),(w,0),(0,h) and (0,h),(w,0),(w,h), cover the w × h rectangle.
    const s16 corners[6][2] = {{0, 0}, {w, 0}, {0, h}, {0, h}, {w, 0}, {w, h}};
    for (u32 i = 0; i < 6; ++i)
    {
        m_vertices[i][0] = corners[i][0];
        m_vertices[i][1] = corners[i][1];
        m_vertices[i][2] = 0;
    }
    // Stored so that Update rebuilds the quad only when the orientation differs.
    m_uVertexOrientation = orientation;
}

void Fader::Draw()
{
    if (m_level == 0)
        return;
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_SHORT, 0, m_vertices);
    glColor4x(m_colour[0].GetRaw(), m_colour[1].GetRaw(), m_colour[2].GetRaw(), m_level.GetRaw());
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glPopMatrix();
}
} // namespace il
