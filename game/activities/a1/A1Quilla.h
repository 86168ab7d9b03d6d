#pragma once
// The heroine on her surfboard: an idle loop, voice lines with talking gestures in
// step with them, a wrong-answer reaction, surf tricks after right answers and a
// finale. Two animations, one visible at a time: the body (idle, actions, tricks) and
// the talking animation. She runs her own sequencer, beside the question flow, which
// waits for it to run empty where it must. The surfing context creates, updates and
// deletes her.
#include "engine/core/RandomExhaustiveList.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a1/A1Dialogue.h"
#include "game/shell/LipSynchTable.h"

#include <string>
#include <vector>

namespace il
{
struct ContextPool;
class TileAnimation;
} // namespace il

namespace game
{
class A1Quilla
{
public:
    typedef game::LipSynchData LipSynchData;

    explicit A1Quilla(il::ContextPool* pool);
    // Empties her sequencer before her animations go.
    virtual ~A1Quilla();
    A1Quilla(const A1Quilla&) = delete;
    A1Quilla& operator=(const A1Quilla&) = delete;

    void Update(il::u32 ms) { m_sequencer.Update(ms); }
    bool IsFinishedSequence() { return m_sequencer.IsEmpty(); }
    void SkipSkippableContent() { m_sequencer.TerminateItemID(GetSeqId(true), true); }

    void PlayIntro();
    void PlayCa();
    void PlayWa();
    void PlayCaAndTrick();
    void PlayOutro();
    // The clip (fire and forget) with its gestures on the talking animation; then,
    // when asked, back to idle (an item that is never skipped).
    void PlayVo(const std::string& clip, bool skippable, bool thenIdle);
    void PlayAction(const std::string& sequence, bool skippable);
    void PlayToCamera(bool skippable);
    void Idle();
    void SetupForVo();
    void SetupForAction();
    void ShowVoAnim();
    void ShowActionAnim();
    // A copy of the clip's gestures; a clip without a row gets an empty one.
    std::vector<il::u32> GetSequenceList(const std::string& clip);
    void InitLipSynchData();
    static il::u32 GetSeqId(bool skippable) { return skippable ? 1 : 0; }

    il::TileAnimation* GetBody() const { return m_pBody; }
    il::TileAnimation* GetVoAnim() const { return m_pVoAnim; }
    ilfw::Sequencer& GetSequencer() { return m_sequencer; }
    const LipSynchData& GetLipSynchData() const { return m_lipSynch; }

private:
    // A voice or sound played at once, nothing waiting for it.
    void QueueSound(const std::string& clip, il::u32 category);
    void QueueIdle();

    il::ContextPool* m_pPool;
    il::TileAnimation* m_pBody;
    il::TileAnimation* m_pVoAnim;
    A1Dialogue m_dialogue;
    ilfw::Sequencer m_sequencer;
    il::RandomExhaustiveList<std::string> m_rightLines;
    il::RandomExhaustiveList<std::string> m_wrongLines;
    il::RandomExhaustiveList<il::u8> m_tricks;
    LipSynchData m_lipSynch;
};
} // namespace game
