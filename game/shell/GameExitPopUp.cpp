/*
 * Runs the leave-the-scene prompt: ExitPrompt picks the question's text and narration by target,
 * Open readies the buttons, HandleInput turns B, navigation, hint and touch presses into
 * selections, and Activate locks input and queues the answer on the menu's sequencer. Yes stops
 * sound categories 1 to 10 and leaves the scene or the application; No resumes the scene. Feedback
 * plays in category 11, outside that range.
 */
#include "game/shell/GameExitPopUp.h"

#include "engine/core/Hash.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/Input.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/graphics/WindowManager.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/ui/Button.h"
#include "game/shell/DoneSceneSeqItem.h"
#include "game/shell/GameSceneManager.h"
#include "game/shell/GameTitle_pf.h"

namespace game
{
namespace
{
namespace EngineButton = il::EngineButton;

const il::u32 FEEDBACK_CATEGORY = 11;
const il::u32 FEEDBACK_PRIORITY = 100;
const il::u32 NAVIGATION_BUTTONS = EngineButton::eUp | EngineButton::eDown | EngineButton::eLeft |
                                   EngineButton::eRight | EngineButton::eLeftShoulder | EngineButton::eRightShoulder;
const il::Fixed ITEM_DEPTH(10);
const char SELECT_SFX[] = "h_KROM_MenuSelectSfx_6";
const char CLICK_SFX[] = "h_KROM_DefaultClickSfx_6";
const char BACK_SFX[] = "h_KROM_BackSfx_6";

// Links a target to the text sequence m_pText holds and to the ExitPopUpDialogue member with its
// narration clip.
struct TargetText
{
    unsigned long target;
    const char* sequence;
    std::string ExitPopUpDialogue::*clip;
};

// A target missing from this table leaves the text unchanged and the clip "NONE", so nothing is
// read out.
const TargetText TARGET_TEXTS[] = {
    {31, "Main", &ExitPopUpDialogue::m_mainMenu},
    {32, "Activity", &ExitPopUpDialogue::m_activityPicker},
    {GameExitPopUp::EXIT_TARGET, "Exit", &ExitPopUpDialogue::m_exitGame},
};

void PlayFeedbackCopy(const char* clip)
{
    if (il::SoundManager::sm_pInstance == nullptr)
        return;
    // Passed with the copy flag set, so this local may end here; the dialogue is instead kept so
    // StopDialogue can reach it.
    il::StreamingSound sound(clip, true);
    il::SoundManager::sm_pInstance->Play(&sound, FEEDBACK_CATEGORY, true);
}

il::Vector3 PointOf(il::TileAnimation* background, const char* name)
{
    // Without a background the item sits at the origin; otherwise it sits at the background's
    // named point at depth 10.
    if (background == nullptr)
        return il::Vector3();
    const il::Vector3 point = background->GetPoint(il::HashString(name), -1, il::AnimFile::CURRENT_SEQUENCE);
    return il::Vector3(point.x, point.y, ITEM_DEPTH);
}
} // namespace

// m_pYesData and m_pNoData are declared before their buttons, so their nullptr initialisers run
// first and do not overwrite what MakeButton stores through its reference.
GameExitPopUp::GameExitPopUp()
    : ilfw::Menu(nullptr, "ExitPopUp"), m_pDialogueSound(nullptr), m_uTarget(0), m_chosenClip("NONE"),
      m_pTextData(new il::TileAnimData("ExitPopUpText", false, false)), m_pText(nullptr), m_pYesData(nullptr),
      m_pYesButton(MakeButton("YesButton", YES_ID, m_pYesData)), m_pNoData(nullptr),
      m_pNoButton(MakeButton("NoButton", NO_ID, m_pNoData))
{
    m_pText = m_pTextData->CreateCellAnimation();
    m_pText->SetPosition(PointOf(m_pBackground, "Text"));
    m_pText->SetAnchor(il::HashLiteral("Origin"));
    m_animationEngine.AddAnimation(m_pText);
    // Up and down keep the selection; the other directions switch buttons.
    ilfw::Button* yes = m_pYesButton;
    ilfw::Button* no = m_pNoButton;
    AddButton(yes, yes, yes, no, no, no, no);
    AddButton(no, no, no, yes, yes, yes, yes);
}

GameExitPopUp::~GameExitPopUp()
{
    // Emptied first so that no queued item referring to this window runs later; each button is
    // deleted before the data it was built from.
    m_sequencer.Empty();
    m_animationEngine.RemoveAnimation(m_pText);
    delete m_pText;
    delete m_pTextData;
    delete m_pYesButton;
    delete m_pYesData;
    delete m_pNoButton;
    delete m_pNoData;
    StopDialogue();
}

ilfw::Button* GameExitPopUp::MakeButton(const char* name, il::u32 id, il::TileAnimData*& data)
{
    data = new il::TileAnimData(name, false, false);
    ilfw::Button* button = new ilfw::Button(data, m_animationEngine, PointOf(m_pBackground, name));
    button->Enable();
    button->m_uId = id;
    return button;
}

void GameExitPopUp::ExitPrompt(unsigned long target)
{
    // Reset before the lookup so that an unknown target cannot reuse the previous target's clip.
    m_uTarget = target;
    m_chosenClip = "NONE";
    for (const TargetText& text : TARGET_TEXTS)
    {
        if (text.target != target)
            continue;
        m_pText->Hold(il::HashString(text.sequence));
        m_chosenClip = m_dialogue.*text.clip;
    }
    PlayDialogue();
}

void GameExitPopUp::PlayDialogue()
{
    // The question is read out for children who cannot read it yet, in the pop-up's
    // own category: the scene's are paused behind it.
    StopDialogue();
    if (m_chosenClip == "NONE" || il::SoundManager::sm_pInstance == nullptr)
        return;
    // Kept, and played without the copy flag, so StopDialogue can stop and free this very sound on
    // an answer, a new prompt or destruction.
    m_pDialogueSound = new il::StreamingSound(m_chosenClip, true);
    il::SoundManager::sm_pInstance->Play(m_pDialogueSound, FEEDBACK_CATEGORY, false);
}

void GameExitPopUp::Open()
{
    // Undoes the lock set by the last Activate; with nothing selected, the first navigation press
    // selects Yes.
    UnlockInput();
    m_pYesButton->SetState("Active");
    m_pNoButton->SetState("Active");
    m_pSelected = nullptr;
    m_uState = STATE_OPEN;
}

bool GameExitPopUp::HandleInput()
{
    if (IsInputLocked())
        return true;
    il::Controller* controller = il::Input::s_pInput->GetController(0);
    const il::u32 triggered = controller != nullptr ? controller->GetTriggeredButtons(0xFFFFFFFFu) : 0;
    // The checks are exclusive and ordered: B answers No, navigation comes next, hint only clicks,
    // and touch is read only when neither A nor Menu was pressed; the base menu still runs unless
    // a navigation press is consumed.
    if (triggered & EngineButton::eB)
    {
        Select(m_pNoButton);
        Activate();
    }
    else if (triggered & NAVIGATION_BUTTONS)
    {
        if (HandleNavigationPress())
            return true;
    }
    else if (triggered & EngineButton::eHint)
        PlayFeedbackCopy(CLICK_SFX);
    else if ((triggered & (EngineButton::eA | EngineButton::eMenu)) == 0)
        HandleTouchAnswer();
    return ilfw::Menu::HandleInput();
}

bool GameExitPopUp::HandleNavigationPress()
{
    // With nothing selected, the press only selects Yes and is consumed; after that it returns
    // false and HandleInput passes the press to the base menu.
    PlayFeedbackCopy(SELECT_SFX);
    if (GetSelected() != nullptr)
        return false;
    Select(m_pYesButton);
    return true;
}

void GameExitPopUp::HandleTouchAnswer()
{
    const il::Screen* screen = il::ScreenManager::Get();
    // Only the first touch counts, and only in the frame it went down; a tap that hits no button
    // clicks instead.
    if (screen == nullptr || screen->GetTouchStates().empty() || !screen->GetTouchStates().front().m_bJustPressed)
        return;
    ilfw::Button* button = FindButton(screen->GetTouchStates().front().m_downPosition);
    if (button == nullptr)
    {
        PlayFeedbackCopy(CLICK_SFX);
        return;
    }
    Select(button);
    Activate();
}

void GameExitPopUp::StopDialogue()
{
    if (m_pDialogueSound == nullptr)
        return;
    m_pDialogueSound->Stop();
    delete m_pDialogueSound;
    m_pDialogueSound = nullptr;
}

void GameExitPopUp::Activate()
{
    ilfw::Menu::Activate();
    // Locked so that presses are ignored until the next Open; the narration is cut before the
    // answer's sound plays.
    LockInput();
    StopDialogue();
    const il::u32 id = GetSelectedId();
    if (id == YES_ID)
        AnswerYes();
    else if (id == NO_ID)
        AnswerNo();
}

void GameExitPopUp::AnswerYes()
{
    m_sequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(SELECT_SFX, FEEDBACK_CATEGORY, 0, false, FEEDBACK_PRIORITY));
    if (il::SoundManager::sm_pInstance != nullptr)
    {
        il::SoundManager::sm_pInstance->StopBackgroundMusic();
        for (il::u32 category = 1; category <= 10; ++category)
            il::SoundManager::sm_pInstance->Stop(category);
    }
    // Leaving the game queues the application's pop and closes no window; other targets end the
    // scene with the back reason and then close this window.
    if (m_uTarget == EXIT_TARGET)
    {
        ilfw::SceneManager::sm_pInstance->SetShutdownReason(0);
        GameTitle_pf::QueuePopApp(m_sequencer);
        return;
    }
    m_sequencer.AppendItem(new DoneSceneSeqItem(DoneSceneSeqItem::ITEM_ID, ilfw::ExitReason::eBack));
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<il::Window*>(
        &ilfw::ClassFuncWithParam<il::WindowManager, il::Window*, &il::WindowManager::CloseWindow>,
        il::WindowManager::sm_pInstance, this));
}

void GameExitPopUp::AnswerNo()
{
    // Run in order by the sequencer: the back sound, then the scene's resume, then the window's
    // close.
    m_sequencer.AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(BACK_SFX, FEEDBACK_CATEGORY, 0, false, FEEDBACK_PRIORITY));
    m_sequencer.AppendItem(
        new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<GameSceneManager, &GameSceneManager::ResumeScene>,
                                   static_cast<GameSceneManager*>(ilfw::SceneManager::sm_pInstance)));
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<il::Window*>(
        &ilfw::ClassFuncWithParam<il::WindowManager, il::Window*, &il::WindowManager::CloseWindow>,
        il::WindowManager::sm_pInstance, this));
}
} // namespace game
