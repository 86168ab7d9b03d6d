#pragma once

namespace il
{
// Terrain that hulls could be tested against. The engine keeps an owned pointer to
// one and the pools a test stage for it, but no height map exists in this system and
// the stage tests nothing.
class HeightMap
{
public:
    virtual ~HeightMap() = default;
};
} // namespace il
