#pragma once
// The system's log line: every diagnostic goes through here to the platform's
// debug output, one line per call.

namespace il
{
// printf-style; texts are cut to 255 characters and get a newline unless they end in one.
void AutomationPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
} // namespace il
