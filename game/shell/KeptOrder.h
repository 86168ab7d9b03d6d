#pragma once
// The activities' kept dealing orders (the painting activity's paintings, the cooking
// activity's recipes and questions): a freshly filled list is shuffled into the order
// its saved seed gives and resumed at the saved position, so an order survives rounds
// and runs of the program. A position at or past the end (999 forces it) starts a new
// order from a clock seed. Afterwards the generator is reseeded from the clock, so
// later draws do not follow the saved seed.
#include "engine/core/Debug.h"
#include "engine/core/GameHost.h"
#include "engine/core/RandomExhaustiveList.h"
#include "game/shell/GameQuestionManager.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
// position and seed in: the saved ones; out: the ones in use. True when a new order
// was made (the caller keeps the new seed).
template <typename T>
bool ResumeKeptOrder(il::RandomExhaustiveList<T>& list, il::u32& position, il::u32& seed)
{
    il::GameHost& host = *il::GameHost::s_pGameHost;
    const bool fresh = position >= list.GetCount();
    if (fresh)
    {
        seed = host.GenerateRandomSeed();
        position = 0;
    }
    host.SetRandomSeed(seed);
    list.Reset();
    host.GenerateRandomSeed();
    list.SetPosition(position);
    return fresh;
}

// A question list kept in the save record's list slot (its position and seed):
// resumed, or a new order whose seed is stored. A position past the end other than
// the forced 999 is logged under the owner's name. Without a save record every list
// starts a new order.
template <typename T>
void ResumeSavedOrder(il::RandomExhaustiveList<T>& list, int slot, const char* owner)
{
    GameSaveGame* save = GameSaveGame::s_pSaveGame;
    il::u32 position = save != nullptr ? save->GetData_ListPosition(slot) : list.GetCount();
    il::u32 seed = save != nullptr ? save->GetData_ListSeed(slot) : 0;
    if (position > list.GetCount() && position != GameQuestionManager::LIST_RESHUFFLE)
        il::AutomationPrintf("%s: position %u beyond %u questions; a new order\n", owner,
                             static_cast<unsigned>(position), static_cast<unsigned>(list.GetCount()));
    if (ResumeKeptOrder(list, position, seed) && save != nullptr)
        save->SetData_ListSeed(slot, seed);
}

// The next item of an activity's kept item order (the save record's item-list slot of
// the activity): resumed, or a new order whose seed is stored; the position after the
// item dealt is stored. A position past the end is logged as "<owner>: <noun> position
// <n> out of range; a new order". Without a save record every deal starts a new order.
template <typename T>
T DealKeptItem(il::RandomExhaustiveList<T>& list, int activity, const char* owner, const char* noun)
{
    GameSaveGame* save = GameSaveGame::s_pSaveGame;
    il::u32 position = save != nullptr ? save->GetData_ItemListPosition(activity) : list.GetCount();
    il::u32 seed = save != nullptr ? save->GetData_ItemListSeed(activity) : 0;
    if (position > list.GetCount())
        il::AutomationPrintf("%s: %s position %u out of range; a new order\n", owner, noun,
                             static_cast<unsigned>(position));
    if (ResumeKeptOrder(list, position, seed) && save != nullptr)
        save->SetData_ItemListSeed(activity, seed);
    const T item = list.Deal();
    if (save != nullptr)
        save->SetData_ItemListPosition(activity, position + 1);
    return item;
}

// The next question of a kept list; the questions dealt go to the slot's position.
template <typename T>
T DealSaved(il::RandomExhaustiveList<T>& list, int slot)
{
    const T item = list.Deal();
    if (GameSaveGame::s_pSaveGame != nullptr)
        GameSaveGame::s_pSaveGame->SetData_ListPosition(slot, list.GetDealtCount());
    return item;
}
} // namespace game
