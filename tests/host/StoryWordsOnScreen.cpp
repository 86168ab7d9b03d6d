#include "tests/host/StoryWordsOnScreen.h"

#include <cstdlib>

namespace hosttest
{
bool WordsOnScreen(const Picture& shot, const placeholder::ShownWords& words, int x, int y)
{
    return x >= 0 && y >= 0 && x + static_cast<int>(words.picture.width) <= static_cast<int>(shot.width) &&
           y + static_cast<int>(words.picture.height) <= static_cast<int>(shot.height);
}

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
            // Read in place: a search looks at every place of the screen.
            const uint8_t* rgb =
                &shot.rgb[((static_cast<size_t>(y) + row) * shot.width + static_cast<size_t>(x) + column) * 3u];
            bool near = true;
            for (int channel = 0; channel < 3 && near; ++channel)
                near = std::abs(rgb[channel] - ChannelOf(rgba, channel)) <= 12;
            if (near)
                continue;
            const std::vector<int> pixel = {rgb[0], rgb[1], rgb[2]};
            const std::vector<int> drawn = {ChannelOf(rgba, 0), ChannelOf(rgba, 1), ChannelOf(rgba, 2)};
            ++(snow && Lightness(pixel) > Lightness(drawn) ? difference.snowy : difference.covered);
        }
    return difference;
}

bool WordsShowAnywhere(const Picture& shot, const placeholder::ShownWords& words, bool snow)
{
    for (int y = 0; WordsOnScreen(shot, words, 0, y); ++y)
        for (int x = 0; WordsOnScreen(shot, words, x, y); ++x)
            if (WordsDiffer(shot, words, x, y, snow, 1).Whole())
                return true;
    return false;
}
} // namespace hosttest
