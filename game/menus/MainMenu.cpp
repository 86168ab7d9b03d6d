/*
 * Builds the main menu's four choice buttons, queues an opening on the sequencer, and checks two
 * achievements each time the menu is constructed. PlayIntro queues, in order, the
 * once-per-power-on introduction and tour, the new-badge and new-mod announcements, a deselect and
 * an unlock; each step is a sequencer item. HandleInput routes hint, B, d-pad, shoulder and tap to
 * their handlers, then to the framework. A choice reaches Activate, which replaces the queue with
 * the select sound, the choice line and the scene's end. The achievement checks read the save
 * record, the badge manager and the host clock, and log each result.
 */
#include "game/menus/MainMenu.h"

#include "engine/core/Debug.h"
#include "engine/core/DownloadManager.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "framework/ui/BadgeManager.h"
#include "framework/ui/Button.h"
#include "game/menus/MenuShared.h"
#include "game/menus/MenuShell.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

IL_DEFINE_RTTI(game::MainMenu, "MainMenu", ilfw::Menu)

namespace game
{
namespace
{
namespace EngineButton = il::EngineButton;

// Indexed by eClip below; the two must change together.
const char* const MAIN_CLIPS[12] = {"QUQU0004", "QUQU0012", "QUQU0011", "QUQU0003", "QUQU0002", "QUQU0001b",
                                    "QUQU0005", "QUQU0006", "QUQU0007", "QUQU0008", "QUQU0009", "QUQU0010"};
enum eClip : il::u32
{
    eBadgeLine = 0,
    eActivityLine = 1,
    eStoryLine = 2,
    eMicroModLine = 3,
    eGeneralHint = 4,
    eIntro1 = 5,
    eIntro2 = 6,
    eTourActivity = 7,
    eTourMicroMod = 8,
    eTourBadge = 9,
    eNewBadges = 10,
    eNewMods = 11,
};

// Rows in member order: activity, story, micro-mod, badge (ids 1 to 4).
const MenuButtonDef MAIN_BUTTONS[] = {
    {MainMenu::eActivityButton, "M1_ActivityButton", "Activity", true},
    {MainMenu::eStoryButton, "M1_StoryButton", "Story", true},
    {MainMenu::eMicroModButton, "M1_MicroModButton", "MicroMod", true},
    {MainMenu::eBadgeButton, "M1_BadgeButton", "Badge", true},
};
// Rows are m_buttons indices and follow the order of MAIN_BUTTONS.
enum eMainRow : il::u32
{
    eActivity = 0,
    eStory = 1,
    eMicroMod = 2,
    eBadge = 3,
};
// Registered story first: up, down, left, right, left shoulder, right shoulder.
const MenuLinks MAIN_LINKS[] = {
    {eStory, {eStory, eMicroMod, eActivity, eActivity, eStory, eStory}},
    {eActivity, {eStory, eStory, eMicroMod, eBadge, eActivity, eActivity}},
    {eMicroMod, {eStory, eMicroMod, eBadge, eActivity, eMicroMod, eMicroMod}},
    {eBadge, {eBadge, eBadge, eActivity, eMicroMod, eMicroMod, eMicroMod}},
};

// The choice line of each button id.
const struct
{
    il::u32 id;
    eClip clip;
} CHOICE_LINES[] = {
    {MainMenu::eActivityButton, eActivityLine},
    {MainMenu::eStoryButton, eStoryLine},
    {MainMenu::eMicroModButton, eMicroModLine},
    {MainMenu::eBadgeButton, eBadgeLine},
};

const il::u32 INTRO_PAUSE_MS = 1000;
const il::u32 NEW_MODS_PAUSE_MS = 2000;

// Thresholds in seconds: 20 × 60 = 1200, 30 × 60 = 1800 and 3 × 3600 = 10800.
const il::u32 SESSION_20_MINUTES = 1200;
const il::u32 SESSION_30_MINUTES = 1800;
const il::u32 TOTAL_3_HOURS = 10800;
const il::u32 ACHIEVEMENT_TOTAL_3_HOURS = 12;
const il::u32 ACHIEVEMENT_SESSION_20 = 13;
const il::u32 ACHIEVEMENT_SESSION_30 = 14;
const il::u32 ACHIEVEMENT_END_OF_GAME = 22;

using menus::Save;

// False when no settings object exists.
bool BoolSetting(const char* name)
{
    return il::Settings::s_pSettings != nullptr && il::Settings::s_pSettings->GetBoolValue(name);
}

// One counting test of the end-of-game check: logs the pass line, or the failure
// line with the count, and returns whether the count reached what is needed.
bool CountTest(il::u32 count, il::u32 needed, const char* passed, const char* failedFormat)
{
    // The failure format receives the count as its only argument.
    if (count >= needed)
    {
        il::AutomationPrintf("%s", passed);
        return true;
    }
    il::AutomationPrintf(failedFormat, count);
    return false;
}

// Set bits from first to last, inclusive.
il::u32 CountBits(il::u32 word, il::u32 first, il::u32 last)
{
    // Example: word 0b1011 with first 1 and last 3 counts bits 1 and 3, giving 2. last must be at
    // most 31, or the shift reaches the word's width.
    il::u32 count = 0;
    for (il::u32 bit = first; bit <= last; ++bit)
        count += (word >> bit) & 1u;
    return count;
}
} // namespace

MainMenu::MainMenu(bool firstVisit, bool newBadges, bool newMods, const char*, const char*)
    : ilfw::Menu(nullptr, "M1_Background"), m_bFirstVisit(firstVisit), m_bNewBadges(newBadges), m_bNewMods(newMods)
{
    for (il::u32 i = 0; i < 12; ++i)
        m_dialogue.clips[i] = MAIN_CLIPS[i];
    // Buttons and links must exist before PlayIntro, which queues calls that point at the buttons.
    m_buttons.Create(MAIN_BUTTONS, 4, *m_pBackground, m_animationEngine, il::Fixed());
    RegisterMenuLinks(*this, m_buttons, MAIN_LINKS, 4);
    PlayIntro();
    LoadBackgroundSkin();
    CheckTimeAchievement();
    CheckEndGameAchievement();
}

MainMenu::~MainMenu()
{
    // Queued calls point at the buttons, which go before the base's sequencer.
    m_sequencer.Empty();
}

void MainMenu::QueueSelect(ilfw::Button* button, il::u32 id)
{
    // Queues a call to Menu::Select(button), made only when the sequencer reaches it; id is handed
    // to the item with the call.
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<ilfw::Button*>(
        &ilfw::ClassFuncWithParam<ilfw::Menu, ilfw::Button*, &ilfw::Menu::Select>, static_cast<ilfw::Menu*>(this),
        button, id));
}

