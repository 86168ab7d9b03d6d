#pragma once
// The device half of the save record: who the current player is, whether a child
// profile is active and the grade that profile reports.
#include "engine/core/Types.h"

namespace ilfw
{
class SaveGame_pf
{
public:
    virtual ~SaveGame_pf() = default;

protected:
    SaveGame_pf() = default;

    static il::s32 CurrentPlayerID();
    // The player ids -1 and 3 mean that no child profile is active.
    static bool IsNoProfilePlayer(il::s32 player);
    // The current player's grade code (255: none).
    static il::u8 ProfileGrade();
};
} // namespace ilfw
