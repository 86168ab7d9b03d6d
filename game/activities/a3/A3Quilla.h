#pragma once
// The heroine in the painting activity: her animation in the intro and outro, and her
// spoken lines, each a streamed clip with the talking gestures her lip-sync table
// lists for it, run back to back while the clip plays. The scene creates her on its
// context pool; the question flow queues her lines on its sequencer.
#include "engine/core/Types.h"
#include "game/shell/LipSynchTable.h"

#include <string>
#include <vector>

namespace il
{
struct ContextPool;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Sequencer;
}

namespace game
{
class A3Quilla
{
public:
    typedef game::LipSynchData LipSynchData;

    explicit A3Quilla(il::ContextPool& pool);
    virtual ~A3Quilla();
    A3Quilla(const A3Quilla&) = delete;
    A3Quilla& operator=(const A3Quilla&) = delete;

    void InitLipSynchData();
    // Queues the clip (voice, fire and forget) and its gestures, both with item id 1
    // when skippable. A clip without gestures gets only its voice.
    void PlayVo(ilfw::Sequencer& sequencer, const std::string& clip, bool skippable);
    void SetVisible(bool visible);

    il::TileAnimation* GetAnimation() const { return m_pAnimation; }
    const LipSynchData& GetLipSynchData() const { return m_lipSynch; }

private:
    il::ContextPool* m_pPool;
    il::TileAnimation* m_pAnimation;
    LipSynchData m_lipSynch;
};
} // namespace game
