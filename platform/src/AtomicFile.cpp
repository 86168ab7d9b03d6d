#include "AtomicFile.h"

#include "StandInFilesState.h"
#include "StandInState.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Atomic files are written to a temporary file next to the target (so the final
// rename stays within one file system) through a cookie stream, which lets the
// stand-in see every write and inject the faults the control interface asks for.
namespace
{
using standin::AtomicFault;
using standin::AtomicStep;

// Owner-only write plus read for all: never more than that, whatever the umask.
const mode_t ATOMIC_FILE_MODE = 0644;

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

const AtomicFault& Fault() { return standin::detail::Files().atomicFault; }

// True when the fault asks this step to fail; ends the process when it asks for
// a crash right after this step (callers ask after the step has happened).
bool StepFails(AtomicStep::eAtomicStep step)
{
    const AtomicFault& fault = Fault();
    return fault.kind == AtomicFault::eFailStep && fault.step == step;
}

void CrashPoint(AtomicStep::eAtomicStep step)
{
    const AtomicFault& fault = Fault();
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
    const AtomicFault& fault = Fault();
    if (fault.kind == AtomicFault::eShortWrite)
        allowed = fault.bytes > record->written ? std::min<size_t>(size, fault.bytes - record->written) : 0;
    if (StepFails(AtomicStep::eWritten))
        allowed = 0;
    if (allowed == 0)
    {
        errno = ENOSPC;
        return 0;
    }
    const ssize_t done = WriteAll(record->descriptor, data, allowed);
    record->written += static_cast<uint32_t>(done);
    if (done > 0)
        CrashPoint(AtomicStep::eWritten);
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

// The steps up to and including the rename; false leaves the old content in place.
bool Commit(FILE* file, AtomicRecord* record)
{
    bool ok = fflush(file) == 0 && ferror(file) == 0 && !StepFails(AtomicStep::eFlushed);
    if (ok)
        CrashPoint(AtomicStep::eFlushed);
    ok = ok && fsync(record->descriptor) == 0 && !StepFails(AtomicStep::eSynced);
    if (ok)
        CrashPoint(AtomicStep::eSynced);
    const bool closed = fclose(file) == 0;
    ok = ok && closed && !StepFails(AtomicStep::eClosed);
    if (ok)
        CrashPoint(AtomicStep::eClosed);
    ok = ok && !StepFails(AtomicStep::eRenamed) && rename(record->temporary.c_str(), record->target.c_str()) == 0;
    if (ok)
        CrashPoint(AtomicStep::eRenamed);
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
        if (Fault().kind == AtomicFault::eFailOpen)
        {
            errno = EIO;
            return nullptr;
        }
        AtomicRecord* record = new AtomicRecord;
        record->target = path;
        std::string name = record->target + ".tmp-XXXXXX";
        record->descriptor = mkstemp(&name[0]);
        record->temporary = name;
        if (record->descriptor < 0 || fchmod(record->descriptor, ATOMIC_FILE_MODE) != 0 ||
            StepFails(AtomicStep::eOpened))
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
        CrashPoint(AtomicStep::eOpened);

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
            ok = !StepFails(AtomicStep::eFolderSynced) && SyncFolder(FolderOf(record->target));
            if (ok)
                CrashPoint(AtomicStep::eFolderSynced);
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
