#pragma once
// An OpenGL ES texture owned by the engine. Every texture of the system is created,
// bound and freed through this class; its record of the bound texture lets it skip
// redundant binds, and every operation here ends with the texture unbound. Owned by
// whatever draws with it (tile-animation data and frame holders, texture files,
// fonts, text surfaces, backgrounds, the canvas and the transitions).
#include "engine/graphics/GLTexture_pf.h"

namespace il
{
// The format of a texture's image (its internal and external GL format).
struct TextureFormat
{
    enum eTextureFormat
    {
        eAlpha = 0,
        eRGB = 1,
        eRGBA = 2,
        eLuminance = 3,
        eLuminanceAlpha = 4,
    };
};

// The GL pixel type of an upload.
struct PixelFormat
{
    enum ePixelFormat
    {
        eRGBA8888 = 0, // uploads as 4-4-4-4 (16-bit pixels)
        eRGBA4444 = 1,
        eRGBA5551 = 2,
        eRGB565 = 3,
        eByte = 4, // 4 to 8: 8-bit components
        eByte5 = 5,
        eByte6 = 6,
        eByte7 = 7,
        eByte8 = 8,
    };
};

class GLTexture : public GLTexture_pf
{
public:
    explicit GLTexture(TextureFormat::eTextureFormat format);
    ~GLTexture() override;

    static u32 ToGLFormat(TextureFormat::eTextureFormat format);
    static u32 ToGLType(PixelFormat::ePixelFormat type);
    // Bytes a pixel that an upload of that pixel type into a texture of that GL
    // format reads; 0 when GL takes no such upload (a packed 16-bit type into a
    // format of other components).
    static u32 UploadBytesPerPixel(u32 glFormat, PixelFormat::ePixelFormat type);
    // The largest texture side the display takes: readers bound the images a file
    // declares by it before sizing any buffer. Before a display answers, the side
    // every display of the device takes.
    static u32 MaxSide();
    static const u32 DEVICE_MAX_SIDE = 2048;

    void Initialize(TextureFormat::eTextureFormat format);
    u32 GetTextureId() const { return m_uTextureId; }
    u32 GetGLFormat() const { return m_uGLFormat; }
    u16 GetWidth() const { return m_uWidth; }
    u16 GetHeight() const { return m_uHeight; }

    // Gives the texture a GL name with nearest filtering and clamped edges.
    void Allocate();
    void Bind() const;
    static void UnBind();
    // (Re)specifies the whole image at this size; null pixels give storage only.
    void Update(u16 width, u16 height, PixelFormat::ePixelFormat type, const void* pixels);
    // Fills part of an image that Update has sized.
    void UpdateSubRegion(u16 x, u16 y, u16 width, u16 height, PixelFormat::ePixelFormat type, const void* pixels);
    void Free();

    // The GL name last bound to GL_TEXTURE_2D through this class; 0 after UnBind.
    static u32 m_iBoundTexture;

private:
    u32 m_uTextureId;
    u32 m_uGLFormat;
    u16 m_uWidth;
    u16 m_uHeight;
};
} // namespace il
