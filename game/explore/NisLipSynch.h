#pragma once
// The talking part the day-cycle cut-scenes share: their own clip-to-gesture table,
// the lip-synced line (the clip, then the gesture list played on the talking
// animation, which the sequencer waits for) and the tap that skips a cut-scene.
#include "engine/core/Types.h"
#include "game/shell/LipSynchTable.h"

#include <cstddef>

#include <string>
#include <vector>

namespace il
{
class TileAnimation;
}

namespace ilfw
{
class Sequencer;
}

namespace game
{
class NisLipSynch
{
public:
    typedef game::LipSynchData LipSynchData;

    // Each row's gestures under its clip, replacing an earlier entry of the clip.
    template <size_t N>
    void Add(const LipSynchRow (&rows)[N])
    {
        AddLipSynchRows(m_table, rows);
    }
    // A copy of the clip's list; an unknown clip is entered with an empty list.
    std::vector<il::u32> GetSequenceList(const std::string& clip);
    // The clip (category 1, fire-and-forget, priority 100) and its gestures on anim,
    // both with id 1 for speech, else 2.
    void PlayVo(il::TileAnimation* anim, ilfw::Sequencer* sequencer, const std::string& clip, bool speech);
    void Clear() { m_table.clear(); }
    const LipSynchData& GetTable() const { return m_table; }

    // A touch went down on the screen since the last input update.
    static bool TouchJustDown();
    // The cut-scene's end: the day at the step, no walk-in, the scene done forward.
    static void EndScene(il::u8 timeOfDay);

private:
    LipSynchData m_table;
};
} // namespace game
