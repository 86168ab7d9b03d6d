/*
 * Checks that a button poll reports every press made since the previous poll, even one already
 * released, and that the poll after it reports only what is held at that moment.
 */
#include "Kesto/ButtonMPI.h"
#include "StandInInput.h"

#include <gtest/gtest.h>

namespace
{
using Vantrel::Kesto::CButtonMPI;
using Vantrel::Kesto::tButtonData2;

// Two separate bits, so A | B reports both buttons at once.
const uint32_t A = 0x010, B = 0x020;

// Each row: what the buttons do between two polls, and what the second poll reports.
TEST(Buttons, EveryPressReachesTheNextPoll)
{
    const struct
    {
        const char* what;
        void (*between)();
        uint32_t state, transition;
    } cases[] = {
        {"held", [] { standin::PressButtons(A); }, A, A},
        {"pressed and let go", [] { standin::PressButtons(A), standin::ReleaseButtons(A); }, A, A},
        {"pressed twice", [] { standin::PressButtons(A), standin::ReleaseButtons(A), standin::PressButtons(A); }, A, A},
        {"set and cleared", [] { standin::SetButtons(A | B), standin::SetButtons(0); }, A | B, A | B},
        {"nothing", [] {}, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        standin::SetButtons(0);
        CButtonMPI buttons;
        // The first poll sets the baseline, so only what happens after it counts.
        buttons.GetButtonState2();
        c.between();
        tButtonData2 data = buttons.GetButtonState2();
        EXPECT_EQ(data.buttonState, c.state);
        EXPECT_EQ(data.buttonTransition, c.transition);
        // The poll after shows what is down now.
        data = buttons.GetButtonState2();
        EXPECT_EQ(data.buttonState, standin::Buttons());
        // The transition is the earlier report XOR what is down now: "pressed and let go" reports
        // A, then A ^ 0 = A; "held" gives A ^ A = 0.
        EXPECT_EQ(data.buttonTransition, c.state ^ standin::Buttons());
    }
    standin::SetButtons(0);
}

TEST(Buttons, APressBeforeTheServiceExistsIsNotReplayed)
{
    standin::SetButtons(0);
    standin::PressButtons(A);
    standin::ReleaseButtons(A);
    CButtonMPI buttons;
    EXPECT_EQ(buttons.GetButtonState2().buttonState, 0u);
}
} // namespace
