/*
 * Builds and tears down the cooking scene and routes its input. The constructor sets up the recipe
 * choices and the debug text surface, which stay registered with the world engine for the scene's
 * whole life. Enter rebuilds the round manager, background, heroine, bowl and finished dish in
 * that order, because the dish is placed at a point of the background. Updates, stylus events,
 * hints and idle prompts go to the round manager, which Play, the stylus handlers, PressedHint and
 * PlayIdle use without a null check, so Enter must run before them. With "Choose Recipe" set, Play
 * only draws the recipe line and the A button starts the round with the chosen recipe.
 */
#include "game/activities/a4/A4Scene.h"

#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/FontManager.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/sound/SoundManager.h"
#include "game/activities/a4/A4Bowl.h"
#include "game/activities/a4/A4CountHud.h"
#include "game/activities/a4/A4QuestionManager.h"
#include "game/activities/a4/A4Quilla.h"
#include "game/activities/a4/A4Shared.h"

#include <cstdio>

namespace game
{
namespace
{
using a4::VOICE;
const il::Fixed BACKGROUND_DEPTH = 900;
using a4::BOWL_DEPTH;
using a4::FOOD_DEPTH;
const il::Vector2 BOWL_POSITION(160, 120);
const il::Vector3 CHEAT_POSITION(100, 100, 0);
const il::u32 CHEAT_W = 300, CHEAT_H = 64, CHEAT_GLYPHS = 128;
// Buffer for the debug line; snprintf cuts "recipe: " plus the name to 127 characters and a
// terminator.
const size_t CHEAT_LINE = 128;
using a4::CURRENT;
using a4::ORIGIN;
// Sequence the background is held on, at frame 0, in MakeBackground.
const il::u32 BG_INTRO = il::HashLiteral("BgIntro");

} // namespace

A4Scene::A4Scene(bool firstTime)
    : GameActivityScene(firstTime), m_pFinishedFood(nullptr), m_pBackground(nullptr), m_pBowl(nullptr),
      m_pQuilla(nullptr),
      m_pQuestionManager(nullptr), m_recipeChoices{Recipes::eAny,   Recipes::eFruitSalad, Recipes::eSmoothie,
                                                   Recipes::ePizza, Recipes::eSoup,       Recipes::eSalad},
      m_pCheatFont(nullptr), m_cheatStyle(A4CountHud::MakeTextStyle(il::Vector3(1, 1, 1), 0))
{
    // Starts at eAny; the vector is not resized after construction, so this iterator stays valid
    // for the scene's life.
    m_itChosenRecipe = m_recipeChoices.begin();
    m_cheatText.Initialise(CHEAT_W, CHEAT_H, CHEAT_GLYPHS);
    m_cheatText.SetPosition(CHEAT_POSITION);
    // Without a font manager the font stays null; DrawCheatText then leaves the surface empty, and
    // the destructor skips the release.
    if (il::FontManager::sm_pInstance != nullptr)
        m_pCheatFont = il::FontManager::sm_pInstance->GetFont("Debug", 9);
    // Added once here and removed only in the destructor; Enter does not rebuild the text surface.
    GetWorldEngine().AddAnimation(&m_cheatText);
}

A4Scene::~A4Scene()
{
    // Stops the voice category so narration does not play on after the scene is gone.
    if (il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Stop(VOICE);
    // The round's and the stage's queued items point at everything below.
    delete m_pQuestionManager;
    RemoveAndDelete(m_pBackground);
    delete m_pQuilla;
    RemoveAndDelete(m_pBowl);
    RemoveAndDelete(m_pFinishedFood);
    GetWorldEngine().RemoveAnimation(&m_cheatText);
    if (m_pCheatFont != nullptr && il::FontManager::sm_pInstance != nullptr)
        il::FontManager::sm_pInstance->ReleaseFont(m_pCheatFont);
}

// Accepts null; removes the animation from the world engine before deleting it, so the engine
// keeps no pointer to freed memory.
void A4Scene::RemoveAndDelete(il::TileAnimation* animation)
{
    if (animation == nullptr)
        return;
    GetWorldEngine().RemoveAnimation(animation);
    delete animation;
}

// False when no settings object exists, so every debug branch is off by default.
bool A4Scene::Setting(const char* name)
{
    return il::Settings::s_pSettings != nullptr && il::Settings::s_pSettings->GetBoolValue(name);
}

void A4Scene::Enter()
{
    GameActivityScene::Enter();
    // The old round goes first: its queued items point at the heroine and the bowl.
    delete m_pQuestionManager;
    m_pQuestionManager = new A4QuestionManager(this, *GetContextPool(), IsFirstTime());
    MakeBackground();
    // The heroine is rebuilt on each Enter and restarts in her intro state.
    delete m_pQuilla;
    m_pQuilla = new A4Quilla(*GetContextPool());
    m_pQuilla->SetState(A4Quilla::eIntro);
    // MakeFinishedFood reads the background's "Bowl" point, so MakeBackground must already have
    // run.
    MakeBowl();
    MakeFinishedFood();
}

void A4Scene::MakeBackground()
{
    RemoveAndDelete(m_pBackground);
    m_pBackground = new il::TileAnimation(GetAnimDataMap().GetAnimData("A4_Background"));
    GetWorldEngine().AddAnimation(m_pBackground);
    m_pBackground->SetAnchor(ORIGIN);
    m_pBackground->SetPosition(il::Vector3(0, 0, BACKGROUND_DEPTH));
    m_pBackground->Hold(BG_INTRO, 0, m_pBackground->GetHFlip(), m_pBackground->GetVFlip());
    m_pBackground->SetVisible(true);
}

void A4Scene::MakeBowl()
{
    RemoveAndDelete(m_pBowl);
    m_pBowl = new A4Bowl(GetAnimDataMap());
    m_pBowl->SetAnchor(ORIGIN);
    m_pBowl->SetPosition(il::Vector3(BOWL_POSITION, BOWL_DEPTH));
    GetWorldEngine().AddAnimation(m_pBowl);
}

void A4Scene::MakeFinishedFood()
{
    RemoveAndDelete(m_pFinishedFood);
    m_pFinishedFood = new il::TileAnimation(GetAnimDataMap().GetAnimData("A4_FinishedFood"));
    m_pFinishedFood->SetAnchor(ORIGIN);
    // Position of the "Bowl" point in the background's current sequence, BgIntro as held above;
    // only x and y are used, since the depth is set on its own.
    const il::Vector3 spot = m_pBackground->GetPoint(il::HashLiteral("Bowl"), -1, CURRENT);
    m_pFinishedFood->SetPosition(il::Vector2(spot.x, spot.y));
    m_pFinishedFood->SetVisible(false);
    m_pFinishedFood->SetDepth(FOOD_DEPTH);
    GetWorldEngine().AddAnimation(m_pFinishedFood);
}

void A4Scene::Play()
{
    // With "Choose Recipe" the round is not started here; it waits for PressedA.
    if (Setting("Choose Recipe"))
        DrawCheatText();
    else
        m_pQuestionManager->SetState(ilfw::QuestionManager::eSetup);
}

void A4Scene::Update(il::u32 ms)
{
    GameActivityScene::Update(ms);
    // The round stops advancing while the scene is paused or input is locked.
    if (!IsPaused() && !IsInputLocked() && m_pQuestionManager != nullptr)
        m_pQuestionManager->Update(ms);
}

void A4Scene::Leave() { GameActivityScene::Leave(); }

void A4Scene::PressedA()
{
    GameActivityScene::PressedA();
    // Checked first, so with both settings on the A button starts the chosen recipe instead of
    // restarting the scene.
    if (Setting("Choose Recipe"))
    {
        m_pQuestionManager->SetRecipeType(*m_itChosenRecipe);
        m_pQuestionManager->SetState(ilfw::QuestionManager::eSetup);
        m_cheatText.SetVisible(false);
    }
    else if (Setting("Can Skip To Next Content"))
    {
        // Restarting rebuilds the round and all the visuals, then starts the round again.
        Enter();
        Play();
    }
}

void A4Scene::PressedDpad(bool left, bool right, bool up, bool down)
{
    if (!Setting("Choose Recipe"))
    {
        GameActivityScene::PressedDpad(left, right, up, down);
        return;
    }
    // Wraps around: left from eAny goes to end and back one to eSalad; right from eSalad reaches
    // end and returns to eAny. Pressing left and right together ends on the same recipe.
    if (left)
    {
        if (m_itChosenRecipe == m_recipeChoices.begin())
            m_itChosenRecipe = m_recipeChoices.end();
        --m_itChosenRecipe;
    }
    if (right && ++m_itChosenRecipe == m_recipeChoices.end())
        m_itChosenRecipe = m_recipeChoices.begin();
    // Up and down do not change the choice, so the line is redrawn only on left or right.
    if (left || right)
        DrawCheatText();
}

void A4Scene::DrawCheatText()
{
    if (!Setting("Choose Recipe"))
        return;
    char line[CHEAT_LINE];
    std::snprintf(line, sizeof line, "recipe: %s", A4Recipe::GetRecipeString(*m_itChosenRecipe));
    // Cleared before drawing so the old recipe name does not stay under the new one.
    m_cheatText.Clear();
    if (m_pCheatFont != nullptr)
        m_cheatText.DrawText(line, m_pCheatFont, 0, 0, m_cheatStyle);
}

void A4Scene::StylusDown(il::Vector2 point)
{
    // Only a stylus press also goes to the base scene; a lift or hold goes to the round manager
    // alone.
    GameActivityScene::StylusDown(point);
    m_pQuestionManager->StylusDown(point);
}

void A4Scene::StylusUp(il::Vector2 point) { m_pQuestionManager->StylusUp(point); }

void A4Scene::StylusHeld(il::Vector2 point) { m_pQuestionManager->StylusHeld(point); }

void A4Scene::PressedHint()
{
    // Skips any skippable content first; the hint itself plays only once the round waits for an
    // answer, so during an intro the button only skips.
    m_pQuestionManager->SkipSkippableContent();
    if (m_pQuestionManager->GetState() == ilfw::QuestionManager::eWaitForAnswer)
        m_pQuestionManager->PlayHint();
}

bool A4Scene::IdleTimerIsActive()
{
    // The null check comes first so the manager is never dereferenced before Enter, and the base
    // scene's own condition is asked last.
    return m_pQuestionManager != nullptr && m_pQuestionManager->GetState() == ilfw::QuestionManager::eWaitForAnswer &&
           m_pQuestionManager->GetSequencer().IsEmpty() && m_pQuestionManager->SeqsAreEmpty() &&
           GameActivityScene::IdleTimerIsActive();
}

void A4Scene::PlayIdle() { m_pQuestionManager->PlayInactivity(); }
} // namespace game
