/*
 * Tests how the engine's Input turns queued button and touch records into per-frame controller and
 * screen touch state. Each test runs on the host fixture with one player. Frame advances the
 * clock, runs the host frame, then calls Input::Update, and the tests read the screen's single
 * MultiTouchState after each call. Records are queued through the standin input functions before a
 * frame and take effect only on a later Frame. Controller stacks, Suspend/Resume and the close-app
 * event are driven directly on the instance.
 */
#include "engine/graphics/Input.h"

#include "GraphicsFixture.h"
#include "Kesto/ButtonMPI.h"
#include "StandInInput.h"

namespace
{
using graphicstest::GraphicsTest;
using graphicstest::Px;
using il::Vector2;

using Vantrel::Kesto::kButtonA;
using Vantrel::Kesto::kButtonHint;

class InputTest : public GraphicsTest
{
protected:
    void SetUp() override
    {
        GraphicsTest::SetUp();
        // The host has already run one frame before Input is created, so the clock is past its
        // starting value when the first record arrives.
        NextFrame(1000);
        il::Input::Create(1);
    }
    void TearDown() override
    {
        il::Input::Destroy();
        GraphicsTest::TearDown();
    }

    // One frame as the title runs it: the clock, then input.
    static void Frame(il::u32 ms)
    {
        NextFrame(ms);
        // The clock and host frame come first, so the time Input stamps on touch state belongs to
        // the new frame.
        il::Input::s_pInput->Update(ms);
    }

    static const il::Screen::MultiTouchState& Touch()
    {
        // One player gives exactly one touch state; the size check flags a test that would
        // otherwise read a wrong entry.
        EXPECT_EQ(TheScreen().GetTouchStates().size(), 1u);
        return TheScreen().GetTouchStates().front();
    }

