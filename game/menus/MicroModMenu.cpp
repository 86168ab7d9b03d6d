/*
 * Builds the micro-mod menu: four mods, each drawn as an icon, a check and a cross on background
 * points, plus one back button. A mod is available when its package is downloaded or the "Unlock
 * All Unlockables" setting is on; the save record decides which available mods start shown as on.
 * Taps on an icon speak the mod's clip, and taps on the check or cross switch it on or off,
 * writing the choice to the save record. Mark changes that must follow speech are queued on the
 * sequencer; home, B and the back button end the scene with eBack.
 */
#include "game/menus/MicroModMenu.h"

#include "engine/core/DownloadManager.h"
#include "engine/core/Hash.h"
#include "engine/core/Settings.h"
#include "engine/graphics/AnimFile.h"
#include "engine/graphics/Controller.h"
#include "framework/scenes/AnimSeqItems.h"
#include "framework/scenes/WaitSeqItem.h"
#include "framework/ui/Button.h"
#include "game/menus/MenuShared.h"
#include "game/menus/MenuShell.h"
#include "game/shell/GameSaveGame.h"

IL_DEFINE_RTTI(game::MicroModMenu, "MicroModMenu", ilfw::Menu)

namespace game
{
// Set by the first construction and never cleared here, so the introduction clip is queued only on
// the first menu built while the program runs.
bool benteredMicromodsMenuDuringThisSession = false;

namespace
{
namespace EngineButton = il::EngineButton;

// Read by position: entries 0 to 5 and 18 through M4Dialogue::eEntry, the rest through the clip
// indices of MODS.
const char* const MOD_CLIPS[M4Dialogue::eCount] = {
    "QUNA0014", "QUNA0015", "QUNA0024", "QUNA0025", "QUNA0026", "QUNA0027", "QUNA0021",
    "QUNA0022", "QUNA0023", "QUNA0028", "QUNA0029", "QUNA0032", "QUNA0033", "QUNA0020",
    "QUNA0016", "QUNA0017", "QUNA0018", "QUNA0020", "QUNA0096",
};

// A mod as the menu builds it: its clips as entries of the clip record.
struct ModRow
{
    const char* name;
    const char* packageId;
    // Indices into MOD_CLIPS: MenuSkin's row gives locked clip 15 and spoken clip 8 with a British
    // locale, 7 otherwise.
    unsigned lockedClip;
    unsigned britishClip;
    unsigned otherClip;
    bool switchable;
    // Mods sharing a category are shown as mutually exclusive, and the category picks the save
    // field SaveChoice writes; category 0 is switched on just by hearing its clip.
    il::u16 category;
};
const ModRow MODS[] = {
    {"AlmostWords", "000001", 14, 6, 6, false, 0},
    {"MenuSkin", "000002", 15, 8, 7, true, 1},
    {"ArtistMusic", "000003", 16, 10, 9, true, 2},
    {"ProSurferMusic", "000004", 17, 12, 11, true, 3},
};

const MenuButtonDef BACK_BUTTON[] = {{MicroModMenu::BACK_BUTTON_ID, "BackButton", "BackButton", true}};
// The single back button links every direction to itself.
const MenuLinks BACK_LINKS[] = {{0, {0, 0, 0, 0, 0, 0}}};

using menus::BUTTON_DEPTH;
const il::Fixed ICON_DEPTH = il::Fixed(20);
const il::Fixed MARK_DEPTH = il::Fixed(15);
// Each blink holds lit then unlit for 250 ms each, so four blinks take 2000 ms of waiting per
// mark.
const il::u32 BLINKS = 4;
const il::u32 BLINK_MS = 250;
// Awarded by CreateMod for each available mod on every construction; the result is ignored.
const il::u32 ACHIEVEMENT_MODS_AVAILABLE = 9;

// Sequence hashes of the M4_CheckCross animation; IsLocked compares the check's last sequence with
// LOCKED.
const il::u32 LOCKED = il::HashLiteral("Locked");
const il::u32 UNLIT_Y = il::HashLiteral("UnlitY");
const il::u32 LIT_Y = il::HashLiteral("LitY");
const il::u32 LIT_X = il::HashLiteral("LitX");
const il::u32 UNLIT_X = il::HashLiteral("UnlitX");

using menus::Save;

// The setting wins; otherwise a download manager must exist and report the package downloaded.
bool Available(const char* packageId)
{
    const bool unlockAll =
        il::Settings::s_pSettings != nullptr && il::Settings::s_pSettings->GetBoolValue("Unlock All Unlockables");
    return unlockAll || (il::DownloadManager::Get() != nullptr && il::DownloadManager::Get()->IsDownloaded(packageId));
}

void HoldNow(il::TileAnimation& animation, il::u32 sequence)
{
    // Jumps to frame 0 of the sequence, keeping the animation's current flips.
    animation.Hold(sequence, 0, animation.GetHFlip(), animation.GetVFlip());
}
} // namespace

ModData::ModData(const char* name_, const char* packageId_, const char* lockedClip_, const char* clip_,
                 bool switchable_, il::u16 category_, il::u16 index_)
    : name(name_), packageId(packageId_), lockedClip(lockedClip_), clip(clip_), switchable(switchable_),
      category(category_), index(index_)
{
}

// Only CreateMod holds "Locked", on the check of an unavailable mod; a mod without a check counts
// as unlocked.
bool ModData::IsLocked() const { return check != nullptr && check->GetLastSequenceHash() == LOCKED; }

MicroModMenu::MicroModMenu(const char*, const char*) : ilfw::Menu(nullptr, "M4_Background")
{
    for (unsigned i = 0; i < M4Dialogue::eCount; ++i)
        m_dialogue.clips[i] = MOD_CLIPS[i];
    // The locale is read once here to pick each mod's spoken clip; Explain reads it again when it
    // runs.
    const bool british = IsBritishLocale();
    for (il::u16 i = 0; i < 4; ++i)
    {
        const ModRow& row = MODS[i];
        m_mods.emplace_back(row.name, row.packageId, m_dialogue.clips[row.lockedClip].c_str(),
                            m_dialogue.clips[british ? row.britishClip : row.otherClip].c_str(), row.switchable,
                            row.category, i);
    }
    for (ModData& mod : m_mods)
        CreateMod(mod);
    m_buttons.Create(BACK_BUTTON, 1, *m_pBackground, m_animationEngine, BUTTON_DEPTH);
    RegisterMenuLinks(*this, m_buttons, BACK_LINKS, 1);
    // Checked before the flag is set, so only the very first construction speaks the introduction.
    if (!benteredMicromodsMenuDuringThisSession)
        QueueClip(m_dialogue.clips[M4Dialogue::eIntro]);
    benteredMicromodsMenuDuringThisSession = true;
    // Runs after every CreateMod, so the saved on states overwrite the default off marks.
    SetMicromodIconStates();
}

MicroModMenu::~MicroModMenu()
{
    // The queued holds point at the mods' animations: drop them first.
    m_sequencer.Empty();
    // Each animation leaves the engine before the mod members that hold it are destroyed.
    for (ModData& mod : m_mods)
        for (il::TileAnimation* animation : {mod.icon.get(), mod.check.get(), mod.cross.get()})
            m_animationEngine.RemoveAnimation(animation);
}

void MicroModMenu::CreateMod(ModData& mod)
{
    const bool available = Available(mod.packageId.c_str());
    if (available)
        MenuShell::AwardAchievement(ACHIEVEMENT_MODS_AVAILABLE);
    mod.icon.reset(m_animDataMap.GetAnimData("M4_Mod")->CreateCellAnimation());
    mod.check.reset(m_animDataMap.GetAnimData("M4_CheckCross")->CreateCellAnimation());
    mod.cross.reset(m_animDataMap.GetAnimData("M4_CheckCross")->CreateCellAnimation());
    HoldNow(*mod.icon, il::HashString(mod.name));
    PlaceMenuAnimation(*mod.icon, *m_pBackground, mod.name.c_str(), ICON_DEPTH);
    PlaceMenuAnimation(*mod.check, *m_pBackground, (mod.name + "Check").c_str(), MARK_DEPTH);
    PlaceMenuAnimation(*mod.cross, *m_pBackground, (mod.name + "Cross").c_str(), MARK_DEPTH);
    for (il::TileAnimation* animation : {mod.icon.get(), mod.check.get(), mod.cross.get()})
        m_animationEngine.AddAnimation(animation);
    // Only a switchable, available mod shows a cross.
    if (!mod.switchable || !available)
        mod.cross->SetVisible(false);
    if (!available)
    {
        // An unavailable mod keeps only the locked check; the cross and save steps below are
        // skipped.
        HoldNow(*mod.check, LOCKED);
        return;
    }
    // Available mods start as off: unlit check, lit cross.
    HoldNow(*mod.check, UNLIT_Y);
    HoldNow(*mod.cross, LIT_X);
    // Merely being available writes AlmostWords as on, each time the menu is built.
    if (mod.name == "AlmostWords" && Save() != nullptr)
        Save()->SetData_ModAlmostWords(true);
}

bool MicroModMenu::IsSavedOn(const ModData& mod) const
{
    const GameSaveGame* save = Save();
    if (save == nullptr)
        return false;
    // The saved menu skin is compared with each mod's name hash: a skin saved as the hash of
    // "MenuSkin" marks that mod on, while "Idle" matches no mod.
    return il::HashString(mod.name) == save->GetData_MenuSkin() ||
           (mod.name == "AlmostWords" && save->GetData_ModAlmostWords()) ||
           (mod.name == "ProSurferMusic" && save->GetData_ModProSurferMusic()) ||
           (mod.name == "ArtistMusic" && save->GetData_ModArtistMusic());
}

void MicroModMenu::SetMicromodIconStates()
{
    for (ModData& mod : m_mods)
        if (IsSavedOn(mod))
            ActivateMicromodIconStates(mod);
}

void MicroModMenu::ActivateMicromodIconStates(ModData& mod)
{
    // The loop does not exclude the mod itself; the two holds after it then set the mod to on.
    for (ModData& other : m_mods)
        if (other.category == mod.category && !other.IsLocked())
        {
            HoldNow(*other.check, UNLIT_Y);
            HoldNow(*other.cross, LIT_X);
        }
    // A mod on in the save record shows on even when its package has gone since; it
    // then answers taps like an available one.
    HoldNow(*mod.check, LIT_Y);
    HoldNow(*mod.cross, UNLIT_X);
}

bool MicroModMenu::HandleInput()
{
    // While paused or locked all input is swallowed, and true is still returned.
    if (IsPaused() || IsInputLocked())
        return true;
    const il::u32 triggered = MenuTriggeredButtons();
    if ((triggered & EngineButton::eMenu) != 0)
    {
        PlayMenuSound(MenuSound::HOME, MenuSound::SYSTEM);
        EndMenuScene(ilfw::ExitReason::eBack);
        return true;
    }
    // Shoulders and A only click; the base menu never sees them.
    if ((triggered & (EngineButton::eLeftShoulder | EngineButton::eRightShoulder | EngineButton::eA)) != 0)
    {
        PlayMenuSound(MenuSound::CLICK, MenuSound::PROMPTS);
        return true;
    }
    if ((triggered & (EngineButton::eUp | EngineButton::eDown | EngineButton::eLeft | EngineButton::eRight)) != 0)
    {
        // Every queued item is dropped, narration, blinks and final mark holds alike, before the
        // prompt clip is queued and the base menu moves the selection.
        m_sequencer.Empty();
        PlayMenuSound(MenuSound::CLICK, MenuSound::PROMPTS);
        QueueClip(m_dialogue.clips[M4Dialogue::eDPadPrompt]);
        return ilfw::Menu::HandleInput();
    }
    if ((triggered & EngineButton::eB) != 0)
    {
        Back();
        return true;
    }
    il::Vector2 tap;
    // A touch is checked before the hint button; after a tap the base menu still handles the
    // input.
    if (MenuTouchJustDown(*this, tap))
        HandleTap(tap);
    else if ((triggered & EngineButton::eHint) != 0)
    {
        PlayMenuSound(MenuSound::CLICK, MenuSound::CLICKS);
        return true;
    }
    return ilfw::Menu::HandleInput();
}

void MicroModMenu::HandleTap(const il::Vector2& position)
{
    // A tap that hits no animation does nothing, even inside an icon's hotspot.
    const il::Animation* hit = m_animationEngine.FindAnimation(position, false);
    if (hit == nullptr)
        return;
    for (ModData& mod : m_mods)
    {
        // Either the hit animation is the icon or the tap falls in the icon's "Hotspot0"
        // rectangle; each mod is tested in turn.
        const bool onIcon =
            hit == mod.icon.get() || mod.icon->GetRect(il::HashLiteral("Hotspot0"), -1, il::AnimFile::CURRENT_SEQUENCE)
                                         .Contains(position.x, position.y);
        // On a locked mod only the icon answers; its check and cross are ignored.
        if (mod.IsLocked())
        {
            if (onIcon)
                SayMod(mod);
        }
        else if (hit == mod.check.get())
            ActivateMod(mod);
        else if (hit == mod.cross.get())
            DeactivateMod(mod);
        else if (onIcon)
            SayMod(mod);
    }
}

void MicroModMenu::Activate()
{
    ilfw::Menu::Activate();
    // The sequencer is emptied on every activation; choosing the back button then ends the scene.
    m_sequencer.Empty();
    if (GetSelectedId() == BACK_BUTTON_ID)
        Back();
}

void MicroModMenu::Back()
{
    PlayMenuSound(MenuSound::BACK, MenuSound::SYSTEM);
    EndMenuScene(ilfw::ExitReason::eBack);
}

void MicroModMenu::QueueClip(const std::string& clip)
{
    // Queued under the narration id so SayMod, ActivateMod and DeactivateMod can cut it with
    // TerminateItemID.
    QueueMenuSound(m_sequencer, clip.c_str(), MenuSound::VOICE, NARRATION_ITEM_ID, false);
}

void MicroModMenu::QueueHold(il::TileAnimation& animation, il::u32 sequence, il::u32 id)
{
    m_sequencer.AppendItem(new ilfw::HoldAnimSequenceSeqItem(&animation, sequence, 0, id));
}

void MicroModMenu::QueueBlinks(il::TileAnimation& animation, const char* lit, const char* unlit)
{
    for (il::u32 i = 0; i < BLINKS; ++i)
    {
        QueueHold(animation, il::HashString(lit), NARRATION_ITEM_ID);
        m_sequencer.AppendItem(new ilfw::WaitSeqItem(BLINK_MS, NARRATION_ITEM_ID));
        QueueHold(animation, il::HashString(unlit), NARRATION_ITEM_ID);
        m_sequencer.AppendItem(new ilfw::WaitSeqItem(BLINK_MS, NARRATION_ITEM_ID));
    }
}

void MicroModMenu::SayMod(ModData& mod)
{
    // Any narration still queued is cut before the new lines.
    m_sequencer.TerminateItemID(NARRATION_ITEM_ID, true);
    if (mod.IsLocked())
    {
        QueueClip(mod.lockedClip);
        QueueClip(m_dialogue.clips[M4Dialogue::eAfterLocked]);
        return;
    }
    QueueClip(mod.clip);
    // Category 0 switches on just by being spoken about; other switchable mods get the
    // check-and-cross explanation.
    if (mod.category == 0)
        ActivateMod(mod);
    else if (mod.switchable)
        Explain(mod);
}

void MicroModMenu::Explain(ModData& mod)
{
    // The marks' current sequences are recorded, so the queued holds at the end put them back
    // after the demonstration.
    const il::u32 checkWas = mod.check->GetLastSequenceHash();
    const il::u32 crossWas = mod.cross->GetLastSequenceHash();
    HoldNow(*mod.check, UNLIT_Y);
    HoldNow(*mod.cross, UNLIT_X);
    QueueBlinks(*mod.check, "LitY", "UnlitY");
    QueueClip(m_dialogue.clips[IsBritishLocale() ? M4Dialogue::eExplainBritish : M4Dialogue::eExplainOther]);
    QueueBlinks(*mod.cross, "LitX", "UnlitX");
    // Queued under FINAL_STATE_ITEM_ID rather than the narration id, so cutting the narration by
    // its id does not target them.
    QueueHold(*mod.check, checkWas, FINAL_STATE_ITEM_ID);
    QueueHold(*mod.cross, crossWas, FINAL_STATE_ITEM_ID);
}

void MicroModMenu::SwitchOffOthers(const ModData& mod)
{
    // Unlike ActivateMicromodIconStates, the mod itself is skipped by name.
    for (ModData& other : m_mods)
        if (other.category == mod.category && other.name != mod.name && !other.IsLocked())
        {
            HoldNow(*other.check, UNLIT_Y);
            HoldNow(*other.cross, LIT_X);
        }
}

void MicroModMenu::ActivateMod(ModData& mod)
{
    // Only switchable mods cut the narration and say the switched-on line; AlmostWords switches on
    // silently.
    if (mod.switchable)
    {
        m_sequencer.TerminateItemID(NARRATION_ITEM_ID, true);
        PlayMenuSound(m_dialogue.clips[M4Dialogue::eSwitchedOn].c_str(), MenuSound::VOICE);
    }
    SwitchOffOthers(mod);
    // The marks are queued, so they change after any items already on the sequencer, while the
    // save record is written at once.
    QueueHold(*mod.check, LIT_Y, FINAL_STATE_ITEM_ID);
    QueueHold(*mod.cross, UNLIT_X, FINAL_STATE_ITEM_ID);
    SaveChoice(mod, true);
}

void MicroModMenu::DeactivateMod(ModData& mod)
{
    m_sequencer.TerminateItemID(NARRATION_ITEM_ID, true);
    PlayMenuSound(m_dialogue.clips[M4Dialogue::eSwitchedOff].c_str(), MenuSound::VOICE);
    QueueHold(*mod.check, UNLIT_Y, FINAL_STATE_ITEM_ID);
    QueueHold(*mod.cross, LIT_X, FINAL_STATE_ITEM_ID);
    SaveChoice(mod, false);
}

void MicroModMenu::SaveChoice(const ModData& mod, bool on)
{
    GameSaveGame* save = Save();
    if (save == nullptr)
        return;
    // For example, MenuSkin on stores the hash of "MenuSkin" and off stores "Idle"; categories 2
    // and 3 write only when the name matches.
    switch (mod.category)
    {
    case 0:
        // Switching "AlmostWords" off never clears it.
        if (on)
            save->SetData_ModAlmostWords(true);
        break;
    case 1:
        save->SetData_MenuSkin(on ? il::HashLiteral("MenuSkin") : il::HashLiteral("Idle"));
        break;
    case 2:
        if (mod.name == "ArtistMusic")
            save->SetData_ModArtistMusic(on);
        break;
    case 3:
        if (mod.name == "ProSurferMusic")
            save->SetData_ModProSurferMusic(on);
        break;
    default:
        break;
    }
}
} // namespace game
