#pragma once
// The sequencer item that flies ingredient animations into the bowl: each along its
// own Bezier curve (off to one side first, then down from just above the landing
// point), easing in and out and shrinking to 0.05 over 750 ms, hidden on arrival; with
// fill set the bowl gains one step when they land. The landing point is read when
// the item is built. The stages queue it; the animations stay theirs.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "framework/scenes/SequencerItem.h"

#include <map>
#include <vector>

namespace il
{
class TileAnimation;
}

namespace game
{
class A4Bowl;

class A4BowlTweener : public ilfw::SequencerItem
{
public:
    static const il::Fixed DURATION;

    A4BowlTweener(A4Bowl* bowl, il::TileAnimation* animation, bool fill, il::u32 id = 0);
    A4BowlTweener(A4Bowl* bowl, std::vector<il::TileAnimation*> animations, bool fill, il::u32 id = 0);

    bool Update(il::u32 ms) override;

    void GeneratePoints();
    static il::Vector2 InterpolatePosition(std::vector<il::Vector2> points, il::Fixed t);
    // Cubic ease-in-out from b at t = 0 to b + c at t = d.
    static il::Fixed TweenedValue(il::Fixed t, il::Fixed b, il::Fixed c, il::Fixed d);

    const std::vector<il::Vector2>& GetControlPoints(il::TileAnimation* animation) { return m_points[animation]; }
    il::Fixed GetElapsed() const { return m_elapsed; }

private:
    A4Bowl* m_pBowl;
    std::vector<il::TileAnimation*> m_animations;
    il::Fixed m_elapsed;
    il::Vector2 m_destination;
    std::map<il::TileAnimation*, std::vector<il::Vector2>> m_points;
    bool m_bFill;
};
} // namespace game
