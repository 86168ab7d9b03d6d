// A tiny application module for the host's tests. Its application records every call
// the host makes, and every button state and touch record it sees, one line each in
// "calls.txt" in the title folder; it clears the screen to a colour that shows the
// input (red with A held, green with B held, blue 64) with a white 9x9 box where the
// stylus is down, and asks the application manager to end it when Home goes down.
// The wall clock it reads on entering and on leaving goes to "time.txt" beside it.
// Built a second time with TEST_MODULE_NO_APP, whose CreateApp gives no application.
#include "AllocOveride.h"
#include "AppInterface.h"
#include "AppManager.h"
#include "Kesto/ButtonMPI.h"
#include "Kesto/EventMPI.h"
#include "Kesto/KestoOpenGLConfig.h"
#include "Kesto/TouchEventQueue.h"
#include "SystemData.h"

#include <EGL/egl.h>
#include <GLES/gl.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

namespace
{
using namespace Vantrel::Kesto;

class TestApp : public CAppInterface
{
public:
    void Enter() override
    {
        AllocOverideEnable();
        m_strRecord = CSystemData::Instance()->GetCurrentTitlePath().raw() + "/calls.txt";
        m_pDisplay.reset(new KestoOpenGLConfig(2, 14));
        m_pButtons.reset(new CButtonMPI);
        m_events.RegisterEventListener(&m_touches);
        Record("Enter");
        RecordTime();
    }

    void Update() override
    {
        const tButtonData2 buttons = m_pButtons->GetButtonState2();
        for (const tTouchData& touch : m_touches.GetQueue())
        {
            m_lastTouch = touch;
            Record("touch " + std::to_string(touch.touchState) + " " + std::to_string(touch.x) + " " +
                   std::to_string(touch.y));
        }
        char line[64];
        std::snprintf(line, sizeof line, "Update %u 0x%03x", m_uFrame++, buttons.buttonState);
        Record(line);
        Draw(buttons.buttonState);
        if ((buttons.buttonState & buttons.buttonTransition & kButtonMenu) != 0)
            CAppManager::Instance()->PopApp();
    }

    void Exit() override
    {
        Record("Exit");
        RecordTime();
        m_events.UnregisterEventListener(&m_touches);
        m_pButtons.reset();
        m_pDisplay.reset();
    }

    void Suspend() override { Record("Suspend"); }
    void Resume() override { Record("Resume"); }

private:
    void Record(const std::string& line) const
    {
        FILE* file = std::fopen(m_strRecord.c_str(), "a");
        if (file == nullptr)
            return;
        std::fprintf(file, "%s\n", line.c_str());
        std::fclose(file);
    }

    void RecordTime() const
    {
        const std::string path = CSystemData::Instance()->GetCurrentTitlePath().raw() + "/time.txt";
        if (FILE* file = std::fopen(path.c_str(), "a"))
        {
            std::fprintf(file, "%lld\n", static_cast<long long>(time(nullptr)));
            std::fclose(file);
        }
    }

    void Draw(U32 buttons) const
    {
        glDisable(GL_SCISSOR_TEST);
        glClearColorx((buttons & kButtonA) != 0 ? 0x10000 : 0, (buttons & kButtonB) != 0 ? 0x10000 : 0, 0x4040,
                      0x10000);
        glClear(GL_COLOR_BUFFER_BIT);
        if (m_lastTouch.touchState != 0)
        {
            // GL counts rows from the bottom; touches from the top.
            const GLint height = GLint(KestoOpenGLConfig::SCREEN_HEIGHT);
            glEnable(GL_SCISSOR_TEST);
            glScissor(m_lastTouch.x - 4, height - 1 - m_lastTouch.y - 4, 9, 9);
            glClearColorx(0x10000, 0x10000, 0x10000, 0x10000);
            glClear(GL_COLOR_BUFFER_BIT);
            glDisable(GL_SCISSOR_TEST);
        }
        eglSwapBuffers(m_pDisplay->GetDisplay(), m_pDisplay->GetSurface());
    }

    std::unique_ptr<KestoOpenGLConfig> m_pDisplay;
    std::unique_ptr<CButtonMPI> m_pButtons;
    CEventMPI m_events;
    CTouchEventQueue m_touches;
    tTouchData m_lastTouch = {};
    std::string m_strRecord;
    unsigned m_uFrame = 0;
};
} // namespace

extern "C" tAppInterfacePtr CreateApp(void*)
{
#ifdef TEST_MODULE_NO_APP
    return tAppInterfacePtr();
#else
    return tAppInterfacePtr(new TestApp);
#endif
}

// Not exported: the module's version script keeps everything but CreateApp local.
extern "C" __attribute__((visibility("default"))) int TestModuleHiddenMarker() { return 1; }
