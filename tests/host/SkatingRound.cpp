#include "tests/host/SkatingRound.h"
#include "tests/host/StoryWordsOnScreen.h"

#include "tools/title/PlaceholderTitle.h"
#include "tools/title/SpokenClips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace skating_round
{
using hosttest::LiveHost;
using hosttest::Picture;
using hosttest::TapPoint;
using placeholder::ScreenPoint;

// The colours the placeholder draws skating in: the guide points' discs (white, green
// once traced), the start spot's blinking arrow (yellow, as the badge pop-up's box, and
// orange), the heroine's dress, a rose's head, the free-skate count's box and its
// summary pop-up, and the banks round the rink.
const uint32_t GUIDE_POINT = 0xFFFFFFFFu, GUIDE_POINT_TRACED = 0x20A040FFu;
const uint32_t START_SPOT[] = {0xF8E020FFu, 0xF08000FFu};
const uint32_t DRESS = 0xF0A0C0FFu, ROSE = 0xD01020FFu, ROSE_HEART = 0x900010FFu, COUNT_BOX = 0xFFFFFFFFu,
               SUMMARY = 0xFFF8F0FFu;
const uint32_t BANKS = 0x5078A0FFu;
// Where the count's box shows its rose and number, the summary its number, and the
// summary's ink.
const ScreenPoint COUNT_ROSE = {264, 15}, COUNT = {288, 20}, SUMMARY_COUNT = {160, 120};
const uint32_t SUMMARY_INK = 0xDC2C26FFu, COUNT_INK = 0x000000FFu;
const double PI = 3.14159265358979323846;

// The figures by number, as a person names what the guide draws.
const char* const FIGURE_WORDS[placeholder::A5_FIGURES] = {
    "a straight line", "two crossing lines", "a squiggly line", "the number 1", "the number 2", "the number 3",
    "the number 4",    "the number 5",       "the number 6",    "the number 7", "the number 8", "the number 9",
    "a circle",        "a square",           "a pentagon",      "a hexagon",    "a diamond",    "an oval",
    "a star",          "a rectangle",        "a triangle"};
const char* const LINE_VARIANTS[] = {"across", "down to the left", "down to the right", "upright"};
const char* const CROSSING_VARIANTS[] = {"as a plus", "as an X", "as an X short on the left",
                                         "as an X short on the right"};

// Screenshots come every so many frames while the test waits; the wipe between two
// figures covers the rink for at least four frames.
const uint32_t POLL = 2;
const uint32_t WAIT_LIMIT = 700;
// The stylus moves this far a frame, and heads for the next guide point once this close
// to one (the game counts a point reached within 30 pixels).
const double STEP = 8, REACHED = 24;
// How far her feet are below the middle of her dress; how far ahead of her the stylus
// leads her in the free skate.
const int DRESS_TO_FEET = 20;
const double LEAD = 24;

bool Near(const Picture& shot, int x, int y, uint32_t rgba, int tolerance)
{
    return x >= 0 && y >= 0 && x < static_cast<int>(shot.width) && y < static_cast<int>(shot.height) &&
           hosttest::NearRgb(shot.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y)), rgba, tolerance);
}

// How many pixels of the box (edges included) are near one of the colours, every step
// pixels.
int CountNear(const Picture& shot, int x0, int y0, int x1, int y1, std::initializer_list<uint32_t> colours,
              int tolerance, int step = 1)
{
    int count = 0;
    for (int y = y0; y <= y1; y += step)
        for (int x = x0; x <= x1; x += step)
            for (uint32_t rgba : colours)
                if (Near(shot, x, y, rgba, tolerance))
                {
                    ++count;
                    break;
                }
    return count;
}

// The share of the rink that shows bare ice: low while the wipe covers it.
double IceShown(const Picture& shot)
{
    const int step = 3;
    const int x0 = placeholder::A5_RINK_LEFT + 8, x1 = placeholder::A5_RINK_RIGHT - 8;
    const int y0 = placeholder::A5_RINK_TOP + 8, y1 = placeholder::A5_RINK_BOTTOM - 8;
    const int all = ((x1 - x0) / step + 1) * ((y1 - y0) / step + 1);
    return static_cast<double>(CountNear(shot, x0, y0, x1, y1, {placeholder::A5_ICE_RGBA}, 14, step)) / all;
}

