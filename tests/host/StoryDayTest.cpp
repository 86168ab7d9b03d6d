// A whole day of the story played as a person plays it, from a new player's main menu
// and with no debug skip, doing what is said at each step: the first morning's
// cut-scene (tapped through), the bathroom's routine at the sink, then two different
// games (a whole round each, through a door) before Mum calls for lunch, the arrow to
// the kitchen and the cooking, two games after lunch, the arrow to the kitchen for
// dinner and a tap on Mum, two games after dinner, and Dad's call to bed, left from
// the living room; the bedtime and night-to-day cut-scenes, the next morning's, where
// she says the day's plan as she wakes, and the next morning in the bedroom. Every step
// is told by what the screen shows and what is heard; after each one a screenshot must
// show its scene uncovered (its name, or its objects' names, whole where the title
// draws them), and the log the scenes in the day's order.
#ifdef QUILLA_GAME_MODULE_PATH
#include "tests/host/HostSupport.h"
#include "tests/host/LiveGame.h"
#include "tests/host/StoryWordsOnScreen.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/SpokenClips.h"

#if __has_include("tests/host/CookingRound.h")
#include "tests/host/CookingRound.h"
#endif
#if __has_include("tests/host/DressUpRound.h")
#include "tests/host/DressUpRound.h"
#endif
#if __has_include("tests/host/PaintingRound.h")
#include "tests/host/PaintingRound.h"
#endif
#if __has_include("tests/host/SkatingRound.h")
#include "tests/host/SkatingRound.h"
#endif
#if __has_include("tests/host/SurfingRound.h")
#include "tests/host/SurfingRound.h"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

namespace story_day
{
using hosttest::LiveHost;
using hosttest::Picture;
using hosttest::TapPoint;

// Where a person taps in the story (screen pixels): the arrows, the bathroom's sink,
// the doors (the living room's picture frame in its left half), Mum's place at the
// dinner table and a cut-scene.
const TapPoint LEFT_ARROW = {placeholder::ROOM_LEFT_ARROW.x, placeholder::ROOM_LEFT_ARROW.y};
const TapPoint RIGHT_ARROW = {placeholder::ROOM_RIGHT_ARROW.x, placeholder::ROOM_RIGHT_ARROW.y};
const TapPoint SINK = {placeholder::ROOM_SINK.x, placeholder::ROOM_SINK.y};
const TapPoint MIRROR = {272, 64};
const TapPoint PICTURE_FRAME = {88, 48};
const TapPoint POND = {272, 200};
const TapPoint BATHTUB = {272, 168};
const TapPoint DINER_MUM = {placeholder::KITCHEN_DINERS[0].x, placeholder::KITCHEN_DINERS[0].y};
// Anywhere on a cut-scene ends it.
const TapPoint CUT_SCENE = {160, 120};

// The host's line as an animation library loads: each scene loads its own.
std::string Loads(const std::string& animation) { return "Load animation: " + animation + "\n"; }

// Whether some frame of the sequence shows all its words at their place.
bool ShowsInPlace(const Picture& shot, const std::string& animation, const std::string& sequence, int cameraX = 0)
{
    for (uint32_t frame = 0;; ++frame)
    {
        const std::vector<placeholder::ShownWords> words = placeholder::StoryWords(animation, sequence, frame);
        if (words.empty())
            return false;
        bool all = true;
        for (const placeholder::ShownWords& each : words)
            all = all && hosttest::WordsDiffer(shot, each, each.left - cameraX, each.top).Whole();
        if (all)
            return true;
    }
}

// Whether a figure's name tag (its last words) shows whole anywhere.
bool TagShows(const Picture& shot, const std::string& animation, const std::string& sequence)
{
    const std::vector<placeholder::ShownWords> words = placeholder::StoryWords(animation, sequence);
    return !words.empty() && hosttest::WordsShowAnywhere(shot, words.back());
}

// The player: the live run, the frame run up to and how much of the host's log has
// been taken in (what is heard and shown comes after it).
class Player
{
public:
    explicit Player(LiveHost& host) : m_host(host) {}

    uint32_t frame = 0;

