#pragma once
// The render function of one combination of material flags. The flags are template
// parameters so that each of the 32 members has its own straight-line vertex code:
// USE_NORMALS, USE_TEXTURE and USE_COLORS choose the fields of the interleaved vertex
// (position, normal, texture coordinate, colour, in that order), USE_BLEND and
// USE_DECAL only the GL state of Begin and End. Model draws decompress a sub-mesh's
// key frames corner by corner into the renderer's shared buffer and hand it to
// glDrawArrays whenever it is full and once at the end, under the instance's matrix;
// the tile draw points GL at a tile's pre-built vertices. Created by
// RenderFunction::Create for the model renderer's table.
#include "engine/render3d/DrawFrame.h"
#include "engine/render3d/FourFrameBlend.h"
#include "engine/render3d/MaterialInstance.h"
#include "engine/render3d/ModelInstance.h"
#include "engine/render3d/NormalTable.h"
#include "engine/render3d/RenderFunction.h"
#include "engine/render3d/WorldRecords.h"

#include <GLES/gl.h>

#include <cstring>

namespace il
{
// Logs a Begin whose buffer cannot hold one triangle (the draws then skip).
void ReportSmallBuffer(u32 mask, unsigned long size);

template <bool USE_NORMALS, bool USE_TEXTURE, bool USE_BLEND, bool USE_COLORS, bool USE_DECAL>
class GpuRenderFunction : public RenderFunction
{
public:
    static constexpr u32 MASK = (USE_TEXTURE ? TEXTURE : 0) | (USE_BLEND ? BLEND : 0) | (USE_DECAL ? DECAL : 0) |
                                (USE_NORMALS ? NORMALS : 0) | (USE_COLORS ? COLORS : 0);
    static constexpr u32 NORMAL_OFFSET = 12;
    static constexpr u32 TEX_COORD_OFFSET = 12 + (USE_NORMALS ? 12 : 0);
    static constexpr u32 COLOUR_OFFSET = TEX_COORD_OFFSET + (USE_TEXTURE ? 8 : 0);
    static constexpr u32 STRIDE = COLOUR_OFFSET + (USE_COLORS ? 4 : 0);

    GpuRenderFunction()
        : m_pMaterial(nullptr), m_pBufferStart(nullptr), m_pBufferPos(nullptr), m_BufferSize(0), m_MaxBatchTriangles(0),
          m_BatchTriangles(0), m_VertexStride(STRIDE), m_TriangleSize(3 * STRIDE)
    {
    }

    void Begin(MaterialInstance* material, unsigned char* buffer, unsigned long size) override
    {
        glEnableClientState(GL_VERTEX_ARRAY);
        PointArrays(buffer);
        m_pMaterial = material;
        m_pBufferStart = buffer;
        m_pBufferPos = buffer;
        m_BufferSize = size;
        m_MaxBatchTriangles = size / m_TriangleSize;
        m_BatchTriangles = 0;
        if (m_MaxBatchTriangles == 0)
            ReportSmallBuffer(MASK, size);
        glEnableClientState(GL_VERTEX_ARRAY);
        SetClientState(GL_NORMAL_ARRAY, USE_NORMALS);
        BeginTexture();
        SetClientState(GL_COLOR_ARRAY, USE_COLORS);
        if (USE_BLEND)
        {
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glEnable(GL_BLEND);
        }
        else
            glDisable(GL_BLEND);
        glPolygonOffsetx(ONE, USE_DECAL ? DECAL_UNITS : 0);
        if (m_pMaterial != nullptr)
            m_pMaterial->Apply();
    }

    void End() override
    {
        if (USE_NORMALS)
            glDisableClientState(GL_NORMAL_ARRAY);
        if (USE_COLORS)
            glDisableClientState(GL_COLOR_ARRAY);
        if (USE_TEXTURE)
        {
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            glMatrixMode(GL_TEXTURE);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
        }
        if (USE_DECAL)
            glPolygonOffsetx(ONE, 0);
        m_pBufferPos = nullptr;
        m_pMaterial = nullptr;
        m_pBufferStart = nullptr;
        m_BufferSize = 0;
    }

    void Draw(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* a) override
    {
        DrawFrame fa;
        if (!Ready() || !ResolveDrawFrame(instance, subMesh, a, Needs(true, USE_COLORS, USE_NORMALS), fa))
        {
            ++sm_counts.skipped;
            return;
        }
        ++sm_counts.oneFrame;
        Walk(instance, subMesh,
             [&](u32 v, u32 c)
             {
                 PutPosition(fa.Decode(v, 0), fa.Decode(v, 1), fa.Decode(v, 2));
                 PutNormal(fa, v);
                 PutTexCoord(fa, c);
                 PutColour(fa, v);
             });
    }

