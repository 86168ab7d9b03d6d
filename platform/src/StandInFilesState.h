#pragma once
// Shared state behind the stand-in's file and title-manager services.
#include "StandInFiles.h"

#include <map>

namespace standin
{
namespace detail
{
struct FilesState
{
    Folders folders;
    std::string gamePackage = "Quilla";
    int32_t player = 0;
    bool cheats = false;
    std::string locale = "en-us";
    std::map<int32_t, std::vector<std::string>> downloads;
    AtomicFault atomicFault;
    std::string atomicFaultPath; // empty: the fault is for every atomic file
};
FilesState& Files();

// Makes a folder and its missing parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);
} // namespace detail
} // namespace standin
