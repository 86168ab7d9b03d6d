#include "tests/host/SurfingRound.h"
#include "tests/host/StoryWordsOnScreen.h"
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace hosttest
{
namespace surfing_round
{
using placeholder::ScreenPoint;

const char* const CORRECT = "h_KROM_CorrectAnswerSfx_6";
const char* const WRONG = "h_KROM_WrongAnswerSfx_6";
// The answer bar starts to slide in (after the question has been spoken); it is in
// place half a second later.
const char* const BAR_ON = "SFX_HudOn";
const uint32_t BAR_SLIDE_FRAMES = 8;
// The heroine's closing line, and the change of screen as the activity ends.
const char* const OUTRO = "QUQU0135";
const char* const TRANSITION = "SFX_FantasyTransition";
// A corner of the sky and of the sea that no animal, plate or heroine covers.
const ScreenPoint SKY_SPOT = {310, 128};
const ScreenPoint SEA_SPOT = {310, 150};
// The numbers on the plates.
const uint32_t NUMBER_INK = 0x000065FFu;
// Frames waited for a question, for the judgement of an answer, for the round's end.
const uint32_t QUESTION_FRAMES = 600, JUDGEMENT_FRAMES = 30, ENDING_FRAMES = 400;
// The change of screen takes five seconds.
const uint32_t TRANSITION_FRAMES = 60;

// What each question clip tells of the question, long form and short.
struct Telling
{
    const char* clip;
    const char* kind;
};
const Telling TELLINGS[] = {
    {"QUNA0113", "smallest"},       {"QUNA0113b", "smallest"},     {"QUNA0114", "largest"},
    {"QUNA0114b", "largest"},       {"QUNA0115", "how many"},      {"QUNA0117", "more"},
    {"QUNA0117b", "more"},          {"QUNA0119", "fewer"},         {"QUNA0119b", "fewer"},
    {"QUNA0123", "number after"},   {"QUNA0121b", "number after"}, {"QUNA0124", "number before"},
    {"QUNA0124b", "number before"},
};

// The kind (0 Pelican to 4 Dolphin) that an animal's name clip names: mid-sentence
// (QUNA0125 to QUNA0129) or at the end (QUNA0130 to QUNA0134, the sailfish's also
// singular), or -1.
int NamedKind(const std::string& clip)
{
    static const int BY_CLIP[] = {4, 3, 0, 2, 1};
    for (int first : {125, 130})
        for (int i = 0; i < 5; ++i)
            if (clip == "QUNA0" + std::to_string(first + i))
                return BY_CLIP[i];
    return -1;
}

// The kind of question the clips tell, and the animal a how-many question names (-1 for
// none).
struct Told
{
    std::string kind;
    int animal = -1;
};

Told Tell(const std::vector<std::string>& clips)
{
    Told told;
    for (size_t i = 0; i < clips.size() && told.kind.empty(); ++i)
        for (const Telling& telling : TELLINGS)
            if (clips[i] == telling.clip)
            {
                told.kind = telling.kind;
                for (size_t j = i + 1; j < clips.size() && told.kind == "how many" && told.animal < 0; ++j)
                    told.animal = NamedKind(clips[j]);
            }
    return told;
}

bool Near(const Picture& shot, ScreenPoint at, uint32_t rgba, int tolerance)
{
    return NearRgb(shot.At(uint32_t(at.x), uint32_t(at.y)), rgba, tolerance);
}

int Difference(const std::vector<int>& a, const std::vector<int>& b)
{
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// How many pixels about the point, within radius, are near the colour.
int NearPixels(const Picture& shot, ScreenPoint at, int radius, uint32_t rgba, int tolerance)
{
    int near = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            near += NearRgb(shot.At(uint32_t(at.x + dx), uint32_t(at.y + dy)), rgba, tolerance);
    return near;
}

// The animals of a kind in the sea: the slots that show the kind's colour about their
// middle.
int CountInSea(const Picture& shot, int kind)
{
    int count = 0;
    for (int slot = 1; slot <= 10; ++slot)
        count +=
            NearPixels(shot, placeholder::A1SlotPoint(slot, kind == 0), 5, placeholder::A1AnimalColour(kind), 10) >= 6;
    return count;
}

// One place on the answer bar as the screen shows it: a plate, with an animal's card
// (its kind and how many pixels its picture covers) or a number (0 for none that reads).
struct Option
{
    ScreenPoint at;
    bool shown = false;
    bool card = false;
    int kind = -1;
    int area = 0;
    int number = 0;
};

Option ReadOption(const Picture& shot, int index)
{
    Option option;
    option.at = placeholder::A1OptionPoint(index);
    const int x = option.at.x, y = option.at.y;
    // The plate's yellow shows just inside its left edge, the card's ground inside its
    // corner.
    option.shown = Near(shot, {x - 29, y}, placeholder::A1_PLATE_RGBA, 16);
    const ScreenPoint ground = {x - 21, y - 10};
    option.card = option.shown && (Near(shot, ground, placeholder::A1_SKY_RGBA, 12) ||
                                   Near(shot, ground, placeholder::A1_SEA_RGBA, 12));
    if (!option.card)
    {
        static const formats::FontSource font = placeholder::TitleFont("VTCurry", 14);
        option.number = option.shown ? ReadNumber(shot, x, y, font, NUMBER_INK) : 0;
        return option;
    }
    const std::vector<int> groundColour = shot.At(uint32_t(ground.x), uint32_t(ground.y));
    for (int dy = -13; dy <= 13; ++dy)
        for (int dx = -23; dx <= 23; ++dx)
            option.area += Difference(shot.At(uint32_t(x + dx), uint32_t(y + dy)), groundColour) > 60;
    int best = 0;
    for (int kind = 0; kind < placeholder::A1_KINDS; ++kind)
    {
        const int near = NearPixels(shot, option.at, 14, placeholder::A1AnimalColour(kind), 10);
        if (near > best)
        {
            best = near;
            option.kind = kind;
        }
    }
    return option;
}

// The option a person picks for the question told, or null when the screen does not
// give the answer.
const Option* Choose(const Told& told, const std::vector<Option>& options, const Picture& shot)
{
    const Option* chosen = nullptr;
    const auto better = [&chosen](const Option& option, int value, int best, bool larger)
    { return option.card && (chosen == nullptr || (larger ? value > best : value < best)); };
    if (told.kind == "smallest" || told.kind == "largest")
        for (const Option& option : options)
            if (better(option, option.area, chosen != nullptr ? chosen->area : 0, told.kind == "largest"))
                chosen = &option;
    if (told.kind == "more" || told.kind == "fewer")
    {
        int best = 0;
        for (const Option& option : options)
            if (option.kind >= 0 && better(option, CountInSea(shot, option.kind), best, told.kind == "more"))
            {
                chosen = &option;
                best = CountInSea(shot, option.kind);
            }
    }
    int number = 0;
    if (told.kind == "how many")
        number = told.animal >= 0 ? CountInSea(shot, told.animal) : SurfingAnimalsInSea(shot);
    else if (told.kind == "number after")
        number = SurfingAnimalsInSea(shot) + 1;
    else if (told.kind == "number before")
        number = SurfingAnimalsInSea(shot) - 1;
    for (const Option& option : options)
        if (number > 0 && option.shown && !option.card && option.number == number)
            chosen = &option;
    return chosen;
}

// The player's hold on the run: the frame it stands at and every clip heard so far.
class Player
{
public:
    // What was heard before the player came is not its to judge.
    Player(LiveHost& host, uint32_t& frame) : m_host(host), m_frame(frame)
    {
        Listen();
        m_heard.clear();
    }

    void Run(uint32_t frames)
    {
        m_frame += frames;
        m_host.RunTo(m_frame);
        Listen();
    }
    // The screen a few frames on.
    Picture Look(uint32_t frames)
    {
        m_frame += frames;
        const Picture shot = m_host.ShotAt(m_frame);
        Listen();
        return shot;
    }
    void Tap(ScreenPoint at)
    {
        m_host.Tap(m_frame + 1, at.x, at.y);
        Run(2);
    }
    // Runs on until one of the clips has been heard from the index on (within the
    // frames): the index of the first heard, or -1.
    int RunUntilHeard(size_t from, const std::vector<std::string>& clips, uint32_t frames)
    {
        for (uint32_t waited = 0;; waited += 2)
        {
            for (size_t i = from; i < m_heard.size(); ++i)
                if (std::find(clips.begin(), clips.end(), m_heard[i]) != clips.end())
                    return int(i);
            if (waited >= frames || m_host.Frame() != m_frame)
                return -1;
            Run(2);
        }
    }
    const std::vector<std::string>& Heard() const { return m_heard; }
    uint32_t Frame() const { return m_frame; }

    // Takes in the clips the host has logged since the last look.
    void Listen()
    {
        const std::vector<std::string> clips = ClipsHeard(m_host.Log(), m_read);
        m_heard.insert(m_heard.end(), clips.begin(), clips.end());
    }

private:
    LiveHost& m_host;
    uint32_t& m_frame;
    size_t m_read = 0;
    std::vector<std::string> m_heard;
};

// The sea with its animals and the answer bar: what a shown question looks like.
void ExpectQuestionShown(const Picture& shot, uint32_t frame)
{
    ASSERT_EQ(shot.width, 320u) << "frame " << frame;
    EXPECT_TRUE(Near(shot, SKY_SPOT, placeholder::A1_SKY_RGBA, 16) &&
                Near(shot, SEA_SPOT, placeholder::A1_SEA_RGBA, 16))
        << "frame " << frame << ": the sea is covered";
    int options = 0;
    for (int index = 0; index < 3; ++index)
        options += ReadOption(shot, index).shown;
    EXPECT_GE(options, 1) << "frame " << frame << ": no answer on the bar";
    EXPECT_GE(SurfingAnimalsInSea(shot), 1) << "frame " << frame << ": no animal in the sea";
    for (const std::string& illegible : SurfingIllegible(shot))
        ADD_FAILURE() << "frame " << frame << ": " << illegible;
}

// Answers the question on the bar (asked again after a wrong answer, until it is
// answered right): true when the first answer was right.
bool Answer(Player& player, SurfingQuestion& question, const Picture& firstShot)
{
    Picture shot = firstShot;
    const Told told = Tell(question.clips);
    EXPECT_NE(told.kind, "") << "no question heard at frame " << player.Frame();
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        std::vector<Option> options;
        for (int index = 0; index < 3; ++index)
            options.push_back(ReadOption(shot, index));
        const Option* chosen = Choose(told, options, shot);
        EXPECT_NE(chosen, nullptr) << "the screen at frame " << player.Frame() << " does not answer " << told.kind;
        const size_t mark = player.Heard().size();
        player.Tap(chosen != nullptr ? chosen->at : options.front().at);
        const int judged = player.RunUntilHeard(mark, {CORRECT, WRONG}, JUDGEMENT_FRAMES);
        EXPECT_GE(judged, 0) << "the answer at frame " << player.Frame() << " was not judged";
        if (judged < 0 || player.Heard()[size_t(judged)] == CORRECT)
            return attempt == 0;
        // Asked again: the bar slides in once more.
        if (player.RunUntilHeard(size_t(judged), {BAR_ON}, QUESTION_FRAMES) < 0)
            return false;
        shot = player.Look(BAR_SLIDE_FRAMES);
        if (shot.width != 320)
            return false;
    }
    return false;
}

// The share of a grid of points (16 pixels apart) at which two screens differ.
double ShareChanged(const Picture& a, const Picture& b)
{
    int changed = 0, points = 0;
    for (uint32_t y = 8; y < a.height && y < b.height; y += 16)
        for (uint32_t x = 8; x < a.width && x < b.width; x += 16, ++points)
            changed += Difference(a.At(x, y), b.At(x, y)) > 24;
    return points > 0 ? double(changed) / points : 1;
}

// After the last answer: the heroine's outro, the badge notice, and the change away
// from the activity, until the next screen shows with neither the sea nor the notice in
// sight: once it has settled, or has had the change's time (a room may never be still).
void WatchTheEnd(Player& player, LiveHost& host, uint32_t& frame, SurfingRound& round, size_t from)
{
    uint32_t leftAt = 0;
    Picture before;
    const auto left = [&](const Picture& shot)
    {
        player.Listen();
        if (leftAt == 0 &&
            std::find(player.Heard().begin() + long(from), player.Heard().end(), TRANSITION) != player.Heard().end())
            leftAt = frame;
        round.noticeOverTheChange = round.noticeOverTheChange || (leftAt != 0 && BadgeNoticeShown(shot));
        const bool settled = ShareChanged(shot, before) < 0.03 || frame - leftAt >= TRANSITION_FRAMES;
        before = shot;
        return leftAt != 0 && !Near(shot, SKY_SPOT, placeholder::A1_SKY_RGBA, 16) && settled;
    };
    const NoticesWatched watched = WatchUntilNoticesGone(host, frame, ENDING_FRAMES, left);
    round.badge = watched.badge;
    round.ended = watched.ended;
    EXPECT_TRUE(round.ended) << "the round did not end by frame " << frame;
}
} // namespace surfing_round

int SurfingAnimalsInSea(const Picture& shot, int kind)
{
    if (kind >= 0)
        return surfing_round::CountInSea(shot, kind);
    int count = 0;
    for (int each = 0; each < placeholder::A1_KINDS; ++each)
        count += surfing_round::CountInSea(shot, each);
    return count;
}

std::vector<std::string> SurfingIllegible(const Picture& shot)
{
    return IllegibleWords(shot, {"A1_Background", "Ambient", 0, 0, 0});
}

SurfingRound PlaySurfingRound(LiveHost& host, uint32_t& frame)
{
    using namespace surfing_round;
    Player player(host, frame);
    SurfingRound round;
    size_t from = 0;
    for (;;)
    {
        // The next question, or the round's end.
        const int next = player.RunUntilHeard(from, {BAR_ON, OUTRO}, QUESTION_FRAMES);
        if (next < 0)
        {
            ADD_FAILURE() << "no question and no end by frame " << player.Frame();
            return round;
        }
        if (player.Heard()[size_t(next)] != BAR_ON)
        {
            WatchTheEnd(player, host, frame, round, from);
            return round;
        }
        // The narrator's question clips and numbers heard since the last answer.
        SurfingQuestion question;
        for (auto clip = player.Heard().begin() + long(from); clip != player.Heard().begin() + next; ++clip)
            if (clip->compare(0, 6, "QUNA01") == 0 || clip->compare(0, 6, "QUNA03") == 0)
                question.clips.push_back(*clip);
        const Picture shot = player.Look(BAR_SLIDE_FRAMES);
        ExpectQuestionShown(shot, player.Frame());
        if (shot.width != 320)
            return round;
        question.kind = Tell(question.clips).kind;
        question.rightFirst = Answer(player, question, shot);
        round.questions.push_back(question);
        from = player.Heard().size();
        if (::testing::Test::HasFatalFailure() || host.Frame() != player.Frame())
            return round;
    }
}
} // namespace hosttest
