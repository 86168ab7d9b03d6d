/*
 * Eases each animation in 16.16 fixed point from where it stood when the item was built to its
 * destination. The constructors store a start, destination and delay per animation in
 * m_easingData, and note which animations are tile animations. Each Update advances the shared
 * elapsed time. Progress then turns it into that animation's linear share after its delay, Ease
 * bends the share, and Place sets the point on the straight line from start to destination.
 */
#include "game/shell/MoveAnimsSeqItem.h"

#include "engine/graphics/TileAnimation.h"

namespace game
{
namespace
{
const il::Fixed ONE = il::Fixed(1);

// Only x and y are kept, and they are read at construction, so an animation moved after that is
// put back on this line by the first update.
il::Vector2 CurrentXY(const il::Animation* animation)
{
    return il::Vector2(animation->GetPosition().x, animation->GetPosition().y);
}
} // namespace

MoveAnimsSeqItem::MoveAnimsSeqItem(const std::map<il::TileAnimation*, DestinationData>& moves, il::u32 durationMs,
                                   eEasing easing, il::u32 id)
    : SequencerItem(id), m_eEasing(easing), m_duration(durationMs)
{
    for (const auto& move : moves)
    {
        m_easingData[move.first] = {CurrentXY(move.first), move.second.m_destination, move.second.m_startDelay};
        m_tileAnimations[move.first] = move.first;
    }
}

MoveAnimsSeqItem::MoveAnimsSeqItem(const std::map<il::Animation*, il::Vector2>& moves, il::u32 durationMs,
                                   eEasing easing, il::u32 id)
    : SequencerItem(id), m_eEasing(easing), m_duration(durationMs)
{
    for (const auto& move : moves)
    {
        m_easingData[move.first] = {CurrentXY(move.first), move.second, il::Fixed()};
        if (il::TileAnimation* tile = dynamic_cast<il::TileAnimation*>(move.first))
            m_tileAnimations[move.first] = tile;
    }
}

bool MoveAnimsSeqItem::Update(il::u32 ms)
{
    m_elapsed += il::Fixed(ms);
    // Clamping makes the last update use exactly the duration, and every easing gives 1 at t = 1,
    // so each animation lands on its destination; a 0 ms item clamps on its first update and ends
    // there.
    if (m_elapsed >= m_duration)
        m_elapsed = m_duration;
    for (const auto& entry : m_easingData)
    {
        const EasingData& data = entry.second;
        const il::Fixed f = Ease(m_eEasing, Progress(data));
        const il::Vector2 way = data.m_destination - data.m_start;
        Place(entry.first, il::Vector2(data.m_start.x + way.x * f, data.m_start.y + way.y * f));
    }
    return m_elapsed < m_duration;
}

il::Fixed MoveAnimsSeqItem::Progress(const EasingData& data) const
{
    const il::Fixed span = m_duration - data.m_startDelay;
    // Example: duration 1000, delay 200, elapsed 600 gives span 800, progress 400 and share 0.5;
    // until the delay has passed the share is 0 and the animation holds its start.
    const il::Fixed progress = m_elapsed > data.m_startDelay ? m_elapsed - data.m_startDelay : il::Fixed();
    // A delay that fills the whole move (or more) arrives in the first update.
    if (span == 0 || progress >= span)
        return ONE;
    return progress / span;
}

il::Fixed MoveAnimsSeqItem::Ease(eEasing easing, il::Fixed t)
{
    switch (easing)
    {
    case eEasingIn:
        return t * t;
    case eEasingOut:
        return t * (il::Fixed(2) - t);
    case eEasingInOut:
    {
        // The two halves meet at 0.5 when t is 0.5; for instance t 0.25 gives 0.125 and t 0.75
        // gives 0.875.
        const il::Fixed u = t * 2;
        if (u < ONE)
            return u * u / 2;
        const il::Fixed v = u - ONE;
        return -(v * (v - il::Fixed(2)) - ONE) / 2;
    }
    case eEasingLinear:
    default:
        return t;
    }
}

void MoveAnimsSeqItem::Place(il::Animation* animation, const il::Vector2& position)
{
    const auto tile = m_tileAnimations.find(animation);
    if (tile != m_tileAnimations.end())
        tile->second->SetPosition(position);
    else
        animation->SetXY(position.x, position.y);
}
} // namespace game
