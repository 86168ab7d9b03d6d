#pragma once
// djb2 name hashes: every named thing (sequences, layers, element types, attributes,
// classes, cached assets) is looked up by the 32-bit hash of its name. Bytes count
// as unsigned (0..255) whatever the signedness of char on the build.
#include "engine/core/Types.h"

#include <cstddef>
#include <string>

namespace il
{
const u32 HASH_SEED = 5381;

// Usable in constant expressions, so type records and tables of hashes are built
// at compile time.
constexpr u32 HashAppendChar(u32 h, unsigned char c) { return h * 33u + c; }

constexpr u32 HashAppendLiteral(u32 h, const char* text)
{
    return *text == '\0' ? h : HashAppendLiteral(HashAppendChar(h, static_cast<unsigned char>(*text)), text + 1);
}

constexpr u32 HashLiteral(const char* name) { return HashAppendLiteral(HASH_SEED, name); }

u32 HashString(const char* name);
inline u32 HashString(const std::string& name) { return HashString(name.c_str()); }
u32 HashBuffer(const unsigned char* data, size_t length);
u32 HashBufferAppend(u32 h, const unsigned char* data, size_t length);
u32 HashAppend(u32 h, char c);
u32 HashAppend(u32 h, const char* text);
} // namespace il
