// The stand-in draws no border around the screen; it records the frames chosen.
#include "GameViewFrameIO.h"

#include "StandInApp.h"
#include "StandInState.h"

#include <mutex>

namespace
{
// Every frame change since the last reset, in call order, guarded by its mutex.
struct ViewFrameState
{
    std::mutex mutex;
    std::vector<standin::ViewFrameChange> changes;
};

ViewFrameState& ViewFrames()
{
    static ViewFrameState s_state;
    return s_state;
}

// Registered as a reset hook, so each test starts with an empty list.
standin::detail::ResetHook s_viewFrameReset(
    []
    {
        std::lock_guard<std::mutex> lock(ViewFrames().mutex);
        ViewFrames().changes.clear();
    });
} // namespace

void CGameViewFrameIO::ChangeViewFrame(const Glib::ustring& frame, const Glib::ustring& fallback)
{
    std::lock_guard<std::mutex> lock(ViewFrames().mutex);
    // Stores the raw strings of both names; nothing is drawn.
    ViewFrames().changes.push_back({frame.raw(), fallback.raw()});
}

namespace standin
{
// Returns a copy taken under the lock, so the caller can read it while new changes are recorded.
std::vector<ViewFrameChange> ViewFrameChanges()
{
    std::lock_guard<std::mutex> lock(ViewFrames().mutex);
    return ViewFrames().changes;
}
} // namespace standin
