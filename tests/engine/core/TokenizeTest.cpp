/*
 * Checks il::Tokenize against a table of text and delimiter pairs. An empty token is kept wherever
 * two delimiters meet or one sits at either end. Text without the delimiter, even empty text,
 * comes back as one token.
 */
#include "engine/core/Tokenize.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
TEST(Tokenize, SplitsAtEveryWholeDelimiter)
{
    typedef std::vector<std::string> Tokens;
    const struct
    {
        std::string text;
        std::string delimiter;
        Tokens tokens;
    } cases[] = {
        {"a,b,,c", ",", {"a", "b", "", "c"}},
        {"a,", ",", {"a", ""}},
        {",a", ",", {"", "a"}},
        {"no delimiter", ",", {"no delimiter"}},
        {"", ",", {""}},
        // A longer delimiter is removed whole, not just its first character.
        {"a::b::c", "::", {"a", "b", "c"}},
        {"a::", "::", {"a", ""}},
        {"::::", "::", {"", "", ""}},
        {"a:b::c", "::", {"a:b", "c"}},
        {"one, two, three", ", ", {"one", "two", "three"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(il::Tokenize(c.text, c.delimiter), c.tokens) << "\"" << c.text << "\" at \"" << c.delimiter << "\"";
}
} // namespace
