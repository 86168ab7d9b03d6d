#pragma once
// The framework's application title: owns the frame loop and the life of every engine
// and framework service. A game derives its title, creates its own services (among
// them the scene manager and the sound manager, which the frame operations use) after
// the framework's in Enter, and has its application object call HandleInput, Update,
// Draw and Throttle once per frame, in that order, between Enter and Leave. The
// services are singletons reached through their instance pointers.
//
// In developer mode the title also draws frame statistics and opens the settings
// scene by a hidden gesture: both shoulders held and hint pressed, or a touch held
// more than three seconds and released in the bottom-right corner.
#include "engine/core/Types.h"
#include "engine/graphics/Profiler.h"

#include <string>

namespace ilfw
{
class Title
{
public:
    // Frames over which the shown frames per second are measured.
    static const il::u32 STATISTICS_FRAMES = 20;

    Title();
    virtual ~Title();
    Title(const Title&) = delete;
    Title& operator=(const Title&) = delete;

    virtual void Enter();
    virtual void HandleInput();
    // Updates the services; returns the frame's milliseconds.
    virtual il::u32 Update();
    virtual void Draw();
    // Sleeps out the rest of the frame period while "Throttle Framerate" is on.
    virtual void Throttle();
    virtual void Leave();
    virtual void ShowSettingsScene();
    virtual void PrintStatistics();
    virtual void RegisterSettings();

    il::u32 GetShownFramesPerSecond() const { return m_uShownFramesPerSecond; }
    il::u32 GetThrottleMark() const { return m_uThrottleMark; }

    // A frame longer than a second counts as one frame of the host's multiplier.
    static il::u32 FrameMilliseconds(il::u32 delta, il::u8 frameMultiplier);

protected:
    static bool IsDeveloperMode();

private:
    void UpdateStatistics();
    bool IsSettingsGesture();
    bool IsCornerTouchGesture();

    il::u32 m_uThrottleMark;
    std::string m_soundRoot;
    // Start of the current frame, frames counted, their summed times, the last result.
    il::Profiler m_statistics;
    il::u32 m_uShownFramesPerSecond;
    // Host time the first touch went down and how long it was held when released.
    il::u32 m_uTouchDownTime;
    il::u32 m_uTouchHeldTime;
};
} // namespace ilfw
