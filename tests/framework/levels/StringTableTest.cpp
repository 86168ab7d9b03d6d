/*
 * Tests for StringTable::Initialize, fed streams built with LevelWriter and leveltest::Payload.
 * They cover both line endings, leaving the stream at the next element, the order of strings when
 * two elements are read, lookups past the end, and the refusal of damaged string counts.
 */
#include "framework/levels/StringTable.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/LevelWriter.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Writes one strings element and then the raw text "7 next", so a test can read 7 to confirm where
// Initialize stopped.
std::string Strings(const std::vector<std::string>& lines, bool crlf)
{
    formats::LevelWriter writer(crlf);
    writer.Strings({"Lines", 1, lines});
    writer.Raw("7 next");
    return writer.Text();
}

// LF and CR-LF files read the same strings, spaces kept and line ends dropped, and
// the element's last field is followed by the next element's id.
TEST(StringTable, ReadsOneStringPerLineWithEitherLineEnd)
{
    const std::vector<std::string> lines = {"Hello there", "", "  two  spaces"};
    for (const bool crlf : {false, true})
    {
        ilfw::StringTable table;
        std::istringstream stream = leveltest::Payload(Strings(lines, crlf));
        ASSERT_TRUE(table.Initialize(stream)) << crlf;
        ASSERT_EQ(table.GetCount(), 3u) << crlf;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(table.GetString(i), lines[i]) << crlf << i;
        il::u32 next = 0;
        // Reading 7 here shows that Initialize consumed exactly its own element.
        stream >> next;
        EXPECT_EQ(next, 7u) << crlf;
    }
}

TEST(StringTable, LaterElementsGoInFrontAndLookupsPastTheEndGiveNothing)
{
    ilfw::StringTable table;
    std::istringstream first = leveltest::Payload(Strings({"a", "b"}, false));
    std::istringstream second = leveltest::Payload(Strings({"c"}, false));
    ASSERT_TRUE(table.Initialize(first));
    ASSERT_TRUE(table.Initialize(second));
    // The second element's "c" sits at index 0, ahead of the first's "a" and "b" at 1 and 2. Index
    // 3 is past the end, so it returns "" and logs the count held.
    EXPECT_EQ(table.GetString(0), "c");
    EXPECT_EQ(table.GetString(2), "b");
    EXPECT_EQ(table.GetString(3), "");
    EXPECT_TRUE(testsupport::LogContains("no string 3 (3 held)"));
}

TEST(StringTable, DamagedElementsAreRefusedAndChangeNothing)
{
    // Each case writes the element by hand: the StringTable hash, a name, a 0, then the damaged
    // count and its lines.
    const std::string id = std::to_string(il::HashLiteral("StringTable"));
    const struct
    {
        const char* name;
        std::string text;
        const char* line;
    } cases[] = {
        {"negative count", id + " S 0 -2\na\nb\n", "negative string count"},
        {"count beyond the file", id + " S 0 4000\na\n", "larger than the rest of the file"},
        {"missing last line", id + " S 0 3\na\nb", "ends before its last string"},
        {"count not a number", id + " S 0 two\n", "not a signed 32-bit number"},
    };
    for (const auto& c : cases)
    {
        // Clearing the log lets each case's LogContains see only its own lines.
        standin::ClearDebugLines();
        ilfw::StringTable table;
        std::istringstream stream = leveltest::Payload(c.text);
        EXPECT_FALSE(table.Initialize(stream)) << c.name;
        // A refused element leaves the stream failed and the table empty.
        EXPECT_TRUE(stream.fail()) << c.name;
        EXPECT_EQ(table.GetCount(), 0u) << c.name;
        EXPECT_TRUE(testsupport::LogContains(c.line)) << c.name;
    }
}
} // namespace
