#include "tests/host/CookingRound.h"
#include "tests/host/StoryWordsOnScreen.h"

#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace hosttest
{
namespace cooking_round
{
// How often the player looks and listens, and how long it waits for what should come.
const uint32_t STEP = 4;
const uint32_t PATIENCE = 900;
// Frames between taps on the tray (the game drops a tap within 150 ms of the last).
const uint32_t TAP_GAP = 3;
// Frames (at 100 ms) that the final stage's greeting lasts at most.
const uint32_t GREETING_FRAMES = 30;

const uint32_t PLATE = 0xF8F0E0FFu;

// A clip's number when its id is the prefix followed by one ("QUNA0176", "QUNA0" gives
// 176), else -1.
int ClipNumber(const std::string& clip, const char* prefix)
{
    const std::string p = prefix;
    if (clip.compare(0, p.size(), p) != 0 || clip.size() == p.size())
        return -1;
    for (size_t i = p.size(); i < clip.size(); ++i)
        if (clip[i] < '0' || clip[i] > '9')
            return -1;
    return std::atoi(clip.c_str() + p.size());
}

bool InRange(const std::string& clip, const char* prefix, int first, int last)
{
    const int n = ClipNumber(clip, prefix);
    return n >= first && n <= last;
}

// The narrator's numbered clips.
int Narrator(const std::string& clip) { return ClipNumber(clip, "QUNA0"); }

// How many pixels of the box (left, top, w, h) are near the colour.
int CountNear(const Picture& shot, int left, int top, int w, int h, uint32_t rgba)
{
    int count = 0;
    for (int y = std::max(top, 0); y < top + h && y < int(shot.height); ++y)
        for (int x = std::max(left, 0); x < left + w && x < int(shot.width); ++x)
            count += NearRgb(shot.At(uint32_t(x), uint32_t(y)), rgba, 12);
    return count;
}

// A piece or an extra on its pale plate or card around the point.
bool PlateAt(const Picture& shot, placeholder::ScreenPoint at)
{
    return CountNear(shot, at.x - 17, at.y - 16, 34, 32, PLATE) >= 40;
}

// The cut line's white dashes, standing where the next cut goes.
bool CutLineAt(const Picture& shot, placeholder::ScreenPoint at)
{
    return CountNear(shot, at.x - 2, at.y - 13, 5, 26, 0xFFFFFFFFu) >= 20;
}

// The stored picture over the screen with its middle on the point: how many of its
// opaque pixels the screen shows otherwise (all of them when it is off the screen).
int Mismatch(const Picture& shot, const placeholder::StoredPicture& picture, placeholder::ScreenPoint at)
{
    const int left = at.x - int(picture.width) / 2, top = at.y - int(picture.height) / 2;
    int differing = 0;
    for (uint32_t y = 0; y < picture.height; ++y)
        for (uint32_t x = 0; x < picture.width; ++x)
        {
            const uint32_t stored = picture.rgba[y * picture.width + x];
            if ((stored & 0xFF) == 0)
                continue;
            const int sx = left + int(x), sy = top + int(y);
            if (sx < 0 || sy < 0 || sx >= int(shot.width) || sy >= int(shot.height) ||
                !NearRgb(shot.At(uint32_t(sx), uint32_t(sy)), stored, 12))
                ++differing;
        }
    return differing;
}

// A measuring answer as a person reads it: scoops or cups, and the amount, a number
// of them or a fill level from 0 (empty) to 5 (full).
struct Measure
{
    bool cup = false;
    bool counted = false;
    int amount = -1;
};

// What each answer's picture says.
struct Look
{
    const char* name;
    bool counted;
    int amount;
};
const Look LOOKS[] = {
    {"1", true, 1},
    {"2", true, 2},
    {"3", true, 3},
    {"4", true, 4},
    {"5", true, 5},
    {"Empty", false, 0},
    {"AlmostEmpty", false, 1},
    {"Third", false, 2},
    {"Half", false, 3},
    {"ThreeQuarters", false, 4},
    {"Full", false, 5},
};

// The answer shown with its middle on the point, of the measured ingredient; amount
// -1 when none matches.
Measure ReadMeasure(const Picture& shot, const std::string& measured, placeholder::ScreenPoint at)
{
    Measure best;
    for (const char* container : {"Scoop", "Cup"})
        for (const Look& look : LOOKS)
        {
            const placeholder::StoredPicture picture =
                placeholder::A4MeasurePicture(measured, container + std::string(look.name));
            if (!picture.rgba.empty() && Mismatch(shot, picture, at) <= 8)
                best = {std::string(container) == "Cup", look.counted, look.amount};
        }
    return best;
}

// The player: it runs the host a few frames at a time, hears the clips the game starts
// and looks at the screen.
class Player
{
public:
    // It hears what starts from now on: clips of earlier scenes do not count.
    Player(LiveHost& host, uint32_t& frame) : m_host(host), m_frame(frame), m_seenLog(LogEnd(host.Log())) {}

    // Every clip heard so far, in order.
    const std::vector<std::string>& Heard() const { return m_heard; }

    // Runs on until a clip heard from index from on satisfies want; its index, or -1
    // (the test failed) when none came within the player's patience.
    int HearFrom(size_t from, const std::function<bool(const std::string&)>& want, const std::string& what)
    {
        for (uint32_t waited = 0; waited <= PATIENCE; waited += STEP)
        {
            for (size_t i = from; i < m_heard.size(); ++i)
                if (want(m_heard[i]))
                    return int(i);
            if (!Run(STEP))
                return -1;
        }
        ADD_FAILURE() << "cooking: " << what << " was not heard by frame " << m_frame;
        return -1;
    }

    // Runs on until the screen satisfies see; that screenshot, or an empty picture (the
    // test failed) when it did not come within the player's patience.
    Picture SeeUntil(const std::function<bool(const Picture&)>& see, const std::string& what)
    {
        for (uint32_t waited = 0; waited <= PATIENCE; waited += STEP)
        {
            Picture shot = Look();
            if (shot.width != 320)
                return Picture();
            if (see(shot))
                return shot;
            if (!Run(STEP - 1))
                return Picture();
        }
        ADD_FAILURE() << "cooking: " << what << " was not seen by frame " << m_frame;
        return Picture();
    }

    // The screen at the next frame.
    Picture Look()
    {
        const Picture shot = m_host.ShotAt(m_frame + 1);
        m_frame = m_host.Frame();
        Listen();
        return shot;
    }

    // A tap at the next frame; the player then waits the gap.
    void Tap(placeholder::ScreenPoint at, uint32_t gap = TAP_GAP)
    {
        m_host.Tap(m_frame + 1, at.x, at.y);
        Run(gap);
    }

    bool Run(uint32_t frames)
    {
        const bool ran = m_host.RunTo(m_frame + frames);
        m_frame = m_host.Frame();
        Listen();
        return ran;
    }

    uint32_t Frame() const { return m_frame; }
    size_t LogSize() const { return m_host.Log().size(); }

private:
    // Where the log's last whole line ends: a line not yet ended waits for the next look.
    static size_t LogEnd(const std::string& log)
    {
        const size_t end = log.rfind('\n');
        return end == std::string::npos ? 0 : end + 1;
    }

    void Listen()
    {
        const std::vector<std::string> clips = ClipsHeard(m_host.Log(), m_seenLog);
        m_heard.insert(m_heard.end(), clips.begin(), clips.end());
    }

    LiveHost& m_host;
    uint32_t& m_frame;
    size_t m_seenLog;
    std::vector<std::string> m_heard;
};

// Every word of the screen a person reads, whole and legible (more lines, of what
// the caller knows the screen shows, added).
void ExpectLegible(const Picture& shot, const std::string& when, std::vector<std::string> more = {})
{
    std::vector<std::string> illegible = CookingIllegible(shot);
    illegible.insert(illegible.end(), more.begin(), more.end());
    for (const std::string& line : illegible)
        ADD_FAILURE() << "cooking, " << when << ": " << line;
}

// The counting stage: the question told by its clips (how many, of which ingredients)
// and by the tray (one ingredient or two; the number on the board when the clips only
// say "up to the number"), answered by tapping the tray and Done where there is one.
// The chopping stage's question then shows.
bool PlayCount(Player& player)
{
    const size_t start = player.Heard().size();
    const auto opening = [](const std::string& c)
    { return c == "QUNA0174" || InRange(c, "QUNA0", 176, 185) || InRange(c, "QUNA0", 191, 199); };
    const int first = player.HearFrom(start, opening, "the counting question");
    if (first < 0)
        return false;
    const Picture tray = player.Look();
    EXPECT_TRUE(PlateAt(tray, placeholder::A4SlotPoint(1, 0)) || PlateAt(tray, placeholder::A4SlotPoint(2, 0)))
        << "cooking: the tray shows no ingredient as the count is asked";
    const bool two = PlateAt(tray, placeholder::A4SlotPoint(2, 1));
    const std::string lead = player.Heard()[size_t(first)];
    int counts[2] = {Narrator(lead) - 175, 0};
    // The question's last clip: the second ingredient's name, "in the bowl" after the
    // number shown, or how many the bowl holds already.
    const auto ingredient = [](const std::string& c) { return InRange(c, "QUNA0", 210, 243); };
    int last = -1, second = -1;
    if (two)
        second = player.HearFrom(
            size_t(first), [](const std::string& c) { return InRange(c, "QUNA0", 186, 189); }, "the second count");
    if (lead == "QUNA0174")
        last = player.HearFrom(
            size_t(first), [](const std::string& c) { return c == "QUNA0175"; }, "the count's end");
    else if (Narrator(lead) >= 191)
        last = player.HearFrom(
            size_t(first), [](const std::string& c) { return InRange(c, "QUNA0", 200, 208); },
            "how many the bowl holds");
    else if (!two || second >= 0)
        last = player.HearFrom(size_t(two ? second : first), ingredient, "the ingredient to count");
    if (last < 0)
        return false;
    if (two)
        counts[1] = Narrator(player.Heard()[size_t(second)]) - 185;
    if (Narrator(lead) >= 191)
        counts[0] = (Narrator(lead) - 189) - (Narrator(player.Heard()[size_t(last)]) - 199);
    if (lead == "QUNA0174")
    {
        const placeholder::ScreenPoint at = placeholder::A4NumberToCountPoint();
        counts[0] = ReadNumber(player.Look(), at.x, at.y, placeholder::TitleFont("VTCurry", 17), 0x666666FFu);
    }
    EXPECT_GT(counts[0], 0) << "cooking: the count asked, from " << lead;
    const Picture asked = player.Look();
    // The Done button above its word: green, or yellow while it flashes.
    const placeholder::ScreenPoint button = placeholder::A4DonePoint();
    const bool done = CountNear(asked, button.x - 4, button.y - 16, 8, 6, placeholder::GREEN) +
                          CountNear(asked, button.x - 4, button.y - 16, 8, 6, placeholder::YELLOW) >=
                      40;
    std::vector<std::string> doneWords;
    if (done)
        doneWords = IllegibleAmong(asked, "A4_DoneButton", placeholder::TitleSequences("A4_DoneButton"));
    ExpectLegible(asked, "the count asked", doneWords);
    for (int i = 0; i < (two ? 2 : 1); ++i)
        for (int n = 0; n < counts[i]; ++n)
            player.Tap(placeholder::A4SlotPoint(two ? 2 : 1, i));
    if (done)
        player.Tap(placeholder::A4DonePoint());
    return true;
}

// Waits for the chopping question of a board (its clips, then its cut line) and
// answers it; false at the end of the stage (the measuring stage's opening heard).
bool PlayBoard(Player& player, size_t from, bool& ok)
{
    const auto cutsOrMeasuring = [](const std::string& c)
    { return InRange(c, "QUNA0", 300, 303) || c == "QUQU0207" || c == "QUQU0207b" || c == "QUQU0207c"; };
    const int heard = player.HearFrom(from, cutsOrMeasuring, "the cuts to make");
    if (heard < 0)
    {
        ok = false;
        return false;
    }
    const std::string clip = player.Heard()[size_t(heard)];
    if (Narrator(clip) < 300)
        return false;
    const int cuts = Narrator(clip) - 299;
    const Picture board = player.SeeUntil(
        [](const Picture& shot) { return CutLineAt(shot, placeholder::A4CutLinePoint(1)); }, "the cut line");
    if (board.width != 320)
    {
        ok = false;
        return false;
    }
    ExpectLegible(board, "the cuts asked");
    for (int cut = 1; cut <= cuts; ++cut)
        player.Tap(placeholder::A4CutLinePoint(cut), 5);
    return true;
}

// The chopping stage: each board's cuts, as many as the narrator asks.
bool PlayChop(Player& player)
{
    bool ok = true;
    size_t from = player.Heard().size();
    int boards = 0;
    while (PlayBoard(player, from, ok))
    {
        from = player.Heard().size();
        ++boards;
    }
    EXPECT_GE(boards, 1) << "cooking: no board was chopped";
    return ok && boards >= 1;
}

// The measured ingredient that the question's last clip names.
std::string MeasuredOf(const std::string& clip)
{
    static const char* const MEASURED[] = {"TomatoSauce", "Yogurt", "Blueberry", "Broth", "SaladDressing"};
    const int n = Narrator(clip) - 314;
    return n >= 0 && n < 5 ? MEASURED[n] : "";
}

// The place of the answer a question asks for, by its lead-in clips: the scoops or
// cups asked for ("Need"), the most, the least or the middle amount; -1 for none.
int ChooseMeasure(const std::vector<std::string>& question, Measure (&answers)[3])
{
    const std::string& lead = question.front();
    if (lead == "QUNA0278")
    {
        const int asked = ClipNumber(question[1], "QUNA03") - 57;
        for (int place = 0; place < 3; ++place)
            if (answers[place].counted && answers[place].amount == asked)
                return place;
        return -1;
    }
    // Most, least and middle: 308 to 310 for scoops, 311 to 313 for cups. Among fill
    // levels, one scoop is a full one.
    const int kind = (Narrator(question[1]) - 308) % 3;
    for (Measure& answer : answers)
        if (answer.counted)
            answer.amount = 5;
    int order[3] = {0, 1, 2};
    std::sort(order, order + 3, [&answers](int a, int b) { return answers[a].amount < answers[b].amount; });
    return kind == 0 ? order[2] : kind == 1 ? order[0] : order[1];
}

// The measuring stage: the question heard (its lead-in, what is asked, the measured
// ingredient) and the three answers read off the screen.
bool PlayMeasure(Player& player)
{
    const size_t start = player.Heard().size();
    const int lead = player.HearFrom(
        start, [](const std::string& c) { return c == "QUNA0278" || c == "QUNA0305"; }, "the measuring question");
    if (lead < 0)
        return false;
    const int last = player.HearFrom(
        size_t(lead), [](const std::string& c) { return !MeasuredOf(c).empty(); }, "the measured ingredient");
    if (last < 0)
        return false;
    const std::vector<std::string> question(player.Heard().begin() + lead, player.Heard().begin() + last + 1);
    const std::string measured = MeasuredOf(question.back());
    const Picture shot = player.Look();
    Measure answers[3];
    for (int place = 0; place < 3; ++place)
    {
        answers[place] = ReadMeasure(shot, measured, placeholder::A4MeasurePlacePoint(place));
        EXPECT_GE(answers[place].amount, 0) << "cooking: the measuring answer at place " << place << " cannot be read";
    }
    ExpectLegible(shot, "the amount asked");
    const int place = question.size() >= 3 ? ChooseMeasure(question, answers) : -1;
    EXPECT_GE(place, 0) << "cooking: no answer fits the question " << question.front() << " " << question[1];
    if (place < 0)
        return false;
    player.Tap(placeholder::A4MeasurePlacePoint(place));
    return true;
}

// The final stage: once the four extras are seen and she has asked for one, a person
// picks one (the first).
bool PlayFinal(Player& player)
{
    const size_t start = player.Heard().size();
    const Picture extras = player.SeeUntil(
        [](const Picture& shot)
        {
            for (int place = 0; place < 4; ++place)
                if (!PlateAt(shot, placeholder::A4FinalPlacePoint(place)))
                    return false;
            return true;
        },
        "the four extras");
    if (extras.width != 320)
        return false;
    // Her greeting asks for a special ingredient. A tap would cut her gestures, not her
    // voice, and her comment on the choice would speak over it: the player hears her out
    // (the spoken title's greeting lasts under 3 s).
    if (player.HearFrom(
            start, [](const std::string& c) { return c == "QUQU0215"; }, "the greeting") < 0)
        return false;
    player.Run(GREETING_FRAMES);
    ExpectLegible(player.Look(), "the extras offered");
    player.Tap(placeholder::A4FinalPlacePoint(0));
    return true;
}

// Whether the host's log, from the offset on, tells of a scene after the cooking: an
// animation loaded that is not the cooking's own.
bool NextSceneLoaded(const std::string& log, size_t from)
{
    const std::string load = "Load animation: ";
    for (size_t at = log.find(load, from); at != std::string::npos; at = log.find(load, at + 1))
        if (log.compare(at + load.size(), 3, "A4_") != 0 && log.compare(at + load.size(), 4, "Poof") != 0)
            return true;
    return false;
}

// The end: the dish shown finished where the bowl stood, the closing line, the scene
// left, and a badge's notice seen, with its jingle, and gone. The badge comes with the
// dish, so the notices are watched from the dish's line on.
void PlayEnd(Player& player, LiveHost& host, uint32_t& frame, CookingRound& round)
{
    const size_t start = player.Heard().size();
    if (player.HearFrom(
            start, [](const std::string& c) { return InRange(c, "QUQU0", 225, 229); }, "the dish ready") < 0)
        return;
    const placeholder::ScreenPoint bowl = placeholder::A4BowlSpot();
    const Picture dish = player.Look();
    EXPECT_LT(CountNear(dish, bowl.x - 20, bowl.y - 10, 40, 20, placeholder::A4_KITCHEN_COLOUR.rgba), 600)
        << "cooking: no dish where the bowl stood";
    ExpectLegible(dish, "the dish ready",
                  IllegibleAmong(dish, "A4_FinishedFood", placeholder::TitleSequences("A4_FinishedFood")));
    const size_t ready = player.LogSize();
    const NoticesWatched watched = WatchUntilNoticesGone(
        host, frame, 2 * PATIENCE, [&](const Picture&) { return NextSceneLoaded(host.Log(), ready); });
    EXPECT_TRUE(watched.ended) << "cooking: the scene was not left, its notices gone, by frame " << frame;
    player.Run(0);
    const auto heard = [&player, start](const char* clip)
    { return std::find(player.Heard().begin() + long(start), player.Heard().end(), clip) != player.Heard().end(); };
    EXPECT_TRUE(heard("QUQU0224")) << "cooking: the closing line was not heard";
    round.badge = watched.badge && heard("h_KROM_BadgeSfx_6");
    round.finished = watched.ended;
}

// The sequences of an animation whose names hold the part.
std::vector<std::string> SequencesWith(const std::string& animation, const std::string& part)
{
    std::vector<std::string> chosen;
    for (const std::string& name : placeholder::TitleSequences(animation))
        if (name.find(part) != std::string::npos)
            chosen.push_back(name);
    return chosen;
}

// The picture the game anchors at the point, of the sequences one place may show.
const ShownPicture& ShownAt(const Picture& shot, const std::string& animation,
                            const std::vector<std::string>& sequences, placeholder::ScreenPoint at,
                            std::vector<ShownPicture>& candidates)
{
    for (const std::string& sequence : sequences)
    {
        const placeholder::ScreenPoint anchor = placeholder::TitleAnchor(animation, sequence);
        candidates.push_back({animation, sequence, 0, at.x - anchor.x, at.y - anchor.y});
    }
    return LikeliestShown(shot, candidates);
}

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more)
{
    lines.insert(lines.end(), more.begin(), more.end());
}

// Each stage's player: it waits for its question, checks that it is shown and answers
// it.
bool (*const STAGES[])(Player&) = {PlayCount, PlayChop, PlayMeasure, PlayFinal};
} // namespace cooking_round

