#pragma once
// The application object the device's host drives: its five calls (enter, one frame,
// exit, suspend, resume) mapped onto the game title, which it holds by value and makes
// with the game's scene table. The module's one export, CreateApp, makes it.
#include "game/shell/GameTitle.h"

#include <AppInterface.h>

namespace game
{
class GameApp : public CAppInterface
{
public:
    explicit GameApp(void* argument);
    ~GameApp() override;

    void Enter() override;
    void Update() override;
    void Exit() override;
    void Suspend() override;
    void Resume() override;

    GameTitle& GetTitle() { return m_title; }

private:
    // True while the exit prompt is open: it keeps the sounds as they are.
    static bool IsExitPromptOpen();

    GameTitle m_title;
};
} // namespace game
