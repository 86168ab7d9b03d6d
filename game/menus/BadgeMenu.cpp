/*
 * Builds the badge book from fixed tables: each badge's name and two spoken lines, three
 * navigation buttons, and five badge slots plus a tally on the menu's own animation engine.
 * ShowPage maps slot k to badge (page - 1) * 5 + k and holds it on its earned or unearned frame,
 * latching BadgeData::earned. A tap on a slot speaks the line that latch selects. In HandleInput,
 * home and B end the scene, taps go to HandleTap, and the d-pad's left and right press and release
 * the page-turn buttons; anything left goes to the framework.
 */
#include "game/menus/BadgeMenu.h"

#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/Controller.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/ui/BadgeManager.h"
#include "framework/ui/Button.h"
#include "game/menus/MenuShared.h"
#include "game/shell/GameSaveGame.h"

IL_DEFINE_RTTI(game::BadgeMenu, "BadgeMenu", ilfw::Menu)

namespace game
{
namespace
{
namespace EngineButton = il::EngineButton;

// Index n here, in both clip tables and in m_badges is the same badge. The name's suffix is n + 1,
// and index 29 is LAST_BADGE.
const char* const BADGE_NAMES[BadgeMenu::BADGE_COUNT] = {
    "Explorer_1",        "RiseAndShine_2",      "TenTreats_3",
    "CatLover_4",        "DogTrainer_5",        "TopTrainer_6",
    "GoodNight_7",       "WhatAWeek_8",         "ISpy_9",
    "FindersKeepers_10", "DressUpDetective_11", "PianoPlayer_12",
    "ChatterBox_13",     "Snowball_14",         "Artist_15",
    "AdvancedArtist_16", "ExpertArtist_17",     "SweetSurfer_18",
    "Shredder_19",       "PigKahuna_20",        "BeginningSkater_21",
    "StarSkater_22",     "SuperSkater_23",      "ChefInTraining_24",
    "AssistantChef_25",  "RivadoVezu_26",       "ShutterBug_27",
    "FashionFan_28",     "Pirate_29",           "AllBadgesEarned_30",
};
const char* const HOW_TO_EARN_CLIPS[BadgeMenu::BADGE_COUNT] = {
    "QUNA0036", "QUNA0037", "QUNA0038", "QUNA0039",     "QUNA0040", "QUNA0041", "QUNA0042", "QUNA0043",
    "QUNA0044", "QUNA0045", "QUNA0046", "QUNA0047",     "QUNA0048", "QUNA0049", "QUNA0050", "QUNA0051",
    "QUNA0052", "QUNA0053", "QUNA0054", "QUNA0055_alt", "QUNA0056", "QUNA0057", "QUNA0058", "QUNA0059",
    "QUNA0060", "QUNA0061", "QUNA0062", "QUNA0063",     "QUNA0064", "QUNA0065",
};
// The pirate's earned line is its how-to-earn line, as recorded.
const char* const EARNED_CLIPS[BadgeMenu::BADGE_COUNT] = {
    "QUNA0066", "QUNA0067", "QUNA0068", "QUNA0069",     "QUNA0070", "QUNA0071",  "QUNA0072", "QUNA0073",
    "QUNA0074", "QUNA0075", "QUNA0076", "QUNA0077",     "QUNA0078", "QUNA0079",  "QUNA0080", "QUNA0081",
    "QUNA0082", "QUNA0083", "QUNA0084", "QUNA0085_alt", "QUNA0086", "QUNA0087",  "QUNA0088", "QUNA0089",
    "QUNA0090", "QUNA0091", "QUNA0092", "QUNA0093",     "QUNA0064", "QUNA0092c",
};
const char* const INTRO_CLIP = "QUNA0035";
const unsigned KEPT_NUMBERS[4] = {50, 60, 5, 10};
const char* const KEPT_CLIP = "QUNA0095";

// Button ids 1 to 3 become m_buttons[0] to [2], which GetButton(id) reads as m_buttons[id - 1].
const MenuButtonDef BADGE_BUTTONS[] = {
    {BadgeMenu::eBackButton, "BackButton", "BackButton", true},
    {BadgeMenu::eNextPageButton, "M3_PageTurn", "PageTurn", true},
    {BadgeMenu::ePreviousPageButton, "M3_PageTurnBack", "PageTurnBack", true},
};
// Rows follow the order of BADGE_BUTTONS. No link leads to ePreviousRow; that button is reached by
// a tap or by the d-pad's left in HandleInput.
enum eBadgeRow : il::u32
{
    eBadgeBackRow,
    eNextRow,
    ePreviousRow,
};
// Up, down, left, right, left shoulder, right shoulder.
const MenuLinks BADGE_LINKS[] = {
    {eBadgeBackRow, {eNextRow, eNextRow, eNextRow, eNextRow, eBadgeBackRow, eNextRow}},
    {eNextRow, {eBadgeBackRow, eBadgeBackRow, eBadgeBackRow, eBadgeBackRow, eBadgeBackRow, eBadgeBackRow}},
    {ePreviousRow, {eBadgeBackRow, eBadgeBackRow, eBadgeBackRow, eBadgeBackRow, eBadgeBackRow, eBadgeBackRow}},
};

using menus::BUTTON_DEPTH;
const il::Fixed SLOT_DEPTH = il::Fixed(20);
// With six pages of five slots, the highest slot badge is (6 - 1) * 5 + 4 = 29. The hide checks in
// ShowPage and HandleTap therefore only take effect if the page count grows.
const il::u32 LAST_BADGE = 29;
// Keys that only click here: the d-pad's up and down, A, the shoulders and hint.
const il::u32 BADGE_CLICK_ONLY = EngineButton::eUp | EngineButton::eDown | EngineButton::eA |
                                 EngineButton::eLeftShoulder | EngineButton::eRightShoulder | EngineButton::eHint;

// The setting shows every badge as earned without touching the badge manager.
bool AwardAll()
{
    return il::Settings::s_pSettings != nullptr && il::Settings::s_pSettings->GetBoolValue("Award All Badges");
}

// An index beyond the manager's badge count, or a missing manager, counts as not awarded unless
// the setting awards all.
bool Awarded(il::u32 n)
{
    const ilfw::BadgeManager* badges = ilfw::BadgeManager::sm_pInstance;
    return AwardAll() || (badges != nullptr && n < badges->GetBadgeCount() && badges->GetBadges()[n].awarded != 0);
}
} // namespace

// Pages count from 1; BadgeInSlot and TurnPage both rely on that.
BadgeMenu::BadgeMenu(const char*, const char*)
    : ilfw::Menu(nullptr, "M3_Background"), m_uPage(1), m_uPageCount(PAGE_COUNT)
{
    m_dialogue.clips[M3Dialogue::INTRO] = INTRO_CLIP;
    for (il::u32 n = 0; n < BADGE_COUNT; ++n)
    {
        m_dialogue.clips[M3Dialogue::HOW_TO_EARN + n] = HOW_TO_EARN_CLIPS[n];
        m_dialogue.clips[M3Dialogue::EARNED + n] = EARNED_CLIPS[n];
    }
    for (il::u32 i = 0; i < 4; ++i)
        m_dialogue.numbers[i] = KEPT_NUMBERS[i];
    m_dialogue.lastClip = KEPT_CLIP;
    // The background is held on its starred picture only when the last badge is awarded; otherwise
    // it is left as it is.
    if (Awarded(LAST_BADGE))
        m_pBackground->Hold(il::HashLiteral("WithStar"), 0, m_pBackground->GetHFlip(), m_pBackground->GetVFlip());
    // m_badges copies its clip names from the dialogue filled just above, so the two must be
    // filled in this order. earned starts false until ShowPage finds the badge awarded.
    for (il::u32 n = 0; n < BADGE_COUNT; ++n)
        m_badges.push_back({BADGE_NAMES[n], m_dialogue.clips[M3Dialogue::EARNED + n],
                            m_dialogue.clips[M3Dialogue::HOW_TO_EARN + n], false});
    m_buttons.Create(BADGE_BUTTONS, 3, *m_pBackground, m_animationEngine, BUTTON_DEPTH);
    // CreateSlots must run before ShowTally and ShowPage, which dereference m_pTally and m_slots.
    CreateSlots();
    RegisterMenuLinks(*this, m_buttons, BADGE_LINKS, 3);
    ShowTally();
    ShowPage();
    GameSaveGame* save = GameSaveGame::s_pSaveGame;
    // The flag is cleared as soon as the intro is queued, so the introduction is offered once per
    // save record even if the scene ends before it is heard.
    if (save != nullptr && save->GetData_BadgeMenuIntro())
    {
        QueueMenuSound(m_sequencer, m_dialogue.clips[M3Dialogue::INTRO].c_str(), MenuSound::VOICE, 0, false);
        save->SetData_BadgeMenuIntro(false);
    }
}

BadgeMenu::~BadgeMenu()
{
    // Nothing queued may outlive the slots it could point at.
    m_sequencer.Empty();
    // The animations leave the engine here, before the unique_ptr members delete them once this
    // body returns.
    m_animationEngine.RemoveAnimation(m_pTally.get());
    for (std::unique_ptr<il::TileAnimation>& slot : m_slots)
        m_animationEngine.RemoveAnimation(slot.get());
}

void BadgeMenu::CreateSlots()
{
    // One data object feeds all five slots. It is declared before m_slots, so it is destroyed
    // after them.
    m_pBadgeData.reset(new il::TileAnimData("M3_Badge", false, false));
    // The five digits name the placements Badge1 to Badge5, which bounds SLOT_COUNT at 5.
    const char digits[] = "12345";
    for (il::u32 k = 0; k < SLOT_COUNT; ++k)
    {
        m_slots[k].reset(new il::TileAnimation(m_pBadgeData.get()));
        PlaceMenuAnimation(*m_slots[k], *m_pBackground, (std::string("Badge") + digits[k]).c_str(), SLOT_DEPTH);
        m_animationEngine.AddAnimation(m_slots[k].get());
    }
    m_pTallyData.reset(new il::TileAnimData("M3_BadgeTally", false, false));
    m_pTally.reset(new il::TileAnimation(m_pTallyData.get()));
    PlaceMenuAnimation(*m_pTally, *m_pBackground, "Tally", SLOT_DEPTH);
    m_animationEngine.AddAnimation(m_pTally.get());
}

void BadgeMenu::ShowPage()
{
    for (il::u32 k = 0; k < SLOT_COUNT; ++k)
    {
        const il::u32 n = BadgeInSlot(k);
        il::TileAnimation& slot = *m_slots[k];
        slot.SetVisible(n <= LAST_BADGE);
        if (n > LAST_BADGE)
            continue;
        const bool earned = Awarded(n);
        // The latch is only ever set, never cleared.
        if (earned)
            m_badges[n].earned = true;
        // The frame is the badge index: page 2, slot 3 gives n = 8 and frame 8 of Achieved or
        // Unachieved.
        slot.Hold(earned ? il::HashLiteral("Achieved") : il::HashLiteral("Unachieved"), static_cast<il::s32>(n),
                  slot.GetHFlip(), slot.GetVFlip());
    }
}

void BadgeMenu::ShowTally()
{
    const ilfw::BadgeManager* badges = ilfw::BadgeManager::sm_pInstance;
    // The tally frame is the count, which is 30 when the setting awards all badges.
    const il::u32 count = AwardAll() ? BADGE_COUNT : badges != nullptr ? badges->GetAwardedCount() : 0;
    m_pTally->Hold(il::HashLiteral("Tally"), static_cast<il::s32>(count), m_pTally->GetHFlip(), m_pTally->GetVFlip());
}

void BadgeMenu::SayEarnedBadge(il::u8 slot) { SayBadge(slot, true); }

void BadgeMenu::SayUnearnedBadge(il::u8 slot) { SayBadge(slot, false); }

void BadgeMenu::SayBadge(il::u8 slot, bool earned)
{
    const BadgeData& badge = m_badges[BadgeInSlot(slot)];
    // Emptying first drops a line still queued, so rapid taps speak only the latest badge.
    m_sequencer.Empty();
    QueueMenuSound(m_sequencer, (earned ? badge.earnedClip : badge.howToEarnClip).c_str(), MenuSound::CLICKS, 0, false);
}

void BadgeMenu::Activate()
{
    ilfw::Menu::Activate();
    switch (GetSelectedId())
    {
    case eBackButton:
        PlayMenuSound(MenuSound::BACK, MenuSound::SYSTEM);
        Back();
        break;
    case eNextPageButton:
        TurnPage(1);
        break;
    case ePreviousPageButton:
        TurnPage(-1);
        break;
    default:
        break;
    }
}

void BadgeMenu::TurnPage(int step)
{
    // Adding the page count keeps the left side non-negative. Page 1 with step -1 gives (0 + 6 -
    // 1) % 6 + 1 = 6, and page 6 with step 1 gives (5 + 6 + 1) % 6 + 1 = 1.
    m_uPage = static_cast<il::u8>((m_uPage - 1 + m_uPageCount + step) % m_uPageCount + 1);
    PlayMenuSound(MenuSound::SELECT, MenuSound::CLICKS);
    ShowPage();
}

void BadgeMenu::Back() { EndMenuScene(ilfw::ExitReason::eBack); }

void BadgeMenu::Resume()
{
    Deselect();
    ilfw::Menu::Resume();
}

bool BadgeMenu::HandleInput()
{
    // A locked book consumes input by returning true.
    if (IsInputLocked())
        return true;
    const il::u32 triggered = MenuTriggeredButtons();
    const il::u32 released = MenuReleasedButtons();
    if ((triggered & (EngineButton::eMenu | EngineButton::eB)) != 0)
    {
        PlayMenuSound((triggered & EngineButton::eMenu) != 0 ? MenuSound::HOME : MenuSound::BACK, MenuSound::SYSTEM);
        EndMenuScene(ilfw::ExitReason::eBack);
        return true;
    }
    il::Vector2 tap;
    if (MenuTouchJustDown(*this, tap))
        return HandleTap(tap);
    // Any touch release resets the next-page button, wherever it lands, and so does releasing the
    // d-pad's right.
    if (MenuTouchJustReleased(*this) || (released & EngineButton::eRight) != 0)
        return ReleasePageButton(eNextPageButton);
    if ((released & EngineButton::eLeft) != 0)
        return ReleasePageButton(ePreviousPageButton);
    // A press turns the page at once; the matching release above restores the button's Active
    // state.
    if ((triggered & (EngineButton::eLeft | EngineButton::eRight)) != 0)
    {
        Select(GetButton((triggered & EngineButton::eLeft) != 0 ? ePreviousPageButton : eNextPageButton));
        Activate();
        return true;
    }
    if ((triggered & BADGE_CLICK_ONLY) != 0)
    {
        PlayMenuSound(MenuSound::CLICK, MenuSound::CLICKS);
        return true;
    }
    return ilfw::Menu::HandleInput();
}

bool BadgeMenu::HandleTap(const il::Vector2& position)
{
    ilfw::Button* button = FindButton(position);
    if (button != nullptr)
    {
        // A tapped button is chosen whether or not it is enabled.
        Select(button);
        Activate();
        return true;
    }
    // A tap that hits no animation is consumed silently; a hit on anything other than a badge slot
    // clicks.
    const il::Animation* hit = m_animationEngine.FindAnimation(position, false);
    if (hit == nullptr)
        return true;
    for (il::u8 k = 0; k < SLOT_COUNT; ++k)
        if (hit == m_slots[k].get() && BadgeInSlot(k) <= LAST_BADGE)
        {
            // The latch picks the line. ShowPage has already run for the visible page, so the
            // latch matches the manager for every badge shown.
            SayBadge(k, m_badges[BadgeInSlot(k)].earned);
            return true;
        }
    PlayMenuSound(MenuSound::CLICK, MenuSound::SYSTEM);
    return true;
}

bool BadgeMenu::ReleasePageButton(eButtonId id)
{
    GetButton(id)->SetState("Active");
    return ilfw::Menu::HandleInput();
}
} // namespace game
