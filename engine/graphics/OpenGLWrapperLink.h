#pragma once
// The screen manager's link to the OpenGL wrapper singleton, which it creates with the
// display and destroys after it. The wrapper keeps no state that this build reads yet,
// so the two calls do nothing until the wrapper class joins the engine.

namespace il
{
inline void CreateOpenGLWrapper() {}
inline void DestroyOpenGLWrapper() {}
} // namespace il
