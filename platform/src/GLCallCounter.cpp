// The counting hook behind standin::GetGLCallCounts. Executables linked with
// "-Wl,--wrap=<function>" (platform_control adds the options) reach these instead of
// the library's functions; each counts the call and forwards it unchanged. This
// library itself is linked without the options, so the calls below reach the real
// OpenGL ES library. Nothing else in the system sees the hook.
#include "StandInDisplay.h"
#include "StandInState.h"

#include <GLES/gl.h>

namespace
{
const size_t MAX_RECORDED_DRAWS = 4096;

standin::GLCallCounts& GLCounts()
{
    static standin::GLCallCounts s_counts;
    return s_counts;
}

standin::detail::ResetHook s_glCountsReset([] { standin::ResetGLCallCounts(); });
} // namespace

namespace standin
{
GLCallCounts GetGLCallCounts() { return GLCounts(); }
void ResetGLCallCounts() { GLCounts() = GLCallCounts(); }
} // namespace standin

extern "C"
{
    void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count)
    {
        standin::GLCallCounts& counts = GLCounts();
        ++counts.drawArrays;
        if (counts.drawArraysVertices.size() < MAX_RECORDED_DRAWS)
            counts.drawArraysVertices.push_back(static_cast<uint32_t>(count));
        glDrawArrays(mode, first, count);
    }

    void __wrap_glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices)
    {
        ++GLCounts().drawElements;
        glDrawElements(mode, count, type, indices);
    }

    void __wrap_glBindTexture(GLenum target, GLuint texture)
    {
        ++GLCounts().bindTexture;
        glBindTexture(target, texture);
    }

    void __wrap_glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                             GLint border, GLenum format, GLenum type, const void* pixels)
    {
        ++GLCounts().texImage;
        glTexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
    }

    void __wrap_glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height,
                                GLenum format, GLenum type, const void* pixels)
    {
        ++GLCounts().texSubImage;
        glTexSubImage2D(target, level, x, y, width, height, format, type, pixels);
    }

    void __wrap_glCopyTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLint sourceX, GLint sourceY,
                                    GLsizei width, GLsizei height)
    {
        ++GLCounts().copyTexSubImage;
        glCopyTexSubImage2D(target, level, x, y, sourceX, sourceY, width, height);
    }
}
