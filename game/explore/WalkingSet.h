#pragma once
// A walking set of the heroine: the library and the seven sequences with which a room
// or the walker walks her, in the argument order of SetMovementHashes; and the seven
// hashed, as whoever walks her keeps them.
#include "engine/core/Types.h"

namespace game
{
struct WalkingSet
{
    // The seven sequences of a set as hashes, under the names the rooms read. The
    // one-screen room and the living room's walker each hold one (as a base, so that
    // the rooms and characters reach the hashes by these names).
    struct Hashes
    {
        // Each of the seven names hashed, given in the argument order of
        // SetMovementHashes.
        void HashNames(const char* frontHoldName, const char* leftWalkName, const char* rightWalkName,
                       const char* rightToFrontName, const char* frontToRightName, const char* leftToFrontName,
                       const char* frontToLeftName);

        il::u32 frontHold = 0;
        il::u32 rightWalk = 0;
        il::u32 rightToFront = 0;
        il::u32 frontToRight = 0;
        il::u32 leftWalk = 0;
        il::u32 leftToFront = 0;
        il::u32 frontToLeft = 0;
    };

    const char* library;
    const char* frontHold;
    const char* leftWalk;
    const char* rightWalk;
    const char* rightToFront;
    const char* frontToRight;
    const char* leftToFront;
    const char* frontToLeft;

    static const WalkingSet DRESS;
    static const WalkingSet MOGGA;
    // The backyard's winter clothes.
    static const WalkingSet WINTER;
};
} // namespace game
