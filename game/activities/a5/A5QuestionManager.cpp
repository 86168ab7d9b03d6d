/*
 * Runs the skating activity in two stages: figure tracing, then free skate. Figures are dealt from
 * a shuffled list whose seed and position are kept in the save, so a later visit resumes the same
 * order. While tracing, the current A5Figure reports starts, errors, lifts and completion through
 * the owner methods. Those reports queue voice, sound and state items on the sequencer.
 * FeedbackComplete records each traced figure and moves on. After the round's quota, the wipe
 * swaps in the rose HUD, the rose generator and the rotating free-skate track. When that track
 * stops, the finale plays and the rose count is summarised and stored.
 */
#include "game/activities/a5/A5QuestionManager.h"

#include "engine/core/ContextPool.h"
#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "game/activities/a5/A5Figure.h"
#include "game/activities/a5/A5Quilla.h"
#include "game/activities/a5/A5Rose.h"
#include "game/activities/a5/A5Scene.h"
#include "game/activities/a5/A5Settings.h"
#include "game/activities/a5/A5Shared.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

#include <cstdio>

namespace game
{
namespace
{
// Channel used for every music play and for StopMainMusic's Stop call.
const il::u32 MUSIC = 0;
using a5::EFFECTS;
using a5::SKIPPABLE;
using a5::VOICE;
// One bit per figure, bits 0 to Count - 1. RecordTracedFigure sets bit f, and TracedAllFigures
// compares the saved bits against this whole mask.
const il::u32 ALL_FIGURES = (1u << A5Figures::Count) - 1u;
using a5::CURRENT;
using a5::ORIGIN;

// Per free-skate variant: the rose period before the cutoff, the track, the closing track.
struct Variant
{
    il::u16 periodSeconds;
    const char* track;
    const char* closing;
};
// Rows are indexed by the rotation value kept in the save, which the constructor advances by one
// on each visit.
const Variant VARIANTS[3] = {
    {31, "MUS_Quilla_SkateMini_01A", "MUS_Quilla_SkateMini_01B"},
    {29, "MUS_Quilla_SkateMini_02A", "MUS_Quilla_SkateMini_02B"},
    {28, "MUS_Quilla_SkateMini_03A", "MUS_Quilla_SkateMini_03B"},
};
// A variant above 1 takes the last row, as the tracks do.
const Variant& VariantOf(il::u8 variant) { return VARIANTS[variant < 2 ? variant : 2]; }

// May be null; every caller below checks it before reading or writing.
GameSaveGame* Save() { return GameSaveGame::s_pSaveGame; }

// Does nothing when there is no scene manager.
void Award(il::u32 badge)
{
    if (GameSceneManager* scenes = GameSceneManager::Get())
        scenes->AwardBadge(badge);
}

void Achieve(il::u32 achievement)
{
    if (GameSceneManager* scenes = GameSceneManager::Get())
        scenes->AwardAchievement(achievement);
}

// Prefix plus the number padded to four digits: "QUQU" with 234 gives "QUQU0234".
std::string Numbered(const char* prefix, il::u32 number)
{
    char clip[24];
    std::snprintf(clip, sizeof(clip), "%s%04u", prefix, static_cast<unsigned>(number));
    return clip;
}

// Reads the named point of the given sequence and drops its z.
il::Vector2 PointOf(il::TileAnimation* animation, const char* name, il::u32 sequence)
{
    const il::Vector3 point = animation->GetPoint(il::HashString(name), -1, sequence);
    return il::Vector2(point.x, point.y);
}

// The caller owns the result and releases it through RemoveAndDelete.
il::TileAnimation* MakeAnimation(il::AnimDataMap* data, const char* name)
{
    return new il::TileAnimation(data->GetAnimData(name));
}

// Detaches the animation from the engine before deleting it, then nulls the caller's pointer, so a
// second call on the same member does nothing.
void RemoveAndDelete(il::AnimationEngine* engine, il::TileAnimation*& animation)
{
    if (animation == nullptr)
        return;
    if (engine != nullptr)
        engine->RemoveAnimation(animation);
    delete animation;
    animation = nullptr;
}
} // namespace

// Only the heroine and the save-driven settings are touched here. The animation objects wait for
// Initialize, which needs the pool's animation context.
A5QuestionManager::A5QuestionManager(A5Scene* scene, il::ContextPool& pool, A5Quilla& heroine, bool firstVisit)
    : m_pPool(&pool), m_pAnimDataMap(nullptr), m_pAnimationEngine(nullptr), m_pFigure(nullptr),
      m_roseGenerator(this, heroine, pool), m_pWipe(nullptr), m_pStartSpot(nullptr), m_bFirstBadStart(1),
      m_bFreeSkateEnded(0), m_bFirstFigure(1), m_bFirstBadFreeSkateStart(1), m_bFirstVisit(firstVisit ? 1 : 0),
      m_uTracingErrors(0), m_uFiguresFinished(0), m_eStage(A5Stages::FigureTracing), m_uRosesCollected(0),
      m_uMusicVariant(0), m_pScene(scene), m_pQuilla(&heroine), m_textProperties(), m_pFont(nullptr), m_pHud(nullptr),
      m_pDoneButton(nullptr), m_bFigureRecorded(0), m_bRosesCounted(0)
{
    m_pQuilla->SetPosition(il::Vector2(160, -100));

    // With no save, the rotation is 0. A stored value such as 5 is logged and played as variant 2
    // through VariantOf, and (5 + 1) % 3 = 0 is stored for the next visit.
    il::u8 variant = Save() != nullptr ? Save()->GetData_A5Rotation() : 0;
    if (variant > 2)
        il::AutomationPrintf("A5QuestionManager: free-skate rotation %u out of range; variant 2\n",
                             static_cast<unsigned>(variant));
    m_uMusicVariant = variant;
    // Advances the rotation at once, so the next visit gets the next track even if this one never
    // reaches free skate.
    if (Save() != nullptr)
        Save()->SetData_A5Rotation(static_cast<il::u8>((variant + 1u) % 3u));
    const il::u32 musicLevel = A5SettingU32("Background Music Level", 70);
    m_freeSkateMusic.SetVolume(musicLevel);
    // The generator's period comes from the same variant as the track picked in StartFreeSkate.
    m_roseGenerator.SetRoseGenerationPeriod(RosePeriod(variant));

    m_mainMusic.Load("MUS_Quilla_Skating_Main");
    m_mainMusic.SetLoop(true);
    m_mainMusic.SetVolume(musicLevel);

    // Both reaction lists are filled from contiguous dialogue ranges, then reset so that
    // QueueSkateThrough can deal from them.
    for (int line = A5Dialogue::FirstReaction1; line <= A5Dialogue::FirstReaction3; ++line)
        m_firstReactions.Add(m_dialogue[static_cast<A5Dialogue::eLine>(line)]);
    for (int line = A5Dialogue::SecondReaction1; line <= A5Dialogue::SecondReaction3; ++line)
        m_secondReactions.Add(m_dialogue[static_cast<A5Dialogue::eLine>(line)]);
    m_firstReactions.Reset();
    m_secondReactions.Reset();

    // These sublevel counts match the lists in A5FiguresForLevel: 4 for level 1, 3 for level 2.
    // Level 3 has one sublevel and deals every figure.
    SetMaxLevel(3);
    SetSublevelsPerLevel(1, 4);
    SetSublevelsPerLevel(2, 3);
    SetSublevelsPerLevel(3, 1);
    SetQuestionsPerRound(3);
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->StopBackgroundMusic();
}

// Teardown runs in a fixed order. The sequencer is emptied first, then the figure and the
// animations are released, then both music objects stop, and last the reached level and sublevel
// are saved.
A5QuestionManager::~A5QuestionManager()
{
    // Queued items point at the figure, the wipe, the heroine and the music objects.
    GetSequencer().Empty();
    delete m_pFigure;
    m_pFigure = nullptr;
    RemoveAndDelete(m_pAnimationEngine, m_pWipe);
    // The font is released only if the constructor or ShowFinalRoseHud actually took one.
    if (m_pFont != nullptr && il::FontManager::sm_pInstance != nullptr)
        il::FontManager::sm_pInstance->ReleaseFont(m_pFont);
    // The text surface is a member, so it is only detached here, never deleted.
    if (m_pAnimationEngine != nullptr)
        m_pAnimationEngine->RemoveAnimation(&m_textSurface);
    RemoveAndDelete(m_pAnimationEngine, m_pHud);
    RemoveAndDelete(m_pAnimationEngine, m_pStartSpot);
    RemoveAndDelete(m_pAnimationEngine, m_pDoneButton);
    m_freeSkateMusic.Stop();
    m_mainMusic.Stop();
    if (Save() != nullptr)
    {
        // The level and sublevel are saved on destruction, so the next visit's SetupQuestions
        // reads the same sublevel list.
        Save()->SetData_ActivityLevel(SAVE_SLOT, static_cast<il::u8>(GetLevel()));
        Save()->SetData_ActivitySublevel(SAVE_SLOT, static_cast<il::u8>(GetSublevel()));
    }
}

// Must run before Setup, because SetupFigure passes m_pAnimDataMap and the engine to A5Figure, and
// the reports call ShowStartSpot on m_pStartSpot.
void A5QuestionManager::Initialize()
{
    m_pAnimDataMap = m_pPool->m_pAnimationContext->m_pAnimDataMap;
    m_pAnimationEngine = m_pPool->m_pAnimationContext->m_pAnimationEngine;

    m_pStartSpot = MakeAnimation(m_pAnimDataMap, "A5_StartHere");
    m_pAnimationEngine->AddAnimation(m_pStartSpot);
    m_pStartSpot->SetDepth(40);
    m_pStartSpot->SetAnchor(ORIGIN);
    m_pStartSpot->SetLoop(true);
    m_pStartSpot->SetVisible(false);

    // Needs both of the pointers taken above.
    SetupCountDisplay();

    m_pWipe = MakeAnimation(m_pAnimDataMap, "A5_ScreenWipe");
    m_pWipe->SetVisible(false);
    m_pWipe->SetDepth(5);
    m_pAnimationEngine->AddAnimation(m_pWipe);

    m_roseGenerator.Init();
}

// Builds the free-skate HUD, the rose-count text surface and the done button, all hidden. The text
// and the button are placed at the HUD's "RoseCount" and "DoneButton" points from its Idle
// sequence. Without a font manager, m_pFont stays null and DrawRoseCount only clears the surface.
void A5QuestionManager::SetupCountDisplay()
{
    if (il::FontManager::sm_pInstance != nullptr)
        m_pFont = il::FontManager::sm_pInstance->GetFont("VTCurry", 14);
    m_textProperties = il::TextProperties::Make(il::Vector3(0, 0, 0), 1, il::Vector3(1, 1, 1), il::Fixed(0.75), 0, 0);
    m_textProperties.horizontalAlignment = 2;
    m_textProperties.verticalAlignment = 2;
    m_textProperties.shadowOn = 0;

    const il::u32 idle = il::HashLiteral("Idle");
    m_pHud = MakeAnimation(m_pAnimDataMap, "A5_Free_Skate_Hud");
    m_pHud->SetAnchor(ORIGIN);
    m_pHud->Hold(idle, 0, false, false);
    m_pHud->SetDepth(10);
    m_pHud->SetVisible(false);
    m_pAnimationEngine->AddAnimation(m_pHud);

    m_textSurface.Initialise(128, 64, 2);
    const il::Vector2 count = PointOf(m_pHud, "RoseCount", idle);
    m_textSurface.SetPosition(il::Vector3(count.x, count.y, 9));
    m_textSurface.SetClearAlpha(0);
    m_textSurface.SetClearColor(il::Vector3(0, 0, 0));
    m_textSurface.SetVisible(false);
    m_pAnimationEngine->AddAnimation(&m_textSurface);

    m_pDoneButton = MakeAnimation(m_pAnimDataMap, "A5_Figure_DoneButton");
    m_pDoneButton->SetAnchor(ORIGIN);
    m_pDoneButton->Hold(idle, 0, false, false);
    m_pDoneButton->SetPosition(PointOf(m_pHud, "DoneButton", idle));
    m_pDoneButton->SetVisible(false);
    m_pDoneButton->SetDepth(10);
    m_pDoneButton->SetLoop(false);
    m_pAnimationEngine->AddAnimation(m_pDoneButton);
}

// Track period minus the cutoff setting: variant 0 with the default cutoff of 2 gives 31 - 2 = 29.
il::u16 A5QuestionManager::RosePeriod(il::u8 variant)
{
    return static_cast<il::u16>(VariantOf(variant).periodSeconds - A5SettingU16("Rose Cutoff Time", 2));
}

const char* A5QuestionManager::FreeSkateTrack(il::u8 variant) { return VariantOf(variant).track; }

const char* A5QuestionManager::ClosingTrack(il::u8 variant) { return VariantOf(variant).closing; }

// --- Helpers for queueing --------------------------------------------------------------

void A5QuestionManager::SeqCall(void (*function)(void*), il::u32 id)
{
    // Wraps a static trampoline with this manager as its object, so the named member runs when the
    // sequencer reaches the item.
    SeqFunction(new ilfw::ClassFuncSeqItem(function, static_cast<A5QuestionManager*>(this), id));
}

void A5QuestionManager::SeqVoice(A5Dialogue::eLine line, bool fireAndForget, il::u32 id)
{
    SeqStreamingSound(m_dialogue[line], fireAndForget, VOICE, 100, id);
}

std::string A5QuestionManager::NextReaction(il::RandomExhaustiveList<std::string>& list)
{
    // Deal runs the same order again once it is used up: no reshuffle within a visit.
    return list.Deal();
}

void A5QuestionManager::ShowWipe() { m_pWipe->SetVisible(true); }

// --- The figure list ---------------------------------------------------------------------

void A5QuestionManager::SetupQuestions()
{
    m_figureList.Clear();
    for (A5Figures::eA5Figures figure : A5FiguresForLevel(GetLevel(), GetSublevel()))
        m_figureList.Add(A5Question(figure));
    il::GameHost& host = *il::GameHost::s_pGameHost;
    const il::u32 count = m_figureList.GetCount();
    il::u32 position = Save() != nullptr ? Save()->GetData_ListPosition(SAVE_SLOT) : LIST_RESHUFFLE;
    il::u32 seed = 0;
    if (position < count)
    {
        seed = Save()->GetData_ListSeed(SAVE_SLOT);
    }
    else
    {
        // The list's end and the reshuffle mark are expected; anything else is damage.
        if (position > count && position != LIST_RESHUFFLE)
            il::AutomationPrintf("A5QuestionManager: figure position %u out of range; a new order\n", position);
        position = 0;
        seed = host.GenerateRandomSeed();
        if (Save() != nullptr)
            Save()->SetData_ListSeed(SAVE_SLOT, seed);
    }
    // The seed is set just before Reset, so the order Reset produces follows that seed, and a
    // saved seed gives back the saved order.
    host.SetRandomSeed(seed);
    m_figureList.Reset();
    m_figureList.SetPosition(position);
    // Later draws must not follow the kept seed.
    host.GenerateRandomSeed();
    // Saves the position right away, so a restored position survives even if nothing is dealt this
    // visit.
    if (Save() != nullptr)
        Save()->SetData_ListPosition(SAVE_SLOT, m_figureList.GetDealtCount());
}

// Deals the next figure, reshuffling with a new saved seed once every entry has been dealt. An
// empty list yields Line. The position is saved after each deal, so leaving mid-round resumes at
// the next figure.
A5Question A5QuestionManager::GetNextQuestion()
{
    if (m_figureList.GetCount() == 0)
        return A5Question(A5Figures::Line);
    il::GameHost& host = *il::GameHost::s_pGameHost;
    if (m_figureList.GetDealtCount() == m_figureList.GetCount())
    {
        const il::u32 seed = host.GenerateRandomSeed();
        if (Save() != nullptr)
            Save()->SetData_ListSeed(SAVE_SLOT, seed);
        host.SetRandomSeed(seed);
        m_figureList.Reset();
        host.GenerateRandomSeed();
    }
    const A5Question question = m_figureList.Deal();
    if (Save() != nullptr)
        Save()->SetData_ListPosition(SAVE_SLOT, m_figureList.GetDealtCount());
    return question;
}

// Replaces the figure with the next dealt question. The heroine is moved to the new start only
// after the first figure, because Introduction queues her move for that one. The per-figure error
// count and the first-bad-start flag are reset here.
void A5QuestionManager::SetupFigure()
{
    delete m_pFigure;
    m_pFigure = nullptr;
    m_currentQuestion = GetNextQuestion();
    m_uQuestionId = m_currentQuestion.questionId;
    m_strQuestionText = m_currentQuestion.text;
    m_pFigure = new A5Figure(this, m_pAnimDataMap, m_pAnimationEngine, m_currentQuestion.figure);
    if (!m_bFirstFigure)
    {
        m_pQuilla->SetPosition(m_pFigure->GetStartPosition());
        m_pQuilla->SettleIntoStartPosition();
    }
    m_uTracingErrors = 0;
    m_bFirstBadStart = 1;
    m_bFirstFigure = 0;
}

// --- States ------------------------------------------------------------------------------

void A5QuestionManager::Setup()
{
    // The order matters: the list must exist before SetupFigure deals from it, and Introduction
    // reads the figure SetupFigure built.
    GameQuestionManager::Setup();
    SetupQuestions();
    SetupFigure();
    SeqState(eIntroduction);
}

// Triangle has a fixed clip. Figures from Pentagon on count from 246, and the rest use 231 plus
// their enum value, so a value of 3 gives "QUQU0234".
std::string A5QuestionManager::FigureClip(A5Figures::eA5Figures figure)
{
    if (figure == A5Figures::Triangle)
        return "QUQU0245";
    if (figure >= A5Figures::Pentagon)
        return Numbered("QUQU", 246 + figure - A5Figures::Pentagon);
    return Numbered("QUQU", 231 + figure);
}

std::string A5QuestionManager::FigureNarration(A5Figures::eA5Figures figure)
{
    if (figure == A5Figures::Triangle)
        return "QUNA0337";
    if (figure >= A5Figures::Pentagon)
        return Numbered("QUNA", 338 + figure - A5Figures::Pentagon);
    return Numbered("QUNA", 323 + figure);
}

std::string A5QuestionManager::FigurePrompt(A5Figures::eA5Figures figure)
{
    A5Dialogue dialogue;
    if (figure == A5Figures::IntersectingLine)
        return dialogue[A5Dialogue::IdleCrossing];
    if (figure < A5Figures::Digit1)
        return dialogue[A5Dialogue::IdleLines];
    return dialogue[figure < A5Figures::Circle ? A5Dialogue::IdleDigits : A5Dialogue::IdleShapes];
}

// Clip number 357 plus the count: 5 roses gives "QUNA0362".
std::string A5QuestionManager::RoseCountClip(il::u16 roses) { return Numbered("QUNA", 300u + roses + 57u); }

// Queues the heroine's entrance to the first figure's start, the main music and the first figure's
// clip. On the first visit only, intro music and a greeting come before this. The "Skip To Free
// Skate" setting calls RoundComplete at once instead of asking a question.
void A5QuestionManager::Introduction()
{
    GameQuestionManager::Introduction();
    const bool first = m_bFirstVisit != 0;
    if (first)
    {
        SeqStreamingSound(m_sfx[A5Sfx::IntroMusic], true, MUSIC, 0);
        SeqWait(700, SKIPPABLE);
        SeqVoice(A5Dialogue::IntroFirstVisit, false);
        SeqWait(1300, SKIPPABLE);
    }
    SeqSequenceItem(new A5MoveQuillaSeqItem(m_pQuilla, {m_pFigure->GetStartPosition()}));
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::MoveQuillaToStartPosition>);
    SeqFunction(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Quilla, &A5Quilla::SettleIntoStartPosition>, m_pQuilla, 0));
    if (first)
    {
        m_pQuilla->PlayVo(m_dialogue[A5Dialogue::IntroGreeting], true, false, true);
        SeqWait(2600, SKIPPABLE);
    }
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::StartMainMusic>);
    m_pQuilla->PlayVo(m_dialogue[A5Dialogue::IntroEveryVisit], true, false, true);
    SeqWait(500, SKIPPABLE);
    m_pQuilla->PlayVo(FigureClip(m_currentQuestion.figure), true, true, true);
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Quilla, &A5Quilla::StartFigureTracing>, m_pQuilla, 0));
    if (A5SettingBool("Skip To Free Skate", false))
        RoundComplete();
    else
        SeqState(eAskQuestion);
}

