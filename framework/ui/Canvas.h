#pragma once
// An off-screen picture painted with OpenGL ES: the picture lives in a GL texture (a
// second one holds one step of undo), painting goes through the engine's render target,
// and a CPU copy of the pixels is read back from GL only when colours, a flood fill or
// a picture file need it. Owned by the scene that paints (the skating activity draws
// one textured brush stroke a frame and shows GetCurrentTexture on screen).
//
// Painting, undo, read-back and flood fill are in Canvas.cpp; picture and thumbnail
// files in CanvasFiles.cpp; the gallery export in Canvas_pf.cpp.
//
// Painting coordinates are texels: x to the right, y up from texel row 0, which is the
// first row of the pixel buffer. Only the 16-bit pixel formats 1 (4-4-4-4) and 3
// (5-6-5) are supported; Initialize refuses every other.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/RenderTarget.h"
#include "engine/graphics/TextureFile.h"
#include "framework/ui/Canvas_pf.h"

#include <string>
#include <vector>

namespace il
{
class TileAnimation;
}

namespace ilfw
{
class Canvas : public Canvas_pf
{
public:
    Canvas(il::PixelFormat::ePixelFormat pixelFormat, il::TextureFormat::eTextureFormat textureFormat);
    ~Canvas() override;
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Sizes both textures to the texture size and fills the painted area (the size
    // clamped to the screen) with opaque black. False, logged, for an unsupported
    // pixel format or a second call; the canvas then paints nothing.
    bool Initialize(unsigned long textureWidth, unsigned long textureHeight);

    // --- Painting: only between BeginPaint and EndPaint --------------------------------
    void BeginPaint();
    void EndPaint();
    void Clear(const il::Vector3& colour, il::Fixed alpha);
    // A stroke of the thickness in pixels with rounded ends.
    void DrawLine(const il::Vector3& start, const il::Vector3& end, il::s32 thickness, const il::Vector3& colour,
                  il::Fixed alpha, bool replace);
    // The stroke filled with a repeating texture (the brush of SetDrawTexture without one).
    void DrawTexturedLine(const il::Vector3& start, const il::Vector3& end, il::s32 thickness, il::GLTexture& texture,
                          il::Fixed alpha, bool replace);
    void DrawTexturedLine(const il::Vector3& start, const il::Vector3& end, il::s32 thickness, il::Fixed alpha,
                          bool replace);
    void DrawPoint(const il::Vector3& position, il::s32 size, const il::Vector3& colour, il::Fixed alpha, bool replace);
    void DrawSolidTriangle(const il::Vector3& a, const il::Vector3& b, const il::Vector3& c, const il::Vector3& colour,
                           il::Fixed alpha, bool replace);
    // Stamps the animation's current frame at the position.
    void DrawAnimation(const il::Vector3& position, il::TileAnimation* animation, il::Fixed alpha);

    // Loads name + ".tex" from the texture folders as the brush; a missing file keeps
    // the brush as it was.
    void SetDrawTexture(const std::string& name);

    // --- Undo: one step; a second Undo redoes ---------------------------------------
    void CacheUndo();
    void Undo();

    // --- Pixels ------------------------------------------------------------------------
    // Reads the picture back from GL when painting changed it since the last read.
    void CaptureBuffer();
    // Uploads the pixel buffer into the texture's corner.
    void SendBuffer(il::GLTexture* texture);
    il::u16 VectorToColor(const il::Vector3& colour) const;
    // The colour of a pixel of the painted area; black outside it.
    il::Vector3 GetBufferColor(il::u16 x, il::u16 y);
    il::Vector3 GetPixelColor(il::u16 x, il::u16 y) { return GetBufferColor(x, y); }
    // 4-connected fill of the pixels of the seed's colour, in the pixel buffer only.
    void FloodFill(const il::Vector2& point, const il::Vector3& colour);
    // FloodFill, then the result uploaded into the current texture.
    void FloodFillSolid(const il::Vector3& point, const il::Vector3& colour);
    void FloodFillTexture(const il::Vector3&, il::GLTexture&) {}

    // --- Files (full paths from the caller; no extension added) -------------------------
    // The picture file: width x height little-endian pixels, then as many zero pixels,
    // with a ".bak" copy of the previous file.
    void Save(const std::string& path);
    // Reads the picture file (or its ".bak" copy) into both textures; nothing changes
    // when neither is a picture file of this canvas's size.
    void Load(const std::string& path);
    // Whether the picture file (or its ".bak" copy) can be read. Touches nothing.
    bool IsSaved(const std::string& path);
    // Every fourth pixel of every fourth row, as little-endian pixels.
    void SaveThumbnail(const std::string& path);
    // Shows a thumbnail file in the 128 x 64 texture's corner.
    void LoadThumbnail(const std::string& path, il::GLTexture& texture);
    // Hands the picture to the device's gallery as 8-bit RGB; true when it was stored.
    bool SaveToGallery(bool flag);

    il::GLTexture* GetCurrentTexture() const { return m_pCurrentTexture; }
    il::u32 GetWidth() const { return m_uWidth; }
    il::u32 GetHeight() const { return m_uHeight; }
    il::PixelFormat::ePixelFormat GetPixelFormat() const { return m_ePixelFormat; }
    il::TextureFormat::eTextureFormat GetTextureFormat() const { return m_eTextureFormat; }

private:
    bool IsReady() const { return !m_vPixels.empty(); }
    // The render target bound under the screen's projection and viewport, as it expects.
    void BindTarget();
    // Marks the rectangle (texels) changed and the canvas stale.
    void Touch(il::Fixed left, il::Fixed top, il::Fixed right, il::Fixed bottom);
    void DrawStroke(const il::Vector3& start, const il::Vector3& end, il::s32 thickness, il::GLTexture* texture,
                    const il::Vector3& colour, il::Fixed alpha, bool replace);
    void ConvertReadBack();
    il::u32 PictureFileSize() const { return m_uWidth * m_uHeight * 4u; }
    // Reads the picture file (or its ".bak" copy) into pixels, never into the canvas's
    // own buffer; false, logged, when neither is a picture file of this canvas.
    bool ReadPicture(const std::string& path, std::vector<il::u16>& pixels) const;

    il::PixelFormat::ePixelFormat m_ePixelFormat;
    il::TextureFormat::eTextureFormat m_eTextureFormat;
    il::RenderTarget m_renderTarget;
    il::GLTexture m_textureA;
    il::GLTexture m_textureB;
    il::GLTexture* m_pCurrentTexture;
    il::GLTexture* m_pBackupTexture;
    il::u32 m_uWidth;
    il::u32 m_uHeight;
    // width x height x 4 bytes: the 16-bit pixels fill the first half; the read-back
    // lands in all of it as 8-bit RGBA before it is packed.
    std::vector<il::u16> m_vPixels;
    il::GLTexture m_brushTexture;
    il::TextureFile m_brushFile;
    bool m_bStale;
    bool m_bPainting;
    // The viewport BeginPaint found, given back by EndPaint.
    il::s32 m_savedViewport[4];
};
} // namespace ilfw
