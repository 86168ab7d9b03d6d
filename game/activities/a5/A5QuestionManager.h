#pragma once
// Runs one visit of the skating activity: a round of three figures dealt by level
// from a shuffled list whose order runs on across visits, each traced by the child
// (judged by the figure) and then skated by the heroine to applause; the round's
// scoring and rewards; then the free skate with roses until its music ends, a final
// pose and the rose summary. Everything the visit shows and says queues on this
// manager's sequencer, the heroine's lines and moves included. Owned by the scene,
// which forwards the stylus and drives its frame.
#include "game/activities/a5/A5Dialogue.h"
#include "game/activities/a5/A5FigureOwner.h"
#include "game/activities/a5/A5Question.h"
#include "game/activities/a5/A5RoseGenerator.h"
#include "game/activities/a5/A5Types.h"
#include "game/shell/GameQuestionManager.h"

#include "engine/core/RandomExhaustiveList.h"
#include "engine/graphics/TextSurface.h"
#include "engine/sound/Sound.h"
#include "framework/scenes/SequencerItem.h"

#include <string>
#include <vector>

namespace il
{
class AnimDataMap;
class AnimationEngine;
class Font;
class TileAnimation;
struct ContextPool;
} // namespace il

namespace game
{
class A5Figure;
class A5Quilla;
class A5Scene;

class A5QuestionManager : public GameQuestionManager, public A5RoseObserver, public A5FigureOwner
{
public:
    static const il::u32 ACTIVITY_ID = 16;
    // The activity's slot in the save record's per-activity arrays.
    static const int SAVE_SLOT = 4;
    static const il::u16 MAX_TRACING_ERRORS = 4;

    A5QuestionManager(A5Scene* scene, il::ContextPool& pool, A5Quilla& heroine, bool firstVisit);
    ~A5QuestionManager() override;

    void Initialize();

    void Update(il::u32 ms) override;
    void Setup() override;
    void Introduction() override;
    void Instruction() override {}
    void SetupQuestion() override {}
    void AskQuestion() override;
    void WaitForAnswer() override {}
    void ProcessAnswer() override {}
    void FeedbackCa() override;
    void FeedbackWa() override;
    void PlayHint() override;
    void FeedbackComplete() override;
    void RoundComplete() override;
    il::u32 GetActivityId() override { return ACTIVITY_ID; }
    il::u32 GetAssessmentPeriod() override { return 2; }
    il::u32 GetPercentToLevelUp() override { return 75; }
    il::u32 GetPercentToLevelDown() override { return 25; }
    void RoseWasCollected(A5Rose* rose) override;
    virtual void FinishedFreeskate();

    // From the scene.
    void PrePhysics();
    void PostPhysics();
    void StylusDown(il::Vector2 p);
    void StylusHeld(il::Vector2 p);
    void StylusUp(il::Vector2 p);
    void SkipSkippableContent() { GetSequencer().TerminateItemID(1, true); }
    void PlayInactivity();
    bool IsDrawingFigure() const { return m_eStage == A5Stages::FigureTracing; }
    il::Fixed GetFigureAllowedZone() const;
    il::Vector2 GetFigurePosition() const;

    // From the figure.
    void ShowStartSpot(il::Vector2 position) override;
    void HideStartSpot() override;
    void BadStart(bool firstStart) override;
    void BadTrace() override;
    void BadLiftOfStylus() override;
    void CompletedFigure(bool autoCompleted) override;
    il::Vector2 GetHeroinePosition() override;
    ilfw::QuestionManager& GetTimeLine() override { return *this; }

    // From the heroine.
    void StylusUpDuringFreeSkate();
    void BadFreeSkateStart();

    // Own steps.
    void SetupQuestions();
    A5Question GetNextQuestion();
    void SetupFigure();
    void MoveQuillaToStartPosition();
    void StartMainMusic();
    void StopMainMusic();
    void RecordTracedFigure(A5Figures::eA5Figures figure);
    bool TracedAllFigures() const;
    void FeedbackAutoComplete();
    void SeqResumeFigure();
    void SeqStage(A5Stages::eA5Stages stage);
    void SetStage(A5Stages::eA5Stages stage) { m_eStage = stage; }
    void ChangeStageAssets();
    void FreeSkateSummary();
    void DrawRoseCount();
    void ShowFinalRoseHud();
    void ShowWipe();

