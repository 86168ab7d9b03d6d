#pragma once
// A person's round of the cooking activity on the placeholder title, for the host tests
// that reach it: from the activity picker, or from the story's kitchen when Mum's call
// at lunch starts the cooking. It answers as a person does, from what the screen shows
// (the tray's ingredients, the number on the board, the cut line, the measuring
// answers' amounts, the extras) and, where the screen cannot tell, from the question's
// own clips as they are heard (how many to count, how many cuts, which amount is
// asked). The host must run with --log-audio.
#include "tests/host/LiveHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hosttest
{
// How far a round went: the stages answered (1 the counting, 2 the chopping, 3 the
// measuring, 4 the final extra), whether the finished dish was shown and the scene
// left, and whether a badge's notice was heard and seen.
struct CookingRound
{
    int stagesAnswered = 0;
    bool finished = false;
    bool badge = false;
};

// Plays the cooking round that is starting (the scene entered or about to be) from
// frame on, answering each of its four stages; after every answer it checks on a
// screenshot that the next stage's question is shown. It plays on until the dish is
// finished, the scene has been left and a badge's notice, if one came, has gone. frame
// is left at the last frame run. A stage that does not come, or a question that cannot
// be read, fails the test and ends the round early.
CookingRound PlayCookingRound(LiveHost& host, uint32_t& frame);

// A line for each word on a cooking screen a person cannot read whole there (as
// IllegibleWords): the stage's name and the back button's (unless a badge's notice is
// passing over them), hers, the bowl's, and the board's, its piece's (before its first
// cut) and the extras' where the stage shows them.
std::vector<std::string> CookingIllegible(const Picture& shot);
} // namespace hosttest
