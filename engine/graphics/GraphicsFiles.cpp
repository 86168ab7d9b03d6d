/*
 * Implements the graphics file helpers over C stdio and stat.
 */
#include "engine/graphics/GraphicsFiles.h"

#include <sys/stat.h>

namespace il
{
namespace GraphicsFiles
{
bool FindAnimData(const std::string& fileName, std::string& path)
{
    struct stat info;
    // Only the name as given is tested, and any successful stat counts as found.
    if (stat(fileName.c_str(), &info) == 0)
    {
        path = fileName;
        return true;
    }
    path.clear();
    return false;
}

u8* LoadFile(const std::string& path, u32* pSize)
{
    FILE* file = Open(path);
    if (file == nullptr)
        return nullptr;
    const u32 size = GetLength(file);
    // An empty file still gives a non-null zero-length buffer that UnloadFile must free.
    u8* data = new u8[size]();
    // Bytes that fread does not deliver stay zero from the value-initialised allocation.
    Read(data, size, file);
    Close(file);
    if (pSize != nullptr)
        *pSize = size;
    return data;
}

void UnloadFile(u8* data) { delete[] data; }

FILE* Open(const std::string& path) { return fopen(path.c_str(), "rb"); }

void Close(FILE* file)
{
    if (file != nullptr)
        fclose(file);
}

u32 GetLength(FILE* file)
{
    fseek(file, 0, SEEK_END);
    const long length = ftell(file);
    rewind(file);
    // A failed ftell (-1) gives 0, like an empty file.
    return length > 0 ? static_cast<u32>(length) : 0u;
}

bool SeekTo(FILE* file, u32 offset) { return fseek(file, static_cast<long>(offset), SEEK_SET) == 0; }

u32 Read(void* buffer, u32 size, FILE* file) { return static_cast<u32>(fread(buffer, 1, size, file)); }
} // namespace GraphicsFiles
} // namespace il
