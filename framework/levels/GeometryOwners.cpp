/*
 * Registers the three geometry marker types under RTTIBase and manages their lazily made shared
 * instances.
 */
#include "framework/levels/GeometryOwners.h"

namespace ilfw
{
namespace
{
// Creates the instance only while the pointer is null, so repeated calls return one object until
// it is deleted.
template <typename T>
T* MakeShared(T*& instance)
{
    if (instance == nullptr)
        instance = new T();
    return instance;
}

// Nulling the pointer makes a later GetInstance create a fresh instance, and a second delete
// becomes a deletion of null, which does nothing.
template <typename T>
void DeleteShared(T*& instance)
{
    delete instance;
    instance = nullptr;
}
} // namespace

IL_DEFINE_RTTI(WallAgent, "WallAgent", il::RTTIBase)
IL_DEFINE_RTTI(LadderAgent, "LadderAgent", il::RTTIBase)
IL_DEFINE_RTTI(PassThroughAgent, "PassThroughAgent", il::RTTIBase)

WallAgent* WallAgent::s_wallInstance = nullptr;
LadderAgent* LadderAgent::s_ladderInstance = nullptr;
PassThroughAgent* PassThroughAgent::s_Instance = nullptr;

WallAgent* WallAgent::GetInstance() { return MakeShared(s_wallInstance); }
void WallAgent::DeleteInstance() { DeleteShared(s_wallInstance); }
LadderAgent* LadderAgent::GetInstance() { return MakeShared(s_ladderInstance); }
void LadderAgent::DeleteInstance() { DeleteShared(s_ladderInstance); }
PassThroughAgent* PassThroughAgent::GetInstance() { return MakeShared(s_Instance); }
void PassThroughAgent::DeleteInstance() { DeleteShared(s_Instance); }
} // namespace ilfw
