#pragma once
// The heroine as the dress-up activity shows her: a body with three layers for the
// worn accessory, hat and outfit, a lip-flap mouth that follows her voice clips and a
// squash-and-stretch "sploink" when an item goes on. Full size in the dress-up scene
// (voice, intro, sploink); small in the bedroom's photo frame (still pictures of the
// last photo's outfit on its set's backdrop). The owning scene adds her animations to
// its engine, calls Update every frame and removes them before deleting her.
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/Rectangle.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a2/A2DressUpItems.h"
#include "game/shell/LipSynchTable.h"

#include <string>
#include <vector>

namespace il
{
class AnimDataMap;
class AnimationEngine;
class TileAnimation;
} // namespace il

namespace game
{
class A2Quilla
{
public:
    typedef game::LipSynchData LipSynchData;

    A2Quilla(il::AnimDataMap& map, bool small);
    ~A2Quilla();
    A2Quilla(const A2Quilla&) = delete;
    A2Quilla& operator=(const A2Quilla&) = delete;

    void AddToAnimationEngine(il::AnimationEngine& engine);
    void RemoveFromAnimationEngine(il::AnimationEngine& engine);
    void Update(il::u32 ms);

    void SetPosition(const il::Vector2& position);
    void SetDepth(il::Fixed depth);
    il::Rectangle GetBoundingRect() const;

    // Each puts the item in its slot for good, rebuilds the pictures and sploinks.
    void SetHat(eDressUpItems item);
    void SetOutfit(eDressUpItems item);
    void SetAccessory(eDressUpItems item);
    void ResetAnim();

    A2DressUpItems::eDressUpItemSet GetItemSet() const;
    // The photo's outfit (record 372) and set (record 376).
    void SaveWornItems() const;
    static A2DressUpItems::eDressUpItemSet LoadItemSet();

    // Voice: full size only.
    void PlayVo(const std::string& clip, bool skippable);
    void StopVo();
    bool IsPlayingVo() { return !m_voiceSeq.IsEmpty(); }
    void PlayIntroSequence(std::string clip);
    bool HasPlayedIntroSequence() { return m_bIntroPlayed; }
    void NoteIntroFinished() { m_bIntroPlayed = true; }

    void SeqSploink();
    void SkipSkippableContent();

    eDressUpItems GetHat() const { return m_hat; }
    eDressUpItems GetOutfit() const { return m_outfit; }
    eDressUpItems GetAccessory() const { return m_accessory; }
    bool IsHatWorn() const { return m_bHatWorn; }
    bool IsOutfitWorn() const { return m_bOutfitWorn; }
    bool IsAccessoryWorn() const { return m_bAccessoryWorn; }
    bool IsSmall() const { return m_bSmall; }

    // The pictures, for the sploink and for tests; lip flap and background may be null.
    il::TileAnimation* GetBody() const { return m_pBody; }
    il::TileAnimation* GetLipFlap() const { return m_pLipFlap; }
    il::TileAnimation* GetBackground() const { return m_pBackground; }
    il::TileAnimation* GetSploinkDriver() const { return m_pSploinkDriver; }
    // Layer index = category: 0 accessory, 1 hat, 2 outfit.
    il::TileAnimation* GetLayer(int category) const;
    const LipSynchData& GetLipSynchData() const { return m_lipSynch; }

private:
    void InitLipSynchData();
    il::TileAnimation* MakeAnimation(il::AnimDataMap& map, const char* name, il::s32 depth, bool anchored) const;
    void RestorePhotoOutfit();
    void ShowLipFlap(il::u32 id);

    eDressUpItems m_hat;
    eDressUpItems m_outfit;
    eDressUpItems m_accessory;
    bool m_bHatWorn;
    bool m_bOutfitWorn;
    bool m_bAccessoryWorn;
    bool m_bSmall;
    bool m_bIntroPlayed;
    il::TileAnimation* m_pAccessoryLayer;
    il::TileAnimation* m_pHatLayer;
    il::TileAnimation* m_pOutfitLayer;
    il::TileAnimation* m_pBody;
    il::TileAnimation* m_pSploinkDriver;
    il::TileAnimation* m_pBackground;
    il::TileAnimation* m_pLipFlap;
    LipSynchData m_lipSynch;
    ilfw::Sequencer m_voiceSeq;
    ilfw::Sequencer m_sploinkSeq;
};
} // namespace game
