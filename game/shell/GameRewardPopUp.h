#pragma once
// The notice of a newly earned badge or of a level-up: a moving frame ("RewardPopUp")
// carrying one of two texts, each notice with its jingle. The game scene manager owns
// the one pop-up for the whole run and keeps it open as an on-top window, so a notice
// outlives scene changes. Requests queue on the pop-up's own sequencer and play one
// after another; the pop-up takes no input and pauses nothing.
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/Sequencer.h"

namespace il
{
class TileAnimData;
class TileAnimation;
} // namespace il

namespace game
{
class GameRewardPopUp : public il::Window
{
public:
    GameRewardPopUp();
    ~GameRewardPopUp() override;

    // badge: 0 to 29, the frame of the text's "Achieved" sequence.
    void ShowBadge(unsigned char badge);
    void ShowLevelUp();

    void Update(il::u32 ms) override;
    void Draw() override;
    bool IsNotificationShowing();
    // A notice plays or waits its turn.
    bool HasNotices();
    // A new item, for a scene's sequencer, that waits until no notice is left: a scene
    // that ends after it leaves no notice to run on over the change of screen.
    ilfw::SequencerItem* MakeWaitForNotices(il::u32 id);

    il::TileAnimation* GetBadgeAnimation() const { return m_pBadgeAnim; }
    il::TileAnimation* GetBadgeTextAnimation() const { return m_pBadgeTextAnim; }
    il::TileAnimation* GetLevelUpTextAnimation() const { return m_pLevelUpTextAnim; }

private:
    // A text animation placed on the frame's "BadgeText" point, hidden.
    il::TileAnimation* CreateText(il::TileAnimData* data);
    void FollowBadgeText();

    il::AnimationEngine m_engine;
    il::TileAnimData* m_pBadgeData;
    il::TileAnimation* m_pBadgeAnim;
    il::TileAnimData* m_pBadgeTextData;
    il::TileAnimation* m_pBadgeTextAnim;
    il::TileAnimData* m_pLevelUpTextData;
    il::TileAnimation* m_pLevelUpTextAnim;
    ilfw::Sequencer m_sequencer;
    bool m_bShowing;
};
} // namespace game
