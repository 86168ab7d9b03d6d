#pragma once
// Skating played as a person plays it, on the placeholder title: each figure is read off
// the screen by its numbered guide points and traced from point to point, then the free
// skate chases the roses the screen shows, a few of them, waits for its music's end and
// reads the summary. For every test that leads into skating (from the picker or through a door).
#include "tests/host/LiveHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hosttest
{
// What a round showed.
struct SkatingRound
{
    // Each figure traced, in words ("a straight line", "the number 4"...), with its variant
    // when it has several.
    std::vector<std::string> figures;
    // The badge pop-up showed after the last figure.
    bool badge = false;
    // The free skate showed its rose count; the last count read there and the one the
    // summary said (-1 when it could not be read; no summary when no rose was caught).
    bool freeSkate = false;
    int roses = -1;
    int summaryRoses = -1;
};

// Plays skating from a frame at or after its entry (frame; on return, the last frame run):
// traces every figure of the round and checks, once each is traced, that the next one
// shows to be traced and is not covered; then the free skate to its end, until the
// skating screen has gone. Fails the test, and stops, where the screen does not show
// what a person needs. With feedback the first figure is traced as a child led by the
// voice: a start away from the arrow, a lift held too long and a trace off the line,
// each line followed to where the arrow shows, and the figure finished from there.
SkatingRound PlaySkatingRound(LiveHost& host, uint32_t& frame, bool feedback = false);

// A line for each word on a figure's screen a person cannot read whole there (as
// IllegibleWords): the screen's name, the back button's, the figure's caption and every
// number on its points.
std::vector<std::string> SkatingIllegible(const Picture& shot);
} // namespace hosttest
