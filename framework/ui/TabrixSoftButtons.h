#pragma once
// A window with two on-screen buttons for a device whose home and hint keys are drawn
// on the touch screen: home in the top-left corner, hint in the top-right (each
// anchored at its art's "Origin" point). A touch down on one sets its pressed flag;
// the owner polls the flags, acknowledges a press with TriggerHomeButton or
// TriggerHintButton, and the release returns both buttons to "Active". Locked, it
// swallows all input. The owner creates it, opens it in the window manager and
// deletes it.
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/Window.h"

namespace il
{
class TileAnimData;
}

namespace ilfw
{
class Button;
}

namespace game
{
class TabrixSoftButtons : public il::Window
{
public:
    TabrixSoftButtons(const char* homeAnimData, const char* hintAnimData);
    ~TabrixSoftButtons() override;

    void Update(il::u32 ms) override;
    void Draw() override;
    bool HandleInput() override;
    // Both buttons "Active", both flags cleared.
    virtual void Untrigger();

    void TriggerHomeButton();
    void TriggerHintButton();
    void HighlightHintButton();
    void UnHighlightHintButton();
    void SetHomeButtonVisible(bool visible);
    void SetHintButtonVisible(bool visible);
    void SetButtonsVisible(bool visible);
    void SetLocked(bool locked) { m_bLocked = locked; }
    bool GetLocked() const { return m_bLocked; }
    bool IsHomePressed() const { return m_bHomePressed; }
    bool IsHintPressed() const { return m_bHintPressed; }

    ilfw::Button* GetHomeButton() const { return m_pHomeButton; }
    ilfw::Button* GetHintButton() const { return m_pHintButton; }

private:
    il::AnimationEngine m_engine;
    il::TileAnimData* m_pHomeData;
    il::TileAnimData* m_pHintData;
    ilfw::Button* m_pHomeButton;
    ilfw::Button* m_pHintButton;
    bool m_bHomePressed;
    bool m_bHintPressed;
    bool m_bLocked;
};
} // namespace game