void MainMenu::QueuePrompt(ilfw::Button* button, il::u32 id)
{
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<ilfw::Button*>(
        &ilfw::ClassFuncWithParam<ilfw::Menu, ilfw::Button*, &ilfw::Menu::Prompt>, static_cast<ilfw::Menu*>(this),
        button, id));
}

void MainMenu::QueueClip(il::u32 clip, il::u32 category, il::u32 id)
{
    QueueMenuSound(m_sequencer, m_dialogue.clips[clip].c_str(), category, id, false);
}

void MainMenu::QueueWait(il::u32 ms) { m_sequencer.AppendItem(new ilfw::WaitSeqItem(ms)); }

void MainMenu::PlayIntro()
{
    // On the save's first activation, input stays locked until the whole queue, which ends with
    // UnlockInput, has played. Otherwise the menu is usable during the opening.
    if (Save() != nullptr && Save()->GetData_FirstActivation())
        LockInput();
    if (GameSceneManager::m_bFirstPlayThisPowerOn)
    {
        QueueIntroduction();
        if (Save() != nullptr && Save()->GetData_FirstMorningDone())
            QueueTour();
        // Cleared after queuing, so the introduction plays once per power-on rather than once per
        // visit.
        GameSceneManager::m_bFirstPlayThisPowerOn = false;
    }
    if (m_bNewBadges)
    {
        QueueSelect(m_buttons[eBadge], 1);
        // Tagged NEW_BADGES_ITEM_ID so that Activate can cut it off when the badge button is
        // chosen.
        QueueClip(eNewBadges, MenuSound::EFFECTS, NEW_BADGES_ITEM_ID);
        QueuePrompt(m_buttons[eBadge], 1);
    }
    if (m_bNewMods)
    {
        QueueSelect(m_buttons[eMicroMod]);
        QueueClip(eNewMods);
        QueuePrompt(m_buttons[eMicroMod]);
        QueueWait(NEW_MODS_PAUSE_MS);
    }
    // Always queued: even with nothing before it, the selection is cleared and input unlocked when
    // the sequencer runs.
    QueueSelect(nullptr);
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<ilfw::Menu, &ilfw::Menu::UnlockInput>,
                                                      static_cast<ilfw::Menu*>(this)));
}

