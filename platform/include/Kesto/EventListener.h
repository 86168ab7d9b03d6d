#pragma once
// Event messages and listeners of the device's services. A service delivers a
// message to a listener by calling its Notify, on the service's own thread.
#include "Kesto/KestoTypes.h"

#include <vector>

namespace Vantrel
{
namespace Kesto
{
// An event type is a group (the bits above the low 11) and a number within it.
// In a listener's table the number 0x7FF stands for every event of its group.
typedef U32 tEventType;
const tEventType kEventNumberMask = 0x7FF;
const tEventType kAllEventsOfGroup = 0x7FF;

typedef U32 tEventStatus;
const tEventStatus kEventStatusOK = 0;

class IEventMessage
{
public:
    IEventMessage(tEventType type, U16 sizeInBytes);
    virtual ~IEventMessage();

    tEventType GetEventType() const { return m_type; }
    U16 GetSizeInBytes() const { return m_size; }

private:
    tEventType m_type;
    U16 m_size;
};

class IEventListener
{
public:
    // types: the event types (or whole groups) the listener wants; copied.
    IEventListener(const tEventType* types, U32 count);
    // Forgets the listener in every service: no Notify starts after this, and one
    // in progress on a service's thread has returned.
    virtual ~IEventListener();

    virtual tEventStatus Notify(const IEventMessage& message) = 0;

    // Whether the table names the type itself or its whole group.
    Boolean HandlesEvent(tEventType type) const;

protected:
    // What the destructor does. A derived listener calls it first in its own
    // destructor: by the time the base destructor runs, the derived part is gone
    // and a message arriving on a service's thread meanwhile would reach no Notify.
    void DisconnectEvents();

private:
    IEventListener(const IEventListener&) = delete;
    IEventListener& operator=(const IEventListener&) = delete;

    std::vector<tEventType> m_types;
};
} // namespace Kesto
} // namespace Vantrel
