#pragma once
// Reading of a level's "Path" element (a name, an id, the path count, then the path
// records), shared by the level-based scenes. Each record is checked token by token
// and handed to the path's own reader as clean text, so a damaged record never
// reaches it.
#include "engine/core/Path.h"

#include <istream>
#include <memory>
#include <vector>

namespace ilfw
{
// The element's paths; false (logged, the stream failed) when it is damaged, and then
// paths is left as it was.
bool ReadPathElement(std::istream& stream, std::vector<std::unique_ptr<il::Path>>& paths);
} // namespace ilfw
