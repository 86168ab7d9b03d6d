#include "framework/ui/VirtualGamepadOverlay.h"

#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/Screen.h"
#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/support/DrawingSupport.h"

#include <utility>
#include <vector>

namespace
{
using il::Fixed;
using il::u32;
using ilfw::VirtualGamepadOverlay;
using namespace il::EngineButton;
typedef std::vector<std::pair<int, int>> Points;

// A finger held on a screen pixel, normalised as the device's touch records are (at
// the pixel's centre), so that the screen maps it back to exactly that pixel.
il::TouchStateData FingerAt(int x, int y, u32 finger)
{
    il::TouchStateData sample;
    sample.m_x = (Fixed(x) + Fixed(0.5) - Fixed(160)) / Fixed(160);
    sample.m_y = (Fixed(120) - Fixed(y) - Fixed(0.5)) / Fixed(120);
    sample.m_bPressed = 1;
    sample.m_uTouchId = finger;
    return sample;
}

// The default layout on the stand-in's screen, with the input object for player 0.
class VirtualGamepadTest : public graphicstest::GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        il::Input::Create(1);
        m_overlay.InitializeWithDefaultLayout();
    }
    void TearDown() override
    {
        TheScreen().SetOrientation(0);
        il::Input::Destroy();
        GraphicsTest::TearDown();
    }

    // One frame of touches held at the points (each its own finger), handled by the
    // overlay with the screen in that orientation; its pressed bits. The touches are
    // placed upright: a turned screen would map the device's touch elsewhere.
    u32 HoldAt(const Points& points, u32 orientation = 0)
    {
        TheScreen().SetOrientation(0);
        TheScreen().ResetTouchState();
        for (size_t i = 0; i < points.size(); ++i)
        {
            TheScreen().UpdateTouchState(FingerAt(points[i].first, points[i].second, static_cast<u32>(i)));
            EXPECT_EQ(TheScreen().GetTouchStates().back().m_heldPosition,
                      il::Vector2(Fixed(points[i].first), Fixed(points[i].second)));
        }
        TheScreen().SetOrientation(orientation);
        EXPECT_FALSE(m_overlay.HandleInput()) << "never takes the input";
        return m_overlay.GetPressedBits();
    }

    VirtualGamepadOverlay m_overlay;
};

TEST_F(VirtualGamepadTest, TouchesGiveTheBitsOfTheirAreasTurnedForTheOrientation)
{
    const struct
    {
        const char* name;
        Points touches;
        u32 orientation;
        u32 bits;
    } cases[] = {
        {"up", {{120, 70}}, 0, eUp},
        {"up turned once", {{120, 70}}, 1, eRight},
        {"up turned twice", {{120, 70}}, 2, eLeft},
        {"up turned three times", {{120, 70}}, 3, eDown},
        {"left turned once", {{70, 120}}, 1, eUp},
        {"right turned once", {{170, 120}}, 1, eDown},
        {"down turned three times", {{120, 170}}, 3, eUp},
        {"shoulders are not turned", {{20, 70}, {220, 70}}, 1, eLeftShoulder | eRightShoulder},
        {"A's corner is inside", {{295, 145}}, 0, eA},
        {"one pixel past it is nothing", {{296, 145}}, 0, 0},
        {"B reaches the screen's edge", {{319, 120}}, 0, eB},
        {"two fingers add up", {{120, 70}, {270, 120}}, 0, eUp | eA},
        {"no touch", {}, 0, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(HoldAt(c.touches, c.orientation), c.bits) << c.name;
        EXPECT_EQ(il::Input::s_pInput->GetOverlayState().m_uRaw, c.bits) << c.name;
    }
}

TEST_F(VirtualGamepadTest, AreasAreFoundInOrderAndCircularOnesStayInert)
{
    u32 bits = 0;
    EXPECT_TRUE(m_overlay.GetButtonForPoint(il::Vector2(Fixed(50), Fixed(100)), bits));
    EXPECT_EQ(bits, u32(eLeft));
    EXPECT_FALSE(m_overlay.GetButtonForPoint(il::Vector2(Fixed(160), Fixed(220)), bits));

    m_overlay.ClearButtonArea();
    m_overlay.AddCirculaturButtonArea(eA, il::Vector2(Fixed(160), Fixed(120)), Fixed(50));
    // An overlapping rectangle added later is the one found.
    m_overlay.AddRectButtonArea(eB, il::Rectangle(Fixed(150), Fixed(110), Fixed(170), Fixed(130)));
    EXPECT_EQ(HoldAt({{160, 120}}), u32(eB));
    EXPECT_EQ(HoldAt({{160, 150}}), 0u);
}

// The bits reach player 0's controller at the next input update, and go when the
// finger lifts or the overlay goes.
TEST_F(VirtualGamepadTest, TheControllerReadsATouchedAreaAsItsButton)
{
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    HoldAt({{270, 120}});
    il::Input::s_pInput->Update(16);
    EXPECT_EQ(controller->GetTriggeredButtons(0xFFFF), u32(eA));
    il::Input::s_pInput->Update(16);
    EXPECT_EQ(controller->GetHeldButtons(0xFFFF), u32(eA));
    HoldAt({});
    il::Input::s_pInput->Update(16);
    EXPECT_EQ(controller->GetReleasedButtons(0xFFFF), u32(eA));

    {
        VirtualGamepadOverlay overlay;
        overlay.InitializeWithDefaultLayout();
        TheScreen().UpdateTouchState(FingerAt(120, 70, 0));
        overlay.HandleInput();
    }
    il::Input::s_pInput->Update(16);
    EXPECT_EQ(controller->GetHeldButtons(0xFFFF) | controller->GetTriggeredButtons(0xFFFF), 0u)
        << "a deleted overlay holds nothing down";
}

// Translucent boxes over black: white ones read as grey, a touched one as dark red.
TEST_F(VirtualGamepadTest, BoxesAreDrawnWhiteAndTheTouchedOneRed)
{
    m_overlay.SetScreen(&TheScreen());
    const struct
    {
        Points touches;
        uint32_t up, a;
    } frames[] = {
        {{}, 0x808080FF, 0x808080FF},
        {{{120, 70}}, 0x800000FF, 0x808080FF},
    };
    for (const auto& f : frames)
    {
        HoldAt(f.touches);
        testsupport::BeginPixelDrawing();
        m_overlay.Draw();
        EXPECT_TRUE(testsupport::NearlyEqual(standin::ScreenPixel(122, 72), f.up))
            << std::hex << standin::ScreenPixel(122, 72);
        EXPECT_TRUE(testsupport::NearlyEqual(standin::ScreenPixel(272, 122), f.a));
        EXPECT_TRUE(testsupport::NearlyEqual(standin::ScreenPixel(160, 220), 0x000000FF)) << "outside every box";
    }
}
} // namespace
