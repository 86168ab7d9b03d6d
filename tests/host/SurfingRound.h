#pragma once
// Surfing played as a person plays it, for the host tests that reach the activity from
// the picker or through a door of the story: each question is told by what is heard
// (the clips the game starts) and answered from what the screen shows (the animals'
// sizes on the answer cards, the animals of each kind in the sea, the numbers on the
// plates).
#include "tests/host/LiveHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hosttest
{
// One question as the player met it: its kind as the speech told it ("smallest",
// "largest", "how many", "more", "fewer", "number after" or "number before"), the clips
// heard asking it the first time, and whether the first answer was right.
struct SurfingQuestion
{
    std::string kind;
    std::vector<std::string> clips;
    bool rightFirst = false;
};

struct SurfingRound
{
    std::vector<SurfingQuestion> questions;
    // The badge notice showed as the round ended.
    bool badge = false;
    // A notice still showed once the change of screen away from the activity had begun.
    bool noticeOverTheChange = false;
    // The round ran to its end and the activity's screen has gone.
    bool ended = false;
};

// The animals of a kind (0 Pelican to 4 Dolphin, smallest first; -1 for every kind)
// that the screen shows in the sea, each on its slot.
int SurfingAnimalsInSea(const Picture& shot, int kind = -1);
// A line for each word of the surfing screen's backdrop (the key that names the
// animals by size) that a person cannot read there (IllegibleWords).
std::vector<std::string> SurfingIllegible(const Picture& shot);

// Plays surfing from the frame (the scene entered, or about to be, its first question
// still to come), the host logging the sounds it starts (--log-audio): each question
// waits until the answer bar has slid in, is answered, and must be followed on the
// screen by the next question (sea, animals and answers in sight). After the last
// answer it watches the round end until the badge notice and the activity's screen
// have gone. frame ends as the last frame run.
SurfingRound PlaySurfingRound(LiveHost& host, uint32_t& frame);
} // namespace hosttest
