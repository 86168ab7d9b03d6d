// The counting hook behind standin::GetFileReadCounts. Executables linked with
// "-Wl,--wrap=fread" (platform_control adds the option) reach __wrap_fread instead
// of the C library's; it counts the call and forwards it unchanged. This library is
// linked without the option, so the call below reaches the C library.
#include "StandInFileCounts.h"
#include "StandInState.h"

#include <cstdio>

namespace
{
standin::FileReadCounts& ReadCounts()
{
    static standin::FileReadCounts s_counts;
    return s_counts;
}

standin::detail::ResetHook s_readCountsReset([] { standin::ResetFileReadCounts(); });
} // namespace

namespace standin
{
FileReadCounts GetFileReadCounts() { return ReadCounts(); }
void ResetFileReadCounts() { ReadCounts() = FileReadCounts(); }
} // namespace standin

extern "C"
{
    size_t __wrap_fread(void* buffer, size_t size, size_t count, FILE* file)
    {
        const size_t items = fread(buffer, size, count, file);
        ++ReadCounts().reads;
        ReadCounts().bytes += static_cast<uint64_t>(items) * size;
        return items;
    }
}
