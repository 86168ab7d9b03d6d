#pragma once
// The pieces over the bowl in the counting stage: up to two ingredients with up to
// ten pieces each at places named by a layout animation ("Placement0" onwards), the
// counts per ingredient (pieces there from the start included) with their limits,
// silhouettes of the places still to fill, the number of pieces drawn beside them,
// dragging a piece back to the board, and the flight of all pieces into the bowl for
// a right answer. The counting stage owns one and asks only about its ingredients.
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/TextSurface.h"
#include "game/activities/a4/A4CountQuestionData.h"
#include "game/activities/a4/A4Recipe.h"

namespace il
{
struct ContextPool;
class Font;
class TileAnimation;
} // namespace il

namespace ilfw
{
class Sequencer;
}

namespace game
{
class A4Bowl;

class A4CountPlacements
{
public:
    static constexpr il::u16 ROWS = 2;
    static constexpr il::u16 SLOTS = 10;
    static constexpr il::u16 NOT_IN_ROUND = 65535;

    A4CountPlacements(il::ContextPool* pool, ilfw::Sequencer& sequencer, A4Bowl* bowl);
    virtual ~A4CountPlacements();
    A4CountPlacements(const A4CountPlacements&) = delete;
    A4CountPlacements& operator=(const A4CountPlacements&) = delete;

    void SetRoundIngredients(il::u16 count, const Recipes::eIngredient* ingredients);
    void SetLimits(const il::u16* limits);
    void SetIngredientsDisappear(bool vanish) { m_bVanish = vanish; }
    void SetExistingPlacements(const il::u16* counts);
    void CreateSilhouettes();
    void CreateExistingPlacements();
    il::TileAnimation* CreatePlacement(il::u16 index, bool fromCentre);
    // Null for an ingredient that is not one of the round's.
    il::TileAnimation* PlaceIngredient(Recipes::eIngredient ingredient, bool fromCentre, bool drawCount);
    void DrawCount(il::u16 index);
    // The added piece under the point, remembered for the drag; a piece there from the
    // start is not taken but tells the counting stage so.
    il::TileAnimation* GetPressedPlacement(il::Vector2 point);
    // Over the board the dragged piece goes; elsewhere it goes back.
    void DragReleased(bool overBoard);
    void RemovePlacement(il::u16 row, il::s32 slot);
    void ClearPlacements();
    void ClearAll();
    void AcceptAnswerAnim(bool fill);
    void HideCounts();

    il::u16 GetIngredientIndex(Recipes::eIngredient ingredient) const;
    il::u16 GetNumberPlaced(Recipes::eIngredient ingredient) const;
    bool AtLimit(Recipes::eIngredient ingredient) const;
    A4CountAnswer GetAnswer() const;
    bool HaveAnyBeenCounted() const;

    il::TileAnimation* GetPiece(il::u16 row, il::u16 slot) const { return m_pieces[row][slot]; }
    il::TileAnimation* GetSilhouette(il::u16 row, il::u16 slot) const { return m_silhouettes[row][slot]; }
    il::TileAnimation* GetPlaceLayout() const { return m_pPlaceLayout; }
    const il::TextSurface& GetCountLabel(il::u16 row) const { return m_countLabels[row]; }
    il::Vector2 GetPlace(il::u16 place) const;

private:
    il::TileAnimation* NewAnimation();
    void DeleteAnimation(il::TileAnimation*& animation);

    il::ContextPool* m_pPool;
    A4Bowl* m_pBowl;
    ilfw::Sequencer& m_sequencer;
    Recipes::eIngredient m_roundIngredients[ROWS];
    il::TileAnimation* m_pieces[ROWS][SLOTS];
    il::TileAnimation* m_silhouettes[ROWS][SLOTS];
    il::TileAnimation* m_pPlaceLayout;
    il::u16 m_uRoundIngredientCount;
    il::u16 m_uNextSilhouettePlace;
    bool m_bVanish;
    il::Vector2 m_countCentre;
    il::TextProperties m_labelStyle;
    il::Font* m_pFont;
    il::TextSurface m_countLabels[ROWS];
    il::u16 m_uExisting[ROWS];
    il::u16 m_uPlaced[ROWS];
    il::u16 m_uLimit[ROWS];
    il::u32 m_uDraggedIndex;
    il::s32 m_iDraggedSlot;
    il::Vector3 m_dragStart;
};
} // namespace game