    void Draw(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* a,
              const MeshRenderData* b, Fixed t) override
    {
        if (t.GetRaw() == ONE)
            return Draw(instance, subMesh, a);
        if (t.GetRaw() == 0)
            return Draw(instance, subMesh, b);
        if (a == nullptr || b == nullptr)
        {
            ++sm_counts.skipped;
            return;
        }
        // Stored references are compared: key frames that share one colour array copy it.
        if (USE_COLORS && a->colourReference != b->colourReference)
            Draw_Interpolation_Vertices_Colors(instance, subMesh, a, b, t);
        else
            Draw_Interpolation_Vertices(instance, subMesh, a, b, t);
    }

    void Draw(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* a,
              const MeshRenderData* b, Fixed t1, const MeshRenderData* c, const MeshRenderData* d, Fixed t2,
              Fixed t3) override
    {
        if (t3.GetRaw() == 0)
            return Draw(instance, subMesh, c, d, t2);
        if (t3.GetRaw() == ONE)
            return Draw(instance, subMesh, a, b, t1);
        if (USE_COLORS && !ShareColours(a, b, c, d))
            Draw_Interpolation_Vertices_Colors(instance, subMesh, a, b, t1, c, d, t2, t3);
        else
            Draw_Interpolation_Vertices(instance, subMesh, a, b, t1, c, d, t2, t3);
    }

    void Draw(const WorldTileInstance*, const TileSubMesh* subMesh, const unsigned char* vertices) override
    {
        const u32 f = subMesh->format;
        if (((f & TileSubMesh::NORMALS) != 0) != USE_NORMALS || ((f & TileSubMesh::TEX_COORDS) != 0) != USE_TEXTURE ||
            ((f & TileSubMesh::COLOURS) != 0) != USE_COLORS)
            return;
        glEnableClientState(GL_VERTEX_ARRAY);
        PointArrays(vertices);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(3 * subMesh->triangleCount));
        // Later draws of the batch find the arrays where Begin left them.
        glEnableClientState(GL_VERTEX_ARRAY);
        PointArrays(m_pBufferStart);
    }

    std::string GetDescription() const override
    {
        std::string text;
        const bool flags[5] = {USE_NORMALS, USE_TEXTURE, USE_BLEND, USE_COLORS, USE_DECAL};
        static const char* const NAMES[5] = {"USE_NORMALS ", "USE_TEXTURE ", "USE_BLEND ", "USE_COLORS ", "USE_DECAL "};
        for (int i = 0; i < 5; ++i)
            if (flags[i])
                text += NAMES[i];
        return text;
    }

    u32 GetMask() const override { return MASK; }

    // Two key frames: positions blended by t (the weight of a); the normal from the
    // heavier key frame (a at t = 0.5); texture coordinate and colour from a.
    void Draw_Interpolation_Vertices(const ModelInstance* instance, const ModelSubMesh* subMesh,
                                     const MeshRenderData* a, const MeshRenderData* b, Fixed t)
    {
        DrawTwo(instance, subMesh, a, b, t.GetRaw(), false);
    }

    // As Draw_Interpolation_Vertices, with the colours of a and b blended byte by byte.
    void Draw_Interpolation_Vertices_Colors(const ModelInstance* instance, const ModelSubMesh* subMesh,
                                            const MeshRenderData* a, const MeshRenderData* b, Fixed t)
    {
        DrawTwo(instance, subMesh, a, b, t.GetRaw(), USE_COLORS);
    }

    // Four key frames during a cross-fade (t3 neither 0 nor 1.0): positions blended from
    // all four with one weight each; the normal from the heavier frame of the heavier
    // pair; the texture coordinate from a; the colour from c, whose colour array all four
    // share.
    void Draw_Interpolation_Vertices(const ModelInstance* instance, const ModelSubMesh* subMesh,
                                     const MeshRenderData* a, const MeshRenderData* b, Fixed t1,
                                     const MeshRenderData* c, const MeshRenderData* d, Fixed t2, Fixed t3)
    {
        const MeshRenderData* frames[4] = {a, b, c, d};
        DrawFour(instance, subMesh, frames, t1.GetRaw(), t2.GetRaw(), t3.GetRaw(), false);
    }

    // As the four-frame Draw_Interpolation_Vertices, with every colour byte blended from
    // the four key frames' own colour arrays.
    void Draw_Interpolation_Vertices_Colors(const ModelInstance* instance, const ModelSubMesh* subMesh,
                                            const MeshRenderData* a, const MeshRenderData* b, Fixed t1,
                                            const MeshRenderData* c, const MeshRenderData* d, Fixed t2, Fixed t3)
    {
        const MeshRenderData* frames[4] = {a, b, c, d};
        DrawFour(instance, subMesh, frames, t1.GetRaw(), t2.GetRaw(), t3.GetRaw(), USE_COLORS);
    }

