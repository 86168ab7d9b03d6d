#pragma once
// Device-specific half of il::Screen. This device's screen needs nothing beyond the
// portable part.

namespace il
{
class Screen_pf
{
};
} // namespace il
