#pragma once
// The small helpers and numbers that the rooms, their objects and the family share: the
// save game, the random draw, badges, the sequencer calls and the sound categories. One
// definition here keeps the files of the folder from each keeping its own copy.
#include "engine/core/FixedPoint.h"
#include "engine/core/GameHost.h"
#include "engine/core/Hash.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/ClassFuncSeqItems.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSceneManager.h"

namespace game::explore
{
// Sound categories and the priority the rooms play their sounds at.
const il::u32 VOICE_CATEGORY = 1;
const il::u32 EFFECT_CATEGORY = 10;
const il::u32 SOUND_PRIORITY = 100;
const il::u32 FULL_VOLUME = 100;

// Locations and times of day of the save game.
const il::u32 KITCHEN = 4;
const il::u32 BACKYARD = 5;
const il::u32 DINNER_TIME = 10;
const il::u8 FIRST_MORNING_STEP = 1;
// The kitchen pot's activity.
const int COOKING = 4;

const il::Vector2 SCREEN_CENTRE(il::Fixed(160), il::Fixed(120));
// The heroine's rest place in the one-screen rooms, where her winter lip-flap stands in.
const il::Vector2 QUILLA_REST(il::Fixed(225), il::Fixed(120));
const il::u32 ORIGIN = il::HashLiteral("Origin");

// The hint and highlight timings of the rooms.
const il::u32 BLINK_MS = 250;
const il::u32 HIGHLIGHT_MS = 2000;
const il::u32 HINT_HOLD_MS = 2000;

// The gift boxes and the cat, in the one-screen rooms and the living room alike.
const il::Fixed GIFT_FRAME_DEPTH(17);
const il::Fixed OPENED_GIFT_DEPTH(16);
const il::Fixed CAT_MAT_DEPTH(23);
const il::u32 GIFT_VANISH_MS = 250;
const il::u32 FIRST_GIFT_BADGE = 8;
const il::u32 FIFTH_GIFT_BADGE = 9;
const il::u32 ALL_GIFTS_BADGE = 10;
const il::u32 CAT_LOVER_BADGE = 3;

// The id of the queued steps that a launch replaces (the dog's reaction).
const il::u32 LAUNCH_REPLACED_ID = 441;

// The cut-scenes: the id of the items a skip ends, and the pause before they start.
const il::u32 SKIPPABLE_ID = 1;
const il::u32 OPENING_WAIT_MS = 750;

// The narrator's announcement of the time of day, by the last time of day of its range
// (none after 13).
struct Announcement
{
    il::u32 lastTimeOfDay;
    const char* clip;
};
const Announcement ANNOUNCEMENTS[] = {{5, "QUNA0097b"}, {9, "QUNA0097c"}, {13, "QUNA0097d"}};

// The save game where one is certain to be loaded.
inline GameSaveGame& Save() { return *GameSaveGame::s_pSaveGame; }
// The save game, or null where none is loaded (tests, start-up).
inline GameSaveGame* SaveOrNull() { return GameSaveGame::s_pSaveGame; }

inline bool CarriesCat() { return SaveOrNull() != nullptr && SaveOrNull()->GetData_MoggaCarried(); }

// A draw below n from the host; 0 without a host.
inline il::u32 RandomBelow(il::u32 n)
{
    return il::GameHost::s_pGameHost != nullptr ? il::GameHost::s_pGameHost->GetRandomU32(n) : 0;
}

inline void AwardBadge(il::u32 badge)
{
    if (GameSceneManager* scenes = GameSceneManager::Get())
        scenes->AwardBadge(badge);
}

// A streaming sound handed to the manager as a copy; the local object goes at once.
inline void PlayCopy(const char* name, il::u32 category)
{
    if (il::SoundManager::sm_pInstance == nullptr)
        return;
    il::StreamingSound sound(name, true);
    il::SoundManager::sm_pInstance->Play(&sound, category, true);
}

// The class that declares a member function, from the member's pointer type.
template <typename>
struct MemberOwner;
template <typename T>
struct MemberOwner<void (T::*)()>
{
    using Type = T;
};
template <typename T>
struct MemberOwner<void (T::*)(bool)>
{
    using Type = T;
};

// An item that calls F on the object, which is passed as its declaring class.
template <auto F>
ilfw::SequencerItem* Call(typename MemberOwner<decltype(F)>::Type* object, il::u32 id = 0)
{
    using T = typename MemberOwner<decltype(F)>::Type;
    return new ilfw::ClassFuncSeqItem(&ilfw::ClassFunc<T, F>, object, id);
}

// An item that calls F(value) on the object.
template <auto F>
ilfw::SequencerItem* CallWith(typename MemberOwner<decltype(F)>::Type* object, bool value, il::u32 id = 0)
{
    using T = typename MemberOwner<decltype(F)>::Type;
    return new ilfw::ClassFuncSeqItemWithParam<bool>(&ilfw::ClassFuncWithParam<T, bool, F>, object, value, id);
}

// An item that waits until the heroine of the room stands still.
template <typename Room>
ilfw::SequencerItem* WaitUntilStopped(Room* room)
{
    return new ilfw::ClassCheckBoolFuncSeqItem(&ilfw::ClassReturnFunc<Room, &Room::IsQuillaStopped>, room, true);
}
} // namespace game::explore