void A5QuestionManager::AskQuestion()
{
    // Does nothing once free skate has begun or while no figure exists.
    if (m_eStage != A5Stages::FigureTracing || m_pFigure == nullptr)
        return;
    GameQuestionManager::AskQuestion();
    // The figure starts as the question begins: a touch cuts the question and its
    // stroke-order demonstration, and that touch is the start of the trace (a figure
    // started after them would drop it).
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Figure, &A5Figure::Start>, m_pFigure, 0));
    SeqVoice(A5Dialogue::AskFigure, false, SKIPPABLE);
    SeqStreamingSound(FigureNarration(m_currentQuestion.figure), false, VOICE, 100, SKIPPABLE);
    m_pFigure->IntroAnim();
    SeqState(eWaitForAnswer);
    // Cleared so that the next FeedbackComplete records this figure once.
    m_bFigureRecorded = 0;
}

void A5QuestionManager::MoveQuillaToStartPosition()
{
    if (m_pFigure != nullptr)
        m_pQuilla->SetPosition(m_pFigure->GetStartPosition());
}

void A5QuestionManager::StartMainMusic()
{
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play(&m_mainMusic, MUSIC, false);
}

void A5QuestionManager::StopMainMusic()
{
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Stop(MUSIC);
}

// --- Input and frame -------------------------------------------------------------------

