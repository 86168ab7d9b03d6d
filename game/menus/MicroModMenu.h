#pragma once
// The micro-mod menu, scene 34: four downloadable extras, each an icon with a check
// and a cross on "M4_Background", and a Back button. A mod is available when its
// package is installed for the player, or for everybody with "Unlock All
// Unlockables". A tap on an icon says the mod's line (another while it is locked and,
// for a switchable mod, an explanation with the check and cross blinking); the check
// switches a mod on and the cross off, in the save record, where the baby brother,
// the main menu's background and the activities' music read them. Several lines
// have a British-English variant chosen by the device's locale. Built, hosted and
// deleted by the game scene manager; back, B and home end the scene at once with exit
// reason 0.
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/ui/Menu.h"
#include "game/menus/MenuDialogue.h"
#include "game/menus/MenuFrame.h"

#include <memory>
#include <string>
#include <vector>

namespace game
{
// Set once the menu has been built in this program run: the introduction plays only
// on the first visit.
extern bool benteredMicromodsMenuDuringThisSession;

// One micro-mod and its three animations, which the record owns; the menu removes
// them from its animation engine before the record goes. Move-only, so that no copy
// can delete the animations a second time.
struct ModData
{
    ModData(const char* name, const char* packageId, const char* lockedClip, const char* clip, bool switchable,
            il::u16 category, il::u16 index);
    ModData(ModData&&) = default;
    ModData& operator=(ModData&&) = default;
    ModData(const ModData&) = delete;
    ModData& operator=(const ModData&) = delete;

    // A mod counts as locked exactly while its check shows "Locked".
    bool IsLocked() const;

    std::unique_ptr<il::TileAnimation> icon;
    std::unique_ptr<il::TileAnimation> check;
    std::unique_ptr<il::TileAnimation> cross;
    std::string name;
    std::string packageId;
    std::string lockedClip;
    std::string clip;
    bool switchable;
    il::u16 category;
    il::u16 index;
};

class MicroModMenu : public ilfw::Menu
{
    IL_DECLARE_RTTI

public:
    static constexpr il::u32 BACK_BUTTON_ID = 1;
    // Item ids: narration, blinking and waits; the final check and cross states.
    static constexpr il::u32 NARRATION_ITEM_ID = 0;
    static constexpr il::u32 FINAL_STATE_ITEM_ID = 1;

    // Both names are ignored (the scene manager passes null).
    MicroModMenu(const char*, const char*);
    ~MicroModMenu() override;

    bool HandleInput() override;
    // The framework's activation, then the queue is dropped; the Back button leaves.
    void Activate() override;
    // The back sound, then the scene ends at once with exit reason 0.
    void Back() override;

    void SayMod(ModData& mod);
    void ActivateMod(ModData& mod);
    void DeactivateMod(ModData& mod);
    // Shows the saved on-states of all mods.
    void SetMicromodIconStates();
    // Shows the mod on and the others of its category off, at once.
    void ActivateMicromodIconStates(ModData& mod);

    std::vector<ModData>& GetMods() { return m_mods; }
    ilfw::Button* GetBackButton() const { return m_buttons[0]; }
    const M4Dialogue& GetDialogue() const { return m_dialogue; }

private:
    // Device-specific (MicroModMenu_pf): whether the device's locale is exactly "en-gb".
    static bool IsBritishLocale();
    void CreateMod(ModData& mod);
    bool IsSavedOn(const ModData& mod) const;
    void HandleTap(const il::Vector2& position);
    void QueueClip(const std::string& clip);
    void QueueHold(il::TileAnimation& animation, il::u32 sequence, il::u32 id);
    void QueueBlinks(il::TileAnimation& animation, const char* lit, const char* unlit);
    void Explain(ModData& mod);
    // The other available mods of the mod's category shown off at once.
    void SwitchOffOthers(const ModData& mod);
    void SaveChoice(const ModData& mod, bool on);

    M4Dialogue m_dialogue;
    std::vector<ModData> m_mods;
    MenuButtons m_buttons;
};
} // namespace game
