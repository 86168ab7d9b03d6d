#pragma once
// The title's words on a screenshot as a person reads them: a name the title draws (a
// card's, a figure's tag, a room's, a tile's) found whole, pixel for pixel, where it
// should stand or anywhere, for the host tests that check the game's screens; and
// each word of a picture the game shows found whole and legible where it shows it.
#include "tests/host/HostSupport.h"
#include "tools/title/PlaceholderTitle.h"

#include <climits>
#include <string>
#include <vector>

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

// A picture of the title the game shows: a sequence's frame, and where the game puts
// the animation's origin on the screen (its picture stands at its own place from there).
struct ShownPicture
{
    std::string animation, sequence;
    uint32_t frame;
    int x, y;
};
// Every text the picture draws, as the title draws it (TitleLettering; kept for the
// test program's life, as the screens show the same pictures again and again).
const std::vector<placeholder::ShownWords>& PictureWords(const ShownPicture& picture);
// How many of the picture's texts the screenshot shows whole where the game puts
// them (a pixel or two either way).
int WordsShownWhole(const Picture& shot, const ShownPicture& picture);
// Of several pictures one place may show (an item window's icons, a button's looks),
// the one whose texts show whole; else the one with the most shown.
const ShownPicture& LikeliestShown(const Picture& shot, const std::vector<ShownPicture>& candidates);
// A line for each text of the picture that a person cannot read on the screenshot:
// not whole where the game shows it (covered, or partly off the screen; one wholly out
// of view is not looked at), cut by its picture's
// edge, capitals under the title's least height, narrowed under two thirds of its width,
// or run into another text of the picture on its line.
std::vector<std::string> IllegibleWords(const Picture& shot, const ShownPicture& picture);
// The same for a picture whose place the game works out as it plays (a piece on a
// board, a figure's tag, the finished dish): of the sequences it may show, the one whose
// texts show whole somewhere on the screen (else the one with the most), each text
// looked for anywhere. A line too when none of them shows any of its texts.
std::vector<std::string> IllegibleAmong(const Picture& shot, const std::string& animation,
                                        const std::vector<std::string>& sequences);
} // namespace hosttest
