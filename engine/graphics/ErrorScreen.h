#pragma once
// The engine's two diagnostic screens. Each takes over the frame loop (polls input,
// draws and swaps the buffers itself) and returns only when dismissed; they assume
// the title's services exist (host services, input, window manager, screen manager,
// and the font manager or the debug overlay).
//
// The assertion screen is the handler of failed Boost-style assertions,
// boost::assertion_failed (see AssertionHandler.cpp): it logs the failed expression
// with its location, shows it on the debug overlay and waits for the pause button or
// a touch held for 2 seconds.

namespace il
{
// A full-screen error: the printf-formatted message (at most 254 characters) in green
// on black, wrapped across lines; returns once 5 seconds have passed and A is pressed.
void HangWithMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
} // namespace il

namespace boost
{
// The assertion screen; returns when dismissed.
void assertion_failed(char const* expression, char const* function, char const* file, long line);
} // namespace boost
