/*
 * Each wrapper passes straight to its C library stdio call or to stat. Only FileTell, which
 * narrows the position to 31 bits, and GetBuildTimestamp, which reformats the modification time of
 * App.so in the application folder, add logic.
 */
#include "engine/core/FileSystem.h"

#include "engine/core/PathRegistry.h"

#include <climits>
#include <ctime>
#include <sys/stat.h>

namespace il
{
FILE* FileSystem::FileOpen(const std::string& path, const char* mode) { return fopen(path.c_str(), mode); }

void FileSystem::FileClose(FILE* file) { fclose(file); }

unsigned int FileSystem::FileRead(void* buffer, unsigned int size, unsigned int count, FILE* file)
{
    // fread returns at most count, which came in as unsigned int, so the narrowing cast loses
    // nothing.
    return static_cast<unsigned int>(fread(buffer, size, count, file));
}

unsigned int FileSystem::FileWrite(const void* buffer, unsigned int size, unsigned int count, FILE* file)
{
    return static_cast<unsigned int>(fwrite(buffer, size, count, file));
}

int FileSystem::FileError(FILE* file) { return ferror(file); }

s32 FileSystem::FileTell(FILE* file)
{
    const long position = ftell(file);
    // On a 64-bit build ftell can answer beyond what the device's 32-bit word holds
    // (a folder opened as a file may report a huge end): that is no position.
    if (position < 0 || position > INT32_MAX)
        return -1;
    return static_cast<s32>(position);
}

int FileSystem::FileSeek(FILE* file, s32 offset, int whence) { return fseek(file, offset, whence); }

void FileSystem::FileRewind(FILE* file) { rewind(file); }

bool FileSystem::FileExists(const char* path)
{
    struct stat info;
    return stat(path, &info) == 0;
}

void FileSystem::GetBuildTimestamp(char* buffer, int size)
{
    if (buffer == nullptr || size <= 0)
        return;
    // Cleared first so that every early return below leaves empty text.
    buffer[0] = '\0';
    // The application folder comes from the path registry; before the registry exists there is
    // nothing to examine.
    if (PathRegistry::sm_pInstance == nullptr)
        return;
    const std::string path = PathRegistry::sm_pInstance->GetAppPath() + "/App.so";
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return;
    const time_t modified = info.st_mtime;
    const char* text = ctime(&modified);
    // ctime's form: "Wed Dec 10 14:05:09 2026\n"; names are three letters.
    char weekday[4];
    char month[4];
    int day = 0, hour = 0, minute = 0, second = 0, year = 0;
    if (text == nullptr ||
        sscanf(text, "%3s %3s %d %d:%d:%d %d", weekday, month, &day, &hour, &minute, &second, &year) != 7)
        return;
    // Reorders ctime's fields to month, day and year, then the time with two-digit hours, minutes
    // and seconds; snprintf cuts the text to size - 1 characters and ends it with a zero.
    snprintf(buffer, static_cast<size_t>(size), "%s %d %d %02d:%02d:%02d", month, day, year, hour, minute, second);
}

void FileSystem::DebugPrintOpenFiles() {}
} // namespace il
