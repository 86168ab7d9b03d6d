#pragma once
// A placeholder for a helper that follows another character; it does nothing yet.
namespace ilfw
{
class FollowMoveHelper
{
public:
    virtual ~FollowMoveHelper() = default;
    virtual void Process() {}
};
} // namespace ilfw
