#include "Kesto/EventListener.h"

#include "StandInState.h"

namespace Vantrel
{
namespace Kesto
{
IEventMessage::IEventMessage(tEventType type, U16 sizeInBytes) : m_type(type), m_size(sizeInBytes) {}
IEventMessage::~IEventMessage() = default;

IEventListener::IEventListener(const tEventType* types, U32 count) : m_types(types, types + count) {}

IEventListener::~IEventListener() { DisconnectEvents(); }

Boolean IEventListener::HandlesEvent(tEventType type) const
{
    for (tEventType wanted : m_types)
    {
        if (wanted == type)
            return true;
        // A wanted entry whose number bits equal kAllEventsOfGroup matches every type that shares
        // its group bits.
        const bool wholeGroup = (wanted & kEventNumberMask) == kAllEventsOfGroup;
        if (wholeGroup && (wanted & ~kEventNumberMask) == (type & ~kEventNumberMask))
            return true;
    }
    return false;
}

void IEventListener::DisconnectEvents() { standin::detail::ForgetListener(this); }
} // namespace Kesto
} // namespace Vantrel
