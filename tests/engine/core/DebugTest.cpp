/*
 * Checks that AutomationPrintf turns each call into exactly one captured debug line. It adds a
 * trailing newline only when one is missing, and it cuts long output. Echo is turned off for each
 * case and back on at its end.
 */
#include "engine/core/Debug.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
std::string LastLine()
{
    const std::vector<standin::DebugLine> lines = standin::DebugLines();
    // Returns an empty string when nothing has been captured.
    return lines.empty() ? std::string() : lines.back().text;
}

TEST(AutomationPrintf, WritesOneLineEndingInNewline)
{
    standin::SetDebugEcho(false);
    const struct
    {
        std::string format;
        std::string expected;
    } cases[] = {
        {"Name=A1", "Name=A1\n"},
        {"Load texture: done\n", "Load texture: done\n"},
    };
    for (const auto& c : cases)
    {
        il::AutomationPrintf("%s", c.format.c_str());
        EXPECT_EQ(LastLine(), c.expected);
    }
    il::AutomationPrintf("Load texture: %s\n", "a%d%s.tex");
    EXPECT_EQ(LastLine(), "Load texture: a%d%s.tex\n"); // written verbatim
    const std::vector<standin::DebugLine> lines = standin::DebugLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().module, 0x400);
    EXPECT_EQ(lines.back().level, 4);
    // Each of the three calls so far added exactly one line.
    EXPECT_EQ(lines.size(), 3u);
    standin::SetDebugEcho(true);
}

TEST(AutomationPrintf, CutsLongTextsTo255CharactersPlusNewline)
{
    standin::SetDebugEcho(false);
    const std::string longText(400, 'x');
    il::AutomationPrintf("%s", longText.c_str());
    EXPECT_EQ(LastLine(), std::string(255, 'x') + "\n");

    // 254 characters plus the newline make 255 in all, so the text stays as it is and gains no
    // second newline.
    const std::string exact = std::string(254, 'y') + "\n";
    il::AutomationPrintf("%s", exact.c_str());
    EXPECT_EQ(LastLine(), exact);
    standin::SetDebugEcho(true);
}
} // namespace
