#include "game/explore/WalkingSet.h"

namespace game
{
const WalkingSet WalkingSet::DRESS = {"Quilla_Movement_Dress",
                                      "Front_Pose_Hold",
                                      "Left",
                                      "Right",
                                      "Transition_From_Walk_Right_to_Front",
                                      "Transition_From_Front_to_Walk_Right",
                                      "Transition_From_Walk_Left_to_Front",
                                      "Transition_From_Front_to_Walk_Left"};

const WalkingSet WalkingSet::MOGGA = {"Quilla_Movement_Dress",
                                      "Front_Mogga",
                                      "Left_with_Mogga",
                                      "Right_with_Mogga",
                                      "Transition_From_Walk_Right_to_Front_Mogga",
                                      "Transition_From_Front_to_Walk_Right_Mogga",
                                      "Transition_From_Walk_Left_to_Front_Mogga",
                                      "Transition_From_Front_to_Walk_Left_Mogga"};

const WalkingSet WalkingSet::WINTER = {"Quilla_Movement_Winter_Clothes",
                                       "Front_Winter_Clothes",
                                       "Left_Winter_Clothes",
                                       "Right_Winter_Clothes",
                                       "Transition_From_Walk_Right_to_Front",
                                       "Transition_From_Front_to_Walk_Right",
                                       "Transition_From_Walk_Left_to_Front",
                                       "Transition_From_Front_to_Walk_Left"};
} // namespace game
