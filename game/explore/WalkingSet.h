#pragma once
// A walking set of the heroine: the library and the seven sequences with which a room
// or the walker walks her, in the argument order of SetMovementHashes.
namespace game
{
struct WalkingSet
{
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
