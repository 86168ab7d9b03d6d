// Backup files: a damaged main file and ".bak" copy (sizes and contents from the
// input) read into a fixed-size block, which is then written back as the save record
// does, with a content check as the save record gives one.
#include "engine/core/BackupFile.h"
#include "tests/fuzz/FuzzTitle.h"

#include <cstdio>

namespace
{
const il::u32 BLOCK_SIZE = 64;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(false);
    const std::vector<fuzz::Bytes> files = fuzz::Split(bytes, size, 2);
    const std::string path = title.Write("Save.bin", files[0]);
    title.Write("Save.bin.bak", files[1]);
    il::u8 block[BLOCK_SIZE] = {};
    {
        il::BackupFile file(path, BLOCK_SIZE, block, [](const il::u8* record) { return record[0] != 0; });
        file.Read();
        block[0] ^= 0x5A;
        file.Write();
    }
    remove(path.c_str());
    remove((path + ".bak").c_str());
    return 0;
}
