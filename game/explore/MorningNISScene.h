#pragma once
// The wake-up cut-scene that opens every story day: she wakes, says a fixed line and
// one of the seven rules of life, each heard once before any repeats (the mask of the
// save record). It ends by itself or on a tap with the day at its bedroom step.
#include "game/explore/GameSimpleNavScene.h"
#include "game/explore/NisLipSynch.h"

#include <string>
#include <vector>

namespace game
{
// The seven rules of life, by the mask's bit.
extern const char* const csRulesOfLife[7];

class MorningNISScene : public GameSimpleNavScene
{
public:
    MorningNISScene(bool firstVisit, const char* background, bool leftArrow, bool rightArrow);
    ~MorningNISScene() override;

    void Update(il::u32 ms) override;
    void Enter() override;

    void InitLipSynchData4MorningNISScene();
    std::vector<il::u32> GetSequenceList(std::string clip) { return m_lipSynch.GetSequenceList(clip); }
    void PlayVo(il::TileAnimation* anim, ilfw::Sequencer* seq, std::string clip, bool speech)
    {
        m_lipSynch.PlayVo(anim, seq, clip, speech);
    }
    void SwitchQuillaVisibility();
    void DoNIS_Exit();

    // Takes the next rule of life from the saved mask and marks it said: only the seven
    // rule bits count (a stray value is logged), and a full mask starts over.
    static il::u32 DrawRuleOfLife();

    il::TileAnimation* GetBody() const { return m_pBody; }
    il::TileAnimation* GetLipFlap() const { return m_pLipFlap; }

private:
    NisLipSynch m_lipSynch;
    il::TileAnimation* m_pBody = nullptr;
    il::TileAnimation* m_pLipFlap = nullptr;
    bool m_bExitRequested = false;
};
} // namespace game
