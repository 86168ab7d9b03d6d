#pragma once
// Helpers shared by the test executables.
#include <string>
#include <vector>

namespace testsupport
{
// The text of every debug line written since the last reset, in order.
std::vector<std::string> LogLines();
// True when some logged line contains needle.
bool LogContains(const std::string& needle);
} // namespace testsupport
