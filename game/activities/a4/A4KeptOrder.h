#pragma once
// The cooking activity's kept dealing orders (recipes, counting questions): a freshly
// filled list is shuffled into the order its saved seed gives and resumed at the saved
// position, so an order survives rounds and runs of the program. A position at or past
// the end (999 forces it) starts a new order from a clock seed. Afterwards the
// generator is reseeded from the clock, so later draws do not follow the saved seed.
#include "engine/core/GameHost.h"
#include "engine/core/RandomExhaustiveList.h"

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
} // namespace game
