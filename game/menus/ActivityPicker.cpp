/*
 * Shows five activity buttons and a Back button, and enables an activity only when a setting
 * unlocks them all or the save record has played its scene. HandleInput clicks for the d-pad and
 * handles home, B and hint even while input is locked, then passes taps and buttons to the
 * framework, whose choice reaches Activate. Activate locks input and queues the select sound, the
 * activity's line and the scene's end. The Back button instead empties the queue and ends the
 * scene at once.
 */
#include "game/menus/ActivityPicker.h"

#include "engine/core/Settings.h"
#include "engine/graphics/Controller.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/ui/Button.h"
#include "game/shell/GameSaveGame.h"

IL_DEFINE_RTTI(game::ActivityPicker, "ActivityPicker", ilfw::Menu)

namespace game
{
namespace
{
namespace EngineButton = il::EngineButton;

// Ids 1 to 5 are the activities and become m_buttons[0] to [4] in this order, which GetButton and
// Activate's lookup in clips[id - 1] rely on.
const MenuButtonDef PICKER_BUTTONS[] = {
    {1, "M2_A1Button", "A1", false}, {2, "M2_A2Button", "A2", false},
    {3, "M2_A3Button", "A3", false}, {4, "M2_A4Button", "A4", false},
    {5, "M2_A5Button", "A5", false}, {ActivityPicker::BACK_BUTTON_ID, "BackButton", "BackButton", true},
};
const char* const PICKER_CLIPS[ActivityPicker::ACTIVITY_COUNT] = {"QUNA0011b", "QUNA0011c", "QUNA0011d", "QUNA0011e",
                                                                  "QUNA0011f"};

enum ePickerRow : il::u32
{
    eA1,
    eA2,
    eA3,
    eA4,
    eA5,
    ePickerBackRow,
};
// Up, down, left, right, left shoulder, right shoulder.
const MenuLinks PICKER_LINKS[] = {
    {eA1, {ePickerBackRow, eA2, ePickerBackRow, ePickerBackRow, ePickerBackRow, ePickerBackRow}},
    {eA2, {eA1, eA3, ePickerBackRow, ePickerBackRow, ePickerBackRow, ePickerBackRow}},
    {eA3, {eA2, eA4, ePickerBackRow, ePickerBackRow, ePickerBackRow, ePickerBackRow}},
    {eA4, {eA3, eA5, ePickerBackRow, ePickerBackRow, ePickerBackRow, ePickerBackRow}},
    {eA5, {eA4, ePickerBackRow, ePickerBackRow, ePickerBackRow, ePickerBackRow, ePickerBackRow}},
    {ePickerBackRow, {eA1, eA1, eA1, eA1, eA1, eA1}},
};

const il::Fixed PICKER_BUTTON_DEPTH = il::Fixed(100);
// Activity n is scene 11 + n.
const int FIRST_ACTIVITY_SCENE = 12;

const il::u32 TAP_VOLUME = 100;

} // namespace

// The count 6 must match both PICKER_BUTTONS and PICKER_LINKS. The buttons must exist before the
// links and before EnablePlayedActivities reaches them by index.
ActivityPicker::ActivityPicker(const char*, const char*) : ilfw::Menu(nullptr, "M2_Background")
{
    for (il::u32 i = 0; i < ACTIVITY_COUNT; ++i)
        m_dialogue.clips[i] = PICKER_CLIPS[i];
    LockInput();
    m_buttons.Create(PICKER_BUTTONS, 6, *m_pBackground, m_animationEngine, PICKER_BUTTON_DEPTH);
    RegisterMenuLinks(*this, m_buttons, PICKER_LINKS, 6);
    EnablePlayedActivities();
}

ActivityPicker::~ActivityPicker()
{
    // Queued sounds go before the buttons.
    m_sequencer.Empty();
}

void ActivityPicker::EnablePlayedActivities()
{
    const bool all =
        il::Settings::s_pSettings != nullptr && il::Settings::s_pSettings->GetBoolValue("Unlock All Games");
    GameSaveGame* save = GameSaveGame::s_pSaveGame;
    // n is zero-based: n = 2 checks scene 14 and enables m_buttons[2], activity A3.
    for (il::u32 n = 0; n < ACTIVITY_COUNT; ++n)
        if (all || (save != nullptr && save->GetData_SceneCount(FIRST_ACTIVITY_SCENE + n) != 0))
            Enable(m_buttons[n]);
}

bool ActivityPicker::HandleInput()
{
    const il::u32 triggered = MenuTriggeredButtons();
    // The d-pad clicks even while locked and whether or not the selection moves.
    if ((triggered & (EngineButton::eUp | EngineButton::eDown | EngineButton::eLeft | EngineButton::eRight)) != 0)
        PlayMenuSound(MenuSound::CLICK, MenuSound::CLICKS);
    // This test comes before the lock test, so home and B can end the scene while input is still
    // locked.
    if (HandleSystemButtons(triggered))
        return true;
    if (IsInputLocked())
        return false;
    il::Vector2 tap;
    // Only a tap that hits no button clicks here; a tap on a button is left to HandleTouch.
    if (MenuTouchJustDown(*this, tap) && FindButton(tap) == nullptr && il::SoundManager::sm_pInstance != nullptr)
        il::SoundManager::sm_pInstance->Play(MenuSound::CLICK, MenuSound::EFFECTS, TAP_VOLUME);
    HandleTouch();
    return HandleButtons(triggered);
}

bool ActivityPicker::HandleSystemButtons(il::u32 triggered)
{
    // Home wins over B, and B wins over hint. Home and B fall through to Back; hint only clicks
    // and consumes the input.
    if ((triggered & EngineButton::eMenu) != 0)
        PlayMenuSound(MenuSound::HOME, MenuSound::SYSTEM);
    else if ((triggered & EngineButton::eB) != 0)
        PlayMenuSound(MenuSound::BACK, MenuSound::SYSTEM);
    else if ((triggered & EngineButton::eHint) != 0)
    {
        PlayMenuSound(MenuSound::CLICK, MenuSound::CLICKS);
        return true;
    }
    else
        return false;
    Back();
    return true;
}

void ActivityPicker::Activate()
{
    ilfw::Menu::Activate();
    // Locked after the base call so that no second choice starts while the queued sounds play.
    LockInput();
    const il::u32 id = GetSelectedId();
    if (id >= 1 && id <= ACTIVITY_COUNT)
    {
        QueueMenuSound(m_sequencer, MenuSound::SELECT, MenuSound::EFFECTS, 0, false);
        QueueMenuSound(m_sequencer, m_dialogue.clips[id - 1].c_str(), MenuSound::VOICE, 0, true);
    }
    if (id == BACK_BUTTON_ID)
    {
        m_sequencer.Empty();
        QueueMenuSound(m_sequencer, MenuSound::BACK, MenuSound::PROMPTS, 0, true);
        Back();
        return;
    }
    // Reached for every id but the Back button, so an id outside 1 to 5 queues the scene's end
    // with no sound before it.
    QueueDoneScene(m_sequencer, ilfw::ExitReason::eDone);
}

void ActivityPicker::Invalid(ilfw::Button*) { m_sequencer.Empty(); }

void ActivityPicker::Back()
{
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eBack);
}
} // namespace game
