// The skating scene's drawing with OpenGL ES: the skate-line canvas as the bottom layer.
#include "game/activities/a5/A5Scene.h"

#include "engine/graphics/GLTexture.h"
#include "engine/graphics/GraphicsUtil2D.h"
#include "game/activities/a5/A5Quilla.h"

#include <GLES/gl.h>

namespace game
{
namespace
{
// Texture coordinates for the quad's corners, in the same order as the vertices: (0,0), (0,1),
// (1,1), (1,0). The whole canvas texture is stretched over the quad.
const GLshort CANVAS_COORDINATES[] = {0, 0, 0, 1, 1, 1, 1, 0};
// Two triangles, 0-1-3 and 3-1-2, that share the diagonal from corner 1 to corner 3 and together
// cover the rectangle.
const GLushort CANVAS_INDICES[] = {0, 1, 3, 3, 1, 2};
const il::Fixed CANVAS_DEPTH = 100;
} // namespace

void A5Scene::Draw(ilfw::ActivityView& view)
{
    // Draw order sets the layering. The projection comes first, then the canvas, then the heroine
    // and the trace zone inside one pushed matrix, then whatever the base scene draws.
    il::ApplyOrthographicProjection(GetView(0), 0, il::Fixed(-1000));
    DrawSkatingCanvas(view);
    glPushMatrix();
    if (m_pQuilla != nullptr)
        m_pQuilla->Draw();
    DrawTraceZone();
    glPopMatrix();
    GameActivityScene::Draw(view);
}

void A5Scene::DrawSkatingCanvas(ilfw::ActivityView&)
{
    il::GLTexture* texture = m_canvas.GetCurrentTexture();
    if (texture == nullptr)
        return;
    // Built once from the texture's size: the canvas's texture never changes size.
    static GLfixed s_vertices[8] = {0};
    static bool s_bBuilt = false;
    if (!s_bBuilt)
    {
        // The pixel sizes are turned into the fixed-point raw values that glVertexPointer reads as
        // GL_FIXED.
        const GLfixed w = il::Fixed(texture->GetWidth()).GetRaw();
        const GLfixed h = il::Fixed(texture->GetHeight()).GetRaw();
        const GLfixed corners[8] = {0, 0, 0, h, w, h, w, 0};
        for (int i = 0; i < 8; ++i)
            s_vertices[i] = corners[i];
        s_bBuilt = true;
    }
    texture->Bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    // In GL's 16.16 fixed point 0x10000 is 1.0, so the colour is opaque white and the texture's
    // own colours pass through unchanged.
    glColor4x(0x10000, 0x10000, 0x10000, 0x10000);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    // The identity load followed by the translate to CANVAS_DEPTH means the quad ignores any
    // modelview transform the caller left behind.
    glLoadIdentity();
    glTranslatex(0, 0, CANVAS_DEPTH.GetRaw());
    // Both buffer bindings are cleared so that the pointers below are read as client memory
    // addresses, not as offsets into a bound buffer.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glVertexPointer(2, GL_FIXED, 0, s_vertices);
    glTexCoordPointer(2, GL_SHORT, 0, CANVAS_COORDINATES);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, CANVAS_INDICES);
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    il::GLTexture::UnBind();
}
} // namespace game
