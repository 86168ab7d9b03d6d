#pragma once
// An effect that the effects engine updates and draws in depth order. The engine
// either owns it (and deletes it when it reports finished) or only manages it.
#include "engine/core/Types.h"

namespace il
{
class Effect
{
public:
    explicit Effect(s32 depth = 0) : m_iDepth(depth) {}
    virtual ~Effect() = default;

    virtual void Update(u32 ms) = 0;
    virtual bool IsFinished() = 0;
    // The engine always passes 0.
    virtual void Draw(const u32& pass) = 0;

    s32 m_iDepth;
};
} // namespace il
