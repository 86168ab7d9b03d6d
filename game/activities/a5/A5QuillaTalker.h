#pragma once
// The skating heroine's voice: each line is her clip with the gesture sequences her
// lip-sync table lists for it, run side by side on the question manager's time line
// as one step. Owned by the heroine.
#include "engine/core/Types.h"
#include "game/shell/LipSynchTable.h"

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
class A5Quilla;

class A5QuillaTalker
{
public:
    typedef game::LipSynchData LipSynchData;

    explicit A5QuillaTalker(A5Quilla* owner);
    virtual ~A5QuillaTalker() = default;
    A5QuillaTalker(const A5QuillaTalker&) = delete;
    A5QuillaTalker& operator=(const A5QuillaTalker&) = delete;

    void SetSequencer(ilfw::Sequencer* sequencer) { m_pSequencer = sequencer; }
    // A clip the table lacks plays without gestures: the step ends at once and the
    // voice plays on.
    void PlayVo(const std::string& clip, bool skippable);

    const LipSynchData& GetLipSynchData() const { return m_lipSynch; }

private:
    void InitLipSynchData();

    A5Quilla* m_pOwner;
    il::TileAnimation* m_pAnimation;
    LipSynchData m_lipSynch;
    ilfw::Sequencer* m_pSequencer;
};
} // namespace game
