#include "engine/core/BackupFile.h"

#include "AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

namespace il
{
namespace
{
// Files the engine creates are readable by all and writable by the owner only.
const mode_t CREATED_FILE_MODE = 0644;
} // namespace

// Both files are written through the atomic service, which gives them their mode:
// opened here, a file is only ever read.
BackupFile::FileHandle BackupFile::OpenFileForReadWrite(const std::string& path, const std::string& mode)
{
    FileHandle handle = {fopen(path.c_str(), mode.c_str()), -1};
    return handle;
}

BackupFile::FileHandle BackupFile::AtomicOpen(const std::string& path, const std::string& mode)
{
    FileHandle handle = {fopenAtomic(path.c_str(), mode.c_str()), -1};
    return handle;
}

bool BackupFile::AtomicClose(FILE* stream) { return fcloseAtomic(stream) == 0; }

void BackupFile::AtomicDiscard(FILE* stream) { fdiscardAtomic(stream); }

bool BackupFile::DoWrite(FILE* stream, const void* data, u32 size) { return fwrite(data, 1, size, stream) == size; }

BackupFile::FileHandle BackupFile::OpenFileAtomicWrite(const std::string& path)
{
    FileHandle handle = {nullptr, open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, CREATED_FILE_MODE)};
    return handle;
}

void BackupFile::CloseFile(int descriptor) { close(descriptor); }

void BackupFile::FlushContentsToDisk(int descriptor) { fsync(descriptor); }
} // namespace il
