#include "Kesto/DebugMPI.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A program left running for hours writes lines without end: the stand-in keeps the
// newest 4,096, in order, and drops the older ones.
TEST(DebugOutput, KeepsOnlyTheNewestLines)
{
    standin::SetDebugEcho(false);
    standin::ClearDebugLines();
    const Vantrel::Kesto::CDebugMPI debug(7);
    for (int i = 0; i < 5000; ++i)
        debug.DebugOut(Vantrel::Kesto::kDbgLvlCritical, "line %d\n", i);
    const std::vector<standin::DebugLine> lines = standin::DebugLines();
    ASSERT_EQ(lines.size(), 4096u);
    EXPECT_EQ(lines.front().text, "line 904\n");
    EXPECT_EQ(lines.back().text, "line 4999\n");
    EXPECT_EQ(lines.back().module, 7);
}
} // namespace
