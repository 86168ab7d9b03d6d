#pragma once
// Room objects that answer a tap.
namespace game
{
// Set while a room object's click response runs: every other object, and the family
// members, refuse taps until it clears.
extern bool bRunning;
} // namespace game
