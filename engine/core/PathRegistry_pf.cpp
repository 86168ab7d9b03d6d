/*
 * Builds the registry from the platform's system data: the save, base and cart folders, the sound
 * extensions, and one starting folder per search list under the title's folder. GetAppPath and
 * GetDownloadPath ask the platform again on every call instead of keeping a copy.
 */
#include "engine/core/PathRegistry.h"

#include "SystemData.h"
#include "VXN/System.h"

namespace il
{
namespace
{
// Title sub-folders of each search list, in list order.
const char* const WORLDS_FOLDER = "/Worlds";
const char* const MODELS_FOLDER = "/Models";
const char* const ANIM_DATA_FOLDER = "/AnimData";
// Audio gets five folders in this order, so, as later folders win, a name in /Audio/Memory beats
// the same name in /Audio.
const char* const AUDIO_FOLDERS[] = {"/Audio", "/Audio/Music", "/Audio/SFX", "/Audio/Dialogue", "/Audio/Memory"};
const char* const TEXTURES_FOLDER = "/Textures";
const char* const SCRIPTS_FOLDER = "/Scripts";
const char* const FONTS_FOLDER = "/Fonts";
const char* const LEVELS_FOLDER = "/Levels";
} // namespace

PathRegistry::PathRegistry()
{
    CSystemData* system = CSystemData::Instance();
    const tPlayerID player = VXN::CSystem().GetCurrentPlayerID();
    // The save folder is the current player's local data folder for the current game package, and
    // it also starts the save search list.
    m_strSavePath = system->GetLocalDataPath(player, system->GetCurrentGamePackageID()).raw();
    m_strBasePath = system->GetBasePath().raw();
    m_strCartPath = system->GetCartPath().raw();
    m_strStreamingExtension = ".ogg";
    m_strMemoryExtension = ".wav";

    m_vWorldsPaths.push_back(GetAppPath() + WORLDS_FOLDER);
    m_vModelsPaths.push_back(GetAppPath() + MODELS_FOLDER);
    m_vAnimDataPaths.push_back(GetAppPath() + ANIM_DATA_FOLDER);
    for (const char* folder : AUDIO_FOLDERS)
        m_vAudioPaths.push_back(GetAppPath() + folder);
    m_vTexturesPaths.push_back(GetAppPath() + TEXTURES_FOLDER);
    m_vScriptsPaths.push_back(GetAppPath() + SCRIPTS_FOLDER);
    m_vFontsPaths.push_back(GetAppPath() + FONTS_FOLDER);
    m_vLevelsPaths.push_back(GetAppPath() + LEVELS_FOLDER);
    m_vSavePaths.push_back(m_strSavePath);
}

std::string PathRegistry::GetAppPath() const { return CSystemData::Instance()->GetCurrentTitlePath().raw(); }

std::string PathRegistry::GetDownloadPath() const { return CSystemData::Instance()->GetDownloadsPath().raw(); }
} // namespace il
