/*
 * Owns one GL buffer name from construction to destruction. The target, element or plain array, is
 * picked from m_uKind at every call, so the kind must be set before the first Bind or Update.
 */
#include "engine/graphics/GLBuffer.h"

#include <GLES/gl.h>

namespace il
{
GLBuffer::GLBuffer() : m_uKind(0), m_uBufferId(0)
{
    GLuint name = 0;
    glGenBuffers(1, &name);
    m_uBufferId = name;
}

GLBuffer::~GLBuffer()
{
    if (m_uBufferId == 0)
        return;
    const GLuint name = m_uBufferId;
    glDeleteBuffers(1, &name);
}

u32 GLBuffer::GetGLTarget() const { return m_uKind == KIND_INDEX ? GL_ELEMENT_ARRAY_BUFFER : GL_ARRAY_BUFFER; }

void GLBuffer::Bind() const { glBindBuffer(GetGLTarget(), m_uBufferId); }

void GLBuffer::UnBind() const { glBindBuffer(GetGLTarget(), 0); }

void GLBuffer::Update(u32 size, const void* data)
{
    Bind();
    glBufferData(GetGLTarget(), static_cast<GLsizeiptr>(size), data, GL_DYNAMIC_DRAW);
}
} // namespace il