bool SkatingShown(const Picture& shot) { return Near(shot, 4, 120, BANKS, 14) && Near(shot, 316, 120, BANKS, 14); }

// A guide point's disc, white (green once traced) inside its dark ring: round its
// middle no bare ice, and the disc's own colour above and below a number of two digits.
bool GuidePointAt(const Picture& shot, ScreenPoint p)
{
    int disc = 0, covered = 0;
    for (int i = 0; i < 8; ++i)
    {
        const double a = i * PI / 4;
        const int x = static_cast<int>(std::lround(p.x + 4.5 * std::cos(a)));
        const int y = static_cast<int>(std::lround(p.y + 4.5 * std::sin(a)));
        disc += Near(shot, x, y, GUIDE_POINT, 40) || Near(shot, x, y, GUIDE_POINT_TRACED, 40) ? 1 : 0;
        covered += Near(shot, x, y, placeholder::A5_ICE_RGBA, 24) ? 0 : 1;
    }
    return disc >= 2 && covered >= 7;
}

struct Figure
{
    int figure = -1, variant = 0;
    std::vector<ScreenPoint> points;
    std::string Words() const
    {
        std::string words = FIGURE_WORDS[figure];
        if (figure == 0 || figure == 2)
            words += std::string(" ") + LINE_VARIANTS[variant];
        if (figure == 1)
            words += std::string(" ") + CROSSING_VARIANTS[variant];
        return words;
    }
};

// The figure whose numbered points the screen shows: the one with the most of its
// points there, and all of them but the one she stands on and one a neighbour covers.
bool ReadFigure(const Picture& shot, Figure& found)
{
    int best = 0;
    for (int figure = 0; figure < placeholder::A5_FIGURES; ++figure)
        for (int variant = 0; variant < (figure < 3 ? 4 : 1); ++variant)
        {
            Figure candidate{figure, variant, placeholder::A5FigurePoints(figure, variant)};
            int shown = 0;
            for (const ScreenPoint& p : candidate.points)
                shown += GuidePointAt(shot, p) ? 1 : 0;
            const int size = static_cast<int>(candidate.points.size());
            if (shown + 2 >= size && (shown > best || (shown == best && size > static_cast<int>(found.points.size()))))
            {
                best = shown;
                found = candidate;
            }
        }
    return best > 0;
}

// The start spot's arrow above the point where a stroke begins: at her feet on the
// figure's first point, or on its second.
bool StartSpotShown(const Picture& shot, const Figure& figure)
{
    const ScreenPoint corner = placeholder::A5_START_SPOT_TOP_LEFT;
    const int size = placeholder::A5_START_SPOT_SIZE;
    for (size_t i = 0; i < 2 && i < figure.points.size(); ++i)
    {
        const ScreenPoint p = figure.points[i];
        const int x0 = p.x + corner.x, y0 = p.y + corner.y;
        if (CountNear(shot, x0, y0, x0 + size, y0 + size, {START_SPOT[0], START_SPOT[1]}, 24) >= 12)
            return true;
    }
    return false;
}