    // Plays on, a few frames at a time, until the log shows the line after what was
    // taken in; false (the test failed) after within frames.
    bool Await(const std::string& line, uint32_t within = 600)
    {
        for (const uint32_t end = frame + within; frame <= end; frame += 3)
        {
            if (!m_host.RunTo(frame))
                return false;
            const std::string log = m_host.Log();
            const size_t at = log.find(line, m_uSeen);
            if (at != std::string::npos)
            {
                m_uSeen = at + line.size();
                return true;
            }
        }
        ADD_FAILURE() << "never came: " << line << " (by frame " << frame << ")";
        return false;
    }
    // Taps the point as a person does, again after every wait when nothing happens,
    // until the log shows the line.
    bool TapUntil(TapPoint point, const std::string& line, int tries = 6, uint32_t wait = 60)
    {
        for (int i = 0; i < tries; ++i)
        {
            m_host.Tap(NextEventFrame(), point);
            if (AwaitQuietly(line, wait))
                return true;
        }
        ADD_FAILURE() << "tapping " << point.x << "," << point.y << " " << tries << " times never led to: " << line;
        return false;
    }
    // Lets the frames run (a walk, a line being said).
    void Wait(uint32_t frames)
    {
        frame += frames;
        m_host.RunTo(frame);
    }
    // The screenshot a few frames on.
    Picture Look()
    {
        frame = std::max(frame, m_uQueuedTo) + 5;
        return m_host.ShotAt(frame);
    }
    // A button pressed as a person does.
    void Press(const std::string& button) { m_host.Press(NextEventFrame(), button); }
    // After a round played by its own player up to frame: what it queued lies behind.
    void PlayedTo() { m_uQueuedTo = std::max(m_uQueuedTo, frame + 1); }

private:
    // The frame for a tap or a press, after every frame the host has run or been given
    // (a tap lifts, a button comes up, a frame after it goes down).
    uint32_t NextEventFrame()
    {
        frame = std::max(frame, m_uQueuedTo) + 1;
        m_uQueuedTo = frame + 1;
        return frame;
    }

    bool AwaitQuietly(const std::string& line, uint32_t within)
    {
        for (const uint32_t end = frame + within; frame < end;)
        {
            frame += 3;
            if (!m_host.RunTo(frame))
                return false;
            const size_t at = m_host.Log().find(line, m_uSeen);
            if (at != std::string::npos)
            {
                m_uSeen = at + line.size();
                return true;
            }
        }
        return false;
    }