void A5QuestionManager::Update(il::u32 ms)
{
    // During free skate the rose generator is updated instead of the figure.
    GameQuestionManager::Update(ms);
    if (m_eStage == A5Stages::FreeSkate)
        UpdateFreeSkate(ms);
    else if (m_pFigure != nullptr)
        m_pFigure->Update(ms);
}

void A5QuestionManager::PrePhysics()
{
    if (m_eStage == A5Stages::FreeSkate)
        m_roseGenerator.PrePhysics();
}

void A5QuestionManager::PostPhysics()
{
    if (m_eStage == A5Stages::FreeSkate)
        m_roseGenerator.PostPhysics();
}

void A5QuestionManager::StylusDown(il::Vector2 p)
{
    // Any touch first cuts skippable content, whichever stage is active.
    SkipSkippableContent();
    if (m_eStage == A5Stages::FigureTracing)
    {
        if (m_pFigure != nullptr)
            m_pFigure->StylusDown(p);
        return;
    }
    // In free skate, only a touch inside the visible done button's Hotspot0 rectangle counts. The
    // rectangle includes its edges, and a hit flashes the button and queues leaving.
    if (m_pQuilla->IsInFinishedState() || !m_pQuilla->IsEnabled() || !m_pDoneButton->IsVisible())
        return;
    const il::Rectangle button = m_pDoneButton->GetRect(il::HashLiteral("Hotspot0"), -1, CURRENT);
    if (p.x >= button.left && p.x <= button.right && p.y >= button.top && p.y <= button.bottom)
    {
        m_pDoneButton->Play(il::HashLiteral("Flash"), 0);
        SeqState(eLeaving);
    }
}

