#include "engine/core/BackupFile.h"

#include "engine/core/Debug.h"
#include "engine/core/FileSystem.h"

#include <cassert>
#include <cstring>
#include <utility>

namespace il
{
BackupFile::BackupFile(const std::string& path, u32 size, void* data, ContentCheck check)
    : m_pData(data), m_pCache(new u8[size]()), m_uSize(size), m_strPath(path), m_check(std::move(check)),
      m_bMainWritten(false), m_bBackupWritten(false), m_bMainRead(false), m_bBackupRead(false), m_bCacheValid(false)
{
    assert(data != nullptr && size > 0);
}

BackupFile::~BackupFile() { delete[] m_pCache; }

bool BackupFile::ReadValidFile(const std::string& path)
{
    m_bCacheValid = false;
    SCOPEDILFILE file(OpenFileForReadWrite(path, "rb").m_pStream);
    if (file.Get() == nullptr || FileSystem::FileSeek(file.Get(), 0, SEEK_END) != 0)
        return false;
    const s32 size = FileSystem::FileTell(file.Get());
    FileSystem::FileRewind(file.Get());
    if (size < 0 || static_cast<u32>(size) != m_uSize)
        return false;
    m_bCacheValid =
        FileSystem::FileRead(m_pCache, 1, m_uSize, file.Get()) == m_uSize && (!m_check || m_check(m_pCache));
    return m_bCacheValid;
}

// Both files are judged before either is written: a repair only ever copies a copy
// that passed the check.
bool BackupFile::Read()
{
    m_bBackupRead = false;
    m_bMainRead = ReadValidFile(m_strPath);
    if (m_bMainRead)
    {
        memcpy(m_pData, m_pCache, m_uSize);
        // Nothing is lost when the backup is damaged, but damage on the card is said
        // before the good copy replaces it.
        const std::string backup = BackupPath();
        if (FileSystem::FileExists(backup.c_str()) && !ReadValidFile(backup))
            AutomationPrintf("BackupFile: the backup %s was damaged and is replaced by the main file\n",
                             backup.c_str());
        CacheData();
        WriteBackupFile();
        return true;
    }
    m_bBackupRead = ReadValidFile(BackupPath());
    if (m_bBackupRead)
    {
        memcpy(m_pData, m_pCache, m_uSize);
        WriteFile();
        AutomationPrintf("BackupFile: %s was missing or damaged; its backup was read instead and the main file %s\n",
                         m_strPath.c_str(), m_bMainWritten ? "restored from it" : "could not be restored");
        return true;
    }
    // Neither copy is valid: every one that is there is damaged, and is said by its own
    // name before the owner's next writes replace it.
    for (const std::string& path : {m_strPath, BackupPath()})
        if (FileSystem::FileExists(path.c_str()))
            AutomationPrintf("BackupFile: %s was damaged and was not read\n", path.c_str());
    return false;
}

bool BackupFile::Write()
{
    if (!IsCacheDirty())
        return m_bMainWritten;
    m_bMainWritten = false;
    m_bBackupWritten = false;
    // The ".bak" file takes the main file's content before it is replaced, unless
    // that content is damaged: the ".bak" file then keeps what it holds.
    m_bMainRead = ReadValidFile(m_strPath);
    if (m_bMainRead)
        WriteBackupFile();
    WriteFile();
    return m_bMainWritten;
}

bool BackupFile::IsCacheDirty() const { return !m_bCacheValid || memcmp(m_pCache, m_pData, m_uSize) != 0; }

void BackupFile::CacheData()
{
    memcpy(m_pCache, m_pData, m_uSize);
    m_bCacheValid = true;
}

void BackupFile::WriteFile() { m_bMainWritten = WriteAtomically(m_strPath, m_pData, m_uSize); }

bool BackupFile::WriteAtomically(const std::string& path, const void* bytes, u32 size)
{
    FILE* stream = AtomicOpen(path, "wb").m_pStream;
    if (stream == nullptr)
        return false;
    if (DoWrite(stream, bytes, size))
        return AtomicClose(stream); // written only once it is committed
    AtomicDiscard(stream);          // the file keeps its previous content
    return false;
}

bool BackupFile::Exists() const
{
    return FileSystem::FileExists(m_strPath.c_str()) || FileSystem::FileExists(BackupPath().c_str());
}

std::string BackupFile::GetCopySource() const
{
    return FileSystem::FileExists(m_strPath.c_str()) ? m_strPath : BackupPath();
}

bool BackupFile::KeepCopy(const std::string& path) const
{
    SCOPEDILFILE from(OpenFileForReadWrite(GetCopySource(), "rb").m_pStream);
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

void BackupFile::WriteBackupFile() { m_bBackupWritten = WriteAtomically(BackupPath(), m_pCache, m_uSize); }
} // namespace il
