#pragma once

namespace il
{
// Base of the engine's classes with identity (agents, animations, windows, hulls,
// controllers, the sound player, backup files): never copied.
class NoCopy
{
public:
    NoCopy() = default;
    virtual ~NoCopy() = default;
    NoCopy(const NoCopy&) = delete;
    NoCopy& operator=(const NoCopy&) = delete;
};
} // namespace il
