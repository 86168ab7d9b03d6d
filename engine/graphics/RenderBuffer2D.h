#pragma once
// One batch of coloured, textured triangles for one texture, shared by all animations
// an AnimationEngine draws: tile animations append their quads and switch textures
// through SetTexture, so consecutive animations on one texture cost one draw call.
// Vertex layout (24 bytes): x, y, z, u, v as 16.16 words (GL_FIXED), then red,
// green, blue, alpha bytes. Every three vertices are one triangle.
#include "engine/core/FixedPoint.h"

namespace il
{
class GLTexture;

class RenderBuffer2D
{
public:
    static const u32 STORAGE_SIZE = 8192;
    static const u32 VERTEX_SIZE = 24;
    // A writer flushes before a vertex once this many are queued (8,136 bytes).
    static const u32 FLUSH_VERTEX_COUNT = 339;

    struct Vertex
    {
        Fixed x, y, z, u, v;
        u8 colour[4];
    };

    RenderBuffer2D();
    RenderBuffer2D(const RenderBuffer2D&) = delete;
    RenderBuffer2D& operator=(const RenderBuffer2D&) = delete;

    // A different texture flushes what is queued first.
    void SetTexture(GLTexture* texture);
    GLTexture* GetTexture() const { return m_pTexture; }
    // Appends one vertex, flushing first when the batch is full.
    void AddVertex(Fixed x, Fixed y, Fixed z, Fixed u, Fixed v, const u8 colour[4]);
    // Draws and empties the batch; the texture stays current.
    void Flush();

    u32 GetVertexCount() const { return m_uWriteOffset / VERTEX_SIZE; }
    Vertex GetVertex(u32 index) const;

private:
    alignas(4) u8 m_storage[STORAGE_SIZE];
    u32 m_uWriteOffset;
    GLTexture* m_pTexture;
};
} // namespace il
