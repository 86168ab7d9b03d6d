#pragma once
// Dress-up played as a person plays it, in a live run of the game on the placeholder
// title: for the activity's own test from the picker and for the story day, which leads
// into it through the bedroom's door.
#include "tests/host/LiveHost.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hosttest
{
// What a round met.
struct DressUpRound
{
    // The steps played.
    int steps = 0;
    // The clips the game started from the scene on, in order (names without folder or
    // ".ogg").
    std::vector<std::string> heard;
    // The badge pop-up showed after the photo and went.
    bool badge = false;
    // Done was pressed and the activity's screen has gone.
    bool ended = false;
};

// The steps of a round: a hat, an outfit and an accessory dragged onto her, the photo,
// Done.
const int DRESS_UP_STEPS = 5;

// Plays dress-up from frame, when its scene has been asked for (the tap on the picker's
// or the door's button), as a person does: waits for the screen and her instruction,
// drags the item each window shows onto her, taps the camera, waits for the badge
// pop-up to go, and taps Done. After every step it checks on a screenshot that the
// dress-up screen shows, uncovered, with what the step did (her new item's name tag);
// after Done it runs until the scene has gone. frame ends at the last frame run.
DressUpRound PlayDressUpRound(LiveHost& host, uint32_t& frame);

// The item (its index in placeholder::DressUpItemNames) whose icon the window of the
// game's category (0 accessories, 1 hats, 2 outfits) shows whole on the screenshot; -1
// when none does.
int DressUpIconShown(const Picture& shot, int category);
// A line for each word of the dress-up screen that a person cannot read there
// (IllegibleWords): the backdrop's (the screen's and the windows' names), the mirror's,
// Done's, the camera's, her name, each window's icon's, and the name tag of each item
// she wears (indices as above).
std::vector<std::string> DressUpIllegible(const Picture& shot, const std::vector<int>& worn = {});
} // namespace hosttest
