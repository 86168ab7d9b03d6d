#pragma once
// The title card (scene 10): "Idle" to its end, then the spoken title clip
// "QUQU0001" to its end over the last frame, a second more, then the main menu. Not
// skippable.
#include "game/shell/GameNisScene.h"

namespace game
{
class GameTitleCardNis : public GameNisScene
{
public:
    GameTitleCardNis() : GameNisScene("GameTitleCard") {}

    void Play() override;
};
} // namespace game
