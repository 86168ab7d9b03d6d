#pragma once
// Control interface of the stand-in's file-read counter. Executables linked with the
// counting hook (platform_control adds it) count every fread the system makes and
// pass it on unchanged: tests check that a loader reads only what it must (a tile
// already held is not read again).
#include <cstdint>

namespace standin
{
struct FileReadCounts
{
    uint32_t reads = 0; // fread calls
    uint64_t bytes = 0; // bytes they delivered
};
FileReadCounts GetFileReadCounts();
void ResetFileReadCounts();
} // namespace standin
