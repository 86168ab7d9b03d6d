#pragma once
// The engine's OpenGL ES wrapper object: one instance while the display is up,
// created and destroyed by the screen manager. It holds nothing; its existence
// marks the GL context as the engine's.

namespace il
{
class OpenGLWrapper
{
public:
    // Makes the instance unless one exists.
    static void Create();
    // Deletes the instance, if any.
    static void Destroy();

    static OpenGLWrapper* sm_pInstance;

private:
    OpenGLWrapper() = default;
    ~OpenGLWrapper() = default;
};
} // namespace il
