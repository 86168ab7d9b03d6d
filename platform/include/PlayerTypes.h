#pragma once
// Player identifiers of the device's title manager. The ids -1 and 3 mean that no
// child profile is active: titles then keep no save or curriculum files.
#include <cstdint>

typedef int32_t tPlayerID;
