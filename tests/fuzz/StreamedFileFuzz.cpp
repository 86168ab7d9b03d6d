// Streamed chunk files: loaded whole or with the number of cache slots the input's
// first byte gives, then every chunk loaded, read and released, as their owners do.
#include "engine/core/StreamedFile.h"
#include "tests/fuzz/FuzzTitle.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(false);
    if (size < 1)
        return 0;
    const std::string path = title.Write("Worlds/Fuzz.dat", fuzz::Bytes(bytes + 1, bytes + size));
    il::StreamedFile* file = new il::StreamedFile;
    file->AddRef();
    file->Load(path, bytes[0] % 4);
    // The file's own users know their block sizes from the static data's content;
    // here the reader's copying and inflating is what is tried.
    file->GetStaticData();
    const il::u32 chunks = std::min<il::u32>(file->GetChunkCount(), 64);
    // Twice round: the second pass finds cached chunks and reuses released slots.
    for (il::u32 pass = 0; pass < 2; ++pass)
    {
        for (il::u32 i = 0; i < chunks; ++i)
        {
            file->LoadChunk(i);
            file->GetLoadedChunk(i);
            file->ReleaseChunk(i);
        }
    }
    if (!file->Release())
        delete file;
    return 0;
}
