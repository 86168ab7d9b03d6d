/*
 * Keeps the pieces shown over the bowl for one round, in ROWS rows of SLOTS entries, one row per
 * round ingredient, plus a silhouette set and one count label per row. SetRoundIngredients must
 * come first, since SetLimits, SetExistingPlacements and CreateSilhouettes all loop over the
 * round's ingredient count; CreateExistingPlacements then makes the pre-placed pieces. During
 * play, PlaceIngredient adds pieces, and GetPressedPlacement with DragReleased moves a piece back
 * or removes it. m_uPlaced counts each row's pieces, and the first m_uExisting of them are
 * pre-placed and cannot be dragged. AcceptAnswerAnim hands every piece to a bowl tweener on the
 * shared sequencer; ClearPlacements goes back to the pre-placed pieces and ClearAll back to an
 * empty round.
 */
#include "game/activities/a4/A4CountPlacements.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/Sequencer.h"
#include "game/activities/a4/A4BowlTweener.h"
#include "game/activities/a4/A4Count.h"
#include "game/activities/a4/A4CountHud.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/activities/a4/A4Scene.h"
#include "game/activities/a4/A4Shared.h"

#include <vector>

namespace game
{
namespace
{
const il::Fixed LABEL_DEPTH = 99;
using a4::LAYOUT_DEPTH;
const il::Fixed PIECE_DEPTH = 199;
const il::Fixed SILHOUETTE_DEPTH = 700;
using a4::SCREEN_H;
const il::u32 LABEL_W = 128, LABEL_H = 64, LABEL_GLYPHS = 2;
using a4::CURRENT;
using a4::ORIGIN;

// Shows the first frame of the sequence and keeps the current flips.
void HoldFrame0(il::TileAnimation* animation, const std::string& sequence)
{
    animation->Hold(il::HashString(sequence), 0, animation->GetHFlip(), animation->GetVFlip());
}
} // namespace

A4CountPlacements::A4CountPlacements(il::ContextPool* pool, ilfw::Sequencer& sequencer, A4Bowl* bowl)
    : m_pPool(pool), m_pBowl(bowl), m_sequencer(sequencer), m_roundIngredients{}, m_pieces{}, m_silhouettes{},
      m_pPlaceLayout(nullptr), m_uRoundIngredientCount(0), m_uNextSilhouettePlace(0), m_bVanish(false),
      m_countCentre(180, 120), m_labelStyle(A4CountHud::MakeTextStyle(il::Vector3(1, 1, 1), 2)),
      m_pFont(nullptr), m_uExisting{}, m_uPlaced{}, m_uLimit{SLOTS, SLOTS}, m_uDraggedIndex(0), m_iDraggedSlot(-1),
      m_dragStart(0, 0, 0)
{
    il::AnimationContext& context = *pool->m_pAnimationContext;
    // This layout is held on Idle at the origin, and its PlacementN points give every piece and
    // silhouette position.
    m_pPlaceLayout = new il::TileAnimation(context.m_pAnimDataMap->GetAnimData("A4_CountPlacements"));
    context.m_pAnimationEngine->AddAnimation(m_pPlaceLayout);
    m_pPlaceLayout->SetAnchor(ORIGIN);
    m_pPlaceLayout->SetPosition(il::Vector2(0, 0));
    m_pPlaceLayout->SetDepth(LAYOUT_DEPTH);
    HoldFrame0(m_pPlaceLayout, "Idle");
    if (il::FontManager::sm_pInstance != nullptr)
        m_pFont = il::FontManager::sm_pInstance->GetFont("VTCurry", 17);
    for (il::TextSurface& label : m_countLabels)
    {
        label.Initialise(LABEL_W, LABEL_H, LABEL_GLYPHS);
        label.SetClearAlpha(0);
        label.SetClearColor(il::Vector3(0, 0, 0));
        label.SetPosition(il::Vector3(0, 0, LABEL_DEPTH));
        label.SetVisible(false);
        context.m_pAnimationEngine->AddAnimation(&label);
    }
}

A4CountPlacements::~A4CountPlacements()
{
    il::AnimationEngine& engine = *m_pPool->m_pAnimationContext->m_pAnimationEngine;
    // DeleteAnimation skips null entries, so empty slots are fine here; the labels are members and
    // are only removed from the engine.
    DeleteAnimation(m_pPlaceLayout);
    for (il::u16 row = 0; row < ROWS; ++row)
    {
        engine.RemoveAnimation(&m_countLabels[row]);
        for (il::TileAnimation*& piece : m_pieces[row])
            DeleteAnimation(piece);
        for (il::TileAnimation*& silhouette : m_silhouettes[row])
            DeleteAnimation(silhouette);
    }
    if (m_pFont != nullptr && il::FontManager::sm_pInstance != nullptr)
        il::FontManager::sm_pInstance->ReleaseFont(m_pFont);
}

il::TileAnimation* A4CountPlacements::NewAnimation()
{
    il::AnimationContext& context = *m_pPool->m_pAnimationContext;
    il::TileAnimation* animation = new il::TileAnimation(context.m_pAnimDataMap->GetAnimData("A4_Ingredients"));
    context.m_pAnimationEngine->AddAnimation(animation);
    animation->SetAnchor(ORIGIN);
    return animation;
}

void A4CountPlacements::DeleteAnimation(il::TileAnimation*& animation)
{
    // Tolerates null and nulls the pointer afterwards, so the slot reads as free and a repeat call
    // does nothing.
    if (animation == nullptr)
        return;
    m_pPool->m_pAnimationContext->m_pAnimationEngine->RemoveAnimation(animation);
    delete animation;
    animation = nullptr;
}

il::Vector2 A4CountPlacements::GetPlace(il::u16 place) const
{
    // Place 3, for example, reads the point "Placement3".
    const il::Vector3 point =
        m_pPlaceLayout->GetPoint(il::HashString("Placement" + std::to_string(place)), -1, CURRENT);
    return il::Vector2(point.x, point.y);
}

void A4CountPlacements::SetRoundIngredients(il::u16 count, const Recipes::eIngredient* ingredients)
{
    // Counts above ROWS are cut to ROWS.
    m_uRoundIngredientCount = count < ROWS ? count : ROWS;
    for (il::u16 i = 0; i < m_uRoundIngredientCount; ++i)
        m_roundIngredients[i] = ingredients[i];
}

void A4CountPlacements::SetLimits(const il::u16* limits)
{
    // A row holds ten pieces at most.
    for (il::u16 i = 0; i < m_uRoundIngredientCount; ++i)
        m_uLimit[i] = limits[i] < SLOTS ? limits[i] : SLOTS;
}

void A4CountPlacements::SetExistingPlacements(const il::u16* counts)
{
    for (il::u16 i = 0; i < m_uRoundIngredientCount; ++i)
    {
        // Placed starts equal to existing, so HaveAnyBeenCounted stays false until a new piece is
        // added.
        m_uExisting[i] = counts[i] < SLOTS ? counts[i] : SLOTS;
        m_uPlaced[i] = m_uExisting[i];
        // In vanish mode the labels for rows with pre-placed pieces are drawn straight away.
        if (m_bVanish && m_uExisting[i] != 0)
            DrawCount(i);
    }
}

void A4CountPlacements::CreateSilhouettes()
{
    // Places are numbered across rows in order: limits 3 and 2 give row 0 places 0 to 2 and row 1
    // places 3 and 4. The counter is reset only by ClearAll, so a second call goes on from where
    // the first one stopped.
    for (il::u16 k = 0; k < m_uRoundIngredientCount; ++k)
        for (il::u16 s = 0; s < m_uLimit[k]; ++s)
        {
            DeleteAnimation(m_silhouettes[k][s]);
            il::TileAnimation* silhouette = NewAnimation();
            silhouette->SetDepth(SILHOUETTE_DEPTH);
            HoldFrame0(silhouette, std::string(A4Recipe::GetIngredientString(m_roundIngredients[k])) + "Silhouette");
            silhouette->SetVisible(true);
            silhouette->SetPosition(GetPlace(m_uNextSilhouettePlace));
            m_silhouettes[k][s] = silhouette;
            ++m_uNextSilhouettePlace;
        }
}

void A4CountPlacements::CreateExistingPlacements()
{
    // Only row 0 gets pre-placed pieces here; not placing from the centre, each takes its
    // silhouette's spot or a free layout place.
    for (il::u16 i = 0; i < m_uExisting[0]; ++i)
        CreatePlacement(0, false);
    if (m_uExisting[0] != 0)
        DrawCount(0);
}

il::TileAnimation* A4CountPlacements::CreatePlacement(il::u16 index, bool fromCentre)
{
    if (index >= ROWS)
        return nullptr;
    // The row's placed count picks the silhouette: with 2 placed, silhouette 2 is hidden and the
    // piece takes its position and slot 2. Without one, a centre placement still uses slot n, and
    // any other placement uses the first free slot's layout place.
    const il::u16 n = m_uPlaced[index];
    il::s32 free = -1;
    for (il::u16 j = 0; j < SLOTS && free < 0; ++j)
        if (m_pieces[index][j] == nullptr)
            free = j;
    il::TileAnimation* silhouette = n < SLOTS ? m_silhouettes[index][n] : nullptr;
    il::Vector2 place;
    il::s32 slot = n;
    if (silhouette != nullptr)
    {
        place = il::Vector2(silhouette->GetPosition().x, silhouette->GetPosition().y);
        silhouette->SetVisible(false);
    }
    else if (fromCentre)
        place = m_countCentre;
    else
    {
        place = GetPlace(static_cast<il::u16>(free));
        slot = free;
    }
    // A slot out of range or already used places nothing; m_uPlaced is not changed here, as the
    // caller does that.
    if (slot < 0 || slot >= SLOTS || m_pieces[index][slot] != nullptr)
    {
        il::AutomationPrintf("A4CountPlacements: no free place in row %u; nothing placed\n",
                             static_cast<unsigned>(index));
        return nullptr;
    }
    il::TileAnimation* piece = NewAnimation();
    piece->SetPosition(place);
    // Depth falls slightly with y, as on the board, so lower pieces get a smaller depth.
    piece->SetDepth(PIECE_DEPTH - place.y / SCREEN_H);
    piece->SetVisible(true);
    HoldFrame0(piece, A4Recipe::GetIngredientString(m_roundIngredients[index]));
    piece->SetScale(1);
    m_pieces[index][slot] = piece;
    return piece;
}

il::TileAnimation* A4CountPlacements::PlaceIngredient(Recipes::eIngredient ingredient, bool fromCentre, bool drawCount)
{
    // An index of ROWS or more is turned away by CreatePlacement; the count rises only when a
    // piece is really made.
    const il::u16 index = GetIngredientIndex(ingredient);
    il::TileAnimation* piece = CreatePlacement(index, fromCentre);
    if (piece == nullptr)
        return nullptr;
    ++m_uPlaced[index];
    if (drawCount)
        DrawCount(index);
    return piece;
}

void A4CountPlacements::DrawCount(il::u16 index)
{
    if (index >= ROWS)
        return;
    il::TextSurface& label = m_countLabels[index];
    // In vanish mode the label sits at the centre; otherwise it sits over the row's first piece in
    // slot order, and keeps its last position if the row has none.
    if (m_bVanish)
        label.SetPosition(il::Vector3(m_countCentre, LABEL_DEPTH));
    else
        for (il::TileAnimation* piece : m_pieces[index])
            if (piece != nullptr)
            {
                label.SetPosition(il::Vector3(piece->GetPosition().x, piece->GetPosition().y, LABEL_DEPTH));
                break;
            }
    label.SetVisible(true);
    label.Clear();
    if (m_pFont != nullptr)
        label.DrawText(A4CountHud::FormatCount(m_uPlaced[index]), m_pFont, 0, 0, m_labelStyle);
}

il::TileAnimation* A4CountPlacements::GetPressedPlacement(il::Vector2 point)
{
    for (il::u16 row = 0; row < ROWS; ++row)
        for (il::u16 slot = 0; slot < SLOTS; ++slot)
        {
            il::TileAnimation* piece = m_pieces[row][slot];
            if (piece == nullptr || !piece->IsVisible() || !piece->HitTest(point))
                continue;
            // Pre-placed pieces fill the lowest slots, so a slot below the existing count is one
            // of them: it cannot be dragged, it only marks the stage, and the scan goes on.
            if (slot < m_uExisting[row])
            {
                // The placements hold no pointer to the stage: it is the round's current one.
                A4Scene* scene = dynamic_cast<A4Scene*>(m_pPool->GetScene<il::Scene>());
                A4QuestionManager* round = scene != nullptr ? scene->GetQuestionManager() : nullptr;
                if (A4Count* stage = dynamic_cast<A4Count*>(round != nullptr ? round->GetStage() : nullptr))
                    stage->SetPrePlacedPressed(true);
                continue;
            }
            // Row, slot and start position are kept for DragReleased.
            m_uDraggedIndex = row;
            m_iDraggedSlot = slot;
            m_dragStart = piece->GetPosition();
            return piece;
        }
    return nullptr;
}

void A4CountPlacements::DragReleased(bool overBoard)
{
    if (m_iDraggedSlot < 0)
        return;
    const il::u16 row = static_cast<il::u16>(m_uDraggedIndex);
    // Released over the board removes the piece; anywhere else it snaps back to where the drag
    // started. Clearing the slot afterwards makes a second release do nothing.
    if (overBoard)
        RemovePlacement(row, m_iDraggedSlot);
    else if (il::TileAnimation* piece = m_pieces[row][m_iDraggedSlot])
        piece->SetPosition(m_dragStart);
    m_iDraggedSlot = -1;
}

void A4CountPlacements::RemovePlacement(il::u16 row, il::s32 slot)
{
    if (row >= ROWS || slot < 0 || slot >= SLOTS)
        return;
    DeleteAnimation(m_pieces[row][slot]);
    // The count never goes below zero.
    if (m_uPlaced[row] > 0)
        --m_uPlaced[row];
    // When the row has nothing left, HideCounts hides the labels of every row, not just this one.
    if (m_uExisting[row] != 0 || m_uPlaced[row] != 0)
        DrawCount(row);
    else
        HideCounts();
}

void A4CountPlacements::ClearPlacements()
{
    bool anyExisting = false;
    for (il::u16 row = 0; row < ROWS; ++row)
    {
        const il::u16 existing = m_uExisting[row];
        // Pieces from the existing count upward are deleted and the pre-placed ones are kept: with
        // 3 existing, slots 0 to 2 stay.
        for (il::u16 slot = existing; slot < SLOTS; ++slot)
            DeleteAnimation(m_pieces[row][slot]);
        m_uPlaced[row] = existing;
        if (existing != 0)
        {
            anyExisting = true;
            DrawCount(row);
        }
    }
    if (!anyExisting)
        HideCounts();
}

void A4CountPlacements::ClearAll()
{
    // Leaves the object as the constructor made it: limits back to SLOTS and silhouette places
    // numbered from 0 again.
    HideCounts();
    for (il::u16 row = 0; row < ROWS; ++row)
    {
        for (il::u16 slot = 0; slot < SLOTS; ++slot)
        {
            DeleteAnimation(m_pieces[row][slot]);
            DeleteAnimation(m_silhouettes[row][slot]);
        }
        m_uExisting[row] = 0;
        m_uPlaced[row] = 0;
        m_uLimit[row] = SLOTS;
    }
    m_uNextSilhouettePlace = 0;
}

void A4CountPlacements::AcceptAnswerAnim(bool fill)
{
    HideCounts();
    // Every live piece goes to the tweener, pre-placed ones included; the pointers stay in
    // m_pieces, which still deletes them.
    std::vector<il::TileAnimation*> pieces;
    for (il::u16 row = 0; row < ROWS; ++row)
        for (il::TileAnimation* piece : m_pieces[row])
            if (piece != nullptr)
                pieces.push_back(piece);
    m_sequencer.AppendItem(new A4BowlTweener(m_pBowl, pieces, fill, 0));
}

void A4CountPlacements::HideCounts()
{
    for (il::TextSurface& label : m_countLabels)
        label.SetVisible(false);
}

il::u16 A4CountPlacements::GetIngredientIndex(Recipes::eIngredient ingredient) const
{
    // Linear search; the first matching row wins.
    for (il::u16 i = 0; i < m_uRoundIngredientCount; ++i)
        if (m_roundIngredients[i] == ingredient)
            return i;
    return NOT_IN_ROUND;
}

il::u16 A4CountPlacements::GetNumberPlaced(Recipes::eIngredient ingredient) const
{
    const il::u16 index = GetIngredientIndex(ingredient);
    return index < ROWS ? m_uPlaced[index] : 0;
}

bool A4CountPlacements::AtLimit(Recipes::eIngredient ingredient) const
{
    // An ingredient outside the round can take no piece.
    const il::u16 index = GetIngredientIndex(ingredient);
    return index >= ROWS || m_uPlaced[index] >= m_uLimit[index];
}

// The answer counts every piece in rows 0 and 1, pre-placed ones included.
A4CountAnswer A4CountPlacements::GetAnswer() const { return A4CountAnswer(m_uPlaced[0], m_uPlaced[1]); }

bool A4CountPlacements::HaveAnyBeenCounted() const
{
    for (il::u16 row = 0; row < m_uRoundIngredientCount; ++row)
        if (m_uPlaced[row] > m_uExisting[row])
            return true;
    return false;
}
} // namespace game
