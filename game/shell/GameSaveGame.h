/*
 * Lays out the record as the framework part (Data::SIZE, 292 bytes) followed by a 344-byte block
 * for the game's part, and names every game field by its offset in the whole record. The accessor
 * macros expand, inside the class, into a getter and setter per field that go through GameGet and
 * GameSet, which subtract the framework size to index the game block. The static asserts at the
 * end hold the parts to 292 and 636 bytes, so a change to the framework's template arguments or a
 * layout shift fails to compile. Only Create builds the object, through the private constructor.
 */
#pragma once
// The game's save record: the framework part (progress of 8 activity slots, 30
// badges, scene ids 0 to 40, one list) followed by the game's own part (the story's
// day, found and worn clothes, gift boxes, question-list orders, counters for
// badges and achievements, extras). One 636-byte record in "SaveGame.bin" in the
// player's data folder, read when the title starts and written at every scene
// change and when the title is left. The game title creates and destroys the
// singleton; scenes, menus and activities use its named accessors.
#include "framework/ui/SaveGame.h"

namespace game
{
// These arguments set Data::SIZE, which the assert at the end requires to stay 292.
typedef ilfw::SaveGame<8, 30, 41, 1> FrameworkSaveGame;

// The whole record as it is in the file.
struct GameSaveGameData
{
    // 636 less the framework's 292.
    static constexpr il::u32 GAME_PART_SIZE = 344;
    // Must stay the first member: InitializeData treats a pointer to this part as a pointer to the
    // whole record.
    FrameworkSaveGame::Data m_framework;
    ilfw::RecordBytes<GAME_PART_SIZE> m_game;
};

// Byte offsets of the game part's fields in the record.
struct GameSaveOffsets
{
    // 292 is the first byte of the game part, game-block offset 0; the 23 flags end at 314, just
    // before FIRST_MORNING_DONE.
    static constexpr il::u32 ACHIEVEMENT_AWARDED = 292; // u8[23], entries 1 to 22 used
    static constexpr il::u32 FIRST_MORNING_DONE = 315;
    static constexpr il::u32 CURRENT_ROOM = 316;
    static constexpr il::u32 PENDING_WALK_IN = 320;
    static constexpr il::u32 STORY_ACTIVITY = 324;
    static constexpr il::u32 PREVIOUS_STORY_ACTIVITY = 328;
    static constexpr il::u32 MOGGA_CARRIED = 332;
    static constexpr il::u32 LAST_FAMILY_MEMBER = 333;
    static constexpr il::u32 BONE_CARRIED = 334;
    // Four-byte fields sit on multiples of 4: byte 335 is left over after the three single-byte
    // fields at 332 to 334.
    static constexpr il::u32 KITCHEN_DISH = 336;
    static constexpr il::u32 ITEMS_FOUND = 340;
    static constexpr il::u32 GIFT_BOX_ROOM = 344; // u32[2]
    static constexpr il::u32 GIFT_BOX_ITEM = 352; // u32[2]
    static constexpr il::u32 ITEMS_SHOWN = 360;
    static constexpr il::u32 ITEMS_WORN = 364;
    static constexpr il::u32 ITEM_SETS_VISITED = 368;
    static constexpr il::u32 PHOTO_OUTFIT = 372;
    static constexpr il::u32 PHOTO_ITEM_SET = 376;
    static constexpr il::u32 NO_PHOTO_YET = 377;
    static constexpr il::u32 A3_FIRST_INSTRUCTION = 378;
    static constexpr il::u32 TIME_OF_DAY = 379;
    static constexpr il::u32 A5_BEST_FREE_SKATE = 380;
    static constexpr il::u32 A5_ROTATION = 382;
    // Five counts, bytes 384 to 403, indexed by the question manager for activity ids 12 to 16.
    static constexpr il::u32 ROUNDS_COMPLETED = 384; // u32[5]
    static constexpr il::u32 A5_FIGURES_TRACED = 404;
    static constexpr il::u32 RECIPES_MADE = 408;
    static constexpr il::u32 COOKING_FROM_STORY = 409;
    static constexpr il::u32 PIANO_TODAY = 410;
    static constexpr il::u32 ROOMS_VISITED = 411;
    static constexpr il::u32 RESERVED_412 = 412;
    // Eight counts, bytes 416 to 447.
    static constexpr il::u32 STORY_COUNTERS = 416; // u32[8]
    static constexpr il::u32 KITCHEN_CLICKS = 448;
    // Each six-entry u32 array takes 24 bytes, so position, seed, item position and item seed
    // follow one another at 452, 476, 500 and 524 with no gap.
    static constexpr il::u32 LIST_POSITION = 452;      // u32[6]
    static constexpr il::u32 LIST_SEED = 476;          // u32[6]
    static constexpr il::u32 ITEM_LIST_POSITION = 500; // u32[6]
    static constexpr il::u32 ITEM_LIST_SEED = 524;     // u32[6]
    // Three u16 entries, bytes 548 to 553, then the single u16 at 554.
    static constexpr il::u32 PICTURE_FRAME = 548;      // u16[3]
    static constexpr il::u32 LAST_PICTURE_FRAME = 554;
    static constexpr il::u32 BADGE_MENU_INTRO = 556;
    static constexpr il::u32 MOD_ALMOST_WORDS = 557;
    static constexpr il::u32 MENU_SKIN = 560;
    static constexpr il::u32 RESERVED_564 = 564;
    static constexpr il::u32 MOD_ARTIST_MUSIC = 568;
    static constexpr il::u32 MOD_PRO_SURFER_MUSIC = 569;
    static constexpr il::u32 RESERVED_572 = 572; // u32[3]
    static constexpr il::u32 MOGGA_PICK_UPS = 584;
    static constexpr il::u32 DAYS = 588;
    static constexpr il::u32 FAMILY_CLICKS = 592;
    static constexpr il::u32 DISHES_MADE = 596;
    static constexpr il::u32 DOG_REACTIONS = 600;
    static constexpr il::u32 FIRST_BONE_FOUND = 604;
    static constexpr il::u32 CLICKABLE_CLICKS = 608;
    static constexpr il::u32 BACKYARD_ITEMS = 612;
    static constexpr il::u32 KITCHEN_ENTRY_TODAY = 616;
    static constexpr il::u32 CLICKABLES_CLICKED = 620; // u32[2]
    static constexpr il::u32 MORNING_LINES_PLAYED = 628;
    // Three flags at 632 to 634; byte 635 is left over, ending the record at 636.
    static constexpr il::u32 FIRST_ARRIVAL = 632; // u8[3]
    static constexpr il::u32 RECORD_SIZE = 636;
};

// A field's getter and setter: plain loads and stores at the field's offset;
// array fields take the index first (not checked: callers keep to the field's size).
#define QUILLA_SAVE_FIELD(Type, Name, Offset)                                                                          \
    Type GetData_##Name() const { return GameGet<Type>(GameSaveOffsets::Offset); }                                     \
    void SetData_##Name(Type value) { GameSet<Type>(GameSaveOffsets::Offset, value); }
// The index is scaled by the element size: GetData_PictureFrame(2) reads the u16 at 548 + 2 × 2 =
// 552.
#define QUILLA_SAVE_ARRAY(Type, Name, Offset)                                                                          \
    Type GetData_##Name(int i) const { return GameGet<Type>(GameSaveOffsets::Offset + i * sizeof(Type)); }             \
    void SetData_##Name(int i, Type value) { GameSet<Type>(GameSaveOffsets::Offset + i * sizeof(Type), value); }

class GameSaveGame : public FrameworkSaveGame
{
public:
    // Null until Create and again after Destroy.
    static GameSaveGame* s_pSaveGame;
    static constexpr il::u32 SAVE_GAME_IDENT = 0x00524150;

