#include "tests/host/DressUpRound.h"
#include "tools/title/DressUpArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace hosttest
{
namespace dress_up_round
{
using placeholder::DRESS_UP_CAMERA;
using placeholder::DRESS_UP_DONE;
using placeholder::DRESS_UP_HEROINE;

// The placeholder's dress-up screen: the mirror's wooden frame on the left with her in
// it, the three item windows on the right, Done and the camera under the mirror.
const TapPoint MIRROR_FRAME = {10, 120};
const TapPoint HER_FACE = {DRESS_UP_HEROINE.x + 56, DRESS_UP_HEROINE.y + 40};
const TapPoint DONE_BUTTON = {DRESS_UP_DONE.x + 24, DRESS_UP_DONE.y + 16};
const TapPoint DONE_GROUND = {DRESS_UP_DONE.x + 4, DRESS_UP_DONE.y + 4};
const TapPoint CAMERA_BUTTON = {DRESS_UP_CAMERA.x + 16, DRESS_UP_CAMERA.y + 16};
const TapPoint CAMERA_GROUND = {DRESS_UP_CAMERA.x + 3, DRESS_UP_CAMERA.y + 12};
const TapPoint WINDOW_FRAME = {placeholder::DRESS_UP_WINDOWS[0].x + 5, placeholder::DRESS_UP_WINDOWS[0].y + 52};
// Where she stands, and a point on her chest to drop items on (an icon hangs from the
// stylus by its top-left corner).
const int HER_LEFT = DRESS_UP_HEROINE.x, HER_TOP = DRESS_UP_HEROINE.y,
          HER_RIGHT = HER_LEFT + placeholder::DRESS_UP_HEROINE_W,
          HER_BOTTOM = HER_TOP + placeholder::DRESS_UP_HEROINE_H;
const TapPoint ON_HER = {HER_LEFT + 38, HER_TOP + 64};
// The middle of a window's icon, by the game's category: accessories, hats, outfits.
TapPoint Icon(int category)
{
    const placeholder::ScreenPoint window = placeholder::DRESS_UP_WINDOWS[category];
    return {window.x + placeholder::DRESS_UP_ICON.x + 16, window.y + placeholder::DRESS_UP_ICON.y + 16};
}
// The items' name tags by category, and a window icon's ground likewise.
uint32_t KindColour(int category)
{
    static const int KIND_OF_CATEGORY[] = {2, 0, 1};
    return placeholder::DRESS_UP_KIND_COLOURS[KIND_OF_CATEGORY[category]];
}
const char* const CATEGORY_NAMES[] = {"accessory", "hat", "outfit"};

bool Near(const Picture& shot, TapPoint at, uint32_t rgba) { return NearRgb(shot.At(at.x, at.y), rgba, 12); }

// The dress-up screen, with nothing over its mirror, windows, Done or camera.
bool ShowsDressUp(const Picture& shot)
{
    return shot.width == 320 && Near(shot, MIRROR_FRAME, placeholder::DRESS_UP_MIRROR_WOOD) &&
           Near(shot, HER_FACE, placeholder::DRESS_UP_SKIN) && Near(shot, DONE_GROUND, placeholder::GREEN) &&
           Near(shot, CAMERA_GROUND, placeholder::WHITE) && Near(shot, WINDOW_FRAME, placeholder::DRESS_UP_WINDOW_GREY);
}

// How many pixels of the colour she shows: her worn name tags.
int OnHer(const Picture& shot, uint32_t rgba)
{
    int count = 0;
    for (int y = HER_TOP; y < HER_BOTTOM; ++y)
        for (int x = HER_LEFT; x < HER_RIGHT; ++x)
            count += NearRgb(shot.At(x, y), rgba, 12) ? 1 : 0;
    return count;
}

// A live round's bookkeeping: the frame, the log read so far and what was heard.
class Player
{
public:
    // What the log holds so far was heard before the round.
    Player(LiveHost& host, uint32_t& frame, DressUpRound& round)
        : m_host(host), m_frame(frame), m_round(round), m_logOffset(host.Log().size())
    {
    }

    // Runs a few frames at a time until the test holds for the frame's screenshot, at
    // most limit frames; the screenshot it held for, or the last one looked at.
    Picture WaitForScreen(uint32_t limit, const std::function<bool(const Picture&)>& test)
    {
        Picture shot;
        for (uint32_t waited = 0; waited <= limit; waited += 2)
        {
            shot = m_host.ShotAt(m_frame += 2);
            Listen();
            if (shot.width == 0 || test(shot))
                break;
        }
        return shot;
    }
    // Runs until one of the clips has been heard since the last step, at most limit
    // frames; the clip, or "" when none was.
    std::string WaitToHear(uint32_t limit, const std::vector<std::string>& clips)
    {
        for (uint32_t waited = 0;; waited += 5)
        {
            for (size_t i = m_stepStart; i < m_round.heard.size(); ++i)
                if (std::find(clips.begin(), clips.end(), m_round.heard[i]) != clips.end())
                    return m_round.heard[i];
            if (waited >= limit || !m_host.RunTo(m_frame += 5))
                return "";
            Listen();
        }
    }
    void StartStep() { m_stepStart = m_round.heard.size(); }
    uint32_t& Frame() { return m_frame; }
    LiveHost& Host() { return m_host; }

private:
    void Listen()
    {
        for (const std::string& clip : ClipsHeard(m_host.Log(), m_logOffset))
            m_round.heard.push_back(clip);
    }

    LiveHost& m_host;
    uint32_t& m_frame;
    DressUpRound& m_round;
    size_t m_logOffset;
    size_t m_stepStart = 0;
};

// Drags what the window shows onto her; her new name tag of the window's kind shows,
// on the uncovered screen.
void DressHer(Player& player, int category)
{
    SCOPED_TRACE(std::string("dragging the ") + CATEGORY_NAMES[category] + " onto her");
    const uint32_t colour = KindColour(category);
    const Picture before = player.Host().ShotAt(++player.Frame());
    ASSERT_TRUE(ShowsDressUp(before));
    // The icon's ground, beside its picture and above its name.
    ASSERT_TRUE(Near(before, {Icon(category).x - 14, Icon(category).y + 2}, colour)) << "no item in the window";
    const int tagBefore = OnHer(before, colour);
    player.StartStep();
    const TapPoint icon = Icon(category);
    player.Frame() = player.Host().Drag(player.Frame() + 1, {icon, {200, 100}, {140, 100}, ON_HER}, 1);
    const Picture dressed = player.WaitForScreen(
        20, [&](const Picture& shot) { return ShowsDressUp(shot) && OnHer(shot, colour) > tagBefore + 40; });
    EXPECT_TRUE(ShowsDressUp(dressed)) << "the screen is covered or gone";
    EXPECT_GT(OnHer(dressed, colour), tagBefore + 40) << "no new name tag on her";
}

// Taps the camera: the flash, her line for the first photo and the badge pop-up,
// which goes by itself, leaving the screen as it was.
void TakePhoto(Player& player, DressUpRound& round)
{
    SCOPED_TRACE("taking the photo");
    player.StartStep();
    player.Host().Tap(++player.Frame(), CAMERA_BUTTON);
    // The pop-up comes within 20 frames of the tap, or not at all.
    const NoticesWatched watched = WatchUntilNoticesGone(player.Host(), player.Frame(), 100, ShowsDressUp, 24);
    EXPECT_NE(player.WaitToHear(30, {"SFX_Camera"}), "") << "no shutter";
    EXPECT_TRUE(watched.ended) << "the screen stays covered after the photo";
    round.badge = watched.badge && watched.ended;
}

// Taps Done: her closing line, then the scene goes.
void PressDone(Player& player, DressUpRound& round)
{
    SCOPED_TRACE("pressing Done");
    player.StartStep();
    player.Host().Tap(++player.Frame(), DONE_BUTTON);
    EXPECT_NE(player.WaitToHear(30, {"QUQU0152", "QUQU0153"}), "") << "no closing line";
    const Picture gone = player.WaitForScreen(100, [](const Picture& shot) { return !ShowsDressUp(shot); });
    EXPECT_FALSE(ShowsDressUp(gone)) << "the scene stays after Done";
    round.ended = gone.width != 0 && !ShowsDressUp(gone);
}
} // namespace dress_up_round

DressUpRound PlayDressUpRound(LiveHost& host, uint32_t& frame)
{
    DressUpRound round;
    dress_up_round::Player player(host, frame, round);
    // The screen, her greeting and the narrator's instruction to dress her.
    const Picture first = player.WaitForScreen(150, dress_up_round::ShowsDressUp);
    EXPECT_TRUE(dress_up_round::ShowsDressUp(first)) << "no dress-up screen";
    EXPECT_NE(player.WaitToHear(100, {"QUNA0145"}), "") << "no instruction";
    if (::testing::Test::HasFatalFailure() || !dress_up_round::ShowsDressUp(first))
        return round;
    const std::function<void()> steps[] = {
        [&] { dress_up_round::DressHer(player, 1); }, [&] { dress_up_round::DressHer(player, 2); },
        [&] { dress_up_round::DressHer(player, 0); }, [&] { dress_up_round::TakePhoto(player, round); },
        [&] { dress_up_round::PressDone(player, round); }};
    for (const auto& step : steps)
    {
        if (::testing::Test::HasFailure())
            break;
        step();
        ++round.steps;
    }
    return round;
}
} // namespace hosttest
