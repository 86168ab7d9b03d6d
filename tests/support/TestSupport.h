#pragma once
// Helpers shared by the test executables.
#include <cstddef>
#include <string>
#include <vector>

namespace testsupport
{
// The text of every debug line written since the last reset, in order.
std::vector<std::string> LogLines();
// True when some logged line contains needle.
bool LogContains(const std::string& needle);
// How many logged lines contain needle.
size_t CountLogLines(const std::string& needle);

// A line a case may log, marked by its bit in the case's set of lines due.
struct ExpectedLine
{
    unsigned bit;
    std::string text;
};
// Each line whose bit is in `due` was logged once, the others not at all, and no
// other logged line mentions `about`.
void ExpectLogLines(const std::vector<ExpectedLine>& lines, unsigned due, const std::string& about);
} // namespace testsupport