    LiveHost& m_host;
    size_t m_uSeen = 0;
    uint32_t m_uQueuedTo = 0;
};

// An activity's round through its door, from the door's tap on, until its scene has
// gone; an activity whose player this tree lacks is left by Home at once, and says so.
enum class Activity
{
    Surfing,
    DressUp,
    Painting,
    Cooking,
    Skating,
};

void Unplayed(Player& player, const char* activity)
{
    std::cout << "[ story day ] " << activity
              << ": no round player in this tree (tests/host/*Round.h); left by Home unplayed\n";
    testing::Test::RecordProperty(std::string("unplayed_") + activity, "no round player");
    player.Wait(120);
    player.Press("Home");
}

void PlayRound(LiveHost& host, Player& player, Activity activity)
{
    switch (activity)
    {
    case Activity::Surfing:
#if __has_include("tests/host/SurfingRound.h")
        EXPECT_TRUE(hosttest::PlaySurfingRound(host, player.frame).ended) << "surfing";
#else
        Unplayed(player, "surfing");
#endif
        break;
    case Activity::DressUp:
#if __has_include("tests/host/DressUpRound.h")
        EXPECT_EQ(hosttest::PlayDressUpRound(host, player.frame).steps, hosttest::DRESS_UP_STEPS) << "dress-up";
#else
        Unplayed(player, "dress-up");
#endif
        break;
    case Activity::Painting:
#if __has_include("tests/host/PaintingRound.h")
        EXPECT_TRUE(hosttest::PlayPaintingRound(host, player.frame).finished) << "painting";
#else
        Unplayed(player, "painting");
#endif
        break;
    case Activity::Cooking:
#if __has_include("tests/host/CookingRound.h")
        EXPECT_TRUE(hosttest::PlayCookingRound(host, player.frame).finished) << "cooking";
#else
        Unplayed(player, "cooking");
#endif
        break;
    case Activity::Skating:
#if __has_include("tests/host/SkatingRound.h")
        EXPECT_TRUE(hosttest::PlaySkatingRound(host, player.frame).freeSkate) << "skating";
#else
        Unplayed(player, "skating");
#endif
        break;
    }
    (void)host;
    player.PlayedTo();
}

// A scene's screen, checked as a person sees it: its name whole where the title draws
// it (the one-screen rooms' and cut-scenes' backgrounds), else the figure tags given.
void ExpectShown(Player& player, const char* what, const std::string& background,
                 const std::vector<std::pair<const char*, const char*>>& figures = {})
{
    const Picture shot = player.Look();
    ASSERT_EQ(shot.width, 320u) << what;
    if (!background.empty())
    {
        EXPECT_TRUE(ShowsInPlace(shot, background, "Idle")) << what << ": its name is not shown whole";
    }
    for (const auto& figure : figures)
        EXPECT_TRUE(TagShows(shot, figure.first, figure.second)) << what << ": " << figure.first << "'s tag";
}

// A card of the living room whose name shows whole, in the half the camera shows.
void ExpectLivingRoom(Player& player, const char* what, const char* card, int cameraX)
{
    const Picture shot = player.Look();
    ASSERT_EQ(shot.width, 320u) << what;
    EXPECT_TRUE(ShowsInPlace(shot, "Livingroom_Clickables", std::string(card) + "_Idle", cameraX))
        << what << ": " << card << " is not shown whole";
}

// Whether one of the picture frame's slots shows a finished painting through the
// frame's window: its paints, a red and a blue among them as in every painting, where
// the card is yellow and the wall brown.
bool PaintingInTheFrame(const Picture& shot)
{
    for (const placeholder::ScreenPoint& slot : placeholder::LIVING_ROOM_SLOTS)
    {
        int red = 0, blue = 0;
        for (int y = slot.y - placeholder::MINI_PAINTING_H / 2; y < slot.y + placeholder::MINI_PAINTING_H / 2; ++y)
            for (int x = slot.x - placeholder::MINI_PAINTING_W / 2; x < slot.x + placeholder::MINI_PAINTING_W / 2; ++x)
            {
                const std::vector<int> pixel = shot.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
                const int r = pixel[0], g = pixel[1], b = pixel[2];
                red += r - std::max(g, b) > 60 ? 1 : 0;
                blue += b - std::max(r, g) > 60 ? 1 : 0;
            }
        if (red >= 4 && blue >= 4)
            return true;
    }
    return false;
}

// The words of a clip of the title's.
std::string WordsOf(const std::string& clip)
{
    for (const placeholder::SpokenClip& line : placeholder::SpokenLines())
        if (line.name == clip)
            return line.words;
    return "";
}

// The morning's waking line, and the line after it.
const char* const WAKING_LINE = "QUQU0013";
const char* const AFTER_WAKING = "QUQU0014";

// The host's line as a clip starts.
std::string Starts(const char* clip) { return std::string("Playing audio file: ") + clip; }

// The heroine's tag in her dress.
const std::pair<const char*, const char*> HEROINE = {"Quilla_Movement_Dress", "Front_Pose_Hold"};

class StoryDay : public hosttest::LiveGame
{
protected:
    StoryDay() : LiveGame("a whole day costs too much under the emulator; the tour walks the story's rooms there") {}
};

TEST_F(StoryDay, APersonPlaysAWholeDayFromTheFirstMorningToTheNext)
{
    LiveHost& host = StartGame();
    Player player(host);

    // The first morning: the story button, the wake-up cut-scene, seen and tapped
    // through (the next morning's is heard whole), then the bedroom with its arrow to
    // the bathroom.
    player.frame = hosttest::MENU_TAKES_INPUT - 1;
    ASSERT_TRUE(player.TapUntil(hosttest::MENU_STORY, Loads("BG_MorningNIS")));
    ASSERT_TRUE(player.Await(Loads("Quilla_MorningNIS")));
    player.Wait(10);
    ExpectShown(player, "the morning's cut-scene", "BG_MorningNIS", {{"Quilla_MorningNIS", "Idle"}});
    ASSERT_TRUE(player.TapUntil(CUT_SCENE, Loads("BG_MorningNIS")));
    ASSERT_TRUE(player.Await("QUNA0100b"));
    ExpectShown(player, "the first morning's bedroom", "BG_MorningNIS", {HEROINE});
    ASSERT_TRUE(player.TapUntil(LEFT_ARROW, Loads("BG_Bathroom")));

    // The routine: the sink when asked, her teeth brushed; again, her ears combed; the
    // closing line (two different games before lunch) and the badge.
    ASSERT_TRUE(player.Await("QUNA0102\n"));
    ExpectShown(player, "the bathroom's routine", "BG_Bathroom", {HEROINE});
    ASSERT_TRUE(player.TapUntil(SINK, "SFX_QuillaBrushTeeth"));
    ASSERT_TRUE(player.Await("QUNA0102b"));
    ASSERT_TRUE(player.TapUntil(SINK, "SFX_QuillaCombEar"));
    ASSERT_TRUE(player.Await("QUNA0103"));
    ASSERT_TRUE(player.Await("h_KROM_BadgeSfx_6"));
    player.Wait(60);
    ExpectShown(player, "the bathroom after the routine", "BG_Bathroom", {HEROINE});

    // The morning: into the bedroom, and through its mirror into dress-up.
    ASSERT_TRUE(player.TapUntil(RIGHT_ARROW, Loads("BG_Bedroom")));
    player.Wait(60);
    ExpectShown(player, "the bedroom", "BG_Bedroom", {HEROINE});
    ASSERT_TRUE(player.TapUntil(MIRROR, "Clicked on Mirror"));
    PlayRound(host, player, Activity::DressUp);
    ASSERT_TRUE(player.Await(Loads("BG_Bedroom")));

    // Later in the morning: the living room's picture frame, painting.
    ASSERT_TRUE(player.TapUntil(RIGHT_ARROW, Loads("Livingroom_Clickables")));
    player.Wait(60);
    ExpectLivingRoom(player, "the living room", "PictureFrame", 0);
    ASSERT_TRUE(player.TapUntil(PICTURE_FRAME, "Clicked on PictureFrame"));
    PlayRound(host, player, Activity::Painting);
    ASSERT_TRUE(player.Await(Loads("Livingroom_Clickables")));
    // Once the change of screen is over.
    player.Wait(60);
    EXPECT_TRUE(PaintingInTheFrame(player.Look())) << "the finished painting does not hang in the frame";

    // Lunch: Mum calls; in the kitchen she turns to her, the heroine answers, and the
    // cooking starts; back in the kitchen the dish stands on the table.
    ASSERT_TRUE(player.Await("QUMO0001"));
    ASSERT_TRUE(player.TapUntil(RIGHT_ARROW, Loads("BG_Kitchen")));
    ASSERT_TRUE(player.Await(Loads("Mum")));
    player.Wait(5);
    ExpectShown(player, "lunch", "BG_Kitchen", {{"Mum", "Turns_to_Quilla"}, HEROINE});
    ASSERT_TRUE(player.Await("QUMO0002"));
    ASSERT_TRUE(player.Await("QUQU0024"));
    PlayRound(host, player, Activity::Cooking);
    ASSERT_TRUE(player.Await(Loads("BG_Kitchen")));
    ASSERT_TRUE(player.Await("QUMO0003"));
    player.Wait(30);
    ExpectShown(player, "the kitchen after lunch", "BG_Kitchen", {HEROINE});

    // The afternoon, as Mum says on the phone: two different games, the backyard's pond,
    // skating; then back through the house to the bathtub, surfing.
    ASSERT_TRUE(player.TapUntil(RIGHT_ARROW, Loads("BG_Backyard")));
    player.Wait(60);
    ExpectShown(player, "the backyard", "BG_Backyard", {{"Quilla_Movement_Winter_Clothes", "Front_Pose_Hold"}});
    ASSERT_TRUE(player.TapUntil(POND, "Clicked on Pond"));
    PlayRound(host, player, Activity::Skating);
    ASSERT_TRUE(player.Await(Loads("BG_Backyard")));
    ASSERT_TRUE(player.TapUntil(LEFT_ARROW, Loads("BG_Kitchen")));
    ASSERT_TRUE(player.TapUntil(LEFT_ARROW, Loads("Livingroom_Clickables")));
    ASSERT_TRUE(player.TapUntil(LEFT_ARROW, Loads("BG_Bedroom")));
    ASSERT_TRUE(player.TapUntil(LEFT_ARROW, Loads("BG_Bathroom")));
    player.Wait(60);
    ExpectShown(player, "the bathroom in the afternoon", "BG_Bathroom", {HEROINE});
    ASSERT_TRUE(player.TapUntil(BATHTUB, "Clicked on Bathtub"));
    PlayRound(host, player, Activity::Surfing);
    ASSERT_TRUE(player.Await(Loads("BG_Bathroom")));

    // Dinner: Mum calls; at the table a tap on Mum starts a conversation, after which
    // Dad says what the evening holds and it goes on in the living room.
    ASSERT_TRUE(player.Await("QUMO0004"));
    ASSERT_TRUE(player.TapUntil(RIGHT_ARROW, Loads("Mum_DinnerTable_Idle")));
    player.Wait(30);
    ExpectShown(player, "dinner", "BG_Kitchen",
                {{"Mum_DinnerTable_Idle", "Dinner_Table_Idle_1"},
                 {"Dad_DinnerTable_Idle", "Dinner_Table_Idle_1"},
                 {"Bram_DinnerTable_Idle", "Dinner_Table_Idle_1"}});
    ASSERT_TRUE(player.TapUntil(DINER_MUM, "QUDA0001", 10));
    ASSERT_TRUE(player.Await(Loads("Livingroom_Clickables")));

    // The evening, two different games: dress-up from the bedroom, then painting from
    // the living room's left half, where Dad calls her to bed.
    player.Wait(60);
    ExpectLivingRoom(player, "the living room in the evening", "Piano", placeholder::LIVING_ROOM_WIDTH / 2);
    player.TapUntil(LEFT_ARROW, "\n", 1);
    player.Wait(60);
    ASSERT_TRUE(player.TapUntil(LEFT_ARROW, Loads("BG_Bedroom")));
    ASSERT_TRUE(player.TapUntil(MIRROR, "Clicked on Mirror"));
    PlayRound(host, player, Activity::DressUp);
    ASSERT_TRUE(player.Await(Loads("BG_Bedroom")));
    ASSERT_TRUE(player.TapUntil(RIGHT_ARROW, Loads("Livingroom_Clickables")));
    ASSERT_TRUE(player.TapUntil(PICTURE_FRAME, "Clicked on PictureFrame"));
    PlayRound(host, player, Activity::Painting);
    ASSERT_TRUE(player.Await(Loads("Livingroom_Clickables")));

    // Bedtime: Dad calls, and left from the living room her bedroom has him at her bed;
    // the night turns to day; the next morning in the bedroom.
    ASSERT_TRUE(player.Await("QUDA0014"));
    ASSERT_TRUE(player.TapUntil(LEFT_ARROW, Loads("BG_BedroomNIS")));
    ASSERT_TRUE(player.Await(Loads("Dad_LipFlap_Bedtime")));
    player.Wait(10);
    ExpectShown(player, "the bedtime cut-scene", "BG_BedroomNIS",
                {{"Quilla_LipFlap_Bedtime", "Idle1"}, {"Dad_LipFlap_Bedtime", "Bed_Listen"}});
    ASSERT_TRUE(player.Await(Loads("NIS_NightToDay"), 1200));
    player.Wait(5);
    ExpectShown(player, "night to day", "NIS_NightToDay");
    // Waking, she says the day's plan, and her next line waits until it has been said
    // (the log is read every third frame).
    const std::string wakes = Starts(WAKING_LINE);
    ASSERT_TRUE(player.Await(wakes));
    const uint32_t waking = player.frame;
    ASSERT_TRUE(player.Await(Starts(AFTER_WAKING)));
    EXPECT_GE((player.frame - waking + 3) / 10.0, placeholder::SaidSeconds(WAKING_LINE));
    const std::string plan = WordsOf(WAKING_LINE);
    for (const char* part : {"two different games", "lunch"})
        EXPECT_NE(plan.find(part), std::string::npos) << "the morning's plan: " << plan;
    ASSERT_TRUE(player.Await(Loads("BG_Bedroom")));
    player.Wait(60);
    ExpectShown(player, "the next morning", "BG_Bedroom", {HEROINE});
    const hosttest::HostRun run = host.Finish();
    EXPECT_EQ(run.status, 0);
    hosttest::ExpectNoVoiceOverVoice(run.errors);
    hosttest::ExpectInOrder(run.errors,
                            {"Load animation: BG_MorningNIS", "Load animation: BG_Bathroom",
                             "Load animation: BG_Bedroom", "Clicked on Mirror", "Load animation: Livingroom_Clickables",
                             "Clicked on PictureFrame", "Playing audio file: QUMO0002", "Load animation: BG_Backyard",
                             "Clicked on Pond", "Clicked on Bathtub", "Load animation: Mum_DinnerTable_Idle",
                             "Playing audio file: QUDA0001", "Clicked on Mirror", "Clicked on PictureFrame",
                             "Playing audio file: QUDA0014", "Load animation: BG_BedroomNIS",
                             "Load animation: NIS_NightToDay", wakes.c_str(), "Load animation: BG_Bedroom"});
}
} // namespace story_day
#endif
