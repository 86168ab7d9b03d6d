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

BackupFile::FileHandle BackupFile::OpenFileForReadWrite(const std::string& path, const std::string& mode)
{
    FileHandle handle = {nullptr, -1};
    if (!mode.empty() && mode[0] == 'w')
    {
        // fopen would create the file with whatever the umask leaves of 0666.
        const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, CREATED_FILE_MODE);
        if (descriptor < 0)
            return handle;
        handle.m_pStream = fdopen(descriptor, mode.c_str());
        if (handle.m_pStream == nullptr)
            close(descriptor);
        return handle;
    }
    handle.m_pStream = fopen(path.c_str(), mode.c_str());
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

bool BackupFile::CloseFile(FILE* stream) { return fclose(stream) == 0; }

void BackupFile::CloseFile(int descriptor) { close(descriptor); }

void BackupFile::FlushContentsToDisk(int descriptor) { fsync(descriptor); }
} // namespace il