    static void ExpectFlags(bool pressed, bool justPressed, bool justReleased)
    {
        const il::Screen::MultiTouchState& touch = Touch();
        EXPECT_EQ(touch.m_bPressed != 0, pressed);
        EXPECT_EQ(touch.m_bJustPressed != 0, justPressed);
        EXPECT_EQ(touch.m_bJustReleased != 0, justReleased);
    }
};

TEST_F(InputTest, RegistersItsTouchQueueForItsLifetime)
{
    EXPECT_EQ(standin::RegisteredEventListeners(), 1u);
    // Create on a live instance replaces it, and the listener count staying at 1 shows the old
    // queue was unregistered.
    il::Input::Create(2); // replaces the instance
    EXPECT_EQ(standin::RegisteredEventListeners(), 1u);
    EXPECT_EQ(il::Input::s_pInput->GetPlayerCount(), 2);
    il::Input::Destroy();
    EXPECT_EQ(standin::RegisteredEventListeners(), 0u);
    EXPECT_EQ(il::Input::s_pInput, nullptr);
    // Recreated so TearDown's Input::Destroy has an instance to destroy.
    il::Input::Create(1);
}

TEST_F(InputTest, ButtonsArePolledOncePerFrame)
{
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    // PressButtons adds to what is held, while SetButtons(0) replaces the whole set. Frame one
    // triggers A; frame two holds A and triggers Hint; frame three releases both.
    standin::PressButtons(kButtonA);
    Frame(16);
    EXPECT_EQ(il::Input::s_pInput->GetControllerState().m_uRaw, kButtonA);
    EXPECT_EQ(controller->m_uTriggered, kButtonA);
    standin::PressButtons(kButtonHint);
    Frame(16);
    EXPECT_EQ(controller->m_uHeld, kButtonA);
    EXPECT_EQ(controller->m_uTriggered, kButtonHint);
    standin::SetButtons(0);
    Frame(16);
    EXPECT_EQ(controller->m_uReleased, kButtonA | kButtonHint);
}

TEST_F(InputTest, TapWithinOneFrameTakesThreeFrames)
{
    standin::TouchDown(100, 50);
    standin::TouchUp(100, 50);
    // A press and a release queued together are not merged: this frame shows the press, the next
    // shows the release, and the third clears the flags.
    Frame(16);
    ExpectFlags(true, true, false);
    EXPECT_EQ(Touch().m_downPosition, Vector2(Px(100), Px(50)));
    EXPECT_EQ(Touch().m_uTapCount, 1);
    Frame(16);
    ExpectFlags(false, false, true);
    EXPECT_EQ(Touch().m_upPosition, Vector2(Px(100), Px(50)));
    Frame(16);
    ExpectFlags(false, false, false);
    // Nothing pending: the screen is not touched at all.
    const il::u32 time = Touch().m_uTime;
    Frame(16);
    ExpectFlags(false, false, false);
    // The unchanged time shows that a frame with no records leaves the touch state untouched.
    EXPECT_EQ(Touch().m_uTime, time);
}

TEST_F(InputTest, DragCollapsesToTheNewestRecord)
{
    standin::TouchDown(10, 10);
    Frame(16);
    Frame(16);
    ExpectFlags(true, false, false);
    for (il::s16 i = 1; i <= 10; ++i)
        standin::TouchDown(static_cast<il::s16>(10 + 10 * i), 20);
    Frame(16);
    ExpectFlags(true, false, false);
    EXPECT_EQ(Touch().m_heldPosition, Vector2(Px(110), Px(20)));
    EXPECT_EQ(Touch().m_downPosition, Vector2(Px(10), Px(10)));
    // A release with moves behind it: the moves stay behind the release.
    standin::TouchUp(110, 20);
    standin::TouchDown(200, 100);
    standin::TouchDown(210, 110);
    // Only the release shows this frame; the two moves queued after it wait.
    Frame(16);
    ExpectFlags(false, false, true);
    // The release again (which drops the released record), then the next press.
    Frame(16);
    ExpectFlags(true, true, false);
    EXPECT_EQ(Touch().m_downPosition, Vector2(Px(200), Px(100)));
    Frame(16);
    EXPECT_EQ(Touch().m_heldPosition, Vector2(Px(210), Px(110)));
}

TEST_F(InputTest, SecondReleaseWithin499MsIsADoubleTap)
{
    const struct
    {
        il::u32 gap;
        il::u16 tapCount;
    } cases[] = {{499, 2}, {500, 1}, {120, 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.gap);
        // The 2000 ms gap keeps each case's first tap from pairing with the previous case's last
        // one.
        NextFrame(2000);
        standin::TouchDown(50, 50);
        Frame(16);
        standin::TouchUp(50, 50);
        Frame(16);
        Frame(16); // the release applied again: the previous release time is now
        standin::TouchDown(50, 50);
        // The second release lands exactly gap ms after the release time set two frames earlier:
        // 16 + (gap - 16) = gap. So 499 counts as a double tap and 500 does not.
        Frame(c.gap - 16);
        standin::TouchUp(50, 50);
        Frame(16);
        ExpectFlags(false, false, true);
        EXPECT_EQ(Touch().m_uTapCount, c.tapCount);
        EXPECT_EQ(TheScreen().WasTouchDoubleTap(), c.tapCount == 2);
        Frame(16);
    }
}

TEST_F(InputTest, RecordsAreNormalisedOverTheDevice)
{
    const struct
    {
        il::s16 x, y;
        il::s32 nx, ny;
        Vector2 virtualPixel;
    } cases[] = {
        {0, 0, -65332, 65262, Vector2(Px(0), Px(0))},
        {160, 120, 204, -274, Vector2(Px(160), Px(120))},
        {319, 239, 65331, -65263, Vector2(Px(319), Px(239))},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        // Each case sends one record at the given device pixel. The checks compare raw and
        // normalised coordinates, pressure and touch id on the latest sample, and the
        // virtual-pixel position on the screen's touch state.
        standin::SendTouch(250, c.x, c.y);
        Frame(16);
        const il::TouchStateData& sample = il::Input::s_pInput->GetTouchSample();
        EXPECT_EQ(sample.m_iRawX, c.x);
        EXPECT_EQ(sample.m_iRawY, c.y);
        EXPECT_EQ(sample.m_x.GetRaw(), c.nx);
        EXPECT_EQ(sample.m_y.GetRaw(), c.ny);
        EXPECT_EQ(sample.m_pressure, il::Fixed(2.5));
        EXPECT_EQ(sample.m_uTouchId, 0u);
        EXPECT_EQ(Touch().m_lastPosition, c.virtualPixel);
    }
}

TEST_F(InputTest, ResumeReleasesTheTouchAndDropsQueuedRecords)
{
    standin::TouchDown(30, 40);
    Frame(16);
    ExpectFlags(true, true, false);
    il::Input::s_pInput->Suspend();
    standin::TouchUp(30, 40);
    standin::TouchDown(90, 90);
    // Resume immediately shows a release at the last pressed position (30, 40), with no frame
    // needed, and discards the up and down queued while suspended.
    il::Input::s_pInput->Resume();
    ExpectFlags(false, false, true);
    EXPECT_EQ(Touch().m_upPosition, Vector2(Px(30), Px(40)));
    // The pending press of before the suspension is applied again; nothing else arrives.
    Frame(16);
    Frame(16);
    // Neither queued record at (90, 90) ever arrives; the position stays where the press before
    // Suspend left it.
    EXPECT_EQ(Touch().m_lastPosition, Vector2(Px(30), Px(40)));
}

TEST_F(InputTest, ControllerStacks)
{
    il::Input& input = *il::Input::s_pInput;
    il::Controller* base = input.GetController(0);
    il::Controller pushed;
    standin::PressButtons(kButtonA);
    Frame(16);
    EXPECT_EQ(base->m_uCurrent, kButtonA);

    // Pushing covers the base controller and clears its current buttons; only the top of the stack
    // is updated from then on.
    input.PushController(0, &pushed);
    EXPECT_EQ(base->m_uCurrent, 0u); // cleared when covered
    EXPECT_EQ(input.GetController(0), &pushed);
    Frame(16);
    EXPECT_EQ(pushed.m_uTriggered, kButtonA);
    EXPECT_EQ(base->m_uCurrent, 0u); // only the top is updated

    // The same controller is pushed twice. RemoveController takes out one entry, so the pointer is
    // still on top, and PopController then uncovers the base.
    input.PushController(0, &pushed);
    input.RemoveController(0, &pushed);
    EXPECT_EQ(input.GetController(0), &pushed);
    input.PopController(0);
    EXPECT_EQ(input.GetController(0), base);
    input.RemoveController(0, &pushed); // not on the stack: nothing
    EXPECT_EQ(input.GetController(0), base);
}

TEST_F(InputTest, CloseAppTellsTheListeners)
{
    struct Listener : il::EventListener<il::Input>
    {
        void OnEventOccurred(il::Input* source, const il::EventData* data) override
        {
            ++m_uCalls;
            m_pSource = source;
            m_uType = data->m_uType;
        }
        il::u32 m_uCalls = 0;
        il::u32 m_uType = 99;
        il::Input* m_pSource = nullptr;
    } listener;
    il::Input::s_pInput->AddListener(&listener);
    // CloseApp sends one event to each listener, with type 0 and the Input instance as source.
    il::Input::s_pInput->CloseApp();
    EXPECT_EQ(listener.m_uCalls, 1u);
    EXPECT_EQ(listener.m_uType, 0u);
    EXPECT_EQ(listener.m_pSource, il::Input::s_pInput);
}
} // namespace
