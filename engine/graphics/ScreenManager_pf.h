#pragma once
// Device-specific half of il::ScreenManager: the platform's display configuration,
// the viewport and the buffer swap.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"

namespace Vantrel
{
namespace Kesto
{
class KestoOpenGLConfig;
}
} // namespace Vantrel

namespace il
{
class ScreenManager_pf : public NoCopy
{
public:
    // glViewport over the whole 320x240 screen, whatever the id.
    void SetActiveScreen(u32 screenId);
    // eglSwapBuffers of the display configuration; the id is not used.
    void SwapBuffers(u32 screenId);

protected:
    ScreenManager_pf();
    ~ScreenManager_pf() override;

    // Brings the display up (the OpenGL ES context is current afterwards).
    void OpenDisplay();
    // Buffer swaps wait for the display's refresh.
    void SetSwapInterval();

    Vantrel::Kesto::KestoOpenGLConfig* m_pDisplayConfig;
};
} // namespace il
