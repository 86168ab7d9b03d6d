#pragma once
// File access of the graphics loaders (tile animations and texture files): finding a
// file in the animation-data search folders, whole-file loads and the stream reads
// of frame-by-frame image data.
#include "engine/core/Types.h"

#include <cstdio>
#include <string>

namespace il
{
namespace GraphicsFiles
{
// The path of fileName in the animation-data search list; false and empty when absent.
bool FindAnimData(const std::string& fileName, std::string& path);
// The whole file (new[]); null when it cannot be opened.
u8* LoadFile(const std::string& path, u32* pSize);
void UnloadFile(u8* data);
FILE* Open(const std::string& path);
void Close(FILE* file);
// The file's length in bytes (the position is left at the start).
u32 GetLength(FILE* file);
bool SeekTo(FILE* file, u32 offset);
// Bytes read.
u32 Read(void* buffer, u32 size, FILE* file);
} // namespace GraphicsFiles
} // namespace il
