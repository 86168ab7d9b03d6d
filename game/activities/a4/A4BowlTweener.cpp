#include "game/activities/a4/A4BowlTweener.h"

#include "engine/graphics/TileAnimation.h"
#include "game/activities/a4/A4Bowl.h"

namespace game
{
namespace
{
const il::Fixed QUARTER = 0.25;
const il::Fixed RISE = 30;
const il::Fixed START_SCALE = 1;
// 1.0 down to raw 3276 (0.05).
const il::Fixed SCALE_CHANGE = il::Fixed::FromRaw(-62260);
const il::u32 DURATION_MS = 750;
} // namespace

const il::Fixed A4BowlTweener::DURATION = DURATION_MS;

A4BowlTweener::A4BowlTweener(A4Bowl* bowl, il::TileAnimation* animation, bool fill, il::u32 id)
    : A4BowlTweener(bowl, std::vector<il::TileAnimation*>(1, animation), fill, id)
{
}

A4BowlTweener::A4BowlTweener(A4Bowl* bowl, std::vector<il::TileAnimation*> animations, bool fill, il::u32 id)
    : SequencerItem(id), m_pBowl(bowl), m_animations(animations), m_bFill(fill)
{
    m_destination = m_pBowl->GetNextIngredientPosition();
    GeneratePoints();
}

void A4BowlTweener::GeneratePoints()
{
    const il::Vector2 destination = m_destination;
    for (il::TileAnimation* animation : m_animations)
    {
        const il::Vector3 position = animation->GetPosition();
        const il::Vector2 start(position.x, position.y);
        const il::Vector2 offset = destination - start;
        const il::Fixed length = offset.magnitude();
        // A piece already on the landing point (or too close to measure) has no
        // direction to bend away from: it stays on the point.
        if (length == 0)
        {
            m_points[animation] = std::vector<il::Vector2>(4, destination);
            continue;
        }
        const il::Vector2 along = offset.normalize();
        const il::Vector2 across = along.perpendicular();
        const il::Vector2 second = start + (across * length) * QUARTER + (along * length) * QUARTER;
        m_points[animation] = {start, second, il::Vector2(destination.x, destination.y - RISE), destination};
    }
}

il::Vector2 A4BowlTweener::InterpolatePosition(std::vector<il::Vector2> points, il::Fixed t)
{
    if (points.empty())
        return il::Vector2(0, 0);
    // De Casteljau, in place: each pass leaves one point fewer.
    for (size_t n = points.size(); n > 1; --n)
        for (size_t i = 0; i + 1 < n; ++i)
            points[i] = points[i] + (points[i + 1] - points[i]) * t;
    return points.front();
}

il::Fixed A4BowlTweener::TweenedValue(il::Fixed t, il::Fixed b, il::Fixed c, il::Fixed d)
{
    il::Fixed a = (t * 2) / d;
    il::Fixed cube;
    if (a < 1)
        cube = (a * a) * a;
    else
    {
        a -= 2;
        cube = (a * a) * a + 2;
    }
    // Halved by an arithmetic shift of the raw value.
    return b + il::Fixed::FromRaw((c * cube).GetRaw() >> 1);
}

bool A4BowlTweener::Update(il::u32 ms)
{
    // The frame's time is clamped before it becomes 16.16: a long suspend would
    // overflow the conversion.
    m_elapsed += il::Fixed(ms < DURATION_MS ? ms : DURATION_MS);
    if (m_elapsed > DURATION)
        m_elapsed = DURATION;
    const il::Fixed share = TweenedValue(m_elapsed, 0, 1, DURATION);
    const il::Fixed scale = TweenedValue(m_elapsed, START_SCALE, SCALE_CHANGE, DURATION);
    for (il::TileAnimation* animation : m_animations)
    {
        animation->SetPosition(InterpolatePosition(m_points[animation], share));
        animation->SetScale(scale);
    }
    if (m_elapsed < DURATION)
        return true;
    if (m_bFill)
        m_pBowl->IncrementFullness();
    for (il::TileAnimation* animation : m_animations)
        animation->SetVisible(false);
    return false;
}
} // namespace game
