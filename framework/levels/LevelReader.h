#pragma once
// Careful reading of one level-file element. Level files may come from downloaded
// packages, so every field is read as a whitespace-delimited token and checked: a
// number must be all digits and fit its 32-bit type, and a count must be one that
// the rest of the text can hold before anything is allocated for it. The first
// failure logs one line naming the element and refuses it: the stream is put into
// its failed state, so the level loader reads no further element and the level stops
// there. Used by the arenas, the string table, the geometry and the world scene;
// the stream is the level loader's in-memory text.
#include "engine/core/Types.h"

#include <istream>
#include <string>

namespace ilfw
{
class LevelReader
{
public:
    LevelReader(std::istream& stream, const char* element) : m_stream(stream), m_element(element) {}

    // Each is false (logged, the stream failed) when the field is missing or bad.
    bool Token(std::string& out);
    bool Unsigned(il::u32& out);
    bool Signed(il::s32& out);
    // An unsigned count of items of at least tokensPerItem tokens each.
    bool Count(il::u32& out, il::u32 tokensPerItem);
    // Whether the rest of the text can hold that many more tokens; logged when not.
    bool Holds(il::u64 tokens);
    // Whether the rest of the text holds at least that many characters; logged when not.
    bool HoldsCharacters(il::u64 characters);
    // Logs "what" against the element, fails the stream and answers false; callers
    // refuse only on what they found themselves, so a failed read is logged once.
    bool Refuse(const char* what);
    // An element id the scene does not know costs one token (the loader then reads
    // the next token as an element id); always false, the level scenes' answer to it.
    static bool SkipUnknownElement(std::istream& stream);

    std::istream& Stream() { return m_stream; }
    bool Ok() const { return !m_stream.fail(); }

private:
    // Characters left in the stream's buffer (the whole rest of a level's text).
    il::u64 Remaining() const;

    std::istream& m_stream;
    const char* m_element;
};
} // namespace ilfw
