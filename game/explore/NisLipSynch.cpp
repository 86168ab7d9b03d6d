#include "game/explore/NisLipSynch.h"

#include "engine/core/Hash.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "framework/scenes/SceneManager.h"
#include "framework/scenes/Sequencer.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/shell/GameSaveGame.h"

#include <cstdlib>
#include <sstream>

namespace game
{
namespace
{
const il::u32 VOICE_CATEGORY = 1;
const il::u32 VOICE_PRIORITY = 100;
const il::u32 SPEECH_ID = 1;
const il::u32 OTHER_ID = 2;
} // namespace

void NisLipSynch::Add(const std::string& clip, const char* gestures)
{
    std::vector<il::u32> hashes;
    std::istringstream words(gestures);
    std::string word;
    while (words >> word)
    {
        const size_t star = word.find('*');
        const int count = star == std::string::npos ? 1 : std::atoi(word.c_str() + star + 1);
        hashes.insert(hashes.end(), static_cast<size_t>(count), il::HashString(word.substr(0, star)));
    }
    m_table[clip] = hashes;
}

std::vector<il::u32> NisLipSynch::GetSequenceList(const std::string& clip) { return m_table[clip]; }

void NisLipSynch::PlayVo(il::TileAnimation* anim, ilfw::Sequencer* sequencer, const std::string& clip, bool speech)
{
    const il::u32 id = speech ? SPEECH_ID : OTHER_ID;
    const std::vector<il::u32> gestures = GetSequenceList(clip);
    sequencer->AppendItem(new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE_CATEGORY, id, true, VOICE_PRIORITY));
    sequencer->AppendItem(new ilfw::SyncAnimSeqItem(anim, gestures, id));
}

bool NisLipSynch::TouchJustDown()
{
    const il::Screen* screen = il::ScreenManager::Get();
    return screen != nullptr && !screen->GetTouchStates().empty() &&
           screen->GetTouchStates().front().m_bJustPressed != 0;
}

void NisLipSynch::EndScene(il::u8 timeOfDay)
{
    GameSaveGame::s_pSaveGame->SetData_TimeOfDay(timeOfDay);
    GameSaveGame::s_pSaveGame->SetData_PendingWalkIn(0);
    if (ilfw::SceneManager::sm_pInstance != nullptr)
        ilfw::SceneManager::sm_pInstance->DoneScene(ilfw::ExitReason::eDone);
}
} // namespace game
