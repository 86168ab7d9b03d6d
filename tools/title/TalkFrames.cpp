// How long each talking gesture of a speaker lasts: the game plays a line's gestures one
// after another while the line is said and goes on when both have ended, so each line's
// gestures must last as long as it is said, and overrun it as little as they can (a
// speaker who talks on after his words holds up the next line).
#include "tools/title/SpokenClips.h"
#include "tools/title/TitleArt.h"

#include <algorithm>
#include <sstream>
#include <tuple>
#include <utility>

namespace placeholder
{
namespace
{
// A gesture shows its talking mouth open, then shut: two frames at the least.
const uint32_t LEAST_TALK_FRAMES = 2;
// The search's rounds at each step; it ends sooner when a round finds nothing better.
const int SEARCH_ROUNDS = 64;

// A speaker's gestures by number, each line with how long it is said and how often each
// gesture plays over it.
struct Table
{
    std::vector<std::string> gestures;
    struct Line
    {
        uint32_t said;
        std::vector<std::pair<size_t, uint32_t>> times;
    };
    std::vector<Line> lines;
};

// How far a choice of lengths falls short of the lines, and how far it overruns them at
// most and in all: the smaller the better, in that order.
struct Fit
{
    uint32_t shortfall = 0, worst = 0, overrun = 0;
    bool operator<(const Fit& other) const
    {
        return std::tie(shortfall, worst, overrun) < std::tie(other.shortfall, other.worst, other.overrun);
    }
};

Fit Judge(const Table& table, const std::vector<uint32_t>& frames)
{
    Fit fit;
    for (const Table::Line& line : table.lines)
    {
        // A clip without words (none yet) asks for nothing.
        if (line.said == 0)
            continue;
        uint32_t gestured = 0;
        for (const auto& gesture : line.times)
            gestured += frames[gesture.first] * gesture.second;
        if (gestured < line.said)
            fit.shortfall += line.said - gestured;
        else
        {
            fit.worst = std::max(fit.worst, gestured - line.said);
            fit.overrun += gestured - line.said;
        }
    }
    return fit;
}

Table ReadRows(const std::vector<std::string>& rows, const std::string& prefix)
{
    Table table;
    for (const std::string& row : rows)
    {
        std::istringstream words(row);
        std::string clip, word;
        words >> clip;
        Table::Line line = {SaidFrames(clip), {}};
        while (words >> word)
        {
            const size_t star = word.find('*');
            const uint32_t times = star == std::string::npos ? 1 : uint32_t(std::stoul(word.substr(star + 1)));
            const std::string gesture = prefix + word.substr(0, star);
            const size_t index =
                size_t(std::find(table.gestures.begin(), table.gestures.end(), gesture) - table.gestures.begin());
            if (index == table.gestures.size())
                table.gestures.push_back(gesture);
            line.times.push_back({index, times});
        }
        table.lines.push_back(line);
    }
    return table;
}

// From the lengths given, a search that shortens or lengthens one gesture, or lengthens
// one as it shortens another, by a long step and then by shorter ones, while that fits
// the lines better.
Fit Improve(const Table& table, std::vector<uint32_t>& frames)
{
    Fit best = Judge(table, frames);
    // One gesture shortened by the step (lengthened when it is negative) and the other,
    // if any, lengthened by as much, neither under the least length: kept when it fits
    // better, else undone.
    const auto tryMove = [&](size_t one, size_t other, int step)
    {
        const bool pair = other < frames.size();
        const int64_t oneFrames = int64_t(frames[one]) - step;
        const int64_t otherFrames = pair ? int64_t(frames[other]) + step : int64_t(LEAST_TALK_FRAMES);
        if (oneFrames < int64_t(LEAST_TALK_FRAMES) || otherFrames < int64_t(LEAST_TALK_FRAMES))
            return false;
        const std::vector<uint32_t> before = frames;
        frames[one] = uint32_t(oneFrames);
        if (pair)
            frames[other] = uint32_t(otherFrames);
        const Fit fit = Judge(table, frames);
        if (fit < best)
        {
            best = fit;
            return true;
        }
        frames = before;
        return false;
    };
    for (const int size : {16, 4, 1})
        for (int round = 0; round < SEARCH_ROUNDS; ++round)
        {
            bool better = false;
            for (const int step : {size, -size})
                for (size_t one = 0; one < frames.size(); ++one)
                    for (size_t other = 0; other <= frames.size(); ++other)
                        if (other != one)
                            better = tryMove(one, other, step) || better;
            if (!better)
                break;
        }
    return best;
}
} // namespace

std::map<std::string, uint32_t> TalkFrames(const std::vector<std::string>& rows, const std::string& prefix)
{
    const Table table = ReadRows(rows, prefix);
    // Two starts, the better end kept: every gesture as long as the longest line (each
    // line covered), and each as long as its name says (GestureFrames), which the lines'
    // gestures are chosen for where a name counts its frames.
    uint32_t longest = LEAST_TALK_FRAMES;
    for (const Table::Line& line : table.lines)
        longest = std::max(longest, line.said);
    std::vector<uint32_t> covering(table.gestures.size(), longest), named;
    for (const std::string& gesture : table.gestures)
        named.push_back(std::max(LEAST_TALK_FRAMES, GestureFrames(gesture.substr(prefix.size()))));
    const Fit fromCovering = Improve(table, covering);
    const std::vector<uint32_t>& frames = Improve(table, named) < fromCovering ? named : covering;
    std::map<std::string, uint32_t> lengths;
    for (size_t i = 0; i < table.gestures.size(); ++i)
        lengths[table.gestures[i]] = frames[i];
    return lengths;
}
} // namespace placeholder
