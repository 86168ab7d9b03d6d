// The event service, its dispatch thread and the touch queue. Records posted by the
// control interface or by the window's input thread wait in a queue; the event thread
// takes them one by one and calls every registered listener with the registry locked,
// so unregistering waits for a call in progress and a listener is never called after
// its unregistration returned.
#include "Kesto/EventMPI.h"
#include "Kesto/KernelMPI.h"
#include "Kesto/TouchEventQueue.h"

#include "StandInInput.h"
#include "StandInInputState.h"
#include "StandInState.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

namespace
{
using Vantrel::Kesto::IEventListener;
using Vantrel::Kesto::tTouchData;

class ListenerRegistry
{
public:
    bool Add(const IEventListener* listener)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
            m_listeners.push_back(listener);
        return true;
    }

    bool Remove(const IEventListener* listener)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
        if (it == m_listeners.end())
            return false;
        m_listeners.erase(it);
        return true;
    }

    uint32_t Count()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return static_cast<uint32_t>(m_listeners.size());
    }

    void Deliver(const Vantrel::Kesto::IEventMessage& message)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const IEventListener* listener : m_listeners)
            if (listener->HandlesEvent(message.GetEventType()))
                const_cast<IEventListener*>(listener)->Notify(message);
    }

private:
    std::mutex m_mutex;
    std::vector<const IEventListener*> m_listeners;
};

ListenerRegistry& Listeners()
{
    static ListenerRegistry s_registry;
    return s_registry;
}

// A listener being destroyed is dropped here too, so the event thread never calls it.
standin::detail::ListenerForgetHook
    s_forgetListener([](const void* listener) { Listeners().Remove(static_cast<const IEventListener*>(listener)); });

// The platform's event thread. Started with the first record posted and stopped when
// the process ends.
class EventThread
{
public:
    // The registry is made first so that it outlives the thread that calls into it.
    EventThread() { Listeners(); }
    ~EventThread()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bStop = true;
        }
        m_wake.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void Post(const tTouchData& record)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            m_thread = std::thread(&EventThread::Run, this);
        m_pending.push_back(record);
        ++m_uPosted;
        m_wake.notify_all();
    }

    void Flush()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_uDelivered == m_uPosted; });
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_wake.wait(lock, [this] { return m_bStop || !m_pending.empty(); });
            if (m_pending.empty())
                return;
            const Vantrel::Kesto::CTouchMessage message(m_pending.front());
            m_pending.pop_front();
            // Listeners run without this lock, so posting from a listener cannot block.
            lock.unlock();
            Listeners().Deliver(message);
            lock.lock();
            ++m_uDelivered;
            m_done.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::deque<tTouchData> m_pending;
    uint64_t m_uPosted = 0;
    uint64_t m_uDelivered = 0;
    bool m_bStop = false;
    std::thread m_thread;
};

EventThread& Events()
{
    static EventThread s_events;
    return s_events;
}

// Records still on their way belong to the test before.
standin::detail::ResetHook s_eventReset([] { standin::FlushEvents(); });
} // namespace

namespace standin
{
namespace detail
{
void PostTouch(const tTouchData& record) { Events().Post(record); }

tTouchData MakeTouchRecord(uint16_t state, int16_t x, int16_t y)
{
    const uint32_t ms = Vantrel::Kesto::CKernelMPI().GetElapsedTimeAsMSecs();
    tTouchData record;
    record.touchState = state;
    record.x = x;
    record.y = y;
    record.reserved = 0;
    record.timeSeconds = ms / 1000u;
    record.timeMicroseconds = (ms % 1000u) * 1000u;
    return record;
}
} // namespace detail

void SendTouch(uint16_t state, int16_t x, int16_t y)
{
    detail::PostTouch(detail::MakeTouchRecord(state, x, y));
    FlushEvents();
}

void FlushEvents() { Events().Flush(); }

uint32_t RegisteredEventListeners() { return Listeners().Count(); }
} // namespace standin

namespace Vantrel
{
namespace Kesto
{
CEventMPI::CEventMPI() = default;
CEventMPI::~CEventMPI() = default;

tErrType CEventMPI::RegisterEventListener(const IEventListener* listener, tEventPriority)
{
    if (listener == nullptr)
        return kInvalidParamErr;
    Listeners().Add(listener);
    return kNoErr;
}

tErrType CEventMPI::UnregisterEventListener(const IEventListener* listener)
{
    return Listeners().Remove(listener) ? kNoErr : kInvalidParamErr;
}

namespace
{
const tEventType TOUCH_EVENTS[] = {kTouchEventType};
} // namespace

CTouchEventQueue::CTouchEventQueue() : IEventListener(TOUCH_EVENTS, 1) {}
CTouchEventQueue::~CTouchEventQueue() { DisconnectEvents(); }

tEventStatus CTouchEventQueue::Notify(const IEventMessage& message)
{
    if (message.GetEventType() != kTouchEventType)
        return kEventStatusOK;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(static_cast<const CTouchMessage&>(message).GetTouchData());
    return kEventStatusOK;
}

std::vector<tTouchData> CTouchEventQueue::GetQueue()
{
    std::vector<tTouchData> records;
    std::lock_guard<std::mutex> lock(m_mutex);
    records.swap(m_records);
    return records;
}
} // namespace Kesto
} // namespace Vantrel
