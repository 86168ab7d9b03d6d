#pragma once
// The painting activity's scene (scene 14, activity index 2): a background, a HUD with
// five paint pots, a thumbnail of the painting, the heroine, the painting's area set
// and colour map, and the question manager that runs the round. It deals the painting
// from an order of the ten kept in the save record, switches the intro, game and
// outro layouts when the question flow asks, spreads the round's values over pots and
// areas, routes taps to pots and areas and answers the flow's questions about them.
// The game scene manager creates it and drives it like every activity.
#include "game/activities/a3/A3PaintPot.h"
#include "game/activities/a3/A3Painting.h"
#include "game/activities/a3/A3QuestionManager.h"
#include "game/shell/GameActivityScene.h"

#include <string>
#include <vector>

namespace game
{
class A3Area;
class A3AreaInputMap;
class A3AreaSet;
class A3Quilla;

class A3Scene : public GameActivityScene
{
public:
    static constexpr il::u32 SCENE_ID = 14;
    static constexpr il::u16 POT_COUNT = 5;

    explicit A3Scene(bool firstTime);
    ~A3Scene() override;

    void Update(il::u32 ms) override;
    // Deals the next painting of the kept order and loads it.
    void Enter() override;
    void Play() override;
    // With the debug setting "Can Skip To Next Content": the next painting at once.
    void PressedA() override;
    void StylusDown(il::Vector2 point) override;
    void StylusUp(il::Vector2) override {}
    void PressedHint() override;
    bool IdleTimerIsActive() override;
    void PlayIdle() override;

    // Services of the question flow and the hints.
    void SetPaintPotAnswerType(A3Painting::VisualTypes type);
    void SetAreaAnswerType(A3Painting::VisualTypes type);
    // The level's values, ascending: five of them with five groups go to the pots,
    // and every area gets the value of its group. An empty list changes nothing.
    void SetAnswers(std::vector<il::u16>& values);
    void SetupIntro();
    void SetupGame();
    void SetupOutro();
    A3PaintPot* GetAPaintPot() { return &m_pots[0]; }
    A3PaintPot* GetPaintPot(il::u16 i) { return i < POT_COUNT ? &m_pots[i] : nullptr; }
    A3Quilla* GetQuilla() const { return m_pQuilla; }
    il::u16 GetPaintingIndex() const { return m_uPaintingIndex; }
    std::string GetPaintingNameVo() const { return m_strPaintingNameVo; }
    std::string GetPaintingName() const { return m_strPaintingName; }
    A3Area* GetAnArea(A3PaintPot* pot);
    std::vector<A3Area*> GetAllAreas(A3PaintPot* pot);
    il::u16 GetUnfilledCount(A3PaintPot* pot);
    il::u16 GetTotalUnfilledCount();
    il::u16 GetTotalFilledCount();
    void DehighlightAreas();
    void HighlightAnArea(A3Area* area);
    void HighlightAnArea();
    void DeHighlightAllPots();
    // One random pot that still has areas to paint; nothing when none has.
    void HighlightAPot();
    void* GetPainting() const { return nullptr; }

    A3QuestionManager& GetQuestionManager() { return m_questionManager; }
    A3AreaSet* GetAreaSet() const { return m_pAreaSet; }
    A3AreaInputMap* GetColourMap() const { return m_pColourMap; }
    il::TileAnimation* GetBackground() const { return m_pBackground; }
    il::TileAnimation* GetHud() const { return m_pHud; }
    il::TileAnimation* GetThumbnail() const { return m_pThumbnail; }
    il::u16 GetPotCount() const { return m_uPotCount; }

private:
    void DealPainting();
    void LoadPainting();
    il::u16 SumOverPots(il::u16 (A3AreaSet::*count)(const A3PaintPot*) const);

    il::u16 m_uPotCount;
    A3PaintPot m_pots[POT_COUNT];
    il::TileAnimation* m_pBackground;
    il::TileAnimation* m_pHud;
    il::TileAnimation* m_pThumbnail;
    A3Quilla* m_pQuilla;
    A3AreaSet* m_pAreaSet;
    A3AreaInputMap* m_pColourMap;
    il::u16 m_uPaintingIndex;
    std::string m_strPaintingName;
    std::string m_strPaintingNameVo;
    A3QuestionManager m_questionManager;
};
} // namespace game