void MainMenu::QueueIntroduction()
{
    ilfw::Button* story = m_buttons[eStory];
    QueueSelect(story);
    QueueClip(eIntro1);
    // Prompts the story button directly rather than through the menu, then returns it to Active
    // after the second line.
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<ilfw::Button, &ilfw::Button::Prompt>, story));
    QueueClip(eIntro2);
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItemWithParam<const char*>(
        &ilfw::ClassFuncWithParam<ilfw::Button, const char*, &ilfw::Button::SetState>, story, "Active"));
}

void MainMenu::QueueTour()
{
    const struct
    {
        eMainRow button;
        eClip clip;
    } stops[] = {{eActivity, eTourActivity}, {eMicroMod, eTourMicroMod}, {eBadge, eTourBadge}};
    // Each of the three stops waits a second, selects its button and speaks its line; a deselect
    // and one more second follow.
    for (const auto& stop : stops)
    {
        QueueWait(INTRO_PAUSE_MS);
        QueueSelect(m_buttons[stop.button]);
        QueueClip(stop.clip);
    }
    m_sequencer.AppendItem(new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<ilfw::Menu, &ilfw::Menu::Deselect>,
                                                      static_cast<ilfw::Menu*>(this)));
    QueueWait(INTRO_PAUSE_MS);
}

void MainMenu::LoadBackgroundSkin()
{
    // The skin shows only when the save chose it and it is either downloaded or unlocked by
    // setting; every other case holds Idle.
    const bool skinOn = Save() != nullptr && Save()->GetData_MenuSkin() == il::HashLiteral("MenuSkin");
    const bool skinAvailable =
        (il::DownloadManager::Get() != nullptr && il::DownloadManager::Get()->IsDownloaded("000002")) ||
        BoolSetting("Unlock All Unlockables");
    const il::u32 skin = skinOn && skinAvailable ? il::HashLiteral("MenuSkin") : il::HashLiteral("Idle");
    m_pBackground->Hold(skin, 0, m_pBackground->GetHFlip(), m_pBackground->GetVFlip());
}

