#pragma once
// Set-up shared by the benchmarks that run the whole game: a device folder tree of its
// own holding the placeholder title, player 1 and the manual clock (removed again when
// the benchmark ends), and the loop that runs frames until a scene has settled.
#include "StandIn.h"
#include "StandInFiles.h"
#include "game/shell/GameSceneManager.h"
#include "tools/title/PlaceholderTitle.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench
{
class GameFolder
{
public:
    GameFolder()
    {
        standin::SetDebugEcho(false);
        char pattern[] = "/tmp/quilla-bench-XXXXXX";
        m_root = mkdtemp(pattern);
        standin::UseFolderTree(m_root);
        standin::SetPlayerID(1);
        placeholder::WritePlaceholderTitle(m_root + "/Title");
        standin::UseManualClock(true);
    }
    ~GameFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_root, ignored);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

private:
    std::string m_root;
};

inline game::GameSceneManager& Scenes() { return *game::GameSceneManager::Get(); }

// The scene is current, built and its changes done.
inline bool Settled(il::u32 id)
{
    return Scenes().GetSceneId() == id && Scenes().GetScene() != nullptr && Scenes().GetSequencer().IsEmpty();
}

// Runs frame() until pred() holds; false when it still does not after maxFrames.
template <typename Frame, typename Pred>
bool RunUntil(Frame frame, Pred pred, int maxFrames = 2000)
{
    for (int i = 0; i < maxFrames; ++i)
    {
        if (pred())
            return true;
        frame();
    }
    return false;
}
} // namespace bench
