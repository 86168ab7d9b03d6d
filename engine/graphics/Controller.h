#pragma once
// A controller turns the platform's raw button word of one frame into the engine's
// button bits, through a button map and (for the d-pad and shoulders) the screen's
// orientation, and keeps the triggered, held and released masks that scenes test. The
// input singleton owns one per player and updates the top of each player's stack once
// per frame; scenes read controller 0 through il::Input::GetController.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"

namespace il
{
// The bits of every controller mask; with the normal map they equal the raw bits.
namespace EngineButton
{
enum eEngineButton : u32
{
    eUp = 0x001,
    eDown = 0x002,
    eRight = 0x004,
    eLeft = 0x008,
    eA = 0x010,
    eB = 0x020,
    eLeftShoulder = 0x040,
    eRightShoulder = 0x080,
    eMenu = 0x100,
    eHint = 0x200,
    ePause = 0x400,
    eTwelfth = 0x800,
};
} // namespace EngineButton

// Entry i gives the engine bits that raw bit BUTTON_MAP_RAW_BITS[i] produces.
struct ButtonMap
{
    static const u32 ENTRY_COUNT = 12;
    u16 m_entries[ENTRY_COUNT];
};

// The raw bit that each map entry stands for.
static const u32 BUTTON_MAP_RAW_BITS[ButtonMap::ENTRY_COUNT] = {0x010, 0x020, 0x200, 0x100, 0x004, 0x008,
                                                                0x001, 0x002, 0x080, 0x040, 0x400, 0x800};

// The identity.
static const ButtonMap ButtonMapNormal = {
    {0x010, 0x020, 0x200, 0x100, 0x004, 0x008, 0x001, 0x002, 0x080, 0x040, 0x400, 0x800}};
// No raw bit produces anything.
static const ButtonMap ButtonMapNull = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
// The d-pad turned a quarter (right gives up, left down, up left, down right) and the
// hint button giving pause.
static const ButtonMap ButtonMapSideways = {
    {0x010, 0x020, 0x400, 0x100, 0x001, 0x002, 0x008, 0x004, 0x080, 0x040, 0x400, 0x800}};

// The raw input of one frame.
struct ControllerState
{
    u32 m_uRaw = 0; // bit set = button down
    u32 m_uSecond = 0;
};

class Controller : public NoCopy
{
public:
    Controller();
    ~Controller() override;

    virtual void Clear();
    virtual void Update(ControllerState& state);
    virtual void SetButtonMap(ButtonMap map);
    virtual void SetButtonState(u64 state);
    virtual u32 GetTriggeredButtons(u32 mask);
    virtual u32 GetHeldButtons(u32 mask);
    virtual u32 GetReleasedButtons(u32 mask);
    virtual void UpdateButtons(u32 raw, bool rotate);

    // Current, previous, triggered and released in 16-bit fields from the top.
    u64 GetButtonState() const;

    // The current map applied to raw bits in the fixed entry order, without the enable
    // mask and without rotation.
    u32 MapUnrotated(u32 raw) const;

    u32 m_uCurrent;
    u32 m_uPrevious;
    u32 m_uTriggered;
    u32 m_uReleased;
    u32 m_uHeld;
    u32 m_uEnableMask;
    ButtonMap m_buttonMap;

protected:
    void UpdateTransitions();
};
} // namespace il
