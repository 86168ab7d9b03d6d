// The skate path's marks, drawn with OpenGL ES.
#include "game/activities/a5/A5QuillaPath.h"

#include <GLES/gl.h>

namespace game
{
namespace
{
// Each mark's own texture corners: the whole guide texture, flipped by the texture
// matrix so its top row is up on the screen.
const GLshort MARK_COORDINATES[] = {0, 0, 0, 1, 1, 1, 1, 0};
// Two triangles, 0-1-2 and 2-3-0, over the four corners in the order DrawPoint lays out its
// vertices.
const GLubyte MARK_INDICES[] = {0, 1, 2, 2, 3, 0};
const il::Fixed MARK_DEPTH = 100;
} // namespace

void A5QuillaPath::Draw()
{
    // The arrays, texture, blending and repeat wrap are set once for all marks, and each is
    // switched off again after the loop.
    if (!m_bDraw)
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    m_guideTexture.Bind();
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameterx(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexCoordPointer(2, GL_SHORT, 0, MARK_COORDINATES);
    for (const A5GuidePoint& point : m_points)
        if (point.visible)
            DrawPoint(point);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    il::GLTexture::UnBind();
}

void A5QuillaPath::DrawPoint(const A5GuidePoint& point)
{
    // Half the texture's size in raw fixed point, so each mark is a texture-sized quad centred on
    // its point.
    const GLfixed w = il::Fixed(m_guideTexture.GetWidth()).GetRaw() / 2;
    const GLfixed h = il::Fixed(m_guideTexture.GetHeight()).GetRaw() / 2;
    const GLfixed vertices[] = {-w, -h, 0, -w, h, 0, w, h, 0, w, -h, 0};
    // Texture and modelview are each pushed and reset, so one mark's flip, translate and rotate
    // never build on the last. Both are popped, and modelview is left current.
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    // 0x10000 is 1.0 in GL's 16.16 fixed point, so this negates only the t axis.
    glScalex(0x10000, -0x10000, 0x10000);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatex(point.position.x.GetRaw(), point.position.y.GetRaw(), MARK_DEPTH.GetRaw());
    glRotatex(point.angle.GetRaw(), 0, 0, 0x10000);
    glVertexPointer(3, GL_FIXED, 0, vertices);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_BYTE, MARK_INDICES);
    glPopMatrix();
    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}
} // namespace game
