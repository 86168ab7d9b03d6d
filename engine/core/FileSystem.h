#pragma once
// File primitives of the engine: thin wrappers over the C library's buffered file
// functions, kept in the device-specific unit FileSystem_pf. Every file access of
// the engine goes through these or through il::Loader. Paths are complete paths
// as the path registry found them.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"

#include <cstdio>
#include <string>

namespace il
{
class FileSystem
{
public:
    // fopen: the stream, or null. The engine uses "rb" and "wb".
    static FILE* FileOpen(const std::string& path, const char* mode);
    static void FileClose(FILE* file);
    // fread / fwrite: the number of whole items read or written.
    static unsigned int FileRead(void* buffer, unsigned int size, unsigned int count, FILE* file);
    static unsigned int FileWrite(const void* buffer, unsigned int size, unsigned int count, FILE* file);
    static int FileError(FILE* file);
    // The position in bytes; -1 on failure or when it does not fit 31 bits.
    static s32 FileTell(FILE* file);
    // fseek: 0 on success.
    static int FileSeek(FILE* file, s32 offset, int whence);
    static void FileRewind(FILE* file);
    // True exactly when stat succeeds for the path (a folder counts).
    static bool FileExists(const char* path);
    // The module file's modification time, as "Dec 10 2026 14:05:09"; empty text
    // when the module file cannot be examined.
    static void GetBuildTimestamp(char* buffer, int size);
    static void DebugPrintOpenFiles();
};

// Holds a freshly opened file on the stack and closes it on every way out of
// the reader that opened it.
class SCOPEDILFILE : public NoCopy
{
public:
    explicit SCOPEDILFILE(FILE* file) : m_pFile(file) {}
    ~SCOPEDILFILE() override
    {
        if (m_pFile != nullptr)
            FileSystem::FileClose(m_pFile);
    }
    FILE* Get() const { return m_pFile; }

private:
    FILE* m_pFile;
};
} // namespace il
