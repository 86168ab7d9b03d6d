#pragma once
// The sequencer item that moves a set of animations from where they stand to their
// destinations over one duration, each after its own start delay, with an easing.
// The activities queue it for animals surfing on and off, sliding HUDs and the
// counting HUD; a 0 ms move places everything at once. The animations are the
// caller's and must outlive the item. Durations stay below 32768 ms (16.16 values).
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "framework/scenes/SequencerItem.h"

#include <map>

namespace il
{
class Animation;
class TileAnimation;
} // namespace il

namespace game
{
class MoveAnimsSeqItem : public ilfw::SequencerItem
{
public:
    enum eEasing
    {
        eEasingLinear = 0,
        eEasingIn = 1,
        eEasingOut = 2,
        eEasingInOut = 3,
    };

    struct DestinationData
    {
        il::Vector2 m_destination;
        il::Fixed m_startDelay; // ms
    };

    struct EasingData
    {
        il::Vector2 m_start;
        il::Vector2 m_destination;
        il::Fixed m_startDelay; // ms
    };

    // Tile animations with a destination and a start delay each.
    MoveAnimsSeqItem(const std::map<il::TileAnimation*, DestinationData>& moves, il::u32 durationMs, eEasing easing,
                     il::u32 id);
    // Any animations, all starting at once; the tile animations among them are moved
    // through their own setter.
    MoveAnimsSeqItem(const std::map<il::Animation*, il::Vector2>& moves, il::u32 durationMs, eEasing easing,
                     il::u32 id);
    ~MoveAnimsSeqItem() override = default;

    // Runs until the duration is reached; that update puts every animation exactly at
    // its destination.
    bool Update(il::u32 ms) override;

    // The eased share of the way for a linear share t in 0..1.
    static il::Fixed Ease(eEasing easing, il::Fixed t);

private:
    // The linear share of the way an animation has gone.
    il::Fixed Progress(const EasingData& data) const;
    void Place(il::Animation* animation, const il::Vector2& position);

    std::map<il::Animation*, EasingData> m_easingData;
    std::map<il::Animation*, il::TileAnimation*> m_tileAnimations;
    eEasing m_eEasing;
    il::Fixed m_elapsed;
    il::Fixed m_duration;
};
} // namespace game
