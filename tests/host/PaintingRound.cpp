#include "tests/host/PaintingRound.h"
#include "tests/host/StoryWordsOnScreen.h"

#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace painting_round
{
using hosttest::LiveHost;
using hosttest::Picture;
using placeholder::ScreenPoint;

const int POTS = 5;
const int MOST_AREAS = 7;
// How long a person gives the game: for the first question, for a tap to show, for
// the feedback of an answer, for the activity to end.
const uint32_t FIRST_QUESTION_FRAMES = 1500;
const uint32_t TAP_SHOWS_FRAMES = 2;
const uint32_t FEEDBACK_FRAMES = 10;
const uint32_t ENDING_FRAMES = 900;
// Notices follow each other a frame or two apart.
const uint32_t NOTICES_GONE_FRAMES = 16;
const uint32_t LOOK_EVERY = 4;
// A person hears the question out: a tap cuts it short and the pot tapped speaks at
// once, over it (the spoken title's longest question lasts 4.2 s).
const uint32_t QUESTION_SAID_FRAMES = 45;
const int TRIES = 6;
// Said as the first question is asked; heard as the activity moves on.
const char* const QUESTION_ASKED = "Level=[";
const char* const SCENE_CHANGE = "Playing audio file: SFX_FantasyTransition";
const char* const BADGE_JINGLE = "h_KROM_BadgeSfx_6";

std::vector<int> Pixel(const Picture& shot, ScreenPoint at)
{
    return shot.At(static_cast<uint32_t>(at.x), static_cast<uint32_t>(at.y));
}

bool SameColour(const std::vector<int>& a, const std::vector<int>& b)
{
    const uint32_t rgba = uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | 0xFFu;
    return hosttest::NearRgb(a, rgba, 12);
}

// What a person reads off the painting: each pot's number and paint, and each area's
// number while it is still to paint (0 once painted, and for areas the painting lacks).
struct Question
{
    int pot[POTS] = {};
    std::vector<int> paint[POTS];
    int area[MOST_AREAS] = {};

    int PotOf(int number) const
    {
        for (int p = 0; p < POTS; ++p)
            if (pot[p] == number)
                return p;
        return -1;
    }
    int ToPaint() const
    {
        return static_cast<int>(std::count_if(area, area + MOST_AREAS, [](int n) { return n != 0; }));
    }
};

// Digits where the level shows numerals, else a dots picture.
int ReadValue(const Picture& shot, ScreenPoint at, const formats::FontSource& font)
{
    const int number = hosttest::ReadNumber(shot, at.x, at.y, font, placeholder::BLACK);
    return number != 0 ? number : hosttest::ReadDots(shot, at.x, at.y);
}

Question Read(const Picture& shot, const formats::FontSource& font)
{
    Question question;
    if (shot.width != placeholder::SCREEN_W)
        return question;
    for (int p = 0; p < POTS; ++p)
    {
        question.pot[p] = ReadValue(shot, placeholder::A3PotPoint(p), font);
        question.paint[p] = Pixel(shot, placeholder::A3PotPaintPoint(p));
    }
    for (int k = 0; k < MOST_AREAS; ++k)
        question.area[k] = ReadValue(shot, placeholder::A3AreaPoint(k), font);
    return question;
}

// The question as a person can answer it: five different numbers on the pots, and
// every area still to paint showing one of them.
void ExpectAnswerable(const Question& question, const std::string& when)
{
    std::vector<int> numbers(question.pot, question.pot + POTS);
    std::sort(numbers.begin(), numbers.end());
    EXPECT_NE(numbers.front(), 0) << when << ": a pot shows no number";
    EXPECT_EQ(std::unique(numbers.begin(), numbers.end()), numbers.end()) << when << ": two pots show one number";
    for (int k = 0; k < MOST_AREAS; ++k)
        if (question.area[k] != 0)
        {
            EXPECT_NE(question.PotOf(question.area[k]), -1) << when << ": area " << k << " shows " << question.area[k];
        }
}

// A paint, not the paper, the highlight or the board: strongly coloured.
bool Painted(const std::vector<int>& pixel)
{
    const auto range = std::minmax_element(pixel.begin(), pixel.begin() + 3);
    return *range.second - *range.first > 100;
}

bool Selected(const Picture& shot, int pot)
{
    return shot.width == placeholder::SCREEN_W &&
           hosttest::NearRgb(Pixel(shot, placeholder::A3PotRingPoint(pot)), placeholder::WHITE, 12);
}

// Picks the pot (unless it already shows selected), then taps the area, until the area
// shows the pot's paint (on shot): a tap the game is not yet taking is not counted, so
// it is simply made again. False when the area never took the paint.
bool Paint(LiveHost& host, uint32_t& frame, const Question& question, int area, int pot, Picture& shot)
{
    const ScreenPoint potPoint = placeholder::A3PotPoint(pot), areaPoint = placeholder::A3AreaPoint(area);
    shot = host.ShotAt(++frame);
    for (int attempt = 0; attempt < TRIES; ++attempt)
    {
        if (attempt > 0 || !Selected(shot, pot))
        {
            host.Tap(++frame, potPoint.x, potPoint.y);
            shot = host.ShotAt(frame += TAP_SHOWS_FRAMES);
            if (!Selected(shot, pot))
            {
                shot = host.ShotAt(frame += LOOK_EVERY);
                continue;
            }
        }
        host.Tap(++frame, areaPoint.x, areaPoint.y);
        // The unpainted look fades out over a quarter of a second.
        for (uint32_t look = 0; look < 3; ++look)
        {
            shot = host.ShotAt(frame += TAP_SHOWS_FRAMES);
            if (shot.width == placeholder::SCREEN_W &&
                SameColour(Pixel(shot, placeholder::A3AreaPaintPoint(area)), question.paint[pot]))
                return true;
        }
    }
    return false;
}

// Whether the screen shows the background's look (the painting's opening or its end),
// its words whole and legible then, with hers and the back button's.
bool ShowsLegibly(const Picture& shot, const char* look, const std::string& when)
{
    const hosttest::ShownPicture background = {"A3_Background", look, 0, 0, 0};
    // A notice (a level-up, a badge) comes down over the top left corner for a moment:
    // the screen is read once it has gone.
    if (shot.width != placeholder::SCREEN_W || hosttest::WordsShownWhole(shot, background) == 0 ||
        hosttest::BadgeNoticeShown(shot))
        return false;
    std::vector<std::string> illegible = hosttest::IllegibleWords(shot, background);
    for (const std::vector<std::string>& more :
         {hosttest::IllegibleAmong(shot, "A3_Quilla", placeholder::TitleSequences("A3_Quilla")),
          hosttest::IllegibleWords(shot, {"BackButton", "Active", 0, 0, 0})})
        illegible.insert(illegible.end(), more.begin(), more.end());
    for (const std::string& line : illegible)
        ADD_FAILURE() << "painting, " << when << ": " << line;
    return true;
}

bool LogHas(const LiveHost& host, size_t from, const char* line)
{
    return host.Log().find(line, from) != std::string::npos;
}

// The sounds heard from the log's offset on.
std::vector<std::string> Heard(const std::string& log, size_t from) { return hosttest::ClipsHeard(log, from); }

// After the last area (the log from its tap on): the painting named, the activity left
// and its notices (a level-up, the badge), which queue one after another, come and
// gone.
void WatchTheEnd(LiveHost& host, uint32_t& frame, size_t from, hosttest::PaintingRound& round)
{
    bool finishedShown = false;
    const hosttest::NoticesWatched watched = hosttest::WatchUntilNoticesGone(
        host, frame, ENDING_FRAMES,
        [&host, from, &finishedShown](const Picture& shot)
        {
            finishedShown = finishedShown || ShowsLegibly(shot, "Outro", "the painting finished");
            return LogHas(host, from, SCENE_CHANGE);
        },
        NOTICES_GONE_FRAMES);
    EXPECT_TRUE(finishedShown) << "the finished painting's screen did not show";
    const std::vector<std::string> heard = Heard(host.Log(), from);
    round.finished =
        std::any_of(heard.begin(), heard.end(),
                    [](const std::string& clip) { return clip.size() == 9 && clip.compare(0, 8, "QUQU0165") == 0; });
    round.badge = watched.badge && std::find(heard.begin(), heard.end(), BADGE_JINGLE) != heard.end();
    EXPECT_TRUE(watched.ended) << "the painting did not end with the activity left and no notice up";
}
} // namespace painting_round

