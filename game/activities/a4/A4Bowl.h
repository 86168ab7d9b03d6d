#pragma once
// The mixing bowl in the middle of the cooking scene: a tile animation whose "Stage"
// sequence shows how full it is (Stage1 empty to Stage5 full) and whose "Destination"
// point is where the next ingredient lands. The scene owns and places it; the round
// flow shows and hides it; the stages fill it, directly or through A4BowlTweener.
#include "engine/graphics/TileAnimation.h"

#include <vector>

namespace il
{
class AnimDataMap;
}

namespace game
{
class A4Bowl : public il::TileAnimation
{
public:
    static constexpr il::u16 MAX_FULLNESS = 4;

    // Built hidden and empty on "A4_Bowl", anchored on "Origin", depth 200.
    explicit A4Bowl(il::AnimDataMap& map);
    ~A4Bowl() override;

    void Draw() override;
    // The bowl and the animations it carries.
    void Show();
    void Hide();
    // Both stop at the ends and show the stage either way.
    void IncrementFullness();
    void DecrementFullness();
    void UpdateDisplay();
    // The landing point in the current frame; (0, 0) when the series is missing.
    il::Vector2 GetNextIngredientPosition() const;

    il::u16 GetFullness() const { return m_uFullness; }

private:
    std::vector<il::TileAnimation*> m_ownedAnimations;
    il::u16 m_uFullness;
};
} // namespace game
