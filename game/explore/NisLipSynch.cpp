/*
 * Holds the cut-scenes' shared helpers. Clips are looked up in the gesture table, and a voice clip
 * is queued on a sequencer together with the gesture playback that shares its id. The first touch
 * is polled for a skip, and the common ending writes the time of day and finishes the scene.
 */
#include "game/explore/NisLipSynch.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/explore/ExploreShared.h"
#include "game/shell/GameSaveGame.h"

namespace game
{
namespace
{
const il::u32 SPEECH_ID = 1;
const il::u32 OTHER_ID = 2;
} // namespace

// The map's operator[] inserts an empty list for an unknown clip, and the list is returned by
// value.
std::vector<il::u32> NisLipSynch::GetSequenceList(const std::string& clip) { return m_table[clip]; }

void NisLipSynch::PlayVo(il::TileAnimation* anim, ilfw::Sequencer* sequencer, const std::string& clip, bool speech)
{
    // The same id is given to both queued items so that the gesture playback is tied to its sound.
    const il::u32 id = speech ? SPEECH_ID : OTHER_ID;
    const std::vector<il::u32> gestures = GetSequenceList(clip);
    // The sound item is appended before the synced animation item, so both run in that order on
    // the sequencer.
    sequencer->AppendItem(
        new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), explore::VOICE_CATEGORY, id, true, explore::SOUND_PRIORITY));
    sequencer->AppendItem(new ilfw::SyncAnimSeqItem(anim, gestures, id));
}

bool NisLipSynch::TouchJustDown()
{
    const il::Screen* screen = il::ScreenManager::Get();
    // Only the first touch state is checked. With no screen or no touches the result is false.
    return screen != nullptr && !screen->GetTouchStates().empty() &&
           screen->GetTouchStates().front().m_bJustPressed != 0;
}

void NisLipSynch::EndScene(il::u8 timeOfDay)
{
    // The save record is written before the scene manager check, so the time of day is stored even
    // when no scene ends.
    GameSaveGame::s_pSaveGame->SetData_TimeOfDay(timeOfDay);
    GameSaveGame::s_pSaveGame->SetData_PendingWalkIn(0);
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eDone);
}
} // namespace game
