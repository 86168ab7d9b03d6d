#include "AtomicFile.h"

#include "Kesto/DebugMPI.h"
#include "StandInFilesState.h"
#include "StandInState.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Atomic files are written to a temporary file next to the target (so the final
// rename stays within one file system) through a cookie stream, which lets the
// stand-in see every write and inject the faults the control interface asks for.
namespace
{
using standin::AtomicFault;
using standin::AtomicStep;

// Owner-only write plus read for all: never more than that, whatever the umask.
const mode_t ATOMIC_FILE_MODE = 0644;
// A target's temporary file is its name with this and mkstemp's six letters or digits.
const char TEMPORARY_SUFFIX[] = ".tmp-";
const size_t TEMPORARY_LETTERS = 6;
// The stand-in's own lines in the debug output.
const Vantrel::Kesto::tDebugSignature STAND_IN_MODULE_ID = 0x100;

struct AtomicRecord
{
    int descriptor = -1;
    std::string temporary;
    std::string target;
    uint32_t written = 0;
};

struct AtomicRegistry
{
    std::mutex mutex;
    std::map<FILE*, AtomicRecord*> open;
};

AtomicRegistry& Atomics()
{
    static AtomicRegistry s_registry;
    return s_registry;
}

// The fault that applies to writes of target: none when it is meant for another file.
const AtomicFault& Fault(const std::string& target)
{
    static const AtomicFault s_none;
    const standin::detail::FilesState& files = standin::detail::Files();
    return files.atomicFaultPath.empty() || files.atomicFaultPath == target ? files.atomicFault : s_none;
}

// True when the fault asks this step to fail.
bool StepFails(const std::string& target, AtomicStep::eAtomicStep step)
{
    const AtomicFault& fault = Fault(target);
    return fault.kind == AtomicFault::eFailStep && fault.step == step;
}

// Ends the process when the fault asks for a crash right after this step (callers
// ask after the step has happened).
void CrashPoint(const std::string& target, AtomicStep::eAtomicStep step)
{
    const AtomicFault& fault = Fault(target);
    if (fault.kind == AtomicFault::eCrashAfterStep && fault.step == step)
        _exit(standin::ATOMIC_CRASH_EXIT_CODE);
}

ssize_t WriteAll(int descriptor, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size)
    {
        const ssize_t count = write(descriptor, data + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        done += static_cast<size_t>(count);
    }
    return static_cast<ssize_t>(done);
}

// The cookie stream's writer: the number of bytes taken, 0 on error.
ssize_t CookieWrite(void* cookie, const char* data, size_t size)
{
    AtomicRecord* record = static_cast<AtomicRecord*>(cookie);
    size_t allowed = size;
    const AtomicFault& fault = Fault(record->target);
    if (fault.kind == AtomicFault::eShortWrite)
        allowed = fault.bytes > record->written ? std::min<size_t>(size, fault.bytes - record->written) : 0;
    if (StepFails(record->target, AtomicStep::eWritten))
        allowed = 0;
    if (allowed == 0)
    {
        errno = ENOSPC;
        return 0;
    }
    const ssize_t done = WriteAll(record->descriptor, data, allowed);
    record->written += static_cast<uint32_t>(done);
    if (done > 0)
        CrashPoint(record->target, AtomicStep::eWritten);
    return done;
}

int CookieClose(void* cookie)
{
    AtomicRecord* record = static_cast<AtomicRecord*>(cookie);
    const int result = close(record->descriptor);
    record->descriptor = -1;
    return result;
}

AtomicRecord* Take(FILE* file)
{
    AtomicRegistry& registry = Atomics();
    std::lock_guard<std::mutex> lock(registry.mutex);
    const auto found = registry.open.find(file);
    if (found == registry.open.end())
        return nullptr;
    AtomicRecord* record = found->second;
    registry.open.erase(found);
    return record;
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool SyncFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

std::string NameOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether name is a temporary file of the target named target: the target's name,
// the suffix and exactly mkstemp's letters, so that no other file is ever taken.
bool IsTemporaryOf(const std::string& name, const std::string& target)
{
    const std::string prefix = target + TEMPORARY_SUFFIX;
    if (name.size() != prefix.size() + TEMPORARY_LETTERS || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool IsOpenTemporary(const std::string& path)
{
    AtomicRegistry& registry = Atomics();
    std::lock_guard<std::mutex> lock(registry.mutex);
    for (const auto& open : registry.open)
        if (open.second->temporary == path)
            return true;
    return false;
}

// Removes what earlier writes of the target left when they were cut off before
// their rename (a crash, a power loss): their temporary files, and only those.
void RemoveLeftovers(const std::string& target)
{
    const std::string folder = FolderOf(target);
    const std::string name = NameOf(target);
    DIR* dir = opendir(folder.c_str());
    if (dir == nullptr)
        return;
    std::vector<std::string> leftovers;
    // The 64-bit entries: on a 32-bit build the plain ones fail (EOVERFLOW) on file
    // systems whose entry offsets are 64-bit hashes, and the listing would end early.
    for (dirent64* entry = readdir64(dir); entry != nullptr; entry = readdir64(dir))
        if (IsTemporaryOf(entry->d_name, name))
            leftovers.push_back(folder + "/" + entry->d_name);
    closedir(dir);
    const Vantrel::Kesto::CDebugMPI debug(STAND_IN_MODULE_ID);
    for (const std::string& path : leftovers)
        if (!IsOpenTemporary(path) && unlink(path.c_str()) == 0)
            debug.DebugOut(Vantrel::Kesto::kDbgLvlImportant,
                           "fopenAtomic: removed %s, left by an earlier write that did not finish\n", path.c_str());
}

// The steps up to and including the rename; false leaves the old content in place.
bool Commit(FILE* file, AtomicRecord* record)
{
    bool ok = fflush(file) == 0 && ferror(file) == 0 && !StepFails(record->target, AtomicStep::eFlushed);
    if (ok)
        CrashPoint(record->target, AtomicStep::eFlushed);
    ok = ok && fsync(record->descriptor) == 0 && !StepFails(record->target, AtomicStep::eSynced);
    if (ok)
        CrashPoint(record->target, AtomicStep::eSynced);
    const bool closed = fclose(file) == 0;
    ok = ok && closed && !StepFails(record->target, AtomicStep::eClosed);
    if (ok)
        CrashPoint(record->target, AtomicStep::eClosed);
    ok = ok && !StepFails(record->target, AtomicStep::eRenamed) &&
         rename(record->temporary.c_str(), record->target.c_str()) == 0;
    if (ok)
        CrashPoint(record->target, AtomicStep::eRenamed);
    return ok;
}
} // namespace

namespace standin
{
uint32_t OpenAtomicFileCount()
{
    AtomicRegistry& registry = Atomics();
    std::lock_guard<std::mutex> lock(registry.mutex);
    return static_cast<uint32_t>(registry.open.size());
}
} // namespace standin

extern "C"
{
    FILE* fopenAtomic(const char* path, const char* mode)
    {
        if (path == nullptr || mode == nullptr || mode[0] != 'w' || std::string(mode).find('+') != std::string::npos)
        {
            errno = EINVAL;
            return nullptr;
        }
        if (Fault(path).kind == AtomicFault::eFailOpen)
        {
            errno = EIO;
            return nullptr;
        }
        RemoveLeftovers(path);
        AtomicRecord* record = new AtomicRecord;
        record->target = path;
        std::string name = record->target + TEMPORARY_SUFFIX + std::string(TEMPORARY_LETTERS, 'X');
        record->descriptor = mkstemp(&name[0]);
        record->temporary = name;
        if (record->descriptor < 0 || fchmod(record->descriptor, ATOMIC_FILE_MODE) != 0 ||
            StepFails(path, AtomicStep::eOpened))
        {
            if (record->descriptor >= 0)
            {
                close(record->descriptor);
                unlink(record->temporary.c_str());
            }
            delete record;
            errno = EIO;
            return nullptr;
        }
        CrashPoint(path, AtomicStep::eOpened);

        cookie_io_functions_t functions = {nullptr, CookieWrite, nullptr, CookieClose};
        FILE* file = fopencookie(record, "w", functions);
        if (file == nullptr)
        {
            close(record->descriptor);
            unlink(record->temporary.c_str());
            delete record;
            return nullptr;
        }
        setvbuf(file, nullptr, _IONBF, 0);
        AtomicRegistry& registry = Atomics();
        std::lock_guard<std::mutex> lock(registry.mutex);
        registry.open[file] = record;
        return file;
    }

    int fcloseAtomic(FILE* file)
    {
        AtomicRecord* record = Take(file);
        if (record == nullptr)
        {
            errno = EBADF;
            return EOF;
        }
        bool ok = Commit(file, record);
        if (!ok)
            unlink(record->temporary.c_str());
        else
        {
            // The new content is in place; until the folder is synced a power loss
            // may still bring back the old one, so a failed sync is reported.
            ok = !StepFails(record->target, AtomicStep::eFolderSynced) && SyncFolder(FolderOf(record->target));
            if (ok)
                CrashPoint(record->target, AtomicStep::eFolderSynced);
        }
        delete record;
        return ok ? 0 : EOF;
    }

    int fdiscardAtomic(FILE* file)
    {
        AtomicRecord* record = Take(file);
        if (record == nullptr)
        {
            errno = EBADF;
            return EOF;
        }
        fclose(file);
        unlink(record->temporary.c_str());
        delete record;
        return 0;
    }
}
