/*
 * Sets up one temporary title tree per process: a uniquely named folder under TMPDIR (or /tmp when
 * unset or empty), with the title folders inside it and a handler that deletes the whole tree at
 * exit. Get builds the single FuzzTitle on its first call; later calls return that same object and
 * ignore their withDisplay argument. Write and WriteFile store fuzz bytes as files and abort if
 * one cannot be opened or fully written.
 */
#include "tests/fuzz/FuzzTitle.h"

#include "StandIn.h"
#include "StandInFiles.h"
#include "engine/core/GameHost.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/ScreenManager.h"

#include <cstdio>
#include <cstdlib>
#include <ftw.h>
#include <sys/stat.h>

namespace fuzz
{
namespace
{
const char* const TITLE_FOLDERS[] = {"AnimData", "Textures",     "Fonts",  "Levels",
                                     "Audio",    "Audio/Memory", "Worlds", "Models"};

std::string s_rootToRemove;

int RemoveEntry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// The fuzzer ends the process with exit(); the title's files go with it.
void RemoveRoot()
{
    // FTW_DEPTH visits a folder's contents before the folder itself, so each folder is already
    // empty when it is removed.
    if (!s_rootToRemove.empty())
        nftw(s_rootToRemove.c_str(), RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
}
} // namespace

FuzzTitle& FuzzTitle::Get(bool withDisplay)
{
    static FuzzTitle* s_pTitle = new FuzzTitle(withDisplay);
    return *s_pTitle;
}

FuzzTitle::FuzzTitle(bool withDisplay)
{
    const char* tmp = getenv("TMPDIR");
    // mkdtemp replaces the trailing XXXXXX in place, which is why the string's own buffer is
    // passed.
    std::string pattern = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quilla-fuzz-XXXXXX";
    if (mkdtemp(&pattern[0]) == nullptr)
        abort();
    m_root = pattern;
    // Kept in a static because the atexit handler takes no arguments.
    s_rootToRemove = m_root;
    atexit(RemoveRoot);
    // Quiet unless asked for (QUILLA_FUZZ_LOG set), as when a finding is reproduced.
    standin::SetDebugEcho(getenv("QUILLA_FUZZ_LOG") != nullptr);
    m_title = standin::UseFolderTree(m_root).title;
    for (const char* folder : TITLE_FOLDERS)
        mkdir((m_title + "/" + folder).c_str(), 0755);
    il::PathRegistry::Create();
    if (withDisplay)
    {
        standin::UseManualClock(true);
        il::GameHost::Create();
        il::ScreenManager::Create();
    }
}

std::string FuzzTitle::Write(const std::string& relative, const Bytes& bytes) const
{
    const std::string path = m_title + "/" + relative;
    WriteFile(path, bytes);
    return path;
}

void FuzzTitle::WriteFile(const std::string& path, const Bytes& bytes)
{
    FILE* file = fopen(path.c_str(), "wb");
    if (file == nullptr)
        abort();
    // An empty part skips fwrite and leaves a zero-length file.
    if (!bytes.empty() && fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        abort();
    fclose(file);
}
} // namespace fuzz
