/*
 * Packs vertices into a fixed byte array and draws them as one triangle list when the batch fills,
 * the texture changes or a caller flushes. AddVertex writes the 24-byte records and GetVertex
 * reads one back. Flush points the client arrays into the same storage with a 24-byte stride,
 * draws, and empties the batch.
 */
#include "engine/graphics/RenderBuffer2D.h"

#include "engine/graphics/GLTexture.h"

#include <GLES/gl.h>

#include <cstring>

namespace il
{
namespace
{
void PutWord(u8* p, Fixed value)
{
    const s32 raw = value.GetRaw();
    // memcpy writes the word into the byte array without any typed pointer access to it.
    memcpy(p, &raw, sizeof(raw));
}

Fixed GetWord(const u8* p)
{
    s32 raw;
    memcpy(&raw, p, sizeof(raw));
    return Fixed::FromRaw(raw);
}
} // namespace

RenderBuffer2D::RenderBuffer2D() : m_uWriteOffset(0), m_pTexture(nullptr) {}

void RenderBuffer2D::SetTexture(GLTexture* texture)
{
    // Flushing before the switch keeps the queued vertices drawn with the texture they were added
    // under.
    if (texture != m_pTexture)
        Flush();
    m_pTexture = texture;
}

void RenderBuffer2D::AddVertex(Fixed x, Fixed y, Fixed z, Fixed u, Fixed v, const u8 colour[4])
{
    if (m_uWriteOffset >= FLUSH_VERTEX_COUNT * VERTEX_SIZE)
        Flush();
    u8* p = m_storage + m_uWriteOffset;
    PutWord(p, x);
    PutWord(p + 4, y);
    PutWord(p + 8, z);
    PutWord(p + 12, u);
    PutWord(p + 16, v);
    memcpy(p + 20, colour, 4);
    m_uWriteOffset += VERTEX_SIZE;
}

RenderBuffer2D::Vertex RenderBuffer2D::GetVertex(u32 index) const
{
    // The index must be below GetVertexCount for the read to stay within queued data.
    const u8* p = m_storage + index * VERTEX_SIZE;
    Vertex vertex = {GetWord(p), GetWord(p + 4), GetWord(p + 8), GetWord(p + 12), GetWord(p + 16), {}};
    memcpy(vertex.colour, p + 20, 4);
    return vertex;
}

void RenderBuffer2D::Flush()
{
    if (m_uWriteOffset == 0)
        return;
    if (m_pTexture != nullptr)
        m_pTexture->Bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glVertexPointer(3, GL_FIXED, VERTEX_SIZE, m_storage);
    glTexCoordPointer(2, GL_FIXED, VERTEX_SIZE, m_storage + 12);
    glColorPointer(4, GL_UNSIGNED_BYTE, VERTEX_SIZE, m_storage + 20);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(GetVertexCount()));
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    // After the draw the current colour goes back to opaque white, which is 1.0 in each 16.16
    // component.
    glColor4x(0x10000, 0x10000, 0x10000, 0x10000);
    m_uWriteOffset = 0;
}
} // namespace il
