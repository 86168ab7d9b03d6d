/*
 * Implements the checked field reads. Token takes one whitespace-delimited token, Unsigned and
 * Signed strip a sign and pass the digits to ParseDigits with their type's limit, and Count and
 * Holds compare what a count promises with the characters still buffered. Each failure either
 * calls Refuse or is logged by Token, so the first one is logged once and every later read answers
 * false at once.
 */
#include "framework/levels/LevelReader.h"

#include "engine/core/Debug.h"

namespace ilfw
{
namespace
{
// Digits only, at most limit; an empty or over-long run of digits is refused.
bool ParseDigits(const std::string& text, size_t from, il::u64 limit, il::u64& out)
{
    // A sign with nothing after it, such as "+" or "-", starts at the end of the token and is
    // refused here.
    if (from >= text.size())
        return false;
    il::u64 value = 0;
    for (size_t i = from; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
        // The limit is checked after every digit, so value never grows past limit times ten plus
        // nine, well inside 64 bits; "4294967296" is refused at its last digit.
        if (value > limit)
            return false;
    }
    out = value;
    return true;
}
} // namespace

bool LevelReader::Refuse(const char* what)
{
    il::AutomationPrintf("Level: element %s refused: %s\n", m_element, what);
    m_stream.setstate(std::ios::failbit);
    return false;
}

bool LevelReader::SkipUnknownElement(std::istream& stream)
{
    std::string dropped;
    stream >> dropped;
    return false;
}

bool LevelReader::Token(std::string& out)
{
    // A stream that has already failed answers false without logging, so only the first failure is
    // reported.
    if (m_stream.fail())
        return false;
    m_stream >> out;
    if (m_stream.fail())
    {
        // The text ended: the stream has failed already, so log here.
        il::AutomationPrintf("Level: element %s refused: the text ends inside it\n", m_element);
        return false;
    }
    return true;
}

bool LevelReader::Unsigned(il::u32& out)
{
    std::string token;
    if (!Token(token))
        return false;
    il::u64 value = 0;
    const size_t from = !token.empty() && token[0] == '+' ? 1 : 0;
    if (!ParseDigits(token, from, 0xFFFFFFFFull, value))
        return Refuse("a field is not an unsigned 32-bit number");
    out = static_cast<il::u32>(value);
    return true;
}

bool LevelReader::Signed(il::s32& out)
{
    std::string token;
    if (!Token(token))
        return false;
    const bool negative = !token.empty() && token[0] == '-';
    const size_t from = !token.empty() && (token[0] == '-' || token[0] == '+') ? 1 : 0;
    il::u64 value = 0;
    if (!ParseDigits(token, from, negative ? 0x80000000ull : 0x7FFFFFFFull, value))
        return Refuse("a field is not a signed 32-bit number");
    // With "-5" the digits give 5 and the unsigned negation narrows to -5; the larger negative
    // limit lets the most negative 32-bit value through.
    out = negative ? static_cast<il::s32>(0 - value) : static_cast<il::s32>(value);
    return true;
}

bool LevelReader::Count(il::u32& out, il::u32 tokensPerItem)
{
    il::u32 count = 0;
    if (!Unsigned(count))
        return false;
    if (!Holds(static_cast<il::u64>(count) * tokensPerItem))
        return false;
    out = count;
    return true;
}

il::u64 LevelReader::Remaining() const
{
    const std::streamsize available = m_stream.rdbuf()->in_avail();
    // in_avail is negative when the buffer knows of nothing more; that counts as zero, so any
    // positive requirement is then refused.
    return available > 0 ? static_cast<il::u64>(available) : 0;
}

bool LevelReader::Holds(il::u64 tokens)
{
    // Each token takes a character and a separator before it.
    if (m_stream.fail())
        return false;
    // For example, 3 items of 2 tokens need at least 12 characters left.
    if (tokens * 2 > Remaining())
        return Refuse("a count is larger than the rest of the file can hold");
    return true;
}

bool LevelReader::HoldsCharacters(il::u64 characters)
{
    if (m_stream.fail())
        return false;
    if (characters > Remaining())
        return Refuse("a count is larger than the rest of the file can hold");
    return true;
}
} // namespace ilfw
