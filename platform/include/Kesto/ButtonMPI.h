#pragma once
// Button service of the device: the state of every button as one bit mask, read by
// polling (the engine polls once per frame).
#include "Kesto/KestoTypes.h"

namespace Vantrel
{
namespace Kesto
{
// Raw button bits (bit set = button down).
const U32 kButtonUp = 0x001;
const U32 kButtonDown = 0x002;
const U32 kButtonRight = 0x004;
const U32 kButtonLeft = 0x008;
const U32 kButtonA = 0x010;
const U32 kButtonB = 0x020;
const U32 kButtonLeftShoulder = 0x040;
const U32 kButtonRightShoulder = 0x080;
const U32 kButtonMenu = 0x100;
const U32 kButtonHint = 0x200;
const U32 kButtonPause = 0x400;
const U32 kButtonBrightness = 0x800;

struct tButtonData2
{
    // The buttons down now.
    U32 buttonState;
    // The buttons that went down or up since this service object's previous poll.
    U32 buttonTransition;
};

class CButtonMPI
{
public:
    CButtonMPI();
    ~CButtonMPI();

    tButtonData2 GetButtonState2();

private:
    CButtonMPI(const CButtonMPI&) = delete;
    CButtonMPI& operator=(const CButtonMPI&) = delete;

    U32 m_lastState;
    // Each button's press count at the last poll.
    U32 m_pressesSeen[32];
};
} // namespace Kesto
} // namespace Vantrel