namespace hosttest
{
PaintingRound PlayPaintingRound(LiveHost& host, uint32_t& frame)
{
    using namespace painting_round;
    PaintingRound round;
    const formats::FontSource font = placeholder::TitleFont("VTCurry", 10);
    const size_t from = host.Log().size();
    const uint32_t waited = frame + FIRST_QUESTION_FRAMES;
    // The opening is looked at until it has shown.
    bool openingShown = false;
    while (!LogHas(host, from, QUESTION_ASKED) && frame < waited)
    {
        if (openingShown)
        {
            if (!host.RunTo(frame += LOOK_EVERY))
                break;
            continue;
        }
        const Picture shot = host.ShotAt(frame += LOOK_EVERY);
        if (shot.width == 0)
            break;
        openingShown = ShowsLegibly(shot, "Intro", "the opening");
    }
    EXPECT_TRUE(openingShown) << "the painting's opening did not show";
    host.RunTo(frame += QUESTION_SAID_FRAMES);
    const Picture first = host.ShotAt(++frame);
    for (const std::string& line : IllegibleWords(first, {"BackButton", "Active", 0, 0, 0}))
        ADD_FAILURE() << "painting, the first question: " << line;
    Question question = Read(first, font);
    // The painting's areas, those to paint and any the demonstration has painted, with
    // the paint each shows once painted.
    std::vector<int> paintOf[MOST_AREAS];
    for (int k = 0; k < MOST_AREAS && first.width == placeholder::SCREEN_W; ++k)
        if (Painted(Pixel(first, placeholder::A3AreaPaintPoint(k))))
            paintOf[k] = Pixel(first, placeholder::A3AreaPaintPoint(k));
    size_t lastAnswer = from;
    ExpectAnswerable(question, "the first question");
    while (question.ToPaint() > 0)
    {
        const int area =
            int(std::find_if(question.area, question.area + MOST_AREAS, [](int n) { return n != 0; }) - question.area);
        const int pot = question.PotOf(question.area[area]);
        const std::string answer = "answer " + std::to_string(round.answers.size() + 1) + " (area " +
                                   std::to_string(area) + ", " + std::to_string(question.area[area]) + ")";
        lastAnswer = host.Log().size();
        Picture painted;
        if (pot < 0 || !Paint(host, frame, question, area, pot, painted))
        {
            ADD_FAILURE() << answer << ": the area did not take the paint of the pot showing its number";
            break;
        }
        round.answers.push_back(question.area[area]);
        paintOf[area] = question.paint[pot];
        const Question next = Read(host.ShotAt(frame += FEEDBACK_FRAMES), font);
        // The last area finishes the picture, every area in its paint; the outro follows.
        if (question.ToPaint() == 1)
            for (int k = 0; k < MOST_AREAS; ++k)
            {
                EXPECT_TRUE(paintOf[k].empty() ||
                            SameColour(Pixel(painted, placeholder::A3AreaPaintPoint(k)), paintOf[k]))
                    << "the finished picture's area " << k;
            }
        else
        {
            ExpectAnswerable(next, "after " + answer);
            EXPECT_EQ(next.ToPaint(), question.ToPaint() - 1) << "after " + answer;
        }
        question = next;
    }
    if (question.ToPaint() == 0 && round.answers.size() > 0)
        WatchTheEnd(host, frame, lastAnswer, round);
    round.heard = Heard(host.Log(), host.Log().find(QUESTION_ASKED, from));
    return round;
}
} // namespace hosttest
