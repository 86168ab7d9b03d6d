#pragma once
// Device-specific half of the game title: the title folder's meta information, the
// player profile's grade, the application manager's pop request and the view frame.
#include "engine/core/Types.h"

#include <string>

namespace ilfw
{
class Sequencer;
}

namespace game
{
class GameTitle_pf
{
public:
    // What the title-start record carries; the defaults stand when the title folder
    // has no valid meta information.
    struct TitleInfo
    {
        il::u32 productId = 99;
        std::string partNumber = "PartNumber";
        std::string packageVersion = "PackageVersion";
    };

    static TitleInfo ReadTitleInfo();
    // The current player's profile grade; 255 without one.
    static il::u8 ProfileGrade();
    // Appends the item that asks the device to end the application.
    static void QueuePopApp(ilfw::Sequencer& sequencer);
    static void ChangeViewFrame(const std::string& frame, const std::string& fallback);
};
} // namespace game
