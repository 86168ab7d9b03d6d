/*
 * Turns a walking set's seven sequence names into the hashes kept by whoever walks the heroine,
 * and defines the three sets in use: DRESS, MOGGA and WINTER. Each set is a plain aggregate of C
 * strings, so the sets are constant data, and hashing happens only when HashNames is called with a
 * set's names.
 */
#include "game/explore/WalkingSet.h"

#include "engine/core/Hash.h"

namespace game
{
// Each argument lands in the field of the same name, so the field order in Hashes (right before
// left) need not match the parameter order (left before right).
void WalkingSet::Hashes::HashNames(const char* frontHoldName, const char* leftWalkName, const char* rightWalkName,
                                   const char* rightToFrontName, const char* frontToRightName,
                                   const char* leftToFrontName, const char* frontToLeftName)
{
    frontHold = il::HashString(frontHoldName);
    leftWalk = il::HashString(leftWalkName);
    rightWalk = il::HashString(rightWalkName);
    rightToFront = il::HashString(rightToFrontName);
    frontToRight = il::HashString(frontToRightName);
    leftToFront = il::HashString(leftToFrontName);
    frontToLeft = il::HashString(frontToLeftName);
}

// The braces fill the members in declaration order: library, frontHold, leftWalk, rightWalk, then
// the four transitions. Every member is a const char*, so reordering the members would swap
// sequences without a compile error.
const WalkingSet WalkingSet::DRESS = {"Quilla_Movement_Dress",
                                      "Front_Pose_Hold",
                                      "Left",
                                      "Right",
                                      "Transition_From_Walk_Right_to_Front",
                                      "Transition_From_Front_to_Walk_Right",
                                      "Transition_From_Walk_Left_to_Front",
                                      "Transition_From_Front_to_Walk_Left"};

// Uses the same library as DRESS; only the sequence names differ.
const WalkingSet WalkingSet::MOGGA = {"Quilla_Movement_Dress",
                                      "Front_Mogga",
                                      "Left_with_Mogga",
                                      "Right_with_Mogga",
                                      "Transition_From_Walk_Right_to_Front_Mogga",
                                      "Transition_From_Front_to_Walk_Right_Mogga",
                                      "Transition_From_Walk_Left_to_Front_Mogga",
                                      "Transition_From_Front_to_Walk_Left_Mogga"};

// The winter library is looked up with the dress's four transition names.
const WalkingSet WalkingSet::WINTER = {"Quilla_Movement_Winter_Clothes",
                                       "Front_Winter_Clothes",
                                       "Left_Winter_Clothes",
                                       "Right_Winter_Clothes",
                                       "Transition_From_Walk_Right_to_Front",
                                       "Transition_From_Front_to_Walk_Right",
                                       "Transition_From_Walk_Left_to_Front",
                                       "Transition_From_Front_to_Walk_Left"};
} // namespace game
