#pragma once
// An OpenGL ES buffer object of vertex or index data, owned by its user (fonts and
// the scrolling background). Kind 2 holds indices; every other kind holds vertices.
#include "engine/core/Types.h"

namespace il
{
class GLBuffer
{
public:
    static const u32 KIND_INDEX = 2;

    GLBuffer();
    virtual ~GLBuffer();
    GLBuffer(const GLBuffer&) = delete;
    GLBuffer& operator=(const GLBuffer&) = delete;

    u32 GetBufferId() const { return m_uBufferId; }
    u32 GetGLTarget() const;
    void Bind() const;
    void UnBind() const;
    // Replaces the contents (size in bytes; null data gives storage only) and leaves
    // the buffer bound.
    void Update(u32 size, const void* data);

    // Set directly by users that hold indices, before the first upload.
    u32 m_uKind;

private:
    u32 m_uBufferId;
};
} // namespace il
