#pragma once
// Atomic file replacement of the device. fopenAtomic opens a new version of the
// file for writing; nothing reaches the path until fcloseAtomic commits it, and
// after the commit the path holds either the whole old or the whole new content,
// also across a crash or power loss at any moment. Writes are unbuffered, so a
// write that the storage refuses shows in fwrite's count at once.
#include <cstdio>

extern "C"
{
    // mode must be a writing mode ("wb" or "w"). Null on failure (errno set).
    FILE* fopenAtomic(const char* path, const char* mode);
    // Flushes the new version to storage and puts it in place of the file.
    // 0 when committed; EOF when anything failed, and then the old content stays.
    // The stream is closed either way.
    int fcloseAtomic(FILE* file);
    // Closes the stream and drops the new version: the file keeps its old content.
    int fdiscardAtomic(FILE* file);
}
