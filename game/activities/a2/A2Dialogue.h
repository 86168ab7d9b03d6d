#pragma once
// The dress-up activity's clip ids: "QUQU" clips are the heroine's voice, "QUNA" clips
// the narrator's. The scene holds one copy.
#include <string>

namespace game
{
struct A2Dialogue
{
    static const int COMMENT_COUNT = 5;

    std::string introNoNewItems = "QUQU0136";
    std::string introNewItems = "QUQU0137";
    std::string instruction = "QUNA0145";
    std::string dressUpHint = "QUNA0147";
    std::string pictureHint = "QUNA0148";
    std::string doneHint = "QUNA0149";
    std::string findMoreItemsHint = "QUNA0150";
    std::string firstArrowPress = "QUNA0145b";
    std::string firstPicture = "QUQU0151";
    std::string itemComments[COMMENT_COUNT] = {"QUQU0138", "QUQU0139", "QUQU0140", "QUQU0141", "QUQU0142"};
    std::string beretComment = "QUQU0141b";
    std::string spaceSetLine = "QUQU0143";
    std::string pirateSetLine = "QUQU0145";
    std::string operaSetLine = "QUQU0147";
    std::string beachSetLine = "QUQU0148";
    std::string circusSetLine = "QUQU0150";
    std::string doneMoreToFind = "QUQU0152";
    std::string doneAllFound = "QUQU0153";
};
} // namespace game
