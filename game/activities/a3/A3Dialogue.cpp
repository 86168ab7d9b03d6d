/*
 * Binds the activity's clip id table to the clip table base so clips can be looked up by the Clip
 * enum.
 */
#include "game/activities/a3/A3Dialogue.h"

namespace game
{
namespace
{
// The order must follow the Clip enum: praise is entries 30 to 34, encouragement 35 to 38 and
// outros 39 to 41, 42 in all.
const char* const CLIPS[A3Dialogue::COUNT] = {
    "QUQU0154", "QUNA0151", "QUNA0152",  "QUNA0153", "QUQU0155",  "QUNA0157",  "QUNA0167", "QUNA0168", "QUNA0159",
    "QUNA0160", "QUNA0161", "QUNA0162b", "QUNA0162", "QUQU0168",  "QUNA0169",  "QUQU0169", "QUNA0170", "QUNA0171",
    "QUQU0170", "QUNA0173", "QUNA0154",  "QUNA0155", "QUNA0155b", "QUNA0155c", "QUNA0156", "QUNA0163", "QUNA0164",
    "QUNA0165", "QUNA0166", "QUNA0172",  "QUQU0156", "QUQU0157",  "QUQU0158",  "QUQU0159", "QUQU0160", "QUQU0161",
    "QUQU0162", "QUQU0163", "QUQU0164",  "QUQU0165", "QUQU0166",  "QUQU0167",
};
} // namespace

A3Dialogue::A3Dialogue() : ClipTable(CLIPS) {}
} // namespace game
