#pragma once
// The story's words on a screenshot as a person reads them: a name the title draws (a
// card's, a figure's tag, a room's) found whole, pixel for pixel, where it should
// stand or anywhere, for the host tests that check the story's screens.
#include "tests/host/HostSupport.h"
#include "tools/title/PlaceholderTitle.h"

#include <climits>

namespace hosttest
{
// The words' drawn pixels that the screenshot shows otherwise with the words' box at
// (x, y), each channel allowed 12 off (the screen widens 5-bit channels as it likes);
// where snow falls, a pixel lighter than drawn is a flake passing over and counted
// apart. Whole: nothing covered, and at most two flakes (a flake is a cross of five
// pixels). A box off the screen is not whole.
struct WordsDifference
{
    int covered = 0;
    int snowy = 0;
    bool Whole() const { return covered == 0 && snowy <= 10; }
};
WordsDifference WordsDiffer(const Picture& shot, const placeholder::ShownWords& words, int x, int y, bool snow = false,
                            int stopAfter = INT_MAX);
bool WordsOnScreen(const Picture& shot, const placeholder::ShownWords& words, int x, int y);
// Whether the words show whole anywhere (a figure's tag goes where the figure stands).
bool WordsShowAnywhere(const Picture& shot, const placeholder::ShownWords& words, bool snow = false);
} // namespace hosttest
