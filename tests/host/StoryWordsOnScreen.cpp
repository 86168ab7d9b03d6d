#include "tests/host/StoryWordsOnScreen.h"
#include "tools/title/Canvas.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <tuple>

namespace hosttest
{
bool WordsOnScreen(const Picture& shot, const placeholder::ShownWords& words, int x, int y)
{
    return x >= 0 && y >= 0 && x + static_cast<int>(words.picture.width) <= static_cast<int>(shot.width) &&
           y + static_cast<int>(words.picture.height) <= static_cast<int>(shot.height);
}

namespace
{
// Whether the screen's pixel (read in place: a search looks at every place of the
// screen) shows the drawn one, each channel allowed 12 off.
bool ShowsDrawn(const uint8_t* rgb, uint32_t rgba)
{
    for (int channel = 0; channel < 3; ++channel)
        if (std::abs(rgb[channel] - ChannelOf(rgba, channel)) > 12)
            return false;
    return true;
}

const uint8_t* ScreenPixel(const Picture& shot, size_t x, size_t y) { return &shot.rgb[(y * shot.width + x) * 3u]; }
} // namespace

WordsDifference WordsDiffer(const Picture& shot, const placeholder::ShownWords& words, int x, int y, bool snow,
                            int stopAfter)
{
    WordsDifference difference;
    if (!WordsOnScreen(shot, words, x, y))
    {
        difference.covered = 1;
        return difference;
    }
    const placeholder::StoredPicture& picture = words.picture;
    for (uint32_t row = 0; row < picture.height && difference.covered < stopAfter; ++row)
        for (uint32_t column = 0; column < picture.width && difference.covered < stopAfter; ++column)
        {
            const uint32_t rgba = picture.rgba[row * picture.width + column];
            if ((rgba & 0xFFu) == 0)
                continue;
            const uint8_t* rgb = ScreenPixel(shot, static_cast<size_t>(x) + column, static_cast<size_t>(y) + row);
            if (ShowsDrawn(rgb, rgba))
                continue;
            const auto lightness = [](int r, int g, int b) { return (299 * r + 587 * g + 114 * b) / 1000; };
            const bool lighter = lightness(rgb[0], rgb[1], rgb[2]) >
                                 lightness(ChannelOf(rgba, 0), ChannelOf(rgba, 1), ChannelOf(rgba, 2));
            ++(snow && lighter ? difference.snowy : difference.covered);
        }
    return difference;
}

bool WordsShowAnywhere(const Picture& shot, const placeholder::ShownWords& words, bool snow)
{
    // Most places differ at the words' first drawn pixel: it is looked at first, where
    // no flake can pass for it.
    const std::vector<uint32_t>& drawn = words.picture.rgba;
    const auto first = std::find_if(drawn.begin(), drawn.end(), [](uint32_t rgba) { return (rgba & 0xFFu) != 0; });
    if (first == drawn.end())
        return WordsOnScreen(shot, words, 0, 0);
    const size_t at = static_cast<size_t>(first - drawn.begin());
    const size_t dx = at % words.picture.width, dy = at / words.picture.width;
    for (int y = 0; WordsOnScreen(shot, words, 0, y); ++y)
        for (int x = 0; WordsOnScreen(shot, words, x, y); ++x)
        {
            if (!snow &&
                !ShowsDrawn(ScreenPixel(shot, static_cast<size_t>(x) + dx, static_cast<size_t>(y) + dy), *first))
                continue;
            if (WordsDiffer(shot, words, x, y, snow, 1).Whole())
                return true;
        }
    return false;
}

namespace
{
// A text's place may move a pixel or two with the game's rounding of where it puts a
// picture.
const int PLACE_SLACK = 2;
// The least height of a capital and the least share of a text's width a person reads
// at a glance on the device's screen, as the title's drawing holds them, less its
// rounding.
const double LEAST_CAPITAL = placeholder::Canvas::MIN_CAPITAL - 0.01;
const double LEAST_WIDTH_SHARE = placeholder::Canvas::LEAST_WIDTH_SHARE - 0.005;

// Whether the text shows whole near where the game puts it.
bool ShowsWhole(const Picture& shot, const placeholder::ShownWords& words, const ShownPicture& picture)
{
    for (int dy = 0; dy <= 2 * PLACE_SLACK; ++dy)
        for (int dx = 0; dx <= 2 * PLACE_SLACK; ++dx)
        {
            // From the expected place outwards, alternately either side.
            const int x = picture.x + words.left + (dx % 2 == 0 ? dx / 2 : -(dx + 1) / 2);
            const int y = picture.y + words.top + (dy % 2 == 0 ? dy / 2 : -(dy + 1) / 2);
            if (WordsDiffer(shot, words, x, y, false, 1).Whole())
                return true;
        }
    return false;
}

// The text's letters share rows with the other's and come closer to them than a space
// between two words would (3 pixels): the boxes hold the letters and a pixel around them.
bool RunsInto(const placeholder::ShownWords& a, const placeholder::ShownWords& b)
{
    const int aw = static_cast<int>(a.picture.width), ah = static_cast<int>(a.picture.height);
    const int bw = static_cast<int>(b.picture.width), bh = static_cast<int>(b.picture.height);
    const bool sameLine = a.top + 1 < b.top + bh - 1 && b.top + 1 < a.top + ah - 1;
    return sameLine && a.left < b.left + bw + 1 && b.left < a.left + aw + 1;
}

std::string Percent(double share)
{
    std::ostringstream text;
    text << static_cast<int>(share * 100 + 0.5) << "%";
    return text.str();
}
} // namespace

const std::vector<placeholder::ShownWords>& PictureWords(const ShownPicture& picture)
{
    static std::map<std::tuple<std::string, std::string, uint32_t>, std::vector<placeholder::ShownWords>> drawn;
    const auto key = std::make_tuple(picture.animation, picture.sequence, picture.frame);
    auto found = drawn.find(key);
    if (found == drawn.end())
        found =
            drawn.emplace(key, placeholder::TitleLettering(picture.animation, picture.sequence, picture.frame)).first;
    return found->second;
}

int WordsShownWhole(const Picture& shot, const ShownPicture& picture)
{
    int whole = 0;
    for (const placeholder::ShownWords& words : PictureWords(picture))
        whole += ShowsWhole(shot, words, picture) ? 1 : 0;
    return whole;
}

const ShownPicture& LikeliestShown(const Picture& shot, const std::vector<ShownPicture>& candidates)
{
    const ShownPicture* likeliest = &candidates.front();
    int most = -1;
    for (const ShownPicture& candidate : candidates)
    {
        const int whole = WordsShownWhole(shot, candidate);
        if (whole > 0 && whole == static_cast<int>(PictureWords(candidate).size()))
            return candidate;
        if (whole > most)
        {
            most = whole;
            likeliest = &candidate;
        }
    }
    return *likeliest;
}

namespace
{
// Lines for what makes the text illegible however the screen shows it, after the fault
// found on the screen (none when empty).
void AddFaults(std::vector<std::string>& illegible, const ShownPicture& picture, const placeholder::ShownWords& words,
               const std::string& onScreen)
{
    const std::vector<placeholder::ShownWords>& all = PictureWords(picture);
    std::vector<std::string> faults;
    if (!onScreen.empty())
        faults.push_back(onScreen);
    if (words.cut)
        faults.push_back("cut by its picture's edge");
    if (words.capital < LEAST_CAPITAL)
        faults.push_back("capitals " + std::to_string(words.capital) + " pixels high");
    if (words.widthShare < LEAST_WIDTH_SHARE)
        faults.push_back("pressed to " + Percent(words.widthShare) + " of its width");
    for (const placeholder::ShownWords& other : all)
        if (&other != &words && RunsInto(words, other))
            faults.push_back("run into \"" + other.text + "\"");
    for (const std::string& fault : faults)
        illegible.push_back("\"" + words.text + "\" (" + picture.animation + " " + picture.sequence + "): " + fault);
}
} // namespace

std::vector<std::string> IllegibleWords(const Picture& shot, const ShownPicture& picture)
{
    const std::vector<placeholder::ShownWords>& all = PictureWords(picture);
    std::vector<std::string> illegible;
    if (all.empty())
        illegible.push_back(picture.animation + " " + picture.sequence + ": the title draws no words there");
    for (const placeholder::ShownWords& words : all)
    {
        // A text wholly out of view (a scrolling room's other half) is not shown there.
        const int left = picture.x + words.left, top = picture.y + words.top;
        if (left >= static_cast<int>(shot.width) || top >= static_cast<int>(shot.height) ||
            left + static_cast<int>(words.picture.width) <= 0 || top + static_cast<int>(words.picture.height) <= 0)
            continue;
        AddFaults(illegible, picture, words,
                  ShowsWhole(shot, words, picture)
                      ? ""
                      : "not whole on the screen at " + std::to_string(left) + "," + std::to_string(top));
    }
    return illegible;
}

std::vector<std::string> IllegibleAmong(const Picture& shot, const std::string& animation,
                                        const std::vector<std::string>& sequences)
{
    // The sequence shown: the first whose texts all show whole, else the one with the
    // most shown.
    ShownPicture shown = {animation, "", 0, 0, 0};
    int most = -1;
    for (const std::string& sequence : sequences)
    {
        const ShownPicture candidate = {animation, sequence, 0, 0, 0};
        const std::vector<placeholder::ShownWords>& all = PictureWords(candidate);
        const int whole = static_cast<int>(std::count_if(
            all.begin(), all.end(), [&shot](const placeholder::ShownWords& w) { return WordsShowAnywhere(shot, w); }));
        if (whole > most)
        {
            most = whole;
            shown = candidate;
        }
        if (!all.empty() && whole == static_cast<int>(all.size()))
            break;
    }
    std::vector<std::string> illegible;
    if (most <= 0)
        illegible.push_back(animation + ": none of its texts shows whole on the screen");
    else
        for (const placeholder::ShownWords& words : PictureWords(shown))
            AddFaults(illegible, shown, words, WordsShowAnywhere(shot, words) ? "" : "nowhere whole on the screen");
    return illegible;
}
} // namespace hosttest
