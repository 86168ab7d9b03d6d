/*
 * Starts a live game for the host tests: SetUp skips under the emulator or links the title into
 * the folder's device, and StartGame then launches one host on that folder.
 */
#include "tests/host/LiveGame.h"

#ifdef QUILLA_GAME_MODULE_PATH
namespace hosttest
{
LiveGame::LiveGame(const char* whyNotUnderEmulator) : m_whyNotUnderEmulator(whyNotUnderEmulator) {}

void LiveGame::SetUp()
{
    if (UnderEmulator())
        GTEST_SKIP() << m_whyNotUnderEmulator;
    LinkDeviceTitle(folder);
}

LiveHost& LiveGame::StartGame()
{
    std::vector<std::string> args = GameArgs(folder);
    args.push_back("--log-audio");
    // A second call replaces the run, and the earlier LiveHost is destroyed only after the new one
    // has started.
    m_host = std::make_unique<LiveHost>(folder, args);
    return *m_host;
}
} // namespace hosttest
#endif
