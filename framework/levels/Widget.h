#pragma once
// A volume that tells its listeners of every contact on its hull (event type 1). The
// listeners may leave the list while they are told: each contact notifies the list
// as it stood when the contact came.
#include "engine/core/Event.h"
#include "framework/levels/Volume.h"

namespace ilfw
{
class Widget : public Volume, public il::EventSource<Widget>
{
public:
    // The event record each listener receives: type 0 until the first contact, then
    // 1; the parameter word stays 0.
    struct Event : il::EventData
    {
        Widget* m_pWidget;
        il::u32 m_uValue;
    };

    explicit Widget(il::ContextPool& pool);

    void OnCollision(const il::CollisionInfo& info) override;
    void Update(il::u32) override {}

    const Event& GetEvent() const { return m_event; }

private:
    Event m_event;
};
} // namespace ilfw
