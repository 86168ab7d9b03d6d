#pragma once
// The scene flow as data: a scene record per scene id gives the scene that follows for
// each exit reason. The scene manager keeps a map from id to constant records, seeded
// with the framework's three records below; a derived manager adds the game's tables.
// Records are copied by value; the manager's copy of the current record carries the id
// of the scene that led to it.
#include "engine/core/Types.h"

namespace ilfw
{
// Why a scene ended; also the index into a record's next scenes.
struct ExitReason
{
    enum eExitReason : il::u32
    {
        eBack = 0,
        eSettings = 1,
        eDone = 2,
        eDoneWrong = 3,
        eUnused = 4,
        eBackMenu = 5,
        eForwardContent = 6,
        // Targets scene 1 and only leaves the scene: how the title shuts down.
        eShutdown = 7,
    };
};

struct SceneData
{
    static constexpr il::u32 NEXT_COUNT = 7;

    il::u32 id; // 0: no scene
    char name[32];
    // next[r]: the scene after exit reason r; 0 returns to previous (or re-creates this one).
    il::u32 next[NEXT_COUNT];
    // 0 in every table; the manager's copy holds the scene that was left for this one.
    il::u32 previous;
};
static_assert(sizeof(SceneData) == 68, "scene records are 68 bytes");

// The framework's records: the shutdown target, the panic record and the settings scene.
struct FrameworkSceneData
{
    static constexpr il::u32 MAIN = 1;
    static constexpr il::u32 PANIC = 2;
    static constexpr il::u32 SETTINGS = 3;
    static constexpr il::u32 COUNT = 3;
    static const SceneData Table[COUNT];
};
} // namespace ilfw