bool MainMenu::HandleInput()
{
    // A locked menu reports the input as not handled.
    if (IsInputLocked())
        return false;
    const il::u32 triggered = MenuTriggeredButtons();
    il::Vector2 tap;
    if ((triggered & EngineButton::eHint) != 0)
        QueueHint();
    else if ((triggered & EngineButton::eB) != 0)
        HandleB();
    else if ((triggered & (EngineButton::eUp | EngineButton::eDown | EngineButton::eLeft | EngineButton::eRight)) != 0)
    {
        // Any d-pad press drops the queue and plays the select sound. With nothing selected it
        // selects story and stops; otherwise the press goes on to the framework.
        m_sequencer.Empty();
        QueueMenuSound(m_sequencer, MenuSound::SELECT, MenuSound::PROMPTS, 0, true);
        if (GetSelected() == nullptr)
        {
            Select(m_buttons[eStory]);
            return true;
        }
    }
    else if ((triggered & (EngineButton::eLeftShoulder | EngineButton::eRightShoulder)) != 0)
    {
        PlayMenuSound(MenuSound::CLICK, MenuSound::PROMPTS);
        return true;
    }
    else if (MenuTouchJustDown(*this, tap))
        return HandleTap(tap);
    // Hint, B and a d-pad press with a selection also reach the framework.
    return ilfw::Menu::HandleInput();
}

void MainMenu::QueueHint()
{
    // A line still queued or being spoken is not interrupted by a hint.
    if (!m_sequencer.IsEmpty())
        return;
    QueueMenuSound(m_sequencer, MenuSound::HINT, MenuSound::PROMPTS, 0, true);
    QueueMenuSound(m_sequencer, HintClip(), MenuSound::VOICE, 0, false);
}

const char* MainMenu::HintClip() const
{
    // Micro-mod and badge get their own lines; activity, story and no selection get the general
    // hint.
    switch (GetSelectedId())
    {
    case eMicroModButton:
        return m_dialogue.clips[eMicroModLine].c_str();
    case eBadgeButton:
        return m_dialogue.clips[eBadgeLine].c_str();
    default:
        return m_dialogue.clips[eGeneralHint].c_str();
    }
}

void MainMenu::HandleB()
{
    m_sequencer.Empty();
    // With a button selected, B only queues a click here. With none, it plays the back sound and
    // speaks the general hint.
    if (GetSelected() != nullptr)
    {
        QueueMenuSound(m_sequencer, MenuSound::CLICK, MenuSound::PROMPTS, 0, true);
        return;
    }
    PlayMenuSound(MenuSound::BACK, MenuSound::SYSTEM);
    QueueMenuSound(m_sequencer, m_dialogue.clips[eGeneralHint].c_str(), MenuSound::VOICE, 0, true);
}

bool MainMenu::HandleTap(const il::Vector2& position)
{
    ilfw::Button* button = FindButton(position);
    if (button == nullptr)
    {
        PlayMenuSound(MenuSound::CLICK, MenuSound::PROMPTS);
        return true;
    }
    // A disabled button is not selected, so it triggers below only if it was already selected.
    if (button->IsEnabled())
        Select(button);
    else
        Invalid(button);
    // Unlike the framework's tap, a button already showing "Trigger" is chosen too.
    if (button == GetSelected())
    {
        Trigger();
        Activate();
    }
    return true;
}

void MainMenu::Activate()
{
    ilfw::Menu::Activate();
    // Locked at once; an id with no choice line unlocks again and does nothing.
    LockInput();
    const il::u32 id = GetSelectedId();
    const std::string* clip = nullptr;
    for (const auto& line : CHOICE_LINES)
        if (line.id == id)
            clip = &m_dialogue.clips[line.clip];
    if (clip == nullptr)
    {
        UnlockInput();
        return;
    }
    // Terminating the tagged item stops the new-badges line before the queue is emptied.
    if (id == eBadgeButton)
        m_sequencer.TerminateItemID(NEW_BADGES_ITEM_ID, true);
    m_sequencer.Empty();
    QueueMenuSound(m_sequencer, MenuSound::SELECT, MenuSound::VOICE, 0, false);
    QueueMenuSound(m_sequencer, clip->c_str(), MenuSound::VOICE, 0, false);
    QueueDoneScene(m_sequencer, ilfw::ExitReason::eDone);
}

