#include "tests/host/DressUpRound.h"
#include "tests/host/StoryWordsOnScreen.h"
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
using placeholder::ScreenPoint;

// The placeholder's dress-up screen: the mirror's wooden frame on the left with her in
// it, the three item windows on the right, Done and the camera under the mirror.
const TapPoint MIRROR_FRAME = {10, 120};
const TapPoint HER_FACE = {DRESS_UP_HEROINE.x + placeholder::DRESS_UP_HEROINE_W / 2, DRESS_UP_HEROINE.y + 40};
const TapPoint DONE_BUTTON = {DRESS_UP_DONE.x + 24, DRESS_UP_DONE.y + 16};
const TapPoint DONE_GROUND = {DRESS_UP_DONE.x + 4, DRESS_UP_DONE.y + 4};
const TapPoint CAMERA_BUTTON = {DRESS_UP_CAMERA.x + placeholder::DRESS_UP_CAMERA_W / 2,
                                DRESS_UP_CAMERA.y + placeholder::DRESS_UP_CAMERA_H / 2};
const TapPoint CAMERA_GROUND = {DRESS_UP_CAMERA.x + 3, DRESS_UP_CAMERA.y + 12};
const TapPoint WINDOW_FRAME = {placeholder::DRESS_UP_WINDOWS[0].x + 5, placeholder::DRESS_UP_WINDOWS[0].y + 52};
// Where she stands, and a point on her chest to drop items on (an icon hangs from the
// stylus by its top-left corner).
const int HER_LEFT = DRESS_UP_HEROINE.x, HER_TOP = DRESS_UP_HEROINE.y,
          HER_RIGHT = HER_LEFT + placeholder::DRESS_UP_HEROINE_W,
          HER_BOTTOM = HER_TOP + placeholder::DRESS_UP_HEROINE_H;
const TapPoint ON_HER = {HER_LEFT + 38, HER_TOP + 64};
// A window's icon's top-left corner and middle, by the game's category: accessories,
// hats, outfits.
TapPoint IconCorner(int category)
{
    const placeholder::ScreenPoint window = placeholder::DRESS_UP_WINDOWS[category];
    return {window.x + placeholder::DRESS_UP_ICON.x, window.y + placeholder::DRESS_UP_ICON.y};
}
TapPoint Icon(int category)
{
    const TapPoint corner = IconCorner(category);
    return {corner.x + placeholder::DRESS_UP_ICON_W / 2, corner.y + placeholder::DRESS_UP_ICON_H / 2};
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
    // What she has been dressed in, as DressUpIllegible takes it.
    std::vector<int>& Worn() { return m_worn; }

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
    std::vector<int> m_worn;
};

