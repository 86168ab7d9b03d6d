/*
 * Checks il::Controller's per-frame button masks and button maps, and il::ScriptController's
 * scripted input. Step feeds one raw bit set through Update. Each frame the last current mask
 * becomes previous, and triggered, held and released come from the two. The packed button state
 * stores and restores these masks. The constants below are the raw bits the tests press.
 */
#include "engine/graphics/Controller.h"
#include "engine/graphics/ScriptController.h"

#include "GraphicsFixture.h"

namespace
{
using graphicstest::GraphicsTest;
using il::u32;

typedef GraphicsTest ControllerTest;

const u32 UP = 0x001, DOWN = 0x002, RIGHT = 0x004, LEFT = 0x008, A = 0x010, B = 0x020, LSH = 0x040, RSH = 0x080,
          MENU = 0x100, HINT = 0x200, PAUSE = 0x400, TWELFTH = 0x800;

void Step(il::Controller& controller, u32 raw)
{
    il::ControllerState state;
    state.m_uRaw = raw;
    controller.Update(state);
}

TEST_F(ControllerTest, PressHoldRelease)
{
    il::Controller controller;
    const struct
    {
        // In frame three, pressing A|B makes B triggered because it is new, and A held because it
        // was down before. A released bit reads released for one frame only.
        u32 raw, triggered, held, released;
    } frames[] = {
        {A, A, 0, 0}, {A, 0, A, 0}, {A | B, B, A, 0}, {B, 0, B, A}, {0, 0, 0, B}, {0, 0, 0, 0},
    };
    int frame = 0;
    for (const auto& f : frames)
    {
        SCOPED_TRACE(++frame);
        Step(controller, f.raw);
        EXPECT_EQ(controller.m_uTriggered, f.triggered);
        EXPECT_EQ(controller.m_uHeld, f.held);
        EXPECT_EQ(controller.m_uReleased, f.released);
        // For the plain controller, each getter returns its field ANDed with the mask given.
        EXPECT_EQ(controller.GetTriggeredButtons(0xFFFFFFFFu), f.triggered);
        EXPECT_EQ(controller.GetHeldButtons(B), f.held & B);
        EXPECT_EQ(controller.GetReleasedButtons(A), f.released & A);
    }
}

TEST_F(ControllerTest, MapsTheRawBitsThroughTheMap)
{
    const struct
    {
        const char* name;
        const il::ButtonMap* map;
        u32 raw, mapped;
    } cases[] = {
        {"normal is the identity", &il::ButtonMapNormal, 0xFFF, 0xFFF},
        {"unmapped raw bits give nothing", &il::ButtonMapNormal, 0xFFFFF000u, 0},
        {"null map", &il::ButtonMapNull, 0xFFF, 0},
        {"sideways right", &il::ButtonMapSideways, RIGHT, UP},
        {"sideways left", &il::ButtonMapSideways, LEFT, DOWN},
        {"sideways up", &il::ButtonMapSideways, UP, LEFT},
        {"sideways down", &il::ButtonMapSideways, DOWN, RIGHT},
        {"sideways hint", &il::ButtonMapSideways, HINT, PAUSE},
        {"sideways keeps the rest", &il::ButtonMapSideways, A | B | MENU | LSH | RSH | PAUSE | TWELFTH,
         A | B | MENU | LSH | RSH | PAUSE | TWELFTH},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        il::Controller controller;
        controller.SetButtonMap(*c.map);
        Step(controller, c.raw);
        EXPECT_EQ(controller.m_uCurrent, c.mapped);
        // MapUnrotated gives the same bits from the raw value without going through Update.
        EXPECT_EQ(controller.MapUnrotated(c.raw), c.mapped);
    }
}

TEST_F(ControllerTest, DpadAndShouldersTurnWithTheScreen)
{
    const u32 raws[6] = {RIGHT, LEFT, UP, DOWN, RSH, LSH};
    const struct
    {
        u32 orientation;
        u32 mapped[6];
    } cases[] = {
        {0, {RIGHT, LEFT, UP, DOWN, RSH, LSH}},
        {1, {UP, DOWN, LEFT, RIGHT, RSH, LSH}},
        {2, {DOWN, UP, RIGHT, LEFT, RSH, LSH}},
        {3, {LEFT, RIGHT, DOWN, UP, LSH, RSH}},
        {4, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        // Orientations 1 to 3 turn the d-pad, only 3 swaps the shoulders, and 4 drops all six bits
        // while A passes through.
        TheScreen().SetOrientation(c.orientation);
        for (int i = 0; i < 6; ++i)
        {
            SCOPED_TRACE(testing::Message() << "orientation " << c.orientation << " raw " << raws[i]);
            il::Controller controller;
            Step(controller, raws[i] | A);
            EXPECT_EQ(controller.m_uCurrent, c.mapped[i] | A);
            // Without rotation the orientation is not consulted.
            controller.UpdateButtons(raws[i], false);
            EXPECT_EQ(controller.m_uCurrent, raws[i]);
        }
    }
}

TEST_F(ControllerTest, MapChangeInThePressClearsTheMasks)
{
    il::Controller controller;
    Step(controller, A);
    Step(controller, A);
    EXPECT_EQ(controller.m_uHeld, A);
    // Changing the map clears current, held and triggered, so a button down across the change is
    // not left held.
    controller.SetButtonMap(il::ButtonMapNormal);
    EXPECT_EQ(controller.m_uCurrent | controller.m_uHeld | controller.m_uTriggered, 0u);
    // The button still down reads triggered again.
    Step(controller, A);
    EXPECT_EQ(controller.m_uTriggered, A);
    EXPECT_EQ(controller.m_uHeld, 0u);
}

TEST_F(ControllerTest, ButtonStatePacksFourFields)
{
    il::Controller controller;
    Step(controller, A | B);
    Step(controller, A | HINT);
    EXPECT_EQ(controller.GetButtonState(),
              (il::u64(A | HINT) << 48) | (il::u64(A | B) << 32) | (il::u64(HINT) << 16) | il::u64(B));
    il::Controller copy;
    copy.SetButtonState(controller.GetButtonState());
    EXPECT_EQ(copy.m_uCurrent, A | HINT);
    EXPECT_EQ(copy.m_uPrevious, A | B);
    EXPECT_EQ(copy.m_uTriggered, HINT);
    EXPECT_EQ(copy.m_uReleased, B);
    // Held is not packed, yet it comes back as A, the one bit set in both current and previous.
    EXPECT_EQ(copy.m_uHeld, A);
}

TEST_F(ControllerTest, ScriptControllerMergesOrReplacesRealInput)
{
    il::ScriptController merging(true);
    merging.SetButtonPressed(A, true);
    Step(merging, B);
    // Merging ORs the scripted A with the real B.
    EXPECT_EQ(merging.m_uCurrent, A | B);
    EXPECT_EQ(merging.m_uScriptTriggered, A);
    // Script-triggered bits come back whatever the mask: A is added to B & B, and with mask 0, A
    // alone is returned.
    EXPECT_EQ(merging.GetTriggeredButtons(B), A | B);
    EXPECT_EQ(merging.GetTriggeredButtons(0), A);

    il::ScriptController replacing(false);
    replacing.SetButtonPressed(A | HINT, true);
    replacing.SetButtonPressed(HINT, false);
    Step(replacing, B);
    // Replacing ignores the real B. HINT was pressed and then released by the script, which leaves
    // A.
    EXPECT_EQ(replacing.m_uCurrent, A);

    // SetState steps the script twice: triggered empty, held set.
    il::ScriptController scripted(false);
    il::ControllerState state;
    state.m_uRaw = RIGHT;
    TheScreen().SetOrientation(1); // scripted presses are not turned
    scripted.SetState(state);
    EXPECT_EQ(scripted.m_uScriptTriggered, 0u);
    EXPECT_EQ(scripted.m_uScriptHeld, RIGHT);
    EXPECT_EQ(scripted.GetHeldButtons(0), RIGHT);

    scripted.Clear();
    EXPECT_EQ(scripted.m_scriptedState.m_uRaw, 0u);
    // Clear empties the scripted raw state and the scripted masks.
    EXPECT_EQ(scripted.m_uScriptHeld | scripted.m_uScriptCurrent, 0u);
    // The base masks stay unless real input is merged.
    EXPECT_EQ(scripted.m_uCurrent, RIGHT);
    merging.Clear();
    // For a merging controller, the current mask clears as well.
    EXPECT_EQ(merging.m_uCurrent, 0u);
}
} // namespace
