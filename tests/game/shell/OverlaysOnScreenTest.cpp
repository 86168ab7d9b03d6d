// What the shared windows over the scenes show on the screen of the whole game, on the
// placeholder title, frame by frame: the reward pop-up while a badge notice opens, plays
// and closes, and the capture transition out of an activity.
#include "StandInDisplay.h"
#include "WholeGameFixture.h"
#include "game/shell/QuillaScreenTransition.h"
#include "tests/game/shell/NearColour.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <cstdlib>
#include <vector>

namespace overlays_on_screen
{
// Where the placeholder's notice stands: its yellow frame at the top left, the text's
// white box on the frame's "BadgeText" point, and the frame's band above the text.
struct Area
{
    uint32_t left, top, right, bottom;
};
const Area TEXT = {8, 40, 88, 56};
const Area FRAME_BAND = {0, 0, 96, 36};

// The pixels of the area that show the colour now and did not before.
int Appeared(const std::vector<uint32_t>& screen, const std::vector<uint32_t>& before, Area area, uint32_t rgba)
{
    int count = 0;
    for (uint32_t y = area.top; y < area.bottom; ++y)
        for (uint32_t x = area.left; x < area.right; ++x)
        {
            const size_t at = size_t(y) * placeholder::SCREEN_W + x;
            count += shelltest::Near(screen[at], rgba) && !shelltest::Near(before[at], rgba);
        }
    return count;
}

// The sum of the red, green and blue differences of two 0xRRGGBBAA colours.
int Distance(uint32_t a, uint32_t b)
{
    int sum = 0;
    for (int shift = 8; shift < 32; shift += 8)
        sum += std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF));
    return sum;
}

class OverlaysOnScreen : public gametest::WholeGame
{
protected:
    // Only the frames read off the screen need drawing (slow under the emulator).
    bool Draws() const override { return m_bDrawing; }

    bool m_bDrawing = true;
};

// The badge's text is never on screen without its frame: not in the frames before the
// frame's sequence starts, nor after it has ended; and once the notice is over, neither
// is left on the main menu.
TEST_F(OverlaysOnScreen, TheBadgeTextShowsOnlyOnItsFrame)
{
    Frame();
    const std::vector<uint32_t> before = standin::ReadScreen();
    ASSERT_EQ(before.size(), size_t(placeholder::SCREEN_W) * placeholder::SCREEN_H);
    ASSERT_TRUE(Scenes().AwardBadge(17));
    int shownWithFrame = 0;
    std::vector<uint32_t> screen;
    for (int frame = 0; frame < 40; ++frame)
    {
        Frame();
        screen = standin::ReadScreen();
        if (Appeared(screen, before, TEXT, placeholder::WHITE) == 0)
            continue;
        const int band = Appeared(screen, before, FRAME_BAND, placeholder::YELLOW);
        EXPECT_GT(band, 500) << "frame " << frame << " after the award: the text without its frame";
        shownWithFrame += band > 500;
    }
    EXPECT_GT(shownWithFrame, 10);
    EXPECT_EQ(Appeared(screen, before, TEXT, placeholder::WHITE), 0);
    EXPECT_EQ(Appeared(screen, before, FRAME_BAND, placeholder::YELLOW), 0);
}

// Leaving surfing, the transition grows the capture of the scene it leads to (the
// picker) from the screen's middle over the fading capture of surfing: its last frame
// already shows the picker as the picker then shows itself, its buttons where they stand
// (not a blank square, nor one row of the capture stretched over it).
TEST_F(OverlaysOnScreen, TheCaptureTransitionEndsShowingTheSceneItLeadsTo)
{
    const il::u32 surfing = 12;
    m_bDrawing = false;
    ASSERT_TRUE(EnterActivity(1, surfing));
    game::QuillaScreenTransition& transition = *game::QuillaScreenTransition::sm_pInstance;
    for (int frame = 0; frame < 300 && !transition.IsPlaying(); ++frame)
    {
        if (frame % 20 == 0)
            Tap(20, 10); // the activity's Back
        else
            Frame();
    }
    ASSERT_TRUE(transition.IsPlaying()) << "surfing's Back led nowhere";
    EXPECT_EQ(Scenes().GetSceneId(), gametest::PICKER);
    for (int frame = 0; frame < 100 && transition.GetOverlayAlpha() > il::Fixed::FromRaw(0x1800); ++frame)
        Frame();
    m_bDrawing = true;
    std::vector<uint32_t> last;
    for (int frame = 0; frame < 10 && transition.IsPlaying(); ++frame)
    {
        Frame();
        if (transition.IsPlaying())
            last = standin::ReadScreen();
    }
    ASSERT_FALSE(transition.IsPlaying());
    const std::vector<uint32_t> picker = standin::ReadScreen();
    ASSERT_EQ(last.size(), picker.size());
    // The middle, the Surfing and Painting buttons, the ground below.
    const struct
    {
        uint32_t x, y;
    } points[] = {{160, 120}, {26, 46}, {294, 46}, {120, 200}};
    for (const auto& point : points)
    {
        const size_t at = size_t(point.y) * placeholder::SCREEN_W + point.x;
        EXPECT_LE(Distance(last[at], picker[at]), 60)
            << point.x << "," << point.y << ": " << std::hex << last[at] << " then " << picker[at];
    }
}
} // namespace overlays_on_screen
