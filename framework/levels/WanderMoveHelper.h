#pragma once
// Walks a level character back and forth: it turns away from walls it runs into
// while standing on something, and at ledges (where the feeler ahead touches nothing)
// unless told to ignore them.
#include "framework/levels/BasicGroundMover.h"

namespace ilfw
{
class WanderMoveHelper : public BasicGroundMover
{
public:
    using BasicGroundMover::BasicGroundMover;

    void ClearQueryData() override;
    void ProcessData() override;
    void DerivedProcess() override;
};
} // namespace ilfw
