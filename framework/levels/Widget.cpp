#include "framework/levels/Widget.h"

namespace ilfw
{
Widget::Widget(il::ContextPool& pool) : Volume(pool, 0)
{
    m_event.m_uType = 0;
    m_event.m_uParam = 0;
    m_event.m_pWidget = this;
    m_event.m_uValue = 0;
}

void Widget::OnCollision(const il::CollisionInfo&)
{
    m_event.m_uType = 1;
    // The source calls a copy of its list: a listener may leave while it is told.
    il::EventSource<Widget>::FireEvent(this, m_event);
}
} // namespace ilfw