// Drags what the window shows onto her; her new name tag of the window's kind shows,
// on the uncovered screen.
void DressHer(Player& player, int category)
{
    SCOPED_TRACE(std::string("dragging the ") + CATEGORY_NAMES[category] + " onto her");
    const uint32_t colour = KindColour(category);
    const Picture before = player.Host().ShotAt(++player.Frame());
    ASSERT_TRUE(ShowsDressUp(before));
    // The icon's ground, inside its bottom left corner, under the name's line.
    const TapPoint ground = {IconCorner(category).x + 2, IconCorner(category).y + placeholder::DRESS_UP_ICON_H - 3};
    ASSERT_TRUE(Near(before, ground, colour)) << "no item in the window";
    const int item = DressUpIconShown(before, category);
    ASSERT_GE(item, 0) << "no item's icon shows whole in the window";
    const int tagBefore = OnHer(before, colour);
    player.StartStep();
    const TapPoint icon = Icon(category);
    player.Frame() = player.Host().Drag(player.Frame() + 1, {icon, {200, 100}, {140, 100}, ON_HER}, 1);
    const Picture dressed = player.WaitForScreen(
        20, [&](const Picture& shot) { return ShowsDressUp(shot) && OnHer(shot, colour) > tagBefore + 40; });
    EXPECT_TRUE(ShowsDressUp(dressed)) << "the screen is covered or gone";
    EXPECT_GT(OnHer(dressed, colour), tagBefore + 40) << "no new name tag on her";
    // Every word reads once she stands still again after the item's squash and stretch.
    player.Worn().push_back(item);
    const Picture still =
        player.WaitForScreen(12, [&](const Picture& shot) { return DressUpIllegible(shot, player.Worn()).empty(); });
    for (const std::string& illegible : DressUpIllegible(still, player.Worn()))
        ADD_FAILURE() << illegible;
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

// Where the game shows each picture with words (its animation's origin on the screen),
// and the looks each may have when a screenshot is taken.
ShownPicture At(const char* animation, const std::string& sequence, ScreenPoint origin, uint32_t frame = 0)
{
    return {animation, sequence, frame, origin.x, origin.y};
}

std::vector<ShownPicture> IconLooks(int category)
{
    const TapPoint corner = IconCorner(category);
    std::vector<ShownPicture> looks;
    for (const placeholder::DressUpItemName& item : placeholder::DressUpItemNames())
        looks.push_back(At("A2_ItemIcons", item.icon + "_Idle", {corner.x, corner.y}));
    for (const placeholder::DressUpItemName& item : placeholder::DressUpItemNames())
        for (uint32_t frame : {0u, 1u})
            looks.push_back(At("A2_ItemIcons", item.icon + "_Highlighted", {corner.x, corner.y}, frame));
    return looks;
}

std::vector<ShownPicture> WornLooks(int item)
{
    const std::string worn = placeholder::DressUpItemNames()[static_cast<size_t>(item)].worn;
    std::vector<ShownPicture> looks;
    for (const char* pose : {"", "_Arms_In", "_Props_Arms", "_Ghost"})
        looks.push_back(At("A2_PlacedItems", worn + pose, DRESS_UP_HEROINE));
    return looks;
}

std::vector<std::vector<ShownPicture>> ScreenLooks()
{
    std::vector<ShownPicture> sets, done, camera;
    for (const char* set : {"Default", "Space", "Pirate", "Opera", "Beach", "Circus"})
        sets.push_back(At("A2_Background", set, {0, 0}));
    for (const char* look : {"Done_Idle", "Done_Highlight", "Done_Pressed"})
        done.push_back(At("A2_Arrows", look, DRESS_UP_DONE));
    for (const char* look : {"Idle", "Highlight"})
        camera.push_back(At("A2_Camera", look, {0, 0}));
    return {sets,
            {At("A2_Mirror", "Idle", {0, 0})},
            done,
            camera,
            {At("A2_Quilla", "Quilla_Default_Dress_All_Arms_In", DRESS_UP_HEROINE)}};
}
} // namespace dress_up_round

int DressUpIconShown(const Picture& shot, int category)
{
    const std::vector<ShownPicture> looks = dress_up_round::IconLooks(category);
    const ShownPicture& likeliest = LikeliestShown(shot, looks);
    if (WordsShownWhole(shot, likeliest) != static_cast<int>(PictureWords(likeliest).size()))
        return -1;
    // The idle looks first, then each item's two highlighted ones.
    const size_t items = placeholder::DressUpItemNames().size();
    const size_t look = static_cast<size_t>(&likeliest - looks.data());
    return static_cast<int>(look < items ? look : (look - items) / 2);
}

std::vector<std::string> DressUpIllegible(const Picture& shot, const std::vector<int>& worn)
{
    std::vector<std::vector<ShownPicture>> places = dress_up_round::ScreenLooks();
    for (int category = 0; category < 3; ++category)
        places.push_back(dress_up_round::IconLooks(category));
    for (int item : worn)
        places.push_back(dress_up_round::WornLooks(item));
    std::vector<std::string> illegible;
    for (const std::vector<ShownPicture>& looks : places)
        for (const std::string& line : IllegibleWords(shot, LikeliestShown(shot, looks)))
            illegible.push_back(line);
    return illegible;
}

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
