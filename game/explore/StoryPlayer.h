#pragma once
// The thin platformer layer of the living room's walking heroine: input and state
// markers reach it and do nothing. It has no type record of its own.
#include "framework/levels/PlatformerCharacter.h"

namespace il
{
class Controller;
}

namespace game
{
class StoryPlayer : public ilfw::PlatformerCharacter
{
public:
    StoryPlayer(il::ContextPool& pool, il::TileAnimData* data) : ilfw::PlatformerCharacter(pool, data) {}
    ~StoryPlayer() override = default;

    virtual void HandleInput(il::Controller&) {}
    virtual void OnStateMarker(il::u32) {}
};
} // namespace game
