/*
 * Run-time forms of the djb2 hashes that match HashLiteral byte for byte, so HashString("a") and
 * HashLiteral("a") both give 5381 × 33 + 97 = 177670.
 */
#include "engine/core/Hash.h"

namespace il
{
u32 HashString(const char* name) { return HashAppend(HASH_SEED, name); }

u32 HashBuffer(const unsigned char* data, size_t length) { return HashBufferAppend(HASH_SEED, data, length); }

// Continues from h, so hashing two buffers in turn gives the hash of the two joined.
u32 HashBufferAppend(u32 h, const unsigned char* data, size_t length)
{
    for (size_t i = 0; i < length; ++i)
        h = HashAppendChar(h, data[i]);
    return h;
}

u32 HashAppend(u32 h, char c) { return HashAppendChar(h, static_cast<unsigned char>(c)); }

u32 HashAppend(u32 h, const char* text)
{
    for (; *text != '\0'; ++text)
        h = HashAppendChar(h, static_cast<unsigned char>(*text));
    return h;
}
} // namespace il