void A5QuestionManager::StylusHeld(il::Vector2 p)
{
    if (m_eStage == A5Stages::FigureTracing && m_pFigure != nullptr)
        m_pFigure->StylusHeld(p);
}

void A5QuestionManager::StylusUp(il::Vector2 p)
{
    if (m_eStage == A5Stages::FigureTracing && m_pFigure != nullptr)
        m_pFigure->StylusUp(p);
}

il::Fixed A5QuestionManager::GetFigureAllowedZone() const
{
    return m_pFigure != nullptr ? m_pFigure->GetAllowedRadius() : il::Fixed(0);
}

il::Vector2 A5QuestionManager::GetFigurePosition() const
{
    return m_pFigure != nullptr ? m_pFigure->GetNextPosition() : il::Vector2(0, 0);
}

il::Vector2 A5QuestionManager::GetHeroinePosition() { return m_pQuilla->GetPosition2(); }

void A5QuestionManager::ShowStartSpot(il::Vector2 position)
{
    m_pStartSpot->SetPosition(position);
    m_pStartSpot->SetVisible(true);
    m_pStartSpot->Play(il::HashLiteral("Idle"), 0);
}

void A5QuestionManager::HideStartSpot() { m_pStartSpot->SetVisible(false); }

// --- The figure's reports ----------------------------------------------------------------

