#pragma once
// The fixture of the host tests that play the game as a person does, the activities'
// rounds and the story day: a folder whose device holds the placeholder title, and a
// live run of the game on it. None of them plays under the emulator, where a whole
// round or day costs more than the test command's budget holds.
#include "tests/host/LiveHost.h"

#include <gtest/gtest.h>

#include <memory>

#ifdef QUILLA_GAME_MODULE_PATH
namespace hosttest
{
class LiveGame : public ::testing::Test
{
protected:
    // whyNotUnderEmulator is the skip's message there.
    explicit LiveGame(const char* whyNotUnderEmulator = PLAYED_NATIVELY);
    // Skips under the emulator, else links the title into the folder's device.
    void SetUp() override;

    // Starts the game on the folder's device for player 1 at 100 ms a frame, logging
    // the sounds it starts; once, after the test has prepared what the run reads (a
    // save record).
    LiveHost& StartGame();

    testsupport::TempFolder folder;

private:
    const char* m_whyNotUnderEmulator;
    // After the folder: the run ends before its folder goes.
    std::unique_ptr<LiveHost> m_host;
};
} // namespace hosttest
#endif
