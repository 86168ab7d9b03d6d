#pragma once
// A fixed-size block of memory (a save record, a picture, a curriculum list) kept
// in a file so that a crash or power loss never leaves the owner without a valid
// copy: the main file and a second file, the main file's name + ".bak", holding the
// previous valid content, are each replaced atomically through the platform's
// atomic-file service. Reading falls back to the ".bak" file when the main file is
// missing or damaged and then repairs the main file. A file is valid when its size
// is the block's size and, where the owner gives a content check, its bytes pass
// it: which copy is valid is decided before either file is written, so a damaged
// main file never replaces a valid ".bak" file. The owner keeps the block alive as
// long as the backup file and calls Read once at start and Write whenever the block
// should be saved.
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"

#include <cstdio>
#include <functional>
#include <string>

namespace il
{
class BackupFile : public NoCopy
{
public:
    // The owner's check of a file's bytes (the block's size of them); a copy that
    // fails it is damaged. Empty: the size alone decides.
    typedef std::function<bool(const u8* bytes)> ContentCheck;

    BackupFile(const std::string& path, u32 size, void* data, ContentCheck check = ContentCheck());
    ~BackupFile() override;

    // Fills the block from the main file or, failing that, from the ".bak" file
    // (then rewriting the main file from it, and saying so in the log); true when
    // either was read. When neither is valid the block is left as it was, nothing
    // is written, and each file that is there is named in the log as damaged.
    bool Read();
    // Writes the block when it differs from the content last read (or nothing was
    // read yet); the ".bak" file takes the main file's previous content first when
    // that content is valid. The result is whether the main file was written.
    bool Write();
    // True when the block differs from the cache, or the cache holds nothing valid.
    bool IsCacheDirty() const;
    void CacheData();
    // Writes the block to the main file atomically.
    void WriteFile();
    // Writes the cache to the ".bak" file atomically.
    void WriteBackupFile();

    // Whether the main or the ".bak" file is there at all (a first start has neither).
    bool Exists() const;
    // Copies the main file's bytes as they stand (the ".bak" file's when there is no
    // main file) to path, atomically, replacing what path held; true when copied.
    // Keeps a file the owner could not use from being lost to the next Write.
    bool KeepCopy(const std::string& path) const;
    // The file KeepCopy copies, by its own name.
    std::string GetCopySource() const;
    const std::string& GetPath() const { return m_strPath; }

    bool WasMainWritten() const { return m_bMainWritten; }
    bool WasBackupWritten() const { return m_bBackupWritten; }
    bool WasMainRead() const { return m_bMainRead; }
    bool WasBackupRead() const { return m_bBackupRead; }

private:
    // What the device-specific opening operations return: the one of the two
    // that the operation opened.
    struct FileHandle
    {
        FILE* m_pStream;
        int m_iDescriptor;
    };

    // Device-specific operations (BackupFile_pf).
    static FileHandle OpenFileForReadWrite(const std::string& path, const std::string& mode);
    static FileHandle AtomicOpen(const std::string& path, const std::string& mode);
    static bool AtomicClose(FILE* stream);
    static void AtomicDiscard(FILE* stream);
    static bool DoWrite(FILE* stream, const void* data, u32 size);
    static FileHandle OpenFileAtomicWrite(const std::string& path);
    static void CloseFile(int descriptor);
    static void FlushContentsToDisk(int descriptor);

    // Reads the file at path into the cache; true when it has exactly the block's
    // size, all of it was read and it passes the content check. Otherwise the cache
    // is left invalid.
    bool ReadValidFile(const std::string& path);
    // Replaces the file at path with size bytes atomically; true once committed.
    static bool WriteAtomically(const std::string& path, const void* bytes, u32 size);
    std::string BackupPath() const { return m_strPath + ".bak"; }

    void* m_pData;
    u8* m_pCache;
    u32 m_uSize;
    std::string m_strPath;
    ContentCheck m_check;
    bool m_bMainWritten;
    bool m_bBackupWritten;
    bool m_bMainRead;
    bool m_bBackupRead;
    // Set only when the cache was filled completely (a whole file read, or
    // CacheData); until then every Write writes.
    bool m_bCacheValid;
};
} // namespace il
