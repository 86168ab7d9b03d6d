#pragma once
// Touch records of the device's screen and the listener that collects them. The
// platform's event thread fills a registered queue; the owner takes the records on its
// own thread with GetQueue, which hands over everything received since its last call.
#include "Kesto/EventMPI.h"

#include <mutex>
#include <vector>

namespace Vantrel
{
namespace Kesto
{
// One touch sample, 16 bytes.
struct tTouchData
{
    // 0: not touching; otherwise touching, the value being the pressure times 100.
    U16 touchState;
    // Device pixels, (0, 0) at the top left of the screen.
    S16 x;
    S16 y;
    U16 reserved;
    // When the sample was taken: whole seconds and the microseconds within them.
    U32 timeSeconds;
    U32 timeMicroseconds;
};
static_assert(sizeof(tTouchData) == 16, "touch records are 16 bytes");

class CTouchMessage : public IEventMessage
{
public:
    explicit CTouchMessage(const tTouchData& data) : IEventMessage(kTouchEventType, sizeof(tTouchData)), m_data(data) {}
    const tTouchData& GetTouchData() const { return m_data; }

private:
    tTouchData m_data;
};

class CTouchEventQueue : public IEventListener
{
public:
    CTouchEventQueue();
    ~CTouchEventQueue() override;

    // Event thread: appends the record of a touch message; other messages are ignored.
    tEventStatus Notify(const IEventMessage& message) override;
    // The records received since the previous call, in arrival order; the queue is
    // empty afterwards.
    std::vector<tTouchData> GetQueue();

private:
    CTouchEventQueue(const CTouchEventQueue&) = delete;
    CTouchEventQueue& operator=(const CTouchEventQueue&) = delete;

    std::mutex m_mutex;
    std::vector<tTouchData> m_records;
};
} // namespace Kesto
} // namespace Vantrel
