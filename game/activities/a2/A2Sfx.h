#pragma once
// The dress-up activity's sound names. The scene, each item icon and each item window
// hold their own copy.
#include <string>

namespace game
{
struct A2Sfx
{
    A2Sfx()
        : menuSelectSound("h_KROM_MenuSelectSfx_6"), cameraSound("SFX_Camera"), snapBackSound("SFX_Snapback"),
          spaceSetSound("SFX_DressupSpace"), pirateSetSound("SFX_DressupPirate"), operaSetSound("SFX_DressupOpera"),
          beachSetSound("SFX_DressupBeach"), circusSetSound("SFX_DressupCircus")
    {
    }

    std::string menuSelectSound;
    std::string cameraSound;
    std::string snapBackSound;
    std::string spaceSetSound;
    std::string pirateSetSound;
    std::string operaSetSound;
    std::string beachSetSound;
    std::string circusSetSound;
};
} // namespace game