    // The clip that names a figure, its narration and its idle prompt.
    static std::string FigureClip(A5Figures::eA5Figures figure);
    static std::string FigureNarration(A5Figures::eA5Figures figure);
    static std::string FigurePrompt(A5Figures::eA5Figures figure);
    // The summary's count clip: "QUNA03" and the count plus 57.
    static std::string RoseCountClip(il::u16 roses);
    static const char* FreeSkateTrack(il::u8 variant);
    static const char* ClosingTrack(il::u8 variant);
    static il::u16 RosePeriod(il::u8 variant);

    A5Stages::eA5Stages GetStage() const { return m_eStage; }
    A5Figure* GetFigure() const { return m_pFigure; }
    const A5Question& GetCurrentQuestion() const { return m_currentQuestion; }
    const il::RandomExhaustiveList<A5Question>& GetFigureList() const { return m_figureList; }
    il::u16 GetTracingErrors() const { return m_uTracingErrors; }
    il::u16 GetFiguresFinished() const { return m_uFiguresFinished; }
    il::u16 GetRosesCollected() const { return m_uRosesCollected; }
    il::u8 GetMusicVariant() const { return m_uMusicVariant; }
    A5RoseGenerator& GetRoseGenerator() { return m_roseGenerator; }
    il::TileAnimation* GetStartSpot() const { return m_pStartSpot; }
    il::TileAnimation* GetWipe() const { return m_pWipe; }
    il::TileAnimation* GetHud() const { return m_pHud; }
    il::TextSurface& GetRoseCountText() { return m_textSurface; }
    il::StreamingSound& GetFreeSkateMusic() { return m_freeSkateMusic; }
    bool IsFreeSkateEnded() const { return m_bFreeSkateEnded != 0; }
    bool AreRosesCounted() const { return m_bRosesCounted != 0; }

private:
    void SeqCall(void (*function)(void*), il::u32 id = 0);
    void SeqVoice(A5Dialogue::eLine line, bool fireAndForget, il::u32 id = 0);
    std::string NextReaction(il::RandomExhaustiveList<std::string>& list);
    // The reactions, her skate along the figure, the applause and the wipe.
    void QueueSkateThrough();
    void StartFreeSkate();
    void UpdateFreeSkate(il::u32 ms);
    void AwardRoundRewards();
    void SetupCountDisplay();

    A5Dialogue m_dialogue;
    A5Sfx m_sfx;
    il::RandomExhaustiveList<A5Question> m_figureList;
    A5Question m_currentQuestion;
    il::RandomExhaustiveList<std::string> m_firstReactions;
    il::RandomExhaustiveList<std::string> m_secondReactions;
    il::ContextPool* m_pPool;
    il::AnimDataMap* m_pAnimDataMap;
    il::AnimationEngine* m_pAnimationEngine;
    A5Figure* m_pFigure;
    A5RoseGenerator m_roseGenerator;
    il::TileAnimation* m_pWipe;
    il::TileAnimation* m_pStartSpot;
    il::u8 m_bFirstBadStart;
    il::u8 m_bFreeSkateEnded;
    il::u8 m_bFirstFigure;
    il::u8 m_bFirstBadFreeSkateStart;
    il::u8 m_bFirstVisit;
    il::u16 m_uTracingErrors;
    il::u16 m_uFiguresFinished;
    A5Stages::eA5Stages m_eStage;
    il::u16 m_uRosesCollected;
    il::u8 m_uMusicVariant;
    il::StreamingSound m_freeSkateMusic;
    il::StreamingSound m_mainMusic;
    [[maybe_unused]] A5Scene* m_pScene;
    A5Quilla* m_pQuilla;
    il::TextProperties m_textProperties;
    il::Font* m_pFont;
    il::TextSurface m_textSurface;
    il::TileAnimation* m_pHud;
    il::TileAnimation* m_pDoneButton;
    il::u8 m_bFigureRecorded;
    // Set once the summary has said and stored the count.
    il::u8 m_bRosesCounted;
};

// Hands its points to the heroine and lasts until she has skated them.
class A5MoveQuillaSeqItem : public ilfw::SequencerItem
{
public:
    A5MoveQuillaSeqItem(A5Quilla* heroine, const std::vector<il::Vector2>& points, il::u32 id = 0);

    void Initialize() override;
    bool Update(il::u32 ms) override;

private:
    A5Quilla* m_pQuilla;
    std::vector<il::Vector2> m_points;
};
} // namespace game
