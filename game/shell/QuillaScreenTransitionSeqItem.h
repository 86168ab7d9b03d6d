#pragma once
// Plays the game's capture transition and waits until it has run its course.
#include "framework/scenes/SequencerItem.h"

#include <string>

namespace game
{
class QuillaScreenTransitionSeqItem : public ilfw::SequencerItem
{
public:
    QuillaScreenTransitionSeqItem(const std::string& transitionName, il::u32 ms);
    ~QuillaScreenTransitionSeqItem() override = default;

    void Initialize() override;
    bool Update(il::u32 ms) override;

private:
    il::u32 m_uDuration;
    std::string m_transitionName;
};
} // namespace game
