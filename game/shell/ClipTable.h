#pragma once
// The shape of an activity's clip table: N clip ids, filled in order from a row of
// names and read by the indices of the table's own enumeration. The painting and
// cooking activities keep theirs in it.
#include <string>

namespace game
{
template <int N>
struct ClipTable
{
    static constexpr int COUNT = N;

    explicit ClipTable(const char* const (&names)[N])
    {
        for (int i = 0; i < N; ++i)
            m_clips[i] = names[i];
    }

    std::string m_clips[N];
};
} // namespace game
