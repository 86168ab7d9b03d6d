#pragma once
// The licensor's logo that opens the game (scene 9): "Idle" to its end, a second
// more, then on to the title card. Not skippable.
#include "game/shell/GameNisScene.h"

namespace game
{
class FernhollowLogoNis : public GameNisScene
{
public:
    FernhollowLogoNis() : GameNisScene("FernhollowLogo") {}

    void Play() override;
};
} // namespace game
