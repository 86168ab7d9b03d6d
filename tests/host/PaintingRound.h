#pragma once
// The painting activity played as a person plays it, for the host tests: the pots'
// numbers and each area's dots or number read off the screen, the pot with the area's
// number tapped, then the area, until the picture is finished and the activity has
// moved on.
#include "tests/host/LiveHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hosttest
{
// What one played painting met.
struct PaintingRound
{
    // The number of each area painted, in the order they were painted.
    std::vector<int> answers;
    // The sounds heard from the first question on, in order (the host logs them with
    // --log-audio).
    std::vector<std::string> heard;
    // Every area painted and the painting named.
    bool finished = false;
    // The badge's jingle was heard and a notice came and went.
    bool badge = false;
};

// Plays the painting from its first question (waiting, from frame on, for the first
// visit's demonstration and the question) until the picture is finished, the activity
// has left and the notices of the round's end (a level-up, the badge) have come and
// gone. Every answer is checked on the screen: the area turns the paint its pot shows,
// and then the next question reads (every pot's number, every area still to paint
// shows one of them, one area fewer). frame comes back as the last frame looked at.
PaintingRound PlayPaintingRound(LiveHost& host, uint32_t& frame);
} // namespace hosttest
