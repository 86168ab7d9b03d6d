#include "engine/core/Loader.h"

#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"

#include <new>

namespace il
{
namespace
{
// The end position of an open file, the position left at the start; -1 when the
// stream has no size (a folder, or a file beyond 2 GB).
s32 MeasureOpenFile(FILE* file)
{
    if (FileSystem::FileSeek(file, 0, SEEK_END) != 0)
        return -1;
    const s32 size = FileSystem::FileTell(file);
    FileSystem::FileRewind(file);
    return size;
}
} // namespace

void* Loader::LoadFile(const std::string& path, u32* size)
{
    SCOPEDILFILE file(FileSystem::FileOpen(path, "rb"));
    if (file.Get() == nullptr)
        return nullptr;
    const s32 length = MeasureOpenFile(file.Get());
    if (length < 0)
    {
        AutomationPrintf("Loader::LoadFile: cannot measure %s\n", path.c_str());
        return nullptr;
    }
    // Zero-filled, so a short read leaves a defined tail rather than stale heap.
    u8* data = new (std::nothrow) u8[static_cast<u32>(length)]();
    if (data == nullptr)
    {
        AutomationPrintf("Loader::LoadFile: no memory for %s (%d bytes)\n", path.c_str(), length);
        return nullptr;
    }
    const u32 read = FileSystem::FileRead(data, 1, static_cast<u32>(length), file.Get());
    if (read < static_cast<u32>(length))
        fputs("Reading error\n", stderr);
    if (size != nullptr)
        *size = static_cast<u32>(length);
    return data;
}

bool Loader::LoadHead(const std::string& path, void* buffer, u32 count, u32* size)
{
    SCOPEDILFILE file(FileSystem::FileOpen(path, "rb"));
    const s32 length = file.Get() != nullptr ? MeasureOpenFile(file.Get()) : -1;
    if (length < 0)
        return false;
    const u32 wanted = count < static_cast<u32>(length) ? count : static_cast<u32>(length);
    if (FileSystem::FileRead(buffer, 1, wanted, file.Get()) < wanted)
        return false;
    if (size != nullptr)
        *size = static_cast<u32>(length);
    return true;
}

void Loader::UnloadFile(void* data) { delete[] static_cast<u8*>(data); }

u32 Loader::GetFileSize(const std::string& path)
{
    SCOPEDILFILE file(FileSystem::FileOpen(path, "rb"));
    if (file.Get() == nullptr)
        return 0;
    const s32 length = MeasureOpenFile(file.Get());
    return length < 0 ? 0 : static_cast<u32>(length);
}
} // namespace il
