/*
 * Builds and drives the painting activity's screen. The constructor creates the background, the
 * heroine, the HUD and five pots placed at the HUD's Paint1 to Paint5 points. Enter deals a
 * painting index from the kept order, then loads that painting's thumbnail, area set and colour
 * map. A tap first goes to the question manager's skip, then to the pots, then to the area the
 * colour map finds, and otherwise counts as nothing pressed unless it hit the back button.
 * SetAnswers spreads the level's values over pots and groups; the other methods switch the layouts
 * or answer the question manager's pot and area queries.
 */
#include "game/activities/a3/A3Scene.h"

#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/core/RandomExhaustiveList.h"
#include "engine/core/Settings.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "framework/ui/Button.h"
#include "game/activities/a3/A3Area.h"
#include "game/activities/a3/A3AreaInputMap.h"
#include "game/activities/a3/A3AreaSet.h"
#include "game/activities/a3/A3Quilla.h"
#include "game/activities/a3/A3Shared.h"
#include "game/shell/A3PaintingData.h"
#include "game/shell/KeptOrder.h"

#include <map>

namespace game
{
namespace
{
const il::Fixed BACKGROUND_DEPTH = 900;
const il::Fixed HUD_DEPTH = 400;
const il::Fixed THUMBNAIL_DEPTH = 300;
using a3::VOICE;
const int ACTIVITY_INDEX = 2;
// Points are looked up in the animation's current sequence, so PointOf depends on what the
// animation is playing or holding at that moment.
const il::u32 CURRENT = il::HashLiteral("CurrentSequence");

il::Vector2 PointOf(il::TileAnimation* animation, const std::string& name)
{
    const il::Vector3 point = animation->GetPoint(il::HashString(name), -1, CURRENT);
    return il::Vector2(point.x, point.y);
}

void Show(il::TileAnimation* animation, bool visible)
{
    if (animation != nullptr)
        animation->SetVisible(visible);
}
} // namespace

A3Scene::A3Scene(bool firstTime)
    : GameActivityScene(firstTime), m_uPotCount(0), m_pBackground(nullptr), m_pHud(nullptr), m_pThumbnail(nullptr),
      m_pQuilla(nullptr), m_pAreaSet(nullptr), m_pColourMap(nullptr), m_uPaintingIndex(0), m_questionManager(this)
{
    il::AnimDataMap& data = GetAnimDataMap();
    il::AnimationEngine& engine = GetWorldEngine();
    m_pBackground = new il::TileAnimation(data.GetAnimData("A3_Background"));
    m_pBackground->SetAnchor(il::HashLiteral("Origin"));
    m_pBackground->SetPosition(il::Vector3(0, 0, BACKGROUND_DEPTH));
    m_pBackground->SetLoop(true);
    m_pBackground->Hold(il::HashLiteral("Intro"));
    engine.AddAnimation(m_pBackground);

    // The heroine adds her own animation to the pool's engine.
    m_pQuilla = new A3Quilla(*GetContextPool());

    m_pHud = new il::TileAnimation(data.GetAnimData("A3_Hud"));
    m_pHud->SetDepth(HUD_DEPTH);
    m_pHud->Play(il::HashLiteral("Idle"), 0);
    m_pHud->SetVisible(false);
    engine.AddAnimation(m_pHud);
    // Pots are numbered from 1 to match the HUD point names Paint1 to Paint5, and each also gets
    // its zero-based index. The HUD is already playing Idle, so the points come from that
    // sequence.
    for (il::u16 n = 1; n <= POT_COUNT; ++n)
    {
        A3PaintPot& pot = m_pots[n - 1];
        pot.SetupAnimations(data, PointOf(m_pHud, "Paint" + std::to_string(n)), n - 1);
        pot.SetVisible(false);
        pot.AddToAnimationEngine(engine);
    }
}

A3Scene::~A3Scene()
{
    // Stops any voice still streaming on the channel the heroine's clips use.
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Stop(VOICE);
    // Queued items point at the heroine, the pots and the areas: none may outlive them.
    m_questionManager.GetSequencer().Empty();
    il::AnimationEngine& engine = GetWorldEngine();
    engine.RemoveAnimation(m_pBackground);
    delete m_pBackground;
    delete m_pQuilla;
    // The area set, colour map and thumbnail stay null until the first LoadPainting, hence these
    // checks.
    if (m_pAreaSet != nullptr)
        m_pAreaSet->RemoveFromAnimationEngine(engine);
    delete m_pAreaSet;
    delete m_pColourMap;
    engine.RemoveAnimation(m_pHud);
    delete m_pHud;
    for (A3PaintPot& pot : m_pots)
        pot.RemoveFromAnimationEngine(engine);
    if (m_pThumbnail != nullptr)
        engine.RemoveAnimation(m_pThumbnail);
    delete m_pThumbnail;
}

void A3Scene::Enter()
{
    GameActivityScene::Enter();
    // DealPainting must run first, because LoadPainting reads the index and name it sets.
    DealPainting();
    LoadPainting();
}

void A3Scene::DealPainting()
{
    // The list holds every painting index from 0 to A3_PAINTING_COUNT - 1. DealKeptItem takes the
    // next one from the order kept for activity index 2 under the given keys.
    il::RandomExhaustiveList<il::u8> order;
    for (il::u8 i = 0; i < A3_PAINTING_COUNT; ++i)
        order.Add(i);
    m_uPaintingIndex = DealKeptItem(order, ACTIVITY_INDEX, "A3Scene", "painting");
    m_strPaintingNameVo = A3_PAINTING_DATA[m_uPaintingIndex].m_strNameClip;
    m_strPaintingName = A3_PAINTING_DATA[m_uPaintingIndex].m_strPaintingName;
}

void A3Scene::LoadPainting()
{
    il::AnimationEngine& engine = GetWorldEngine();
    // Enter runs again on the debug skip, so the earlier thumbnail is taken out of the engine and
    // freed before a new one is made.
    if (m_pThumbnail != nullptr)
    {
        engine.RemoveAnimation(m_pThumbnail);
        delete m_pThumbnail;
    }
    m_pThumbnail = new il::TileAnimation(GetAnimDataMap().GetAnimData(m_strPaintingName));
    m_pThumbnail->SetAnchor(il::HashLiteral("Origin"));
    m_pThumbnail->Hold(il::HashLiteral("IntroThumbnail"));
    m_pThumbnail->SetDepth(THUMBNAIL_DEPTH);
    // The position comes from the background's Painting point, read from whatever sequence the
    // background holds at this moment.
    m_pThumbnail->SetPosition(PointOf(m_pBackground, "Painting"));
    m_pThumbnail->SetVisible(true);
    engine.AddAnimation(m_pThumbnail);

    // The engine lists the old set's animations until they are taken out.
    if (m_pAreaSet != nullptr)
        m_pAreaSet->RemoveFromAnimationEngine(engine);
    delete m_pAreaSet;
    // Both are built from the painting index. The new area set only joins the engine later, in
    // SetupGame.
    m_pAreaSet = new A3AreaSet(m_uPaintingIndex, GetAnimDataMap());
    delete m_pColourMap;
    m_pColourMap = new A3AreaInputMap(m_uPaintingIndex);
}

// Play only puts the question manager into setup; all further progress comes from its Update,
// which Update below calls.
void A3Scene::Play() { m_questionManager.SetState(ilfw::QuestionManager::eSetup); }

void A3Scene::Update(il::u32 ms)
{
    GameActivityScene::Update(ms);
    // The painting waits while the scene is paused, as every activity does: its input-help
    // pop-up speaks then, and a line the question flow had queued would start over it.
    if (IsPaused())
        return;
    m_questionManager.Update(ms);
    if (m_pAreaSet != nullptr)
        m_pAreaSet->Update(ms);
}

void A3Scene::StylusDown(il::Vector2 point)
{
    GameActivityScene::StylusDown(point);
    // Every tap skips skippable lines first, even a tap that then hits nothing.
    m_questionManager.SkipSkippableContent();
    // Only the first m_uPotCount pots take taps. That count stays 0 until SetAnswers receives
    // values, so pots ignore taps before then.
    for (il::u16 i = 0; i < m_uPotCount; ++i)
        if (m_pots[i].IsPressed(point))
        {
            // The first pot hit wins, also over an area beneath it.
            m_questionManager.PaintPotPressed(&m_pots[i]);
            return;
        }
    // A null area from the colour map lets the tap fall through to the back-button check.
    if (m_pAreaSet != nullptr && m_pColourMap != nullptr)
        if (A3Area* area = m_pColourMap->GetAreaPressed(m_pAreaSet, point))
        {
            m_questionManager.AreaPressed(area);
            return;
        }
    // A tap on the back button is left to the base handling; any other miss counts as nothing
    // pressed.
    if (m_pBackButton == nullptr || !m_pBackButton->HitTest(point, true, true))
        NothingWasPressed();
}

void A3Scene::PressedA()
{
    GameActivityScene::PressedA();
    // Without settings, or with the setting off, A does only what the base scene does.
    if (il::Settings::s_pSettings == nullptr || !il::Settings::s_pSettings->GetBoolValue("Can Skip To Next Content"))
        return;
    // The queued items are emptied, and the manager drops its pot and area pointers, before Enter
    // replaces the area set those pointers refer to.
    m_questionManager.GetSequencer().Empty();
    m_questionManager.ForgetPainting();
    Enter();
    Play();
}

void A3Scene::PressedHint()
{
    m_questionManager.SkipSkippableContent();
    // A hint plays only while an answer is awaited; at other times the press only skips.
    if (m_questionManager.GetState() == ilfw::QuestionManager::eWaitForAnswer)
        m_questionManager.PlayHint();
}

bool A3Scene::IdleTimerIsActive()
{
    // The idle timer counts only while waiting for an answer with nothing queued, so it does not
    // run while a line or feedback is queued.
    return m_questionManager.GetState() == ilfw::QuestionManager::eWaitForAnswer &&
           m_questionManager.GetSequencer().IsEmpty() && GameActivityScene::IdleTimerIsActive();
}

void A3Scene::PlayIdle() { m_questionManager.PlayInactivity(); }

void A3Scene::SetPaintPotAnswerType(A3Painting::VisualTypes type)
{
    // All five pots get the type, whatever m_uPotCount is.
    for (A3PaintPot& pot : m_pots)
        pot.m_visualType = type;
}

void A3Scene::SetAreaAnswerType(A3Painting::VisualTypes type)
{
    if (m_pAreaSet != nullptr)
        m_pAreaSet->SetAnswerType(type);
}

void A3Scene::SetAnswers(std::vector<il::u16>& values)
{
    if (values.empty())
    {
        il::AutomationPrintf("A3Scene: no answer values; the pots keep theirs\n");
        return;
    }
    // From here on, all five pots take taps.
    m_uPotCount = POT_COUNT;
    // The five group numbers 0 to 4 go into a list that is reset before dealing, one to each pot.
    il::RandomExhaustiveList<il::u16> groups;
    for (il::u16 group = 0; group < POT_COUNT; ++group)
        groups.Add(group);
    groups.Reset();
    il::RandomExhaustiveList<il::u16> dealt;
    for (il::u16 value : values)
        dealt.Add(value);
    dealt.Reset();
    // Maps each group to its pot's value, and the area set gives every area of a group that value.
    // For example, a pot dealt value 6 and group 3 makes every area of group 3 carry 6.
    std::map<il::u16, il::u16> valueOfGroup;
    for (A3PaintPot& pot : m_pots)
    {
        // Fewer than five values deal again from the first, in the same order.
        pot.m_uValue = dealt.Deal();
        pot.m_uGroup = groups.Deal();
        valueOfGroup[pot.m_uGroup] = pot.m_uValue;
        pot.SetupAnswer();
    }
    if (m_pAreaSet != nullptr)
        m_pAreaSet->SetAnswers(valueOfGroup);
}

void A3Scene::SetupIntro()
{
    // The background goes back to Intro because SetupOutro leaves it held on Outro.
    m_pBackground->Hold(il::HashLiteral("Intro"));
    Show(m_pBackground, true);
    Show(m_pHud, false);
    for (A3PaintPot& pot : m_pots)
        pot.SetVisible(false);
    m_pQuilla->SetVisible(true);
}

void A3Scene::SetupGame()
{
    // The game layout hides background and thumbnail and adds the area set to the engine;
    // SetupOutro takes the area set out again.
    Show(m_pBackground, false);
    Show(m_pThumbnail, false);
    Show(m_pHud, true);
    for (A3PaintPot& pot : m_pots)
        pot.SetVisible(true);
    m_pQuilla->SetVisible(false);
    if (m_pAreaSet != nullptr)
        m_pAreaSet->AddToAnimationEngine(GetWorldEngine());
}

void A3Scene::SetupOutro()
{
    m_pBackground->Hold(il::HashLiteral("Outro"));
    Show(m_pBackground, true);
    if (m_pThumbnail != nullptr)
        m_pThumbnail->Hold(il::HashLiteral("OutroThumbnail"));
    Show(m_pThumbnail, true);
    Show(m_pHud, false);
    for (A3PaintPot& pot : m_pots)
        pot.SetVisible(false);
    m_pQuilla->SetVisible(true);
    // The area set leaves the engine with the game layout, but the object stays until the next
    // LoadPainting or the destructor.
    if (m_pAreaSet != nullptr)
        m_pAreaSet->RemoveFromAnimationEngine(GetWorldEngine());
}

A3Area* A3Scene::GetAnArea(A3PaintPot* pot)
{
    return m_pAreaSet != nullptr ? m_pAreaSet->GetACorrespondingArea(pot) : nullptr;
}

std::vector<A3Area*> A3Scene::GetAllAreas(A3PaintPot* pot)
{
    return m_pAreaSet != nullptr ? m_pAreaSet->GetAllCorrespondingAreas(pot) : std::vector<A3Area*>();
}

il::u16 A3Scene::GetUnfilledCount(A3PaintPot* pot)
{
    return m_pAreaSet != nullptr ? m_pAreaSet->GetUnfilledCount(pot) : 0;
}

// count is a pointer to an A3AreaSet counter, so one loop serves both the unfilled and the filled
// total. Only the first m_uPotCount pots are summed, which gives 0 before SetAnswers, and the
// 16-bit sum would wrap past 65535.
il::u16 A3Scene::SumOverPots(il::u16 (A3AreaSet::*count)(const A3PaintPot*) const)
{
    il::u16 sum = 0;
    if (m_pAreaSet == nullptr)
        return 0;
    for (il::u16 i = 0; i < m_uPotCount; ++i)
        sum = static_cast<il::u16>(sum + (m_pAreaSet->*count)(&m_pots[i]));
    return sum;
}

il::u16 A3Scene::GetTotalUnfilledCount() { return SumOverPots(&A3AreaSet::GetUnfilledCount); }

il::u16 A3Scene::GetTotalFilledCount() { return SumOverPots(&A3AreaSet::GetFilledCount); }

void A3Scene::DehighlightAreas()
{
    if (m_pAreaSet != nullptr)
        m_pAreaSet->DehighlightAreas();
}

void A3Scene::HighlightAnArea(A3Area* area)
{
    if (area != nullptr)
        area->Hilight();
}

// Highlights whichever area GetUnfilledArea returns; a null result highlights nothing.
void A3Scene::HighlightAnArea()
{
    if (m_pAreaSet != nullptr)
        HighlightAnArea(m_pAreaSet->GetUnfilledArea());
}

void A3Scene::DeHighlightAllPots()
{
    for (A3PaintPot& pot : m_pots)
        pot.Deselect();
}

void A3Scene::HighlightAPot()
{
    // Unlike the totals, this checks all five pots, not only the first m_uPotCount.
    il::RandomExhaustiveList<A3PaintPot*> pots;
    for (A3PaintPot& pot : m_pots)
        if (GetUnfilledCount(&pot) != 0)
            pots.Add(&pot);
    if (pots.GetCount() == 0)
        return;
    // Reset before Deal, as in SetAnswers, so the one pot dealt is drawn from the pots that still
    // have unfilled areas.
    pots.Reset();
    pots.Deal()->Highlight();
}
} // namespace game
