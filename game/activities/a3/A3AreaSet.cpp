/*
 * Owns one painting's hidden "Complete" animation and up to A3_AREA_COUNT areas built from it. The
 * constructor loads the painting animation and finds the painting's data row. It then creates
 * areas in order while "Area<n>Unfilled" sequences exist, giving each its colour key and group
 * from the shared tables. Every query loops over the first m_uCount slots only. Answers, per-frame
 * updates and engine membership are passed on to each area, while ShowCompletedPainting queues a
 * pause and a fade on the set's own sequencer, which Update drives.
 */
#include "game/activities/a3/A3AreaSet.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/WaitSeqItem.h"
#include "game/activities/a3/A3Area.h"
#include "game/shell/A3PaintingData.h"
#include "game/shell/GameSeqItems.h"

namespace game
{
namespace
{
const il::Fixed PAINTING_DEPTH = 350;
const il::u32 COMPLETE_PAUSE_MS = 100;
const il::u32 COMPLETE_FADE_MS = 500;
} // namespace

// m_pAreas() value-initialises every slot to null, so slots past the count stay null.
A3AreaSet::A3AreaSet(il::u16 painting, il::AnimDataMap& data)
    : m_strPaintingName(A3_PAINTING_DATA[painting < A3_PAINTING_COUNT ? painting : 0].m_strPaintingName),
      m_pPainting(nullptr), m_pAreas(), m_uRow(0), m_uCount(0), m_pData(&data)
{
    m_pPainting = new il::TileAnimation(data.GetAnimData(m_strPaintingName));
    m_pPainting->SetVisible(false);
    m_pPainting->SetDepth(PAINTING_DEPTH);
    GetLevelAreaMap();
    ParseAreas();
}

A3AreaSet::~A3AreaSet()
{
    // The completion fade points at the areas' looks.
    m_sequencer.Empty();
    delete m_pPainting;
    // Deleting all sixteen slots relies on the unused ones being null.
    for (A3Area* area : m_pAreas)
        delete area;
}

// Takes the first data row whose name equals the painting's. The name was itself taken from a data
// row, so a match exists; otherwise m_uRow would stay 0.
void A3AreaSet::GetLevelAreaMap()
{
    for (il::u16 row = 0; row < A3_PAINTING_COUNT; ++row)
        if (A3_PAINTING_DATA[row].m_strPaintingName == m_strPaintingName)
        {
            m_uRow = row;
            return;
        }
}

// Stops at the first missing sequence. If Area1 to Area5 exist and Area6 does not, five areas are
// made even when Area7 exists. Area k, counted from 0, takes slot k of the area table and of the
// row's group list.
void A3AreaSet::ParseAreas()
{
    m_uCount = 0;
    for (il::u16 k = 0; k < A3_AREA_COUNT; ++k)
    {
        if (!m_pPainting->HasSequence(il::HashString("Area" + std::to_string(k + 1) + "Unfilled")))
            return;
        A3Area* area = new A3Area(this);
        area->m_uIndex = k;
        area->m_uColourKey = A3_AREA_DATA[k].m_uColourKey;
        area->m_uGroup = A3_PAINTING_DATA[m_uRow].m_uAreaGroups[k];
        area->SetUpAnimation(m_strPaintingName, *m_pData);
        m_pAreas[k] = area;
        ++m_uCount;
    }
}

// Takes the first area whose key matches; the table's keys are all different, so at most one can
// match.
A3Area* A3AreaSet::GetAreaByColor(il::u32 key) const
{
    for (il::u16 k = 0; k < m_uCount; ++k)
        if (m_pAreas[k]->m_uColourKey == key)
            return m_pAreas[k];
    return nullptr;
}

void A3AreaSet::SetAnswerType(A3Painting::VisualTypes type)
{
    for (il::u16 k = 0; k < m_uCount; ++k)
        m_pAreas[k]->m_visualType = type;
}

// std::map::operator[] inserts a group the map lacks, with value 0, into the caller's map.
void A3AreaSet::SetAnswers(std::map<il::u16, il::u16>& values)
{
    for (il::u16 k = 0; k < m_uCount; ++k)
    {
        m_pAreas[k]->m_uValue = values[m_pAreas[k]->m_uGroup];
        m_pAreas[k]->SetupQuestion();
    }
}

void A3AreaSet::DehighlightAreas()
{
    for (il::u16 k = 0; k < m_uCount; ++k)
        m_pAreas[k]->Show();
}

// Returns the first area in index order that reports IsActive, or null when none does.
A3Area* A3AreaSet::GetUnfilledArea() const
{
    for (il::u16 k = 0; k < m_uCount; ++k)
        if (m_pAreas[k]->IsActive())
            return m_pAreas[k];
    return nullptr;
}

A3Area* A3AreaSet::GetACorrespondingArea(const A3PaintPot* pot) const
{
    for (il::u16 k = 0; k < m_uCount; ++k)
        if (m_pAreas[k]->IsActive() && m_pAreas[k]->Matches(pot))
            return m_pAreas[k];
    return nullptr;
}

std::vector<A3Area*> A3AreaSet::GetAllCorrespondingAreas(const A3PaintPot* pot) const
{
    std::vector<A3Area*> areas;
    for (il::u16 k = 0; k < m_uCount; ++k)
        if (m_pAreas[k]->IsActive() && m_pAreas[k]->Matches(pot))
            areas.push_back(m_pAreas[k]);
    return areas;
}

// With active true this counts the matching areas still active, with false the rest;
// GetFilledCount and GetUnfilledCount are its two cases.
il::u16 A3AreaSet::CountMatching(const A3PaintPot* pot, bool active) const
{
    il::u16 count = 0;
    for (il::u16 k = 0; k < m_uCount; ++k)
        if (m_pAreas[k]->Matches(pot) && m_pAreas[k]->IsActive() == active)
            ++count;
    return count;
}

il::u16 A3AreaSet::GetFilledCount(const A3PaintPot* pot) const { return CountMatching(pot, false); }

il::u16 A3AreaSet::GetUnfilledCount(const A3PaintPot* pot) const { return CountMatching(pot, true); }

void A3AreaSet::Update(il::u32 ms)
{
    // The sequencer runs before the areas, so the completion fade moves on first in each frame.
    m_sequencer.Update(ms);
    for (il::u16 k = 0; k < m_uCount; ++k)
        m_pAreas[k]->Update(ms);
}

void A3AreaSet::AddToAnimationEngine(il::AnimationEngine& engine)
{
    // The painting is hidden each time it joins or leaves an engine; only ShowCompletedPainting
    // reveals it.
    m_pPainting->SetVisible(false);
    engine.AddAnimation(m_pPainting);
    for (il::u16 k = 0; k < m_uCount; ++k)
        m_pAreas[k]->AddToAnimationEngine(engine);
}

void A3AreaSet::RemoveFromAnimationEngine(il::AnimationEngine& engine)
{
    m_pPainting->SetVisible(false);
    engine.RemoveAnimation(m_pPainting);
    for (il::u16 k = 0; k < m_uCount; ++k)
        m_pAreas[k]->RemoveFromAnimationEngine(engine);
}

// The painting is held on "Complete" and shown, then after a 100 ms pause every area's filled look
// fades out over 500 ms. IsIdle turns true once both items have run.
void A3AreaSet::ShowCompletedPainting()
{
    m_pPainting->SetVisible(true);
    m_pPainting->Hold(il::HashLiteral("Complete"));
    std::vector<il::TileAnimation*> filled;
    for (il::u16 k = 0; k < m_uCount; ++k)
        filled.push_back(m_pAreas[k]->GetFilled());
    m_sequencer.AppendItem(new ilfw::WaitSeqItem(COMPLETE_PAUSE_MS));
    m_sequencer.AppendItem(new FadeOutAnimSeqItem(filled, COMPLETE_FADE_MS));
}
} // namespace game
