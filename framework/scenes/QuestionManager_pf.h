#pragma once
// Device-specific half of the question manager: hands a tutorial launch to the
// device's application manager.
#include <string>

namespace ilfw
{
class QuestionManager_pf
{
public:
    // Runs the application at path above this one with the argument text; both go to
    // the device as they are (no shell, no parsing). The text lives for the call only.
    static void PushTutorial(const std::string& path, const std::string& arguments);
};
} // namespace ilfw
