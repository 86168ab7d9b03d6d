#pragma once
// Control interface of the stand-in's file and title-manager services: the folders
// the device reports, the current player and its downloaded packages, developer
// mode and locale, and faults injected into atomic file writes. Tests point the
// folders at temporary trees; the host points them at a title folder.
#include <cstdint>
#include <string>
#include <vector>

namespace standin
{
// --- Folders -----------------------------------------------------------------
// Folders as the system data service answers them (without a trailing "/").
// localData is the root under which each player's data folders are made:
// <localData>/Player<id>/<package>. Empty folders are answered as empty.
struct Folders
{
    std::string title;
    std::string base;
    std::string cart;
    std::string downloads;
    std::string localData;
    std::string tutorials;
};
void SetFolders(const Folders& folders);
Folders GetFolders();
// Lays the device's folders out under root (Title, Base, Cart, Downloads,
// LocalData, Base/Tutorials), makes them and selects them.
Folders UseFolderTree(const std::string& root);

void SetGamePackageID(const std::string& package);

// --- Title manager -------------------------------------------------------------
void SetPlayerID(int32_t player);
void SetCheatsEnabled(bool enabled);
void SetLocale(const std::string& locale);
// The package folders listed for a player, in this order.
void SetDownloadedPackages(int32_t player, const std::vector<std::string>& folders);

// The stand-in's "meta.inf": one "Key=Value" line per field (PackageId, ShortName,
// ProductId, PartNumber, PackageVersion); unknown keys and other lines are ignored.
struct MetaInfo
{
    std::string packageId;
    std::string shortName;
    uint32_t productId = 0;
    std::string partNumber;
    std::string packageVersion;
};
// Writes folder/meta.inf; false when it cannot be written.
bool WriteMetaInfo(const std::string& folder, const MetaInfo& info);

// --- Atomic files --------------------------------------------------------------
// The steps of an atomic replacement, in order: the temporary file is made in the
// target's folder, written, flushed, synced to storage and closed, renamed over
// the target, and last the folder is synced.
struct AtomicStep
{
    enum eAtomicStep
    {
        eOpened,
        eWritten,
        eFlushed,
        eSynced,
        eClosed,
        eRenamed,
        eFolderSynced,
        eCount
    };
};

// One fault applies to every atomic file until it is cleared (Reset clears it).
struct AtomicFault
{
    enum eKind
    {
        eNone,
        eFailOpen,       // fopenAtomic fails (errno EIO)
        eShortWrite,     // writes past bytes accepted fail, as on a full storage
        eFailStep,       // the given step fails; the commit is abandoned
        eCrashAfterStep, // the process ends at once right after the given step
    };
    eKind kind = eNone;
    AtomicStep::eAtomicStep step = AtomicStep::eOpened;
    uint32_t bytes = 0;
};
void SetAtomicFault(const AtomicFault& fault);
// The same fault, for the atomic file whose target is path only; the others write
// as usual.
void SetAtomicFault(const AtomicFault& fault, const std::string& path);
// The exit status of a process ended by eCrashAfterStep.
const int ATOMIC_CRASH_EXIT_CODE = 86;
// Atomic files opened and neither committed nor discarded yet.
uint32_t OpenAtomicFileCount();
} // namespace standin
