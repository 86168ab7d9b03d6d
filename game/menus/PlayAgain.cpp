/*
 * Runs the play-again prompt. The constructor builds the Yes and No buttons and links them to each
 * other for d-pad moves. Open queues the prompt sound and then the question on the sequencer.
 * HandleInput turns A, B or a tap on a button into Activate, which locks the input, drops anything
 * still queued, and queues the select sound followed by the end of the scene with the reason that
 * matches the selected button.
 */
#include "game/menus/PlayAgain.h"

#include "engine/graphics/Controller.h"
#include "framework/ui/Button.h"
#include "game/menus/MenuShared.h"

IL_DEFINE_RTTI(game::PlayAgain, "PlayAgain", ilfw::Menu)

namespace game
{
namespace
{
namespace EngineButton = il::EngineButton;

// The ids 1 and 2 match eYesButton and eNoButton, which GetButton turns into indices 0 and 1 by
// subtracting 1.
const MenuButtonDef PLAY_AGAIN_BUTTONS[] = {
    {PlayAgain::eYesButton, "YesButton", "YesButton", true},
    {PlayAgain::eNoButton, "NoButton", "NoButton", true},
};
// Each leads to the other in every direction.
const MenuLinks PLAY_AGAIN_LINKS[] = {{0, {1, 1, 1, 1, 1, 1}}, {1, {0, 0, 0, 0, 0, 0}}};

using menus::BUTTON_DEPTH;
const char* const QUESTION = "CANA0078";
const char* const PROMPT_SOUND = "h_KROM_PromptSfx_6";
// Keys that only click here.
const il::u32 PLAY_AGAIN_CLICK_ONLY = EngineButton::eHint | EngineButton::eLeftShoulder | EngineButton::eRightShoulder |
                                      EngineButton::eUp | EngineButton::eDown | EngineButton::eLeft |
                                      EngineButton::eRight;
} // namespace

// m_clip starts as the question clip, and Open plays it after the prompt sound.
PlayAgain::PlayAgain(const char*, const char*) : ilfw::Menu(nullptr, "M5_Background"), m_clip(QUESTION)
{
    m_buttons.Create(PLAY_AGAIN_BUTTONS, 2, *m_pBackground, m_animationEngine, BUTTON_DEPTH);
    RegisterMenuLinks(*this, m_buttons, PLAY_AGAIN_LINKS, 2);
}

PlayAgain::~PlayAgain()
{
    // Nothing queued may outlive the buttons.
    m_sequencer.Empty();
}

void PlayAgain::Open()
{
    ilfw::Menu::Open();
    QueueMenuSound(m_sequencer, PROMPT_SOUND, MenuSound::PROMPTS, 0, false);
    QueueMenuSound(m_sequencer, m_clip.c_str(), MenuSound::VOICE, 0, false);
}

bool PlayAgain::HandleInput()
{
    // Once Activate has locked the input, every later press is swallowed here until the scene
    // ends.
    if (IsInputLocked())
        return true;
    const il::u32 triggered = MenuTriggeredButtons();
    il::Vector2 tap;
    // A wins over B, B over the click-only keys, and keys over a tap, so at most one of them acts
    // in a frame.
    if ((triggered & EngineButton::eA) != 0)
        Answer(eYesButton);
    else if ((triggered & EngineButton::eB) != 0)
        Answer(eNoButton);
    else if ((triggered & PLAY_AGAIN_CLICK_ONLY) != 0)
        PlayMenuSound(MenuSound::CLICK, MenuSound::CLICKS);
    else if (MenuTouchJustDown(*this, tap))
    {
        // A tap that misses both buttons only clicks.
        ilfw::Button* button = FindButton(tap);
        if (button != nullptr)
        {
            Select(button);
            Activate();
        }
        else
            PlayMenuSound(MenuSound::CLICK, MenuSound::CLICKS);
    }
    return true;
}

void PlayAgain::Answer(eButtonId id)
{
    // Selecting first is what makes GetSelectedId in Activate return this id.
    Select(GetButton(id));
    Activate();
}

void PlayAgain::Activate()
{
    ilfw::Menu::Activate();
    LockInput();
    // Emptying the sequencer drops whatever Open queued and has not yet played, so an unfinished
    // question does not run on after the answer.
    m_sequencer.Empty();
    QueueMenuSound(m_sequencer, MenuSound::SELECT, MenuSound::PROMPTS, 0, true);
    const il::u32 id = GetSelectedId();
    // Any other selected id queues no scene end, and the input stays locked.
    if (id == eYesButton)
        QueueDoneScene(m_sequencer, ilfw::ExitReason::eForwardContent);
    else if (id == eNoButton)
        QueueDoneScene(m_sequencer, ilfw::ExitReason::eBackMenu);
}
} // namespace game