void A5QuestionManager::BadStart(bool firstStart)
{
    const A5Figures::eA5Figures figure = m_currentQuestion.figure;
    const bool onFigure = figure == A5Figures::IntersectingLine || figure >= A5Figures::Circle;
    ShowStartSpot(onFigure || !firstStart ? m_pFigure->GetCurrentPosition() : m_pQuilla->GetPosition2());
    if (m_bFirstBadStart)
    {
        m_bFirstBadStart = 0;
        SeqVoice(A5Dialogue::FirstBadStart, false);
    }
    else
    {
        SeqStreamingSound(m_sfx[A5Sfx::DefaultClick], false, VOICE);
    }
    SeqState(eFeedbackComplete);
}

void A5QuestionManager::BadTrace()
{
    // Counted per figure, since SetupFigure resets it. The error that takes the count past
    // MAX_TRACING_ERRORS auto-completes the figure instead of resetting it.
    ++m_uTracingErrors;
    if (m_uTracingErrors > MAX_TRACING_ERRORS)
    {
        m_pFigure->AutoComplete();
        return;
    }
    // The state is set at once rather than queued, so the wrong answer is logged before the
    // feedback below is queued.
    SetState(eFeedbackWa);
    SeqStreamingSound(m_sfx[A5Sfx::GentleError], false, VOICE);
    m_pFigure->Reset();
    SeqVoice(A5Dialogue::AfterTracingError, false);
    ShowStartSpot(m_pFigure->GetCurrentPosition());
    SeqState(eFeedbackComplete);
}

