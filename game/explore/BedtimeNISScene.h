#pragma once
// The cut-scene that closes a story day: she lies in bed, Dad sits beside her and they
// exchange one of three short dialogues. It counts the night (with the bedtime badges)
// and clears a bone still carried, then ends by itself or on a tap with the day at
// its night-to-day step.
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/NisLipSynch.h"

#include <string>
#include <vector>

namespace game
{
// The three dialogues, each two clips said in order.
struct BedtimeNISScenees
{
    enum eDialogue : il::u32
    {
        BedtimeNISScene0,
        BedtimeNISScene1,
        BedtimeNISScene2,
        COUNT,
    };
    static const char* const CLIPS[COUNT][2];
};

class BedtimeNISScene : public GameSimpleNavScene
{
public:
    BedtimeNISScene(bool firstVisit, const char* background, bool leftArrow, bool rightArrow);
    ~BedtimeNISScene() override;

    void Update(il::u32 ms) override;
    void Enter() override;
    // The hint button does nothing in the cut-scene.
    void PressedHint() override {}

    void InitLipSynchData4BedtimeNISScene();
    std::vector<il::u32> GetSequenceList(std::string clip) { return m_lipSynch.GetSequenceList(clip); }
    void PlayVo(il::TileAnimation* anim, ilfw::Sequencer* seq, std::string clip, bool speech)
    {
        m_lipSynch.PlayVo(anim, seq, clip, speech);
    }
    void DoNIS_Exit();

    il::TileAnimation* GetQuilla() const { return m_pQuilla; }
    il::TileAnimation* GetDad() const { return m_pDad; }

private:
    void QueueLine(const char* clip);

    NisLipSynch m_lipSynch;
    il::TileAnimation* m_pQuilla = nullptr;
    il::TileAnimation* m_pDad = nullptr;
    bool m_bExitRequested = false;
};
} // namespace game
