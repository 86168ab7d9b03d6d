/*
 * Turns the standin namespace's captured debug lines into strings and checks them for tests, and
 * resets the standin state before every test through a googletest listener registered during
 * static initialisation. The search helpers scan a fresh copy from LogLines on each call.
 */
#include "tests/support/TestSupport.h"

#include "StandIn.h"

#include <gtest/gtest.h>

namespace testsupport
{
std::vector<std::string> LogLines()
{
    std::vector<std::string> lines;
    for (const standin::DebugLine& line : standin::DebugLines())
        lines.push_back(line.text);
    return lines;
}

bool LogContains(const std::string& needle)
{
    for (const std::string& line : LogLines())
        if (line.find(needle) != std::string::npos)
            return true;
    return false;
}

size_t CountLogLines(const std::string& needle)
{
    size_t count = 0;
    for (const std::string& line : LogLines())
        count += line.find(needle) != std::string::npos;
    return count;
}

void ExpectLogLines(const std::vector<ExpectedLine>& lines, unsigned due, const std::string& about)
{
    size_t expected = 0;
    for (const ExpectedLine& line : lines)
    {
        // With lines at bits 1 and 2 and due = 1, the first text must appear exactly once and the
        // second not at all, and `about` must then match exactly 1 line.
        const bool said = (due & line.bit) != 0;
        expected += said;
        EXPECT_EQ(CountLogLines(line.text), said ? 1u : 0u) << line.text;
    }
    // Catches logged lines outside the list that still mention `about`.
    EXPECT_EQ(CountLogLines(about), expected) << "lines mentioning " << about;
}

namespace
{
// Every test starts from a fresh stand-in: real clock, empty log.
class StandInReset : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { standin::Reset(); }
};

struct RegisterStandInReset
{
    // The listener list takes ownership of the new listener; doing this from a namespace-scope
    // object registers it before any test starts.
    RegisterStandInReset() { ::testing::UnitTest::GetInstance()->listeners().Append(new StandInReset); }
};
RegisterStandInReset s_registerStandInReset;
} // namespace
} // namespace testsupport
