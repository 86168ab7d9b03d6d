#pragma once
// The states of a decoration: DecorationState keeps the decoration and hears when its
// animation ends; DecorationPlayingState also holds the animation it plays and its
// flip. In the framework they do nothing of their own; derived decorations give them
// their work.
#include "engine/core/StateBase.h"

namespace ilfw
{
class DecorationBase;

class DecorationState : public il::StateBase
{
public:
    DecorationState(DecorationBase& decoration, unsigned long stateId);

    virtual void OnAnimationEnded() {}

    DecorationBase& GetDecoration() const { return m_decoration; }

private:
    DecorationBase& m_decoration;
};

class DecorationPlayingState : public DecorationState
{
public:
    // The animation id starts as the state id.
    DecorationPlayingState(DecorationBase& decoration, unsigned long stateId);

    void OnEnter() override {}
    void OnExit() override {}
    void OnUpdate(il::u32) override {}
    void OnAnimationEnded() override {}
    // Stores the id, then enters the state again.
    void SetAnimation(unsigned long animationId);
    void SetHorizontalFlip(bool flip) { m_bHorizontalFlip = flip; }
    bool GetHorizontalFlip() const { return m_bHorizontalFlip; }
    il::u32 GetAnimation() const { return m_uAnimationId; }

private:
    il::u32 m_uAnimationId;
    bool m_bHorizontalFlip;
};
} // namespace ilfw
