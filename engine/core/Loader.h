#pragma once
// Whole-file loading: a file read into one heap block of exactly its size. The
// level, tile-animation, font, tile-resource, texture and model loaders take their
// files through here and parse the block in place.
#include "engine/core/Types.h"

#include <string>

namespace il
{
class Loader
{
public:
    // The whole file in a new byte array of exactly its size (no terminating zero;
    // an empty file gives a valid empty block). Null when the file cannot be
    // opened, or (logged) cannot be measured or does not fit in memory. The size is
    // stored through size when that is not null.
    static void* LoadFile(const std::string& path, u32* size);
    // The first bytes of a file (up to count; the rest of the buffer is left alone)
    // and the file's size, for readers that check a header before loading the whole.
    // False when the file cannot be opened, measured or read.
    static bool LoadHead(const std::string& path, void* buffer, u32 count, u32* size);
    // Frees a block from LoadFile; null is ignored.
    static void UnloadFile(void* data);
    // The file's size in bytes; 0 when it cannot be opened.
    static u32 GetFileSize(const std::string& path);
};
} // namespace il
