#pragma once
// The observer pattern of the engine. A source keeps its listeners in registration
// order and calls them on a copy of the list, so listeners may add or remove
// listeners while an event is delivered.
#include "engine/core/Types.h"

#include <list>

namespace il
{
// First word: the event type; the rest depends on the source (an agent's
// destruction event is {0, 0}).
struct EventData
{
    u32 m_uType;
    u32 m_uParam;
};

template <typename T>
class EventListener
{
public:
    virtual void OnEventOccurred(T* source, const EventData* data) = 0;
    virtual ~EventListener() = default;
};

template <typename T>
class EventSource
{
public:
    typedef std::list<EventListener<T>*> ListenerList;

    // Appends without checking for duplicates.
    void AddListener(EventListener<T>* listener) { m_listeners.push_back(listener); }

    // Unlinks the first entry equal to listener, if any.
    void RemoveListener(EventListener<T>* listener)
    {
        for (typename ListenerList::iterator it = m_listeners.begin(); it != m_listeners.end(); ++it)
        {
            if (*it == listener)
            {
                m_listeners.erase(it);
                return;
            }
        }
    }

    const ListenerList& GetListeners() const { return m_listeners; }

protected:
    // Every listener registered when the round begins is called, in order, even if
    // another listener unregisters it meanwhile.
    void FireEvent(T* source, const EventData& data) const
    {
        const ListenerList round(m_listeners);
        for (EventListener<T>* listener : round)
            listener->OnEventOccurred(source, &data);
    }

private:
    ListenerList m_listeners;
};
} // namespace il
