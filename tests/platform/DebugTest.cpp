#include "Kesto/DebugMPI.h"
#include "StandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// A long session keeps only its latest lines, oldest dropped first, and clearing
// starts the count afresh.
TEST(DebugOutput, KeepsTheLatestLinesInOrder)
{
    standin::SetDebugEcho(false);
    const Vantrel::Kesto::CDebugMPI debug(0x400);
    const size_t written = standin::DEBUG_LINES_KEPT + 3;
    for (size_t i = 0; i < written; ++i)
        debug.DebugOut(Vantrel::Kesto::kDbgLvlCritical, "line %zu\n", i);

    const std::vector<standin::DebugLine> lines = standin::DebugLines();
    ASSERT_EQ(lines.size(), standin::DEBUG_LINES_KEPT);
    EXPECT_EQ(lines.front().text, "line 3\n");
    EXPECT_EQ(lines.back().text, "line " + std::to_string(written - 1) + "\n");

    standin::ClearDebugLines();
    debug.DebugOut(Vantrel::Kesto::kDbgLvlCritical, "after\n");
    ASSERT_EQ(standin::DebugLines().size(), 1u);
    EXPECT_EQ(standin::DebugLines().front().text, "after\n");
}
} // namespace
