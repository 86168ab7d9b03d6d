#pragma once
// An on-screen button: one tile animation whose sequence names are the button's
// states ("Active", "Inactive", "Select", "Trigger", "Activate", "Prompt",
// "Highlight"), a hit test on its "Hotspot0" rectangle and the enabled, locked and
// visible flags. It handles no input itself: its owner (a menu, a scene, a pop-up)
// hit-tests it and sets its states. The animation lives in an engine the owner keeps,
// updates and draws; the button owns the animation, not the data it is built from.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <string>

namespace il
{
class AnimationEngine;
class TileAnimData;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Button
{
public:
    // Adds the new animation to the engine, which must outlive the button.
    Button(il::TileAnimData* data, il::AnimationEngine& engine, const il::Vector3& position);
    virtual ~Button();
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    virtual void Enable();
    virtual void Disable();
    // Alternates between the "Prompt" sequence and the current state's sequence; the
    // stored state never changes.
    virtual void Prompt();
    // A hook for subclasses; the menu's trigger sets the state instead.
    virtual void Trigger() {}
    virtual bool IsActive();
    virtual bool IsTriggered();
    virtual bool IsEnabled();
    virtual void SetLocked(bool locked);
    virtual bool IsLocked() const;

    // Stores the name and plays its sequence from frame 0, even when already current.
    void SetState(const std::string& state);
    void SetState(const char* state);
    const char* GetState() const { return m_strState.c_str(); }

    // Inclusive on all four edges of the current frame's "Hotspot0" rectangle.
    bool HitTest(const il::Vector2& point, bool checkVisible, bool checkLocked);

    void SetPosition(const il::Vector3& position);
    void SetPosition(const il::Vector2& position);
    void SetPosition(il::Fixed x, il::Fixed y);
    il::Vector3 GetPosition() const;
    void SetDepth(il::Fixed depth);
    void SetVisible(bool visible);
    bool IsVisible() const;
    // The animation is advanced by the engine that holds it.
    void Update(il::u32) {}

    il::TileAnimation* GetAnimation() const { return m_pAnimation; }

    // Written by the owner (menus number their buttons from 1).
    il::u32 m_uId;

private:
    il::AnimationEngine& m_engine;
    il::TileAnimation* m_pAnimation;
    il::u8 m_bEnabled;
    il::u8 m_bLocked;
    std::string m_strState;
};
} // namespace ilfw
