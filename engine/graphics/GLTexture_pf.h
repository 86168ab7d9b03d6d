#pragma once
// Device half of il::GLTexture: the OpenGL ES texture-object calls themselves. The
// portable half (GLTexture) decides when to make them and keeps the records.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"

namespace il
{
class GLTexture_pf : public NoCopy
{
protected:
    static u32 GenerateName();
    static void DeleteName(u32 name);
    static void BindName(u32 name);
    // Nearest filtering, clamped edges, for the texture bound now.
    static void SetSampling();
    // Whole image and sub-region uploads to the bound texture. Rows are tightly packed.
    static void Specify(u32 glFormat, u16 width, u16 height, u32 glType, const void* pixels);
    static void SpecifyRegion(u16 x, u16 y, u16 width, u16 height, u32 glFormat, u32 glType, const void* pixels);
    // The largest side of a texture the current context takes; 0 without a context.
    static u32 QueryMaxSide();
};
} // namespace il