    MaterialInstance* m_pMaterial;
    unsigned char* m_pBufferStart;
    unsigned char* m_pBufferPos;
    unsigned long m_BufferSize;
    unsigned long m_MaxBatchTriangles;
    unsigned long m_BatchTriangles;
    unsigned long m_VertexStride;
    unsigned long m_TriangleSize;

private:
    static constexpr s32 ONE = 0x10000;
    static constexpr s32 HALF = 0x8000;
    static constexpr s32 DECAL_UNITS = 0x28F;

    static FrameNeeds Needs(bool texCoords, bool colours, bool normals)
    {
        return FrameNeeds{USE_TEXTURE && texCoords, USE_COLORS && colours, USE_NORMALS && normals};
    }

    static bool ShareColours(const MeshRenderData* a, const MeshRenderData* b, const MeshRenderData* c,
                             const MeshRenderData* d)
    {
        if (a == nullptr || b == nullptr || c == nullptr || d == nullptr)
            return false;
        return a->colourReference == b->colourReference && c->colourReference == d->colourReference &&
               a->colourReference == c->colourReference;
    }

    static void SetClientState(GLenum array, bool on)
    {
        if (on)
            glEnableClientState(array);
        else
            glDisableClientState(array);
    }

    void PointArrays(const unsigned char* base) const
    {
        const GLsizei stride = static_cast<GLsizei>(m_VertexStride);
        glVertexPointer(3, GL_FIXED, stride, base);
        if (USE_NORMALS)
            glNormalPointer(GL_FIXED, stride, base + NORMAL_OFFSET);
        if (USE_TEXTURE)
            glTexCoordPointer(2, GL_FIXED, stride, base + TEX_COORD_OFFSET);
        if (USE_COLORS)
            glColorPointer(4, GL_UNSIGNED_BYTE, stride, base + COLOUR_OFFSET);
    }