    // Creates the singleton when there is none (reading is the caller's next step).
    static void Create();
    static void Destroy();

    ~GameSaveGame() override = default;

    il::u32 GetSaveGameDataIdent() const override { return SAVE_GAME_IDENT; }
    // Clears all 636 bytes when asked, lets the framework fill its part, refreshes the listed game
    // fields, then draws the six list seeds and six item-list seeds alternately.
    void InitializeData(Data* record, bool clearFirst, bool noProfile) const override;

    const GameSaveGameData& GetRecord() const { return m_record; }

    QUILLA_SAVE_ARRAY(bool, AchievementAwarded, ACHIEVEMENT_AWARDED)
    QUILLA_SAVE_FIELD(bool, FirstMorningDone, FIRST_MORNING_DONE)
    QUILLA_SAVE_FIELD(il::u32, CurrentRoom, CURRENT_ROOM)
    QUILLA_SAVE_FIELD(il::s32, PendingWalkIn, PENDING_WALK_IN)
    QUILLA_SAVE_FIELD(il::s32, StoryActivity, STORY_ACTIVITY)
    QUILLA_SAVE_FIELD(il::s32, PreviousStoryActivity, PREVIOUS_STORY_ACTIVITY)
    QUILLA_SAVE_FIELD(bool, MoggaCarried, MOGGA_CARRIED)
    QUILLA_SAVE_FIELD(il::u8, LastFamilyMember, LAST_FAMILY_MEMBER)
    QUILLA_SAVE_FIELD(bool, BoneCarried, BONE_CARRIED)
    QUILLA_SAVE_FIELD(il::u32, KitchenDish, KITCHEN_DISH)
    QUILLA_SAVE_FIELD(il::u32, ItemsFound, ITEMS_FOUND)
    QUILLA_SAVE_ARRAY(il::u32, GiftBoxRoom, GIFT_BOX_ROOM)
    QUILLA_SAVE_ARRAY(il::u32, GiftBoxItem, GIFT_BOX_ITEM)
    QUILLA_SAVE_FIELD(il::u32, ItemsShown, ITEMS_SHOWN)
    QUILLA_SAVE_FIELD(il::u32, ItemsWorn, ITEMS_WORN)
    QUILLA_SAVE_FIELD(il::u8, ItemSetsVisited, ITEM_SETS_VISITED)
    QUILLA_SAVE_FIELD(il::u32, PhotoOutfit, PHOTO_OUTFIT)
    QUILLA_SAVE_FIELD(il::u8, PhotoItemSet, PHOTO_ITEM_SET)
    QUILLA_SAVE_FIELD(bool, NoPhotoYet, NO_PHOTO_YET)
    QUILLA_SAVE_FIELD(bool, A3FirstInstruction, A3_FIRST_INSTRUCTION)
    QUILLA_SAVE_FIELD(il::u8, TimeOfDay, TIME_OF_DAY)
    QUILLA_SAVE_FIELD(il::u16, A5BestFreeSkate, A5_BEST_FREE_SKATE)
    QUILLA_SAVE_FIELD(il::u8, A5Rotation, A5_ROTATION)
    QUILLA_SAVE_ARRAY(il::u32, RoundsCompleted, ROUNDS_COMPLETED)
    QUILLA_SAVE_FIELD(il::u32, A5FiguresTraced, A5_FIGURES_TRACED)
    QUILLA_SAVE_FIELD(il::u8, RecipesMade, RECIPES_MADE)
    QUILLA_SAVE_FIELD(bool, CookingFromStory, COOKING_FROM_STORY)
    QUILLA_SAVE_FIELD(il::u8, PianoToday, PIANO_TODAY)
    QUILLA_SAVE_FIELD(il::u8, RoomsVisited, ROOMS_VISITED)
    QUILLA_SAVE_ARRAY(il::u32, StoryCounters, STORY_COUNTERS)
    QUILLA_SAVE_FIELD(il::u8, KitchenClicks, KITCHEN_CLICKS)
    QUILLA_SAVE_ARRAY(il::u32, ListPosition, LIST_POSITION)
    QUILLA_SAVE_ARRAY(il::u32, ListSeed, LIST_SEED)
    QUILLA_SAVE_ARRAY(il::u32, ItemListPosition, ITEM_LIST_POSITION)
    QUILLA_SAVE_ARRAY(il::u32, ItemListSeed, ITEM_LIST_SEED)
    QUILLA_SAVE_ARRAY(il::u16, PictureFrame, PICTURE_FRAME)
    QUILLA_SAVE_FIELD(il::u16, LastPictureFrame, LAST_PICTURE_FRAME)
    QUILLA_SAVE_FIELD(bool, BadgeMenuIntro, BADGE_MENU_INTRO)
    QUILLA_SAVE_FIELD(bool, ModAlmostWords, MOD_ALMOST_WORDS)
    QUILLA_SAVE_FIELD(il::u32, MenuSkin, MENU_SKIN)
    QUILLA_SAVE_FIELD(bool, ModArtistMusic, MOD_ARTIST_MUSIC)
    QUILLA_SAVE_FIELD(bool, ModProSurferMusic, MOD_PRO_SURFER_MUSIC)
    QUILLA_SAVE_FIELD(il::u32, MoggaPickUps, MOGGA_PICK_UPS)
    QUILLA_SAVE_FIELD(il::u32, Days, DAYS)
    QUILLA_SAVE_FIELD(il::u32, FamilyClicks, FAMILY_CLICKS)
    QUILLA_SAVE_FIELD(il::u32, DishesMade, DISHES_MADE)
    QUILLA_SAVE_FIELD(il::u32, DogReactions, DOG_REACTIONS)
    QUILLA_SAVE_FIELD(bool, FirstBoneFound, FIRST_BONE_FOUND)
    QUILLA_SAVE_FIELD(il::u32, ClickableClicks, CLICKABLE_CLICKS)
    QUILLA_SAVE_FIELD(il::u32, BackyardItems, BACKYARD_ITEMS)
    QUILLA_SAVE_FIELD(bool, KitchenEntryToday, KITCHEN_ENTRY_TODAY)
    QUILLA_SAVE_ARRAY(il::u32, ClickablesClicked, CLICKABLES_CLICKED)
    QUILLA_SAVE_FIELD(il::u32, MorningLinesPlayed, MORNING_LINES_PLAYED)
    QUILLA_SAVE_ARRAY(bool, FirstArrival, FIRST_ARRIVAL)

protected:
    // Level 1 without a profile or for a grade above 8, else 2: grade 3 gives 2, grade 9 gives 1.
    il::u8 StartLevel(il::u8 grade, bool noProfile) const override;
    // Only writes the new level to the automation log.
    void OnActivityLevelReset(il::u8 level) const override;
    // The framework's part is repaired first, then the game fields, then the achievement flags
    // that a non-clearing initialisation keeps.
    void RepairData() override;

private:
    // Starts from a zeroed record, points the framework's m_pData at its first part and opens
    // "SaveGame.bin" with the whole record's size.
    GameSaveGame();

    // Takes a whole-record offset: DAYS, 588, becomes byte 296 of the game block.
    template <typename T>
    T GameGet(il::u32 offset) const
    {
        return m_record.m_game.Get<T>(offset - FrameworkSaveGame::Data::SIZE);
    }
    template <typename T>
    void GameSet(il::u32 offset, T value)
    {
        m_record.m_game.Set<T>(offset - FrameworkSaveGame::Data::SIZE, value);
    }

    // Holds both parts; the framework's m_pData points at its first member.
    GameSaveGameData m_record;
};

#undef QUILLA_SAVE_FIELD
#undef QUILLA_SAVE_ARRAY

static_assert(FrameworkSaveGame::Data::SIZE == 292, "the framework part of the save record is 292 bytes");
// 636 equals 292 plus 344 only when the compiler adds no padding between or after the two parts.
static_assert(sizeof(GameSaveGameData) == GameSaveOffsets::RECORD_SIZE, "the save record is 636 bytes");
} // namespace game