std::vector<std::string> CookingIllegible(const Picture& shot)
{
    using namespace cooking_round;
    std::vector<ShownPicture> backgrounds;
    for (const std::string& stage : placeholder::TitleSequences("A4_Background"))
        backgrounds.push_back({"A4_Background", stage, 0, 0, 0});
    const std::string stage = LikeliestShown(shot, backgrounds).sequence;
    std::vector<std::string> illegible;
    // A badge's notice comes down over the top left corner for a moment.
    if (!BadgeNoticeShown(shot))
    {
        illegible = IllegibleWords(shot, {"A4_Background", stage, 0, 0, 0});
        Append(illegible, IllegibleWords(shot, {"BackButton", "Active", 0, 0, 0}));
    }
    const std::string heroine = stage == "BgIntro"   ? "A4_QuillaIntro"
                                : stage == "BgFinal" ? "A4_QuillaFinal"
                                                     : "A4_Quilla";
    Append(illegible, IllegibleAmong(shot, heroine, placeholder::TitleSequences(heroine)));
    if (stage == "BgCount" || stage == "BgChop" || stage == "BgMeasure")
        Append(illegible, IllegibleAmong(shot, "A4_Bowl", placeholder::TitleSequences("A4_Bowl")));
    if (stage == "BgChop")
    {
        Append(illegible, IllegibleAmong(shot, "A4_Board", {"Chop"}));
        Append(illegible, IllegibleAmong(shot, "A4_Ingredients", SequencesWith("A4_Ingredients", "Chop0")));
    }
    if (stage == "BgFinal")
        for (int place = 0; place < 4; ++place)
        {
            std::vector<ShownPicture> candidates;
            Append(illegible, IllegibleWords(shot, ShownAt(shot, "A4_FinalIngredients",
                                                           placeholder::TitleSequences("A4_FinalIngredients"),
                                                           placeholder::A4FinalPlacePoint(place), candidates)));
        }
    return illegible;
}

CookingRound PlayCookingRound(LiveHost& host, uint32_t& frame)
{
    CookingRound round;
    cooking_round::Player player(host, frame);
    for (int stage = 0; stage < 4; ++stage)
    {
        if (!cooking_round::STAGES[stage](player))
            return round;
        round.stagesAnswered = stage + 1;
    }
    cooking_round::PlayEnd(player, host, frame, round);
    return round;
}
} // namespace hosttest