    void BeginTexture()
    {
        if (!USE_TEXTURE)
        {
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            return;
        }
        const Material* m = m_pMaterial != nullptr ? m_pMaterial->GetCurrentMaterial() : nullptr;
        if (m != nullptr)
        {
            m_pMaterial->GetTexture().Bind();
            // Multiplied onto the identity that every textured End restores: a texture
            // coordinate is scaled, then rotated, then translated.
            glMatrixMode(GL_TEXTURE);
            glTranslatex(m->textureTranslateU.GetRaw(), m->textureTranslateV.GetRaw(), 0);
            glRotatex(m->textureRotation.GetRaw(), 0, 0, ONE);
            glScalex(m->textureScaleU.GetRaw(), m->textureScaleV.GetRaw(), ONE);
            glMatrixMode(GL_MODELVIEW);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m->wrapU != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m->wrapV != 0 ? GL_REPEAT : GL_CLAMP_TO_EDGE);
        }
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    }

    // Between Begin and End, with room for a triangle.
    bool Ready() const { return m_pBufferStart != nullptr && m_MaxBatchTriangles != 0; }

    void DrawTwo(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* a,
                 const MeshRenderData* b, s32 t, bool blendColours)
    {
        // The normal comes from the heavier key frame; only its indices must be in the table.
        const bool normalsOfA = t >= HALF;
        DrawFrame fa, fb;
        if (!Ready() || !ResolveDrawFrame(instance, subMesh, a, Needs(true, true, normalsOfA), fa) ||
            !ResolveDrawFrame(instance, subMesh, b, Needs(false, blendColours, !normalsOfA), fb))
        {
            ++sm_counts.skipped;
            return;
        }
        ++(blendColours ? sm_counts.twoFrameColours : sm_counts.twoFrameVertices);
        const DrawFrame& normals = normalsOfA ? fa : fb;
        const s32 u = OneMinus(t);
        Walk(instance, subMesh,
             [&](u32 v, u32 c)
             {
                 PutPosition(Blend(fa.Decode(v, 0), fb.Decode(v, 0), t, u),
                             Blend(fa.Decode(v, 1), fb.Decode(v, 1), t, u),
                             Blend(fa.Decode(v, 2), fb.Decode(v, 2), t, u));
                 PutNormal(normals, v);
                 PutTexCoord(fa, c);
                 if (blendColours)
                     PutBlendedColour(fa.Colour(v), fb.Colour(v), t, u);
                 else
                     PutColour(fa, v);
             });
    }

    // The four-frame bodies. A key frame that is null or cannot be read (not resident,
    // a normal outside the table) is never read through: the sub-mesh is drawn from the
    // playing pair alone, which is skipped in turn when it cannot be read either.
    void DrawFour(const ModelInstance* instance, const ModelSubMesh* subMesh, const MeshRenderData* const* frames,
                  s32 t1, s32 t2, s32 t3, bool blendColours)
    {
        if (!Ready())
        {
            ++sm_counts.skipped;
            return;
        }
        const int normalSource = NormalSource(t1, t2, t3);
        DrawFrame f[4];
        for (int k = 0; k < 4; ++k)
            if (!ResolveDrawFrame(instance, subMesh, frames[k],
                                  Needs(k == 0, blendColours || k == 2, k == normalSource), f[k]))
                return Draw(instance, subMesh, frames[2], frames[3], Fixed::FromRaw(t2));
        ++(blendColours ? sm_counts.fourFrameColours : sm_counts.fourFrameVertices);
        const FourFrameWeights weights(t1, t2, t3);
        Walk(instance, subMesh,
             [&](u32 v, u32 c)
             {
                 PutPosition(weights.Position(f, v, 0), weights.Position(f, v, 1), weights.Position(f, v, 2));
                 PutNormal(f[normalSource], v);
                 PutTexCoord(f[0], c);
                 if (blendColours)
                     PutFourFrameColour(f, v, weights, t1, t2, t3);
                 else
                     PutColour(f[2], v);
             });
    }

    // The lit and the unlit members have always rounded this blend differently; each
    // keeps its own (FourFrameBlend.h).
    void PutFourFrameColour(const DrawFrame* f, u32 v, const FourFrameWeights& weights, s32 t1, s32 t2, s32 t3)
    {
        u8 colour[4];
        for (int n = 0; n < 4; ++n)
        {
            const u8 bytes[4] = {f[0].Colour(v)[n], f[1].Colour(v)[n], f[2].Colour(v)[n], f[3].Colour(v)[n]};
            colour[n] = USE_NORMALS ? ColourByPairs(bytes, t1, t2, t3) : ColourByWeights(bytes, weights);
        }
        Put(colour, 4);
    }

    static s32 Blend(s32 da, s32 db, s32 t, s32 u) { return WrapAdd(Product(da, t), Product(db, u)); }

    // Walks the triangles in order, corners 0, 1, 2, inside the instance's matrix, and
    // draws the buffer each time it is full and once at the end.
    template <typename Corner>
    void Walk(const ModelInstance* instance, const ModelSubMesh* subMesh, Corner corner)
    {
        glPushMatrix();
        glMultMatrixx(instance->GetTransformable().GetTransformationMatrix().GetRaw());
        for (u32 i = 0; i < subMesh->GetTriangleCount(); ++i)
        {
            const ModelTriangle& triangle = subMesh->triangles[i];
            for (int k = 0; k < 3; ++k)
                corner(triangle.vertex[k], triangle.texCoord[k]);
            if (++m_BatchTriangles == m_MaxBatchTriangles)
                Flush();
        }
        if (m_BatchTriangles != 0)
            Flush();
        glPopMatrix();
    }

    void Flush()
    {
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(3 * m_BatchTriangles));
        m_pBufferPos = m_pBufferStart;
        m_BatchTriangles = 0;
    }

    void Put(const void* bytes, u32 size)
    {
        std::memcpy(m_pBufferPos, bytes, size);
        m_pBufferPos += size;
    }

    void PutPosition(s32 x, s32 y, s32 z)
    {
        const s32 position[3] = {x, y, z};
        Put(position, sizeof(position));
    }

    void PutNormal(const DrawFrame& frame, u32 v)
    {
        if (!USE_NORMALS)
            return;
        const Vector3& n = g_NormalTable[frame.NormalIndex(v)];
        const s32 normal[3] = {n.x.GetRaw(), n.y.GetRaw(), n.z.GetRaw()};
        Put(normal, sizeof(normal));
    }

    void PutTexCoord(const DrawFrame& frame, u32 c)
    {
        if (!USE_TEXTURE)
            return;
        // Stored little-endian: read as words so a big-endian device would agree.
        const s32 st[2] = {static_cast<s32>(ReadU32LE(frame.TexCoord(c))),
                           static_cast<s32>(ReadU32LE(frame.TexCoord(c) + 4))};
        Put(st, sizeof(st));
    }

    void PutColour(const DrawFrame& frame, u32 v)
    {
        if (USE_COLORS)
            Put(frame.Colour(v), 4);
    }

    // Each byte: floor((t x a + u x b) / 65536), both products exact.
    void PutBlendedColour(const u8* ca, const u8* cb, s32 t, s32 u)
    {
        u8 colour[4];
        for (int n = 0; n < 4; ++n)
        {
            const s32 sum =
                WrapAdd(Product(static_cast<s32>(ca[n]) << 16, t), Product(static_cast<s32>(cb[n]) << 16, u));
            colour[n] = static_cast<u8>(sum >> 16);
        }
        Put(colour, 4);
    }
};
} // namespace il
