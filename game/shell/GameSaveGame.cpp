#include "game/shell/GameSaveGame.h"

#include "engine/core/Hash.h"

#include <cstdint>

namespace game
{
namespace
{
typedef GameSaveOffsets O;
const il::s64 NONE = ilfw::RecordField::NO_EXTRA;
const il::u32 ANY_U8 = 0xFF;
const il::u32 ANY_U16 = 0xFFFF;
const il::u32 ANY_U32 = 0xFFFFFFFFu;

ilfw::RecordField Flags(const char* name, il::u32 offset, il::u8 count, il::s64 fresh)
{
    return {name, offset, 1, count, false, 0, 1, NONE, fresh};
}

ilfw::RecordField Unchecked(const char* name, il::u32 offset, il::u8 width, il::u8 count, il::s64 fresh)
{
    const il::s64 highest = width == 1 ? ANY_U8 : width == 2 ? ANY_U16 : ANY_U32;
    return {name, offset, width, count, false, 0, highest, NONE, fresh};
}

ilfw::RecordField Ranged(const char* name, il::u32 offset, il::u8 width, il::u8 count, il::s64 lowest, il::s64 highest,
                         il::s64 extra, il::s64 fresh)
{
    return {name, offset, width, count, lowest < 0, lowest, highest, extra, fresh};
}

// Every game-part field a fresh record sets, with the range its users index with.
// Not here: the achievement flags and the backyard's set-up, which only the clearing
// of a reset zeroes, the twelve list seeds, drawn, and the alignment bytes.
const ilfw::RecordField GAME_FIELDS[] = {
    Flags("FirstMorningDone", O::FIRST_MORNING_DONE, 1, 0),
    Ranged("CurrentRoom", O::CURRENT_ROOM, 4, 1, 0, 8, NONE, 0),
    Ranged("PendingWalkIn", O::PENDING_WALK_IN, 4, 1, -1, 1, NONE, 0),
    Ranged("StoryActivity", O::STORY_ACTIVITY, 4, 1, -1, 4, NONE, -1),
    Ranged("PreviousStoryActivity", O::PREVIOUS_STORY_ACTIVITY, 4, 1, -1, 4, NONE, 0),
    Flags("MoggaCarried", O::MOGGA_CARRIED, 1, 0),
    Ranged("LastFamilyMember", O::LAST_FAMILY_MEMBER, 1, 1, 0, 5, 255, 255),
    Flags("BoneCarried", O::BONE_CARRIED, 1, 0),
    Ranged("KitchenDish", O::KITCHEN_DISH, 4, 1, 0, 5, NONE, 0),
    Unchecked("ItemsFound", O::ITEMS_FOUND, 4, 1, 511),
    Ranged("GiftBoxRoom", O::GIFT_BOX_ROOM, 4, 2, 0, 4, NONE, 0),
    Ranged("GiftBoxItem", O::GIFT_BOX_ITEM, 4, 2, 9, 30, 0, 0),
    Unchecked("ItemsShown", O::ITEMS_SHOWN, 4, 1, 511),
    Unchecked("ItemsWorn", O::ITEMS_WORN, 4, 1, 0),
    Unchecked("ItemSetsVisited", O::ITEM_SETS_VISITED, 1, 1, 1),
    Unchecked("PhotoOutfit", O::PHOTO_OUTFIT, 4, 1, 0),
    Unchecked("PhotoItemSet", O::PHOTO_ITEM_SET, 1, 1, 0),
    Flags("NoPhotoYet", O::NO_PHOTO_YET, 1, 1),
    Flags("A3FirstInstruction", O::A3_FIRST_INSTRUCTION, 1, 1),
    Ranged("TimeOfDay", O::TIME_OF_DAY, 1, 1, 0, 15, NONE, 0),
    Unchecked("A5BestFreeSkate", O::A5_BEST_FREE_SKATE, 2, 1, 0),
    Ranged("A5Rotation", O::A5_ROTATION, 1, 1, 0, 2, NONE, 0),
    Unchecked("RoundsCompleted", O::ROUNDS_COMPLETED, 4, 5, 0),
    Unchecked("A5FiguresTraced", O::A5_FIGURES_TRACED, 4, 1, 0),
    Unchecked("RecipesMade", O::RECIPES_MADE, 1, 1, 0),
    Flags("CookingFromStory", O::COOKING_FROM_STORY, 1, 0),
    // The piano plays of the day, 1 to 7 once played.
    Ranged("PianoToday", O::PIANO_TODAY, 1, 1, 0, 7, NONE, 0),
    Unchecked("RoomsVisited", O::ROOMS_VISITED, 1, 1, 0),
    Unchecked("Reserved412", O::RESERVED_412, 1, 1, 0),
    Unchecked("StoryCounters", O::STORY_COUNTERS, 4, 8, 0),
    Unchecked("KitchenClicks", O::KITCHEN_CLICKS, 1, 1, 0),
    Unchecked("ListPosition", O::LIST_POSITION, 4, 6, 0),
    Unchecked("ItemListPosition", O::ITEM_LIST_POSITION, 4, 6, 0),
    // Painting numbers are 1-based: a 0 would name no painting yet count as hung.
    Ranged("PictureFrame", O::PICTURE_FRAME, 2, 3, 1, 10, 100, 100),
    Ranged("LastPictureFrame", O::LAST_PICTURE_FRAME, 2, 1, 0, 2, 100, 100),
    Flags("BadgeMenuIntro", O::BADGE_MENU_INTRO, 1, 1),
    Flags("ModAlmostWords", O::MOD_ALMOST_WORDS, 1, 0),
    Unchecked("MenuSkin", O::MENU_SKIN, 4, 1, il::HashString("Idle")),
    Unchecked("Reserved564", O::RESERVED_564, 4, 1, il::HashString("Idle")),
    Flags("ModArtistMusic", O::MOD_ARTIST_MUSIC, 1, 0),
    Flags("ModProSurferMusic", O::MOD_PRO_SURFER_MUSIC, 1, 0),
    Unchecked("Reserved572", O::RESERVED_572, 4, 3, 0),
    Unchecked("MoggaPickUps", O::MOGGA_PICK_UPS, 4, 1, 0),
    Unchecked("Days", O::DAYS, 4, 1, 0),
    Unchecked("FamilyClicks", O::FAMILY_CLICKS, 4, 1, 0),
    Unchecked("DishesMade", O::DISHES_MADE, 4, 1, 0),
    Unchecked("DogReactions", O::DOG_REACTIONS, 4, 1, 0),
    Flags("FirstBoneFound", O::FIRST_BONE_FOUND, 1, 0),
    Unchecked("ClickableClicks", O::CLICKABLE_CLICKS, 4, 1, 0),
    Flags("KitchenEntryToday", O::KITCHEN_ENTRY_TODAY, 1, 0),
    Unchecked("ClickablesClicked", O::CLICKABLES_CLICKED, 4, 2, 0),
    Unchecked("MorningLinesPlayed", O::MORNING_LINES_PLAYED, 4, 1, 0),
    Flags("FirstArrival", O::FIRST_ARRIVAL, 3, 0),
};

// Checked after a read, but kept by an initialisation that does not clear.
const ilfw::RecordField KEPT_FIELDS[] = {
    Flags("AchievementAwarded", O::ACHIEVEMENT_AWARDED, 23, 0),
};

const il::u32 LIST_COUNT = 6;

template <typename T, size_t N>
il::u32 CountOf(const T (&)[N])
{
    return static_cast<il::u32>(N);
}

il::u8* Bytes(GameSaveGameData* record) { return reinterpret_cast<il::u8*>(record); }
} // namespace

GameSaveGame* GameSaveGame::s_pSaveGame = nullptr;

void GameSaveGame::Create()
{
    if (s_pSaveGame == nullptr)
        s_pSaveGame = new GameSaveGame();
}

void GameSaveGame::Destroy()
{
    delete s_pSaveGame;
    s_pSaveGame = nullptr;
}

// The record starts zeroed rather than with whatever the memory held; reading
// gives it its values.
GameSaveGame::GameSaveGame() : m_record()
{
    m_pData = &m_record.m_framework;
    OpenRecord("SaveGame.bin", sizeof(GameSaveGameData));
}

void GameSaveGame::InitializeData(Data* record, bool clearFirst, bool noProfile) const
{
    // The framework part is the first member of the whole record.
    GameSaveGameData* whole = reinterpret_cast<GameSaveGameData*>(record);
    if (clearFirst)
        memset(Bytes(whole), 0, sizeof(GameSaveGameData));
    FrameworkSaveGame::InitializeData(record, clearFirst, noProfile);
    ilfw::RecordField::Refresh(Bytes(whole), sizeof(GameSaveGameData), GAME_FIELDS, CountOf(GAME_FIELDS));
    // In a reset these are the first numbers of the generator the framework part
    // just reseeded, drawn in this order.
    for (il::u32 i = 0; i < LIST_COUNT; ++i)
    {
        whole->m_game.Set<il::u32>(O::LIST_SEED + 4 * i - Data::SIZE, NewRandom());
        whole->m_game.Set<il::u32>(O::ITEM_LIST_SEED + 4 * i - Data::SIZE, NewRandom());
    }
}

il::u8 GameSaveGame::StartLevel(il::u8 grade, bool noProfile) const { return (noProfile || grade > 8) ? 1 : 2; }

void GameSaveGame::OnActivityLevelReset(il::u8 level) const
{
    il::AutomationPrintf("Setting the activity level to %d from the player's grade\n", level);
}

void GameSaveGame::RepairData()
{
    FrameworkSaveGame::RepairData();
    ilfw::RecordField::Repair(Bytes(&m_record), sizeof(m_record), GAME_FIELDS, CountOf(GAME_FIELDS));
    ilfw::RecordField::Repair(Bytes(&m_record), sizeof(m_record), KEPT_FIELDS, CountOf(KEPT_FIELDS));
}
} // namespace game