void A5QuestionManager::BadLiftOfStylus()
{
    SeqVoice(A5Dialogue::LiftedTooLong, true);
    ShowStartSpot(m_pFigure->GetCurrentPosition());
    m_pFigure->Resume();
    SeqState(eFeedbackComplete);
}

// An auto-completed figure goes through FeedbackAutoComplete, which logs it as a wrong answer. A
// traced one enters the correct-answer state directly.
void A5QuestionManager::CompletedFigure(bool autoCompleted)
{
    SeqStreamingSound(m_sfx[A5Sfx::CorrectAnswer], false, VOICE);
    if (autoCompleted)
        FeedbackAutoComplete();
    else
        SetState(eFeedbackCa);
}

// --- Feedback ------------------------------------------------------------------------------

void A5QuestionManager::FeedbackCa()
{
    // The answer is logged only while tracing, but the skate-through is queued either way.
    if (m_eStage == A5Stages::FigureTracing)
    {
        GameQuestionManager::FeedbackCa();
        SetFirstTry(true);
    }
    QueueSkateThrough();
}

// A figure finished by itself after too many errors: logged as a wrong answer, shown
// as a traced one.
void A5QuestionManager::FeedbackAutoComplete()
{
    if (m_eStage == A5Stages::FigureTracing)
    {
        GameQuestionManager::FeedbackWa();
        SetFirstTry(true);
    }
    QueueSkateThrough();
}

// Queues the celebration: a dealt first reaction, the heroine skating the figure's points,
// applause, a second reaction, then the wipe. The recorded flag is cleared so the following
// FeedbackComplete records the figure.
void A5QuestionManager::QueueSkateThrough()
{
    m_pQuilla->PlayVo(NextReaction(m_firstReactions), false, true, true);
    SeqSequenceItem(new A5MoveQuillaSeqItem(m_pQuilla, m_pFigure->GetPoints()));
    SeqSequenceItem(new ilfw::PlayStreamingSoundSeqItem("SFX_SkateShowApplause", EFFECTS, 0, true, 100));
    m_pQuilla->PlayVo(NextReaction(m_secondReactions), false, true, true);
    SeqStreamingSound(m_sfx[A5Sfx::ScreenWipe], true, EFFECTS);
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::ShowWipe>);
    SeqAnim(m_pWipe, il::HashLiteral("Play"), false);
    m_bFigureRecorded = 0;
    SeqState(eFeedbackComplete);
}

void A5QuestionManager::FeedbackWa()
{
    if (m_eStage == A5Stages::FigureTracing)
        GameQuestionManager::FeedbackWa();
}

// Sets the figure's bit in the saved mask. A value at or past Count is ignored, because its bit is
// outside ALL_FIGURES.
void A5QuestionManager::RecordTracedFigure(A5Figures::eA5Figures figure)
{
    if (Save() != nullptr && figure < A5Figures::Count)
        Save()->SetData_A5FiguresTraced(Save()->GetData_A5FiguresTraced() | (1u << figure));
}

bool A5QuestionManager::TracedAllFigures() const
{
    return Save() != nullptr && Save()->GetData_A5FiguresTraced() == ALL_FIGURES;
}

void A5QuestionManager::FeedbackComplete()
{
    // The recorded flag keeps a repeated FeedbackComplete from counting the same figure twice.
    if (m_bFigureRecorded || m_pFigure == nullptr)
        return;
    // After a bad start, trace or lift, the figure is not complete, so the manager returns to
    // waiting and the figure carries on.
    if (m_pFigure->GetState() != A5FigureStates::Complete)
    {
        SeqState(eWaitForAnswer);
        m_pFigure->Resume();
        return;
    }
    m_bFigureRecorded = 1;
    RecordTracedFigure(m_currentQuestion.figure);
    if (m_currentQuestion.figure == A5Figures::Star)
        Award(21);
    if (TracedAllFigures())
        Award(22);
    ++m_uFiguresFinished;
    // With the 3 questions per round set in the constructor, the third finished figure ends the
    // round.
    if (m_uFiguresFinished >= GetQuestionsPerRound())
    {
        SeqState(eRoundComplete);
        return;
    }
    // The next figure is built only when the sequencer reaches this item, so the old figure stays
    // in place until the wipe covers it.
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::SetupFigure>);
    SeqAnim(m_pWipe, il::HashLiteral("ClearAssetsHere"), false);
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::ShowWipe>);
    SeqState(eAskQuestion);
}

void A5QuestionManager::PlayHint()
{
    GameQuestionManager::PlayHint();
    PlayInactivity();
}

