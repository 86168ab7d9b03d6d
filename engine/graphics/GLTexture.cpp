/*
 * Implements the engine texture on top of the device calls of GLTexture_pf. Formats and pixel
 * types become GL constants by table lookup, with a fallback for values past the tables. A texture
 * gets its GL name on its first Allocate or Update. Every bind goes through Bind, which skips the
 * GL call when the shared record m_iBoundTexture already holds this texture's name. So the record
 * matches GL only while GL_TEXTURE_2D is bound through this class.
 */
#include "engine/graphics/GLTexture.h"

#include <GLES/gl.h>

namespace il
{
// Shared by all instances; 0 is GL's default texture, the state before any Bind.
u32 GLTexture::m_iBoundTexture = 0;

namespace
{
// Indexed by the TextureFormat values 0 to 4 in enum order.
const u32 GL_FORMATS[] = {GL_ALPHA, GL_RGB, GL_RGBA, GL_LUMINANCE, GL_LUMINANCE_ALPHA};

// Pixel types 0 to 8; 0, 1 and every value above 8 upload as 4-4-4-4.
const u32 GL_TYPES[] = {GL_UNSIGNED_SHORT_4_4_4_4, GL_UNSIGNED_SHORT_4_4_4_4, GL_UNSIGNED_SHORT_5_5_5_1,
                        GL_UNSIGNED_SHORT_5_6_5,   GL_UNSIGNED_BYTE,          GL_UNSIGNED_BYTE,
                        GL_UNSIGNED_BYTE,          GL_UNSIGNED_BYTE,          GL_UNSIGNED_BYTE};
} // namespace

// m_uTextureId stays 0 until Allocate or Update, so construction makes no GL call.
GLTexture::GLTexture(TextureFormat::eTextureFormat format)
    : m_uTextureId(0), m_uGLFormat(ToGLFormat(format)), m_uWidth(0), m_uHeight(0)
{
}

// Free does nothing for a texture that never got a name.
GLTexture::~GLTexture() { Free(); }

u32 GLTexture::ToGLFormat(TextureFormat::eTextureFormat format)
{
    const u32 index = static_cast<u32>(format);
    // A value past the five entries, such as 7 cast to the enum, gives GL_RGBA instead of reading
    // outside the table.
    return index < sizeof(GL_FORMATS) / sizeof(GL_FORMATS[0]) ? GL_FORMATS[index] : GL_RGBA;
}

u32 GLTexture::ToGLType(PixelFormat::ePixelFormat type)
{
    const u32 index = static_cast<u32>(type);
    return index < sizeof(GL_TYPES) / sizeof(GL_TYPES[0]) ? GL_TYPES[index] : GL_UNSIGNED_SHORT_4_4_4_4;
}

u32 GLTexture::UploadBytesPerPixel(u32 glFormat, PixelFormat::ePixelFormat type)
{
    const u32 glType = ToGLType(type);
    // Example: eRGB565 maps to 5-6-5, so an RGB texture reads 2 bytes a pixel and any other format
    // 0; eRGBA4444 or eRGBA5551 into RGBA gives 2.
    if (glType == GL_UNSIGNED_SHORT_5_6_5)
        return glFormat == GL_RGB ? 2u : 0u;
    if (glType != GL_UNSIGNED_BYTE)
        return glFormat == GL_RGBA ? 2u : 0u;
    // 8-bit types read one byte per component: RGBA 4, RGB 3, luminance-alpha 2, alpha and
    // luminance 1.
    switch (glFormat)
    {
    case GL_RGBA:
        return 4;
    case GL_RGB:
        return 3;
    case GL_LUMINANCE_ALPHA:
        return 2;
    default:
        return 1;
    }
}

u32 GLTexture::MaxSide()
{
    // The display's answer does not change while the module runs; only a real one is kept.
    static u32 s_uMaxSide = 0;
    if (s_uMaxSide == 0)
        s_uMaxSide = QueryMaxSide();
    return s_uMaxSide != 0 ? s_uMaxSide : DEVICE_MAX_SIDE;
}

void GLTexture::Initialize(TextureFormat::eTextureFormat format) { m_uGLFormat = ToGLFormat(format); }

void GLTexture::Allocate()
{
    // A texture that already has a name keeps it, along with its sampling parameters.
    if (m_uTextureId != 0)
        return;
    m_uTextureId = GenerateName();
    // SetSampling acts on whatever texture is bound, so the bind must come first.
    Bind();
    SetSampling();
    UnBind();
}

void GLTexture::Bind() const
{
    // A texture without a name (0) compares equal to an unbound record and binds nothing.
    if (m_uTextureId == m_iBoundTexture)
        return;
    BindName(m_uTextureId);
    m_iBoundTexture = m_uTextureId;
}

void GLTexture::UnBind()
{
    // Always calls GL, so it also resets a binding made outside this class.
    BindName(0);
    m_iBoundTexture = 0;
}

void GLTexture::Update(u16 width, u16 height, PixelFormat::ePixelFormat type, const void* pixels)
{
    Allocate();
    m_uWidth = width;
    m_uHeight = height;
    Bind();
    // The GL format is the one set at construction or by Initialize; only the pixel type comes
    // from the caller.
    Specify(m_uGLFormat, width, height, ToGLType(type), pixels);
    UnBind();
}

void GLTexture::UpdateSubRegion(u16 x, u16 y, u16 width, u16 height, PixelFormat::ePixelFormat type, const void* pixels)
{
    // Needs a texture that Update has given a name and size; the region goes to GL without being
    // checked against m_uWidth and m_uHeight.
    Bind();
    SpecifyRegion(x, y, width, height, m_uGLFormat, ToGLType(type), pixels);
    UnBind();
}

void GLTexture::Free()
{
    if (m_uTextureId == 0)
        return;
    // The size is reset with the name, so a freed texture reports 0 by 0.
    m_uWidth = 0;
    m_uHeight = 0;
    DeleteName(m_uTextureId);
    // A deleted name may come back from glGenTextures; the record must not claim it is bound.
    if (m_iBoundTexture == m_uTextureId)
        m_iBoundTexture = 0;
    // Zeroing the id makes a second Free, including the destructor's, do nothing.
    m_uTextureId = 0;
}
} // namespace il