void MainMenu::CheckTimeAchievement()
{
    // Session seconds come from the host clock: 1500000 ms gives 1500 s, which passes 20 minutes
    // but not 30.
    const il::u32 session =
        il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetCurrentMilliseconds() / 1000u : 0;
    const il::u32 total = (Save() != nullptr ? Save()->GetData_PlayTime() : 0) + session;
    il::AutomationPrintf("uPlaySessionInSeconds = %u\n", session);
    il::AutomationPrintf("uTotalGameTime = %u\n", total);
    if (session >= SESSION_20_MINUTES)
    {
        MenuShell::AwardAchievement(ACHIEVEMENT_SESSION_20);
        // Nested under the 20-minute test, which any session of 1800 seconds or more passes.
        if (session >= SESSION_30_MINUTES)
            MenuShell::AwardAchievement(ACHIEVEMENT_SESSION_30);
    }
    if (total >= TOTAL_3_HOURS)
        MenuShell::AwardAchievement(ACHIEVEMENT_TOTAL_3_HOURS);
}

void MainMenu::CheckEndGameAchievement()
{
    // Every test runs and logs, whatever the earlier ones found.
    static bool (*const TESTS[])() = {&MinigamesPlayed, &ClickablesClicked, &DayCycleDone, &ClothingFound,
                                      &RoomsEntered};
    bool passed = true;
    for (auto test : TESTS)
        passed = test() && passed;
    if (passed)
        MenuShell::AwardAchievement(ACHIEVEMENT_END_OF_GAME);
}

bool MainMenu::MinigamesPlayed()
{
    il::AutomationPrintf("Minigames...\n");
    // Stops at the first activity with no rounds, so later counts are not logged.
    for (int i = 0; i < 5; ++i)
    {
        const il::u32 rounds = Save() != nullptr ? Save()->GetData_RoundsCompleted(i) : 0;
        il::AutomationPrintf("%u\n", rounds);
        if (rounds == 0)
        {
            il::AutomationPrintf("At least one mini game has not been played. End game failure!\n");
            return false;
        }
    }
    il::AutomationPrintf("All minigames played at least once.\n");
    return true;
}

bool MainMenu::ClickablesClicked()
{
    // Click ids 1 to 40: 1 to 31 in the first word, 32 to 40 in bits 0 to 8 of the second.
    const il::u32 low = Save() != nullptr ? Save()->GetData_ClickablesClicked(0) : 0;
    const il::u32 high = Save() != nullptr ? Save()->GetData_ClickablesClicked(1) : 0;
    // Bit 0 of the first word is skipped, giving at most 31 + 9 = 40 ids; 20 are needed.
    return CountTest(CountBits(low, 1, 31) + CountBits(high, 0, 8), 20, "Twenty unique clickables clicked.\n",
                     "Only %i of 20 clicked. End game failure!\n");
}

bool MainMenu::DayCycleDone()
{
    // Needs a day count of at least 2.
    return CountTest(Save() != nullptr ? Save()->GetData_Days() : 0, 2, "Completed at least one day cycle!\n",
                     "Completed %u cycles. End game failure!\n");
}

// Bits 9 to 30 give 22 possible items; 8 are needed.
bool MainMenu::ClothingFound()
{
    // The nine items of a new record (bits 0 to 8) and bit 31 do not count.
    return CountTest(CountBits(Save() != nullptr ? Save()->GetData_ItemsFound() : 0, 9, 30), 8,
                     "Found 8 pieces of clothing!\n", "Found %i clothing. End game failure!\n");
}

bool MainMenu::RoomsEntered()
{
    const ilfw::BadgeManager* badges = ilfw::BadgeManager::sm_pInstance;
    // The test passes if badge 0 is awarded or the award-all setting is on.
    const bool explorer = badges != nullptr && badges->GetBadgeCount() > 0 && badges->GetBadges()[0].awarded != 0;
    if (BoolSetting("Award All Badges") || explorer)
    {
        il::AutomationPrintf("Entered all rooms.\n");
        return true;
    }
    il::AutomationPrintf("Explore some more. End game failure!\n");
    return false;
}
} // namespace game
