#include "engine/core/BackupFile.h"

#include "engine/core/FileSystem.h"

#include <cassert>
#include <cstring>

namespace il
{
BackupFile::BackupFile(const std::string& path, u32 size, void* data)
    : m_pData(data), m_pCache(new u8[size]()), m_uSize(size), m_strPath(path), m_bMainWritten(false),
      m_bBackupWritten(false), m_bMainRead(false), m_bBackupRead(false), m_bCacheValid(false)
{
    assert(data != nullptr && size > 0);
}

BackupFile::~BackupFile() { delete[] m_pCache; }

bool BackupFile::ReadIntoCache(FILE* stream)
{
    if (FileSystem::FileSeek(stream, 0, SEEK_END) != 0)
        return false;
    const s32 size = FileSystem::FileTell(stream);
    FileSystem::FileRewind(stream);
    if (size < 0 || static_cast<u32>(size) != m_uSize)
        return false;
    m_bCacheValid = FileSystem::FileRead(m_pCache, 1, m_uSize, stream) == m_uSize;
    return m_bCacheValid;
}

bool BackupFile::Read()
{
    m_bBackupRead = false;
    m_bMainRead = false;
    {
        SCOPEDILFILE main(OpenFileForReadWrite(m_strPath, "rb").m_pStream);
        if (main.Get() != nullptr && ReadIntoCache(main.Get()))
        {
            m_bMainRead = true;
            memcpy(m_pData, m_pCache, m_uSize);
            WriteBackupFile();
        }
    }
    if (m_bMainRead)
        return true;

    SCOPEDILFILE backup(OpenFileForReadWrite(BackupPath(), "rb").m_pStream);
    if (backup.Get() != nullptr && ReadIntoCache(backup.Get()))
    {
        m_bBackupRead = true;
        memcpy(m_pData, m_pCache, m_uSize);
        WriteFile();
    }
    return m_bBackupRead;
}

bool BackupFile::Write()
{
    if (!IsCacheDirty())
        return m_bMainWritten;
    m_bMainWritten = false;
    m_bBackupWritten = false;
    m_bMainRead = false;

    {
        // The ".bak" file takes the main file's content before it is replaced.
        SCOPEDILFILE main(OpenFileForReadWrite(m_strPath, "rb").m_pStream);
        if (main.Get() != nullptr && ReadIntoCache(main.Get()))
        {
            m_bMainRead = true;
            WriteBackupFile();
        }
    }
    WriteFile();
    return m_bMainWritten;
}

bool BackupFile::IsCacheDirty() const { return !m_bCacheValid || memcmp(m_pCache, m_pData, m_uSize) != 0; }

void BackupFile::CacheData()
{
    memcpy(m_pCache, m_pData, m_uSize);
    m_bCacheValid = true;
}

void BackupFile::WriteFile()
{
    m_bMainWritten = false;
    FILE* stream = AtomicOpen(m_strPath, "wb").m_pStream;
    if (stream == nullptr)
        return;
    if (DoWrite(stream, m_pData, m_uSize))
        m_bMainWritten = AtomicClose(stream); // written only once it is committed
    else
        AtomicDiscard(stream); // the main file keeps its previous content
}

bool BackupFile::Exists() const
{
    return FileSystem::FileExists(m_strPath.c_str()) || FileSystem::FileExists(BackupPath().c_str());
}

bool BackupFile::KeepCopy(const std::string& path) const
{
    const std::string source = FileSystem::FileExists(m_strPath.c_str()) ? m_strPath : BackupPath();
    SCOPEDILFILE from(OpenFileForReadWrite(source, "rb").m_pStream);
    if (from.Get() == nullptr)
        return false;
    FILE* to = AtomicOpen(path, "wb").m_pStream;
    if (to == nullptr)
        return false;
    // In pieces: a damaged file can be of any size.
    u8 piece[4096];
    bool copied = true;
    for (u32 count; copied && (count = FileSystem::FileRead(piece, 1, sizeof(piece), from.Get())) > 0;)
        copied = DoWrite(to, piece, count);
    copied = copied && FileSystem::FileError(from.Get()) == 0;
    if (!copied)
    {
        AtomicDiscard(to);
        return false;
    }
    return AtomicClose(to);
}

void BackupFile::WriteBackupFile()
{
    m_bBackupWritten = false;
    FILE* stream = OpenFileForReadWrite(BackupPath(), "wb").m_pStream;
    if (stream == nullptr)
        return;
    const bool written = FileSystem::FileWrite(m_pCache, 1, m_uSize, stream) == m_uSize;
    // Buffered bytes reach the file only at the close, which can fail as well.
    m_bBackupWritten = CloseFile(stream) && written;
}
} // namespace il