// In free skate the hint is a voice line. While tracing, it replays the figure's prompt and its
// stroke-order animation, and it does nothing for a completed figure.
void A5QuestionManager::PlayInactivity()
{
    if (m_eStage == A5Stages::FreeSkate)
    {
        SeqVoice(A5Dialogue::IdleFreeSkate, false, SKIPPABLE);
        return;
    }
    if (m_eStage != A5Stages::FigureTracing || m_pFigure == nullptr ||
        m_pFigure->GetState() == A5FigureStates::Complete)
        return;
    SeqStreamingSound(FigurePrompt(m_currentQuestion.figure), false, VOICE, 100, SKIPPABLE);
    m_pFigure->PlayStrokeOrderAnimation();
}

void A5QuestionManager::SeqResumeFigure()
{
    if (m_pFigure != nullptr)
        SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Figure, &A5Figure::Resume>, m_pFigure, 0));
}

// --- Round end and free skate --------------------------------------------------------------

void A5QuestionManager::RoundComplete()
{
    // With "Skip To Free Skate" set, no round is logged, but the rewards and free skate still
    // follow.
    if (!A5SettingBool("Skip To Free Skate", false))
        GameQuestionManager::RoundComplete();
    AwardRoundRewards();
    StartFreeSkate();
}

void A5QuestionManager::AwardRoundRewards()
{
    // The rounds count is read from the save; with no save it is 0, and no round reward is given.
    const il::u32 rounds = Save() != nullptr ? Save()->GetData_RoundsCompleted(SAVE_SLOT) : 0;
    if (rounds == 1)
        Award(20);
    else if (rounds == 20)
        Achieve(6);
    if (GetLevel() == 2 && GetSublevel() == 3)
        Achieve(20);
    if (GetLevel() == 3 && GetSublevel() == 1)
        Achieve(21);
}

// Queues the switch to free skate in order: the generator starts and the tracing assets are
// swapped for the HUD behind the wipe, then the main music stops and the rotation's track plays.
// The stage turns FreeSkate only after these items run. On the first visit, the first explanation
// comes before the music; on later visits it comes after.
void A5QuestionManager::StartFreeSkate()
{
    SeqFunction(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5RoseGenerator, &A5RoseGenerator::Start>, &m_roseGenerator, 0));
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::ChangeStageAssets>);
    SeqAnim(m_pWipe, il::HashLiteral("ClearAssetsHere"), false);
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::ShowWipe>);
    SeqFunction(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Quilla, &A5Quilla::SettleIntoStartPosition>, m_pQuilla, 0));
    m_pQuilla->PlayVo(m_dialogue[A5Dialogue::FreeSkateStart], false, true, true);
    const bool first = m_bFirstVisit != 0;
    if (first)
        SeqVoice(A5Dialogue::FreeSkateExplain1, false);
    ShowStartSpot(m_pQuilla->GetPosition2());
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::StopMainMusic>);
    SeqSequenceItem(
        new ilfw::PlayMyStreamingSoundSeqItem(&m_freeSkateMusic, MUSIC, FreeSkateTrack(m_uMusicVariant), true));
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Quilla, &A5Quilla::StartFreeSkating>, m_pQuilla, 0));
    SeqStage(A5Stages::FreeSkate);
    SeqState(eWaitForAnswer);
    if (!first)
        SeqVoice(A5Dialogue::FreeSkateExplain1, false);
    SeqVoice(A5Dialogue::FreeSkateExplain2, false);
    SeqVoice(A5Dialogue::FreeSkateExplain3, false);
}

// The stage changes when the sequencer reaches this item, not when it is queued, so Update keeps
// routing to the figure until then.
void A5QuestionManager::SeqStage(A5Stages::eA5Stages stage)
{
    SeqSequenceItem(new ilfw::ClassFuncSeqItemWithParam<A5Stages::eA5Stages>(
        &ilfw::ClassFuncWithParam<A5QuestionManager, A5Stages::eA5Stages, &A5QuestionManager::SetStage>,
        static_cast<A5QuestionManager*>(this), stage, 0));
}

void A5QuestionManager::ChangeStageAssets()
{
    if (m_pFigure != nullptr)
        m_pFigure->Hide();
    DrawRoseCount();
    m_textSurface.SetVisible(true);
    m_pHud->SetVisible(true);
    m_pDoneButton->SetVisible(false);
}

// Once the free-skate music is no longer playing, the finale is queued. The flag makes this happen
// only once. Turning off the "Free Skate Ends" setting keeps free skate going.
void A5QuestionManager::UpdateFreeSkate(il::u32 ms)
{
    m_roseGenerator.Update(ms);
    if (m_freeSkateMusic.IsPlaying() || m_bFreeSkateEnded)
        return;
    if (!A5SettingBool("Free Skate Ends", true))
        return;
    m_bFreeSkateEnded = 1;
    SkipSkippableContent();
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::FinishedFreeskate>);
}

void A5QuestionManager::FinishedFreeskate()
{
    // The generator stops now, but roses already thrown can still land. RoseWasCollected keeps
    // counting them until FreeSkateSummary sets m_bRosesCounted.
    m_pQuilla->StartFinale();
    m_roseGenerator.Stop();
    SeqFunction(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<A5Quilla, &A5Quilla::FinalPose>, m_pQuilla, 0));
    SeqStreamingSound(ClosingTrack(m_uMusicVariant), false, VOICE);
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::FreeSkateSummary>);
}

