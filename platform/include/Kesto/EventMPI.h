#pragma once
// Event service of the device: listeners registered here hear the messages that the
// platform's event thread dispatches (touches, and the services that post through it).
// Listeners are called on that thread, never on the caller's.
#include "Kesto/EventListener.h"
#include "Kesto/KestoTypes.h"

namespace Vantrel
{
namespace Kesto
{
typedef U8 tEventPriority;

// Event types of the messages the platform dispatches.
const tEventType kTouchEventType = 0x0101;

class CEventMPI
{
public:
    CEventMPI();
    ~CEventMPI();

    // The listener hears every message from now on until it is unregistered; the
    // priority is accepted for the interface's sake (every listener hears every
    // message). Registering a listener twice changes nothing.
    tErrType RegisterEventListener(const IEventListener* listener, tEventPriority priority = 0);
    // Once this returns, the listener is not called any more (a call in progress on the
    // event thread has finished). Unknown listeners give kInvalidParamErr.
    tErrType UnregisterEventListener(const IEventListener* listener);

private:
    CEventMPI(const CEventMPI&) = delete;
    CEventMPI& operator=(const CEventMPI&) = delete;
};
} // namespace Kesto
} // namespace Vantrel
