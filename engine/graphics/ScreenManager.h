#pragma once
// The screen manager: the singleton that brings up the display, owns the one screen
// (id 0, 320x240), sets the viewport and swaps the buffers. The title creates it early
// in its entry and destroys it late in its exit; windows, input, the camera, the fader
// and the projection reach the screen through Get.
#include "engine/core/Vector2.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager_pf.h"

namespace il
{
class ScreenManager : public ScreenManager_pf
{
public:
    static ScreenManager* sm_pInstance;

    static const u16 SCREEN_WIDTH = 320;
    static const u16 SCREEN_HEIGHT = 240;

    static void Create();
    // Deletes the instance, if any, and then always destroys the OpenGL wrapper.
    static void Destroy();
    static ScreenManager* GetPtr() { return sm_pInstance; }
    // The active screen: the manager's first and only one (null without a manager).
    static Screen* Get();

    void Initialize();
    bool IsInitialised() const { return m_uInitialised != 0; }
    // The one screen holds every global point, unchanged.
    bool GlobalToScreen(const Vector2& global, Screen*& screen, Vector2& local);

private:
    ScreenManager();
    ~ScreenManager() override;

    Screen m_screens[1];
    u32 m_uInitialised;
};
} // namespace il
