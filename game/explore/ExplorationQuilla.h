#pragma once
// The heroine as a talking character of story mode: her own clip-to-gesture table,
// the cat-carrying gesture variants ("#" keys) while she carries the cat, winter
// clothes in the backyard, and in conversations she turns sideways on her lip-flap
// animation. Her regular idle is the sequence the current room makes her stand in.
#include "game/explore/ExplorationCharacter.h"

namespace game
{
class ExplorationQuilla : public ExplorationCharacter
{
public:
    ExplorationQuilla(il::ContextPool& pool, ilfw::Sequencer* sequencer, bool winter);
    ~ExplorationQuilla() override = default;

    // The gestures of "#" + clip while she carries the cat and catVariant is set;
    // the sound is always the clip itself.
    void PlayVo(const std::string& clip, bool speech, bool catVariant);
    void PlayVo(const std::string& clip, bool speech) override;
    void RegularIdle() override;
    void ConversationIdle() override;

private:
    // Fills her table; the content is data (ExplorationQuillaLipSync.cpp).
    void InitLipSync();
};
} // namespace game