// The point of the figure the arrow marks on the screen, -1 for none: the arrow
// stands where the title draws it from its spot.
int PointTheArrowMarks(const Picture& shot, const Figure& figure)
{
    const int width = static_cast<int>(shot.width), height = static_cast<int>(shot.height);
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (Near(shot, x, y, START_SPOT[0], 24) || Near(shot, x, y, START_SPOT[1], 24))
            {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // A badge's pop-up, or nothing of the arrow's size.
    const int size = placeholder::A5_START_SPOT_SIZE;
    if (right < 0 || right - left > size || bottom - top > size)
        return -1;
    const double x = (left + right + 1) / 2.0 - placeholder::A5_START_SPOT_TOP_LEFT.x - size / 2.0;
    const double y = (top + bottom + 1) / 2.0 - placeholder::A5_START_SPOT_TOP_LEFT.y - size / 2.0;
    int best = -1;
    double nearest = 8;
    for (size_t i = 0; i < figure.points.size(); ++i)
    {
        const double d = std::hypot(figure.points[i].x - x, figure.points[i].y - y);
        if (d < nearest)
        {
            nearest = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// A badge's pop-up: a yellow box far larger than the start spot.
bool PopUpShown(const Picture& shot) { return CountNear(shot, 0, 0, 319, 239, {START_SPOT[0]}, 20, 2) >= 150; }

// The stylus's way through a stroke from point from to point to: down on point from
// (a stroke begins on its second point, the game counting the first as covered when the
// stroke starts), then toward each next point in turn, a step a frame, heading for the
// following one as soon as a point is reached, and on to the last one's middle.
std::vector<TapPoint> StrokePath(const std::vector<ScreenPoint>& points, size_t from = 1, size_t to = 0)
{
    std::vector<TapPoint> path;
    to = to == 0 ? points.size() - 1 : to;
    if (points.size() < 3 || from >= to || to >= points.size())
        return path;
    double x = points[from].x, y = points[from].y;
    path.push_back({points[from].x, points[from].y});
    for (size_t target = from + 1; target <= to;)
    {
        const double dx = points[target].x - x, dy = points[target].y - y, d = std::hypot(dx, dy);
        const double move = std::min(STEP, d);
        if (d > 0)
        {
            x += dx / d * move;
            y += dy / d * move;
        }
        path.push_back({static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
        if (std::hypot(points[target].x - x, points[target].y - y) < (target < to ? REACHED : 1))
            ++target;
    }
    return path;
}

// The figure's points stroke by stroke.
std::vector<std::vector<ScreenPoint>> Strokes(const Figure& figure)
{
    std::vector<std::vector<ScreenPoint>> strokes;
    size_t first = 0;
    for (int size : placeholder::A5FigureStrokes(figure.figure))
    {
        strokes.emplace_back(figure.points.begin() + static_cast<long>(first),
                             figure.points.begin() + static_cast<long>(first) + size);
        first += static_cast<size_t>(size);
    }
    return strokes;
}

// Traces the figure stroke by stroke, the first from point from of it; the frame the
// stylus last lifts.
uint32_t Trace(LiveHost& host, uint32_t frame, const Figure& figure, size_t from = 1)
{
    for (const std::vector<ScreenPoint>& stroke : Strokes(figure))
    {
        frame = host.Drag(frame + 2, StrokePath(stroke, from));
        from = 1;
    }
    return frame;
}

// The voice lines that tell a child what to do after a start away from the arrow, a
// lift held too long and a trace off the line.
const char* const BAD_START = "QUNA0344";
const char* const LIFTED = "QUNA0345";
const char* const OFF_THE_LINE = "QUNA0346";

// Runs on, a frame at a time, until one of the lines is heard; the line, or none.
std::string HearOneOf(LiveHost& host, uint32_t& frame, size_t& heard, std::initializer_list<const char*> lines)
{
    for (uint32_t waited = 0; waited < 40 && host.RunTo(++frame); ++waited)
        for (const std::string& clip : hosttest::ClipsHeard(host.Log(), heard))
            for (const char* line : lines)
                if (clip == line)
                    return clip;
    return "";
}

// What a child led by the voice does on hearing the line: its words say to go on at the
// flashing arrow, and the player looks for it; the point it marks (-1 for none).
int FollowTheLine(LiveHost& host, uint32_t& frame, const Figure& figure, const std::string& clip)
{
    std::string words;
    for (const placeholder::SpokenClip& line : placeholder::SpokenLines())
        if (line.name == clip)
            words = line.words;
    EXPECT_NE(words.find("flashing arrow"), std::string::npos)
        << clip << " (\"" << words << "\") does not say where to go on";
    for (int look = 0; look < 6; ++look)
    {
        const Picture shot = host.ShotAt(frame += POLL);
        const int point = shot.width == 0 ? -1 : PointTheArrowMarks(shot, figure);
        if (point >= 0)
            return point;
    }
    ADD_FAILURE() << "no arrow on a point of " << figure.Words() << " after " << clip;
    return -1;
}

// A spot on the ice well away from every point of the figure.
TapPoint AwayFromTheFigure(const Figure& figure)
{
    static const TapPoint CORNERS[] = {{50, 70}, {270, 70}, {50, 215}, {270, 215}, {160, 215}, {160, 70}};
    TapPoint best = CORNERS[0];
    double farthest = 0;
    for (const TapPoint& corner : CORNERS)
    {
        double nearest = 1e9;
        for (const ScreenPoint& p : figure.points)
            nearest = std::min(nearest, std::hypot(p.x - corner.x, p.y - corner.y));
        if (nearest > farthest)
        {
            farthest = nearest;
            best = corner;
        }
    }
    return best;
}

// The stylus from point at halfway to the next point, then back past point at: farther
// from the point it was heading for than the game allows.
std::vector<TapPoint> StrayPath(const std::vector<ScreenPoint>& points, size_t at)
{
    const double dx = points[at + 1].x - points[at].x, dy = points[at + 1].y - points[at].y;
    const double length = std::hypot(dx, dy), ux = dx / length, uy = dy / length;
    std::vector<TapPoint> path;
    for (double along = 0; along <= length / 2; along += STEP)
        path.push_back({static_cast<int>(std::lround(points[at].x + ux * along)),
                        static_cast<int>(std::lround(points[at].y + uy * along))});
    for (double along = length / 2; along >= -40; along -= STEP)
        path.push_back({static_cast<int>(std::lround(points[at].x + ux * along)),
                        static_cast<int>(std::lround(points[at].y + uy * along))});
    return path;
}

// The first figure as a child led by the voice meets its feedback: a touch away from
// the arrow, a lift held too long midway and a trace off the line; after each line the
// child goes on where the arrow shows (the stroke's start, the point reached, the
// figure's first point), and finishes the figure from its restart. The frame the stylus
// last lifts.
uint32_t TraceThroughFeedback(LiveHost& host, uint32_t frame, const Figure& figure)
{
    const std::vector<ScreenPoint> stroke = Strokes(figure).front();
    if (stroke.size() < 5)
    {
        ADD_FAILURE() << figure.Words() << " is too short for the feedback cases";
        return Trace(host, frame, figure);
    }
    const std::string log = host.Log();
    size_t heard = log.rfind('\n') == std::string::npos ? 0 : log.rfind('\n') + 1;
    const auto line = [&](const char* wanted, const char* what)
    {
        const std::string clip = HearOneOf(host, frame, heard, {BAD_START, LIFTED, OFF_THE_LINE});
        EXPECT_EQ(clip, wanted) << what;
        return clip.empty() ? -1 : FollowTheLine(host, frame, figure, clip);
    };

    host.Tap(frame + 2, AwayFromTheFigure(figure));
    frame += 2;
    const int start = line(BAD_START, "a touch away from the arrow");
    // Where she stands, or the next point (a touch on her is as near as the game needs).
    EXPECT_TRUE(start == 0 || start == 1) << "after a bad start the arrow marks point " << start;
    if (start < 0)
        return frame;

    const size_t midway = 3;
    frame = host.Drag(frame + 1, StrokePath(stroke, static_cast<size_t>(start), midway));
    const int reached = line(LIFTED, "the stylus lifted midway");
    EXPECT_EQ(reached, static_cast<int>(midway)) << "after a lift the arrow marks the point reached";
    if (reached < 0 || static_cast<size_t>(reached) + 1 >= stroke.size())
        return frame;

    frame = host.Drag(frame + 1, StrayPath(stroke, static_cast<size_t>(reached)));
    const int restart = line(OFF_THE_LINE, "the stylus back off the line");
    EXPECT_EQ(restart, 0) << "after a trace off the line the figure starts again where she stands";
    if (restart < 0)
        return frame;
    frame = Trace(host, frame, figure, static_cast<size_t>(restart));
    // Traced whole from there, lifted at its end: no line says more went wrong (a lift
    // after a trace off the line, or at a figure's end, is no lift held too long).
    for (const uint32_t until = frame + 10; frame < until && host.RunTo(frame + 1);)
        ++frame;
    for (const std::string& clip : hosttest::ClipsHeard(host.Log(), heard))
        EXPECT_TRUE(clip != BAD_START && clip != LIFTED && clip != OFF_THE_LINE)
            << clip << " after the figure was traced from the arrow";
    return frame;
}

// What a poll saw while waiting for a figure.
struct Seen
{
    bool covered = false;
    bool badge = false;
    double ice = 0;
};

void Look(const Picture& shot, Seen& seen)
{
    seen.ice = IceShown(shot);
    seen.covered = seen.covered || seen.ice < 0.4;
    seen.badge = seen.badge || hosttest::BadgeNoticeShown(shot);
}

void ExpectLegible(const std::vector<std::string>& illegible, const std::string& when)
{
    for (const std::string& line : illegible)
        ADD_FAILURE() << "skating, " << when << ": " << line;
}

// Polls until a figure shows with its start spot, ready to be traced.
bool WaitForFigure(LiveHost& host, uint32_t& frame, Figure& figure, Seen& seen)
{
    for (uint32_t waited = 0; waited < WAIT_LIMIT; waited += POLL)
    {
        const Picture shot = host.ShotAt(frame += POLL);
        if (shot.width == 0)
            return false;
        Look(shot, seen);
        // A badge's pop-up, yellow like the start spot, may pass over the figure.
        Figure shown;
        if (!PopUpShown(shot) && ReadFigure(shot, shown) && StartSpotShown(shot, shown) && seen.ice > 0.6)
        {
            figure = shown;
            ExpectLegible(hosttest::SkatingIllegible(shot), "figure " + figure.Words());
            return true;
        }
    }
    return false;
}

bool CountBoxShown(const Picture& shot)
{
    return CountNear(shot, COUNT_ROSE.x - 4, COUNT_ROSE.y - 4, COUNT_ROSE.x + 4, COUNT_ROSE.y + 4, {ROSE, ROSE_HEART},
                     24) >= 12;
}
bool SummaryShown(const Picture& shot) { return Near(shot, 104, 130, SUMMARY, 8) && Near(shot, 216, 130, SUMMARY, 8); }

// Polls until the free skate's count shows on an uncovered rink.
bool WaitForFreeSkate(LiveHost& host, uint32_t& frame, Seen& seen)
{
    for (uint32_t waited = 0; waited < WAIT_LIMIT; waited += POLL)
    {
        const Picture shot = host.ShotAt(frame += POLL);
        if (shot.width == 0)
            return false;
        Look(shot, seen);
        if (CountBoxShown(shot) && seen.ice > 0.6)
            return true;
    }
    return false;
}

// Where she stands: her feet, under the middle of her dress.
bool FindHeroine(const Picture& shot, TapPoint& feet)
{
    long sx = 0, sy = 0, n = 0;
    for (int y = placeholder::A5_RINK_TOP - 30; y < placeholder::A5_RINK_BOTTOM; ++y)
        for (int x = placeholder::A5_RINK_LEFT; x < placeholder::A5_RINK_RIGHT; ++x)
            if (Near(shot, x, y, DRESS, 20))
            {
                sx += x;
                sy += y;
                ++n;
            }
    if (n < 10)
        return false;
    feet = {static_cast<int>(sx / n), static_cast<int>(sy / n) + DRESS_TO_FEET};
    return true;
}

// Where her feet must go to collect the rose nearest to her: her body over its head.
bool NearestRose(const Picture& shot, TapPoint feet, TapPoint& goal)
{
    double best = 1e9;
    for (int y = placeholder::A5_RINK_TOP; y < placeholder::A5_RINK_BOTTOM; ++y)
        for (int x = placeholder::A5_RINK_LEFT; x < placeholder::A5_RINK_RIGHT; ++x)
        {
            const double d = std::hypot(x - feet.x, y + DRESS_TO_FEET - feet.y);
            if (d < best && Near(shot, x, y, ROSE, 24))
            {
                best = d;
                goal = {x, y + DRESS_TO_FEET};
            }
        }
    return best < 1e9;
}

// A point on the way from her feet toward the goal, a short lead ahead of her, so that
// she skates straight for it.
TapPoint Lead(TapPoint feet, TapPoint goal)
{
    const double dx = goal.x - feet.x, dy = goal.y - feet.y, d = std::hypot(dx, dy);
    if (d <= LEAD)
        return goal;
    return {static_cast<int>(std::lround(feet.x + dx / d * LEAD)),
            static_cast<int>(std::lround(feet.y + dy / d * LEAD))};
}

// The count the summary pop-up shows in red (with its shadow): the red alone, read as
// ink on paper. A pixel is ink where the red stands out over the green by more than half
// the ink's own margin, as at a glyph's half-covered edge.
int ReadSummaryCount(const Picture& shot)
{
    const int margin = hosttest::ChannelOf(SUMMARY_INK, 0) - hosttest::ChannelOf(SUMMARY_INK, 1);
    Picture ink = shot;
    for (size_t i = 0; i + 2 < shot.rgb.size(); i += 3)
        std::fill_n(ink.rgb.begin() + static_cast<long>(i), 3, shot.rgb[i] - shot.rgb[i + 1] > margin / 2 ? 0 : 255);
    return hosttest::ReadNumber(ink, SUMMARY_COUNT.x, SUMMARY_COUNT.y, placeholder::TitleFont("VTCurry", 32),
                                COUNT_INK);
}

// The free skate's count in its box, when it shows.
void ReadCount(const Picture& shot, hosttest::SkatingRound& round)
{
    static const formats::FontSource countFont = placeholder::TitleFont("VTCurry", 14);
    if (CountBoxShown(shot) && Near(shot, COUNT.x + 16, COUNT.y, COUNT_BOX, 8))
        round.roses = hosttest::ReadNumber(shot, COUNT.x, COUNT.y, countFont, COUNT_INK);
}

// The free skate: the stylus held down at her and led toward the nearest rose (across
// the rink while none is out), the count read as it goes, until she has caught a few or
// the frame chaseUntil has come, or she stops for good (the music has ended: a touch
// now would cut the summary short). A touch before she may skate does nothing: until
// she has moved, the stylus lifts and touches her again now and then.
void FreeSkate(LiveHost& host, uint32_t& frame, hosttest::SkatingRound& round, uint32_t chaseUntil)
{
    const int ROSES_CHASED = 2;
    static const TapPoint WANDER[] = {{80, 110}, {240, 200}, {240, 110}, {80, 200}};
    bool down = false, moved = false;
    TapPoint last = {-100, -100}, start = last;
    int still = 0, wander = 0;
    const auto line = [](uint32_t at, const char* action, TapPoint p)
    { return std::to_string(at) + " " + action + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n"; };
    for (uint32_t turn = 0; turn < WAIT_LIMIT && round.roses < ROSES_CHASED && frame < chaseUntil; ++turn)
    {
        const Picture shot = host.ShotAt(frame += POLL);
        if (shot.width == 0 || !SkatingShown(shot))
            break;
        if (SummaryShown(shot))
        {
            round.summaryRoses = ReadSummaryCount(shot);
            break;
        }
        ReadCount(shot, round);
        TapPoint feet, goal;
        if (!FindHeroine(shot, feet))
            continue;
        // She has skated once she is well away from where she stood at the first touch.
        still = std::hypot(feet.x - last.x, feet.y - last.y) < 3 ? still + 1 : 0;
        moved = moved || (down && std::hypot(feet.x - start.x, feet.y - start.y) > 16);
        last = feet;
        if (still >= 4)
        {
            host.Send(line(frame + 1, "up", feet));
            down = false;
            still = 0;
            if (moved)
                return;
            continue;
        }
        if (!NearestRose(shot, feet, goal))
        {
            goal = WANDER[wander % 4];
            wander += std::hypot(goal.x - feet.x, goal.y - feet.y) < 30 ? 1 : 0;
        }
        host.Send(line(frame + 1, down ? "drag" : "down", down ? Lead(feet, goal) : feet));
        start = down ? start : feet;
        down = true;
    }
    if (down)
        host.Send(line(frame + 1, "up", last));
}

// The player waits for the music's end, which comes after the frame musicEnds, with a
// look at the count now and then (the track is long, and every look is a screenshot),
// and the count's words legible at the first look.
void WaitForTheMusic(LiveHost& host, uint32_t& frame, hosttest::SkatingRound& round, uint32_t musicEnds)
{
    const uint32_t LOOK = 20;
    bool looked = false;
    while (frame + LOOK < musicEnds)
    {
        const Picture shot = host.ShotAt(frame += LOOK);
        if (shot.width == 0 || !SkatingShown(shot) || SummaryShown(shot))
            return;
        ReadCount(shot, round);
        // By now the notices of the figures' end have gone.
        if (!looked)
            ExpectLegible(hosttest::IllegibleWords(shot, {"A5_Free_Skate_Hud", "Idle", 0, 0, 0}), "the free skate");
        looked = true;
    }
}

// Until the skating screen goes: the summary, when she caught a rose, what it said and
// its words legible.
void WaitForLeaving(LiveHost& host, uint32_t& frame, hosttest::SkatingRound& round)
{
    bool read = false;
    for (uint32_t waited = 0; waited < WAIT_LIMIT; waited += POLL)
    {
        const Picture shot = host.ShotAt(frame += POLL);
        if (shot.width == 0 || !SkatingShown(shot))
            return;
        if (!SummaryShown(shot))
            continue;
        round.summaryRoses = ReadSummaryCount(shot);
        if (!read)
            ExpectLegible(hosttest::IllegibleWords(shot, {"A5_Free_Skate_Hud", "PopUp", 0, 0, 0}), "the summary");
        read = true;
    }
}

} // namespace skating_round

namespace hosttest
{
std::vector<std::string> SkatingIllegible(const Picture& shot)
{
    std::vector<std::string> illegible = IllegibleWords(shot, {"A5_Background", "Ambient", 0, 0, 0});
    const std::vector<std::string> back = IllegibleWords(shot, {"BackButton", "Active", 0, 0, 0});
    illegible.insert(illegible.end(), back.begin(), back.end());
    skating_round::Figure figure;
    if (!skating_round::ReadFigure(shot, figure))
        illegible.push_back("no figure shows");
    else
    {
        const std::string animation = placeholder::A5FigureAnimation(figure.figure, figure.variant);
        const std::vector<std::string> words = IllegibleAmong(shot, animation, placeholder::TitleSequences(animation));
        illegible.insert(illegible.end(), words.begin(), words.end());
    }
    return illegible;
}

SkatingRound PlaySkatingRound(LiveHost& host, uint32_t& frame, bool feedback)
{
    SkatingRound round;
    skating_round::Seen seen;
    skating_round::Figure figure;
    if (!skating_round::WaitForFigure(host, frame, figure, seen))
    {
        ADD_FAILURE() << "no figure to trace by frame " << frame << " (ice shown " << seen.ice << ")";
        return round;
    }
    for (int traced = 0; traced < 3; ++traced)
    {
        round.figures.push_back(figure.Words());
        frame = feedback && traced == 0 ? skating_round::TraceThroughFeedback(host, frame, figure)
                                        : skating_round::Trace(host, frame, figure);
        seen = skating_round::Seen();
        if (traced + 1 == 3)
            break;
        // The wipe closes over the rink and opens on the next figure, to be traced.
        if (!skating_round::WaitForFigure(host, frame, figure, seen))
        {
            ADD_FAILURE() << "after " << round.figures.back() << " (figure " << traced + 1
                          << ") no next figure shows by frame " << frame << "; the rink shows "
                          << static_cast<int>(seen.ice * 100) << " % ice";
            return round;
        }
        EXPECT_TRUE(seen.covered) << "no wipe between figure " << traced + 1 << " and the next: it was not accepted";
    }
    // The round's end: the badge, and the free skate on an open rink.
    round.freeSkate = skating_round::WaitForFreeSkate(host, frame, seen);
    round.badge = seen.badge;
    if (!round.freeSkate)
    {
        ADD_FAILURE() << "no free skate after the last figure by frame " << frame << "; the rink shows "
                      << static_cast<int>(seen.ice * 100) << " % ice";
        return round;
    }
    // The count shows before her lines and the music: the track ends more than its
    // length (at 100 ms a frame) after it. The player chases roses for 15 s at most.
    const uint32_t freeSkateShown = frame;
    skating_round::FreeSkate(host, frame, round, freeSkateShown + 150);
    skating_round::WaitForTheMusic(host, frame, round, freeSkateShown + placeholder::A5_FREE_SKATE_TRACK_FRAMES / 1600);
    skating_round::WaitForLeaving(host, frame, round);
    return round;
}
} // namespace hosttest
