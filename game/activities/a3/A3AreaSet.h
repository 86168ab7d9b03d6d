#pragma once
// The areas of one painting: builds them from the painting's data (one area per
// consecutive "Area<n>Unfilled" sequence), hands them their answers, answers the
// round's questions about them (by paint pot or colour key) and shows the finished
// picture once the last area is painted. The scene builds one per painting, adds it
// to its engine when play starts and takes it out (RemoveFromAnimationEngine) before
// deleting it.
#include "framework/scenes/Sequencer.h"
#include "game/activities/a3/A3Painting.h"

#include <map>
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
class A3Area;
class A3PaintPot;

class A3AreaSet
{
public:
    A3AreaSet(il::u16 painting, il::AnimDataMap& data);
    virtual ~A3AreaSet();
    A3AreaSet(const A3AreaSet&) = delete;
    A3AreaSet& operator=(const A3AreaSet&) = delete;

    il::u16 Size() const { return m_uCount; }
    A3Area* GetArea(il::u16 index) const { return index < m_uCount ? m_pAreas[index] : nullptr; }
    // Null for a key no area carries: a tap outside every area.
    A3Area* GetAreaByColor(il::u32 key) const;
    // Takes effect at the next SetAnswers.
    void SetAnswerType(A3Painting::VisualTypes type);
    // Each area gets the value of its group (0 for a group the map lacks) and builds
    // its question.
    void SetAnswers(std::map<il::u16, il::u16>& values);
    void DehighlightAreas();
    A3Area* GetUnfilledArea() const;
    A3Area* GetACorrespondingArea(const A3PaintPot* pot) const;
    std::vector<A3Area*> GetAllCorrespondingAreas(const A3PaintPot* pot) const;
    il::u16 GetFilledCount(const A3PaintPot* pot) const;
    il::u16 GetUnfilledCount(const A3PaintPot* pot) const;
    void Update(il::u32 ms);
    void AddToAnimationEngine(il::AnimationEngine& engine);
    void RemoveFromAnimationEngine(il::AnimationEngine& engine);
    // The finished picture behind the painted looks, which then fade out.
    void ShowCompletedPainting();

    il::TileAnimation* GetPaintingAnimation() const { return m_pPainting; }
    bool IsIdle() const { return m_sequencer.IsEmpty(); }

private:
    void GetLevelAreaMap();
    void ParseAreas();
    il::u16 CountMatching(const A3PaintPot* pot, bool active) const;

    std::string m_strPaintingName;
    il::TileAnimation* m_pPainting;
    A3Area* m_pAreas[A3_AREA_COUNT];
    il::u16 m_uRow;
    il::u16 m_uCount;
    il::AnimDataMap* m_pData;
    ilfw::Sequencer m_sequencer;
};
} // namespace game