// Freezes the count first. With no roses, the summary is skipped. The saved best is replaced only
// when this count is strictly greater, so a tie gets the not-best line.
void A5QuestionManager::FreeSkateSummary()
{
    m_bRosesCounted = 1;
    if (m_uRosesCollected == 0)
    {
        SeqState(eLeaving);
        return;
    }
    SeqCall(&ilfw::ClassFunc<A5QuestionManager, &A5QuestionManager::ShowFinalRoseHud>, SKIPPABLE);
    SeqVoice(A5Dialogue::SummaryOpening, false, SKIPPABLE);
    SeqStreamingSound(RoseCountClip(m_uRosesCollected), false, VOICE, 100, SKIPPABLE);
    SeqVoice(m_uRosesCollected == 1 ? A5Dialogue::SummaryOneRose : A5Dialogue::SummaryRoses, false, SKIPPABLE);
    const il::u16 best = Save() != nullptr ? Save()->GetData_A5BestFreeSkate() : 0;
    if (best < m_uRosesCollected)
    {
        if (Save() != nullptr)
            Save()->SetData_A5BestFreeSkate(m_uRosesCollected);
        SeqVoice(A5Dialogue::SummaryNewBest, false, SKIPPABLE);
    }
    else
    {
        SeqVoice(A5Dialogue::SummaryNotBest, false, SKIPPABLE);
    }
    SeqState(eLeaving);
}

void A5QuestionManager::RoseWasCollected(A5Rose*)
{
    // Roses caught after the music's end still count until the summary takes the count;
    // one landing under her later (still in its throw when the generator stopped) would
    // make the count shown differ from the one said and stored.
    if (m_bRosesCounted)
        return;
    ++m_uRosesCollected;
    DrawRoseCount();
    if (m_uRosesCollected == 1)
        SeqVoice(A5Dialogue::FirstRose, false);
}

// The surface is cleared even without a font, so no stale count stays on screen.
void A5QuestionManager::DrawRoseCount()
{
    char text[20];
    std::snprintf(text, sizeof(text), "%d", static_cast<int>(m_uRosesCollected));
    m_textSurface.Clear();
    if (m_pFont != nullptr)
        m_textSurface.DrawText(text, m_pFont, 0, 0, m_textProperties);
}

// Switches the HUD to its PopUp sequence, moves the text to that sequence's RoseCount point, and
// redraws the count in a larger shadowed font. The font taken earlier is released first.
void A5QuestionManager::ShowFinalRoseHud()
{
    m_pHud->Hold(il::HashLiteral("PopUp"), 0, m_pHud->GetHFlip(), m_pHud->GetVFlip());
    const il::Vector2 count = PointOf(m_pHud, "RoseCount", CURRENT);
    m_textSurface.SetPosition(il::Vector3(count.x, count.y, 9));
    if (il::FontManager::sm_pInstance != nullptr)
    {
        if (m_pFont != nullptr)
            il::FontManager::sm_pInstance->ReleaseFont(m_pFont);
        m_pFont = il::FontManager::sm_pInstance->GetFont("VTCurry", 32);
    }
    m_textProperties.colour =
        il::Vector3(il::Fixed::FromRaw(0xDCED), il::Fixed::FromRaw(0x2C49), il::Fixed::FromRaw(0x2624));
    m_textProperties.shadowColour = il::Vector3(0, 0, 0);
    m_textProperties.shadowOn = 1;
    m_textProperties.shadowOffsetX = -2;
    m_textProperties.shadowOffsetY = 2;
    DrawRoseCount();
}

void A5QuestionManager::StylusUpDuringFreeSkate()
{
    m_pQuilla->PlayVo(m_dialogue[A5Dialogue::Stopped], true, true, false);
}

// Only the first touch away from the heroine gets the spoken line and a start spot at her
// position; later ones only click.
void A5QuestionManager::BadFreeSkateStart()
{
    if (m_bFirstBadFreeSkateStart)
    {
        m_bFirstBadFreeSkateStart = 0;
        SeqVoice(A5Dialogue::FirstTouchAway, true);
        ShowStartSpot(m_pQuilla->GetPosition2());
        return;
    }
    SeqStreamingSound(m_sfx[A5Sfx::DefaultClick], false, VOICE);
}

// --- The skate-through item --------------------------------------------------------------

A5MoveQuillaSeqItem::A5MoveQuillaSeqItem(A5Quilla* heroine, const std::vector<il::Vector2>& points, il::u32 id)
    : ilfw::SequencerItem(id), m_pQuilla(heroine), m_points(points)
{
}

// The route is handed to the heroine when the sequencer reaches this item, not when it is built.
void A5MoveQuillaSeqItem::Initialize()
{
    ilfw::SequencerItem::Initialize();
    m_pQuilla->TracePoints(m_points);
}

// Returns true until the heroine has finished the route given in Initialize.
bool A5MoveQuillaSeqItem::Update(il::u32) { return !m_pQuilla->IsFinishedTracing(); }
} // namespace game
