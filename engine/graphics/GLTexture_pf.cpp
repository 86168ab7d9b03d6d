#include "engine/graphics/GLTexture_pf.h"

#include <GLES/gl.h>

namespace il
{
u32 GLTexture_pf::GenerateName()
{
    GLuint name = 0;
    glGenTextures(1, &name);
    return name;
}

void GLTexture_pf::DeleteName(u32 name)
{
    const GLuint glName = name;
    glDeleteTextures(1, &glName);
}

void GLTexture_pf::BindName(u32 name) { glBindTexture(GL_TEXTURE_2D, name); }

void GLTexture_pf::SetSampling()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Image rows are packed without padding (a 3-pixel row of 16-bit pixels is 6 bytes);
// GL's default 4-byte row alignment would read past the end of such images.
void GLTexture_pf::Specify(u32 glFormat, u16 width, u16 height, u32 glType, const void* pixels)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(glFormat), width, height, 0, glFormat, glType, pixels);
}

void GLTexture_pf::SpecifyRegion(u16 x, u16 y, u16 width, u16 height, u32 glFormat, u32 glType, const void* pixels)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, glFormat, glType, pixels);
}

u32 GLTexture_pf::QueryMaxSide()
{
    // Without a current context GL answers nothing and the value stays 0.
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side > 0 ? static_cast<u32>(side) : 0;
}
} // namespace il
