/*
 * Maps each frame's raw button word to engine bits and works out which buttons went down, stayed
 * down or came up. UpdateButtons first filters the raw word through the enable mask. It looks up
 * the face, system, pause and twelfth bits in the button map directly, and the d-pad and shoulder
 * bits through a per-orientation table of map entries. UpdateTransitions then compares the result
 * with the previous frame. The four masks can be packed into a 64-bit word and restored from it.
 */
#include "engine/graphics/Controller.h"

#include "engine/graphics/GraphicsConstants.h"
#include "engine/graphics/ScreenManager.h"

namespace il
{
namespace
{
using graphics::ORIENTATION_COUNT;
// The six raw bits of the d-pad and shoulders, in the columns of DPAD_ENTRIES.
const u32 DPAD_RAW_BITS[6] = {0x004, 0x008, 0x001, 0x002, 0x080, 0x040};
// Per orientation, the map entry each of those raw bits takes.
const u8 DPAD_ENTRIES[ORIENTATION_COUNT][6] = {
    {4, 5, 6, 7, 8, 9},
    {6, 7, 5, 4, 8, 9},
    {7, 6, 4, 5, 8, 9},
    {5, 4, 7, 6, 9, 8},
};
// Face and system buttons, then pause and the twelfth button: entry i for raw bit i.
const u8 FIXED_ENTRIES_BEFORE[] = {0, 1, 2, 3};
const u8 FIXED_ENTRIES_AFTER[] = {10, 11};

// Falls back to orientation 0 when no screen exists, so input still maps before the screen manager
// has one.
u32 ActiveOrientation()
{
    const Screen* screen = ScreenManager::Get();
    return screen != nullptr ? screen->GetOrientation() : 0;
}
} // namespace

Controller::Controller()
{
    Clear();
    SetButtonMap(ButtonMapNormal);
}

Controller::~Controller() = default;

void Controller::Clear()
{
    // All ones lets every raw bit through until a caller narrows it.
    m_uEnableMask = 0xFFFFFFFFu;
    m_uCurrent = 0;
    m_uPrevious = 0;
    m_uTriggered = 0;
    m_uReleased = 0;
    m_uHeld = 0;
}

void Controller::SetButtonMap(ButtonMap map)
{
    m_buttonMap = map;
    // Changing the map zeroes previous and current, so the next update reports every button still
    // held as triggered.
    Clear();
}

// Only m_uRaw is read; m_uSecond plays no part in the mapping.
void Controller::Update(ControllerState& state) { UpdateButtons(state.m_uRaw, true); }

void Controller::UpdateButtons(u32 raw, bool rotate)
{
    // Disabled raw bits are dropped before any mapping, so they never reach current, triggered,
    // released or held.
    const u32 r = raw & m_uEnableMask;
    m_uPrevious = m_uCurrent;
    m_uCurrent = 0;
    for (u8 entry : FIXED_ENTRIES_BEFORE)
        if ((r & BUTTON_MAP_RAW_BITS[entry]) != 0)
            m_uCurrent |= m_buttonMap.m_entries[entry];

    const u32 orientation = rotate ? ActiveOrientation() : 0;
    // An orientation outside the table leaves every d-pad and shoulder bit unmapped for the frame,
    // and with rotate false row 0 is used. In row 0 each column picks the entry that stands for
    // its own raw bit. For example, column 0 (raw 0x004) takes entry 4, whose raw bit is also
    // 0x004.
    if (orientation < ORIENTATION_COUNT)
    {
        for (u32 column = 0; column < 6; ++column)
            if ((r & DPAD_RAW_BITS[column]) != 0)
                m_uCurrent |= m_buttonMap.m_entries[DPAD_ENTRIES[orientation][column]];
    }

    for (u8 entry : FIXED_ENTRIES_AFTER)
        if ((r & BUTTON_MAP_RAW_BITS[entry]) != 0)
            m_uCurrent |= m_buttonMap.m_entries[entry];
    UpdateTransitions();
}

void Controller::UpdateTransitions()
{
    // Previous 0x011 and current 0x012 give triggered 0x002, released 0x001 and held 0x010.
    m_uTriggered = m_uCurrent & ~m_uPrevious;
    m_uReleased = m_uPrevious & ~m_uCurrent;
    m_uHeld = m_uCurrent & m_uPrevious;
}

u32 Controller::MapUnrotated(u32 raw) const
{
    u32 bits = 0;
    // Walks all twelve entries by index, so d-pad bits are never rotated; the controller's masks
    // are only read.
    for (u32 entry = 0; entry < ButtonMap::ENTRY_COUNT; ++entry)
        if ((raw & BUTTON_MAP_RAW_BITS[entry]) != 0)
            bits |= m_buttonMap.m_entries[entry];
    return bits;
}

u32 Controller::GetTriggeredButtons(u32 mask) { return mask & m_uTriggered; }
u32 Controller::GetHeldButtons(u32 mask) { return mask & m_uHeld; }
u32 Controller::GetReleasedButtons(u32 mask) { return mask & m_uReleased; }

u64 Controller::GetButtonState() const
{
    // Only the low 16 bits of each mask are kept, which covers every engine button. Held is not
    // packed.
    return (static_cast<u64>(m_uCurrent & 0xFFFFu) << 48) | (static_cast<u64>(m_uPrevious & 0xFFFFu) << 32) |
           (static_cast<u64>(m_uTriggered & 0xFFFFu) << 16) | static_cast<u64>(m_uReleased & 0xFFFFu);
}

void Controller::SetButtonState(u64 state)
{
    m_uCurrent = static_cast<u32>(state >> 48) & 0xFFFFu;
    m_uPrevious = static_cast<u32>(state >> 32) & 0xFFFFu;
    m_uTriggered = static_cast<u32>(state >> 16) & 0xFFFFu;
    m_uReleased = static_cast<u32>(state) & 0xFFFFu;
    // Held is rebuilt from the restored current and previous masks, matching what
    // UpdateTransitions would give.
    m_uHeld = m_uCurrent & m_uPrevious;
}
} // namespace il
