#pragma once
// One of the five paint pots on the painting activity's HUD. It carries one answer
// value and one paint group of the round, shows the value as dots or digits, and shows
// by its look whether it is idle, selected (or highlighted by a hint) or used up, each
// look in the paint of its group where the title draws one per group.
// The scene holds the five pots by value and builds their animations at the HUD's
// points; the question flow and the hints switch the looks.
#include "engine/core/Vector2.h"
#include "game/activities/a3/A3DisplayText.h"
#include "game/activities/a3/A3Painting.h"

namespace il
{
class AnimDataMap;
class AnimationEngine;
class TileAnimation;
} // namespace il

namespace game
{
class A3PaintPot
{
public:
    A3PaintPot();
    ~A3PaintPot();
    A3PaintPot(const A3PaintPot&) = delete;
    A3PaintPot& operator=(const A3PaintPot&) = delete;

    // Index is the pot's place 0 to 4; pots 1 and 3 wear the second looks.
    void SetupAnimations(il::AnimDataMap& data, il::Vector2 position, int index);
    // Chooses dots or digits for the current type and value; shown at the next SetVisible.
    void SetupAnswer();
    void SetVisible(bool visible);
    void AddToAnimationEngine(il::AnimationEngine& engine);
    void RemoveFromAnimationEngine(il::AnimationEngine& engine);

    void Select();
    // The same look as a selection.
    void Highlight();
    // An exhausted pot keeps its exhausted look.
    void Deselect();
    void Exhausted();

    // By the pot's "Hotspot0" rectangle, edges included, shown or not.
    bool IsPressed(il::Vector2 point);
    il::Vector2 GetPosition();

    A3Painting::VisualTypes m_visualType = A3Painting::eDots;
    il::u16 m_uValue = 0;
    il::u16 m_uGroup = 0;

    il::TileAnimation* GetPotAnimation() const { return m_pPot; }
    il::TileAnimation* GetCueAnimation() const { return m_pCue; }
    const A3DisplayText& GetText() const { return m_text; }
    bool IsExhausted() const { return m_bExhausted; }

private:
    // The look's sequence: "2" appended for the second looks, then the group's paint.
    il::u32 LookHash(const char* look) const;
    void PlayLook(const char* look);

    il::TileAnimation* m_pPot;
    il::TileAnimation* m_pCue;
    // The look shown last ("Idle", "Selected" or "Exhausted").
    const char* m_pLook;
    A3DisplayText m_text;
    bool m_bSecondLooks;
    bool m_bShowCue;
    bool m_bShowText;
    bool m_bExhausted;
};
} // namespace game
