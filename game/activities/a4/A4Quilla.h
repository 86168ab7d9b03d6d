#pragma once
// The heroine in the cooking kitchen: three full-body animations (the intro pose for
// the welcome and the end, the cooking pose while a stage runs, the final pose while
// the extra is chosen), of which only the current one shows, idling on "Idle24"; and
// her lip-sync table, clip id to the gestures she makes while saying it. The scene
// owns her; A4QuillaVOSeqItem plays her lines.
#include "engine/core/ContextPool.h"
#include "engine/core/Types.h"
#include "game/shell/LipSynchTable.h"

#include <string>
#include <vector>

namespace il
{
class TileAnimation;
}

namespace game
{
class A4Quilla
{
public:
    enum eStates
    {
        eIntro = 0,
        eCooking = 1,
        eFinal = 2,
    };
    typedef game::LipSynchData LipSynchData;

    explicit A4Quilla(il::ContextPool& pool);
    virtual ~A4Quilla();
    A4Quilla(const A4Quilla&) = delete;
    A4Quilla& operator=(const A4Quilla&) = delete;

    // Only the state's animation shows, idling from its first frame.
    void SetState(eStates state);
    void Idle();
    il::TileAnimation* GetAnimation() const { return m_pCurrent; }
    // The clip's gestures; empty for a clip without a row (the table is not changed).
    std::vector<il::u32> GetSequenceList(const std::string& clip) const;
    void InitLipSynchData();

    il::TileAnimation* GetIntroAnimation() const { return m_pIntro; }
    il::TileAnimation* GetCookingAnimation() const { return m_pCooking; }
    il::TileAnimation* GetFinalAnimation() const { return m_pFinal; }
    const LipSynchData& GetLipSynchData() const { return m_lipSynch; }

private:
    il::TileAnimation* MakeAnimation(const char* name);

    il::ContextPool m_pool;
    il::TileAnimation* m_pIntro;
    il::TileAnimation* m_pCooking;
    il::TileAnimation* m_pFinal;
    il::TileAnimation* m_pCurrent;
    LipSynchData m_lipSynch;
};
} // namespace game
