#pragma once
// A scene manager for tests of things that end scenes: it becomes the singleton while
// it lives and writes every DoneScene down instead of changing scenes.
#include "framework/scenes/SceneManager.h"

#include <string>
#include <vector>

namespace scenetest
{
class DoneRecorder : public ilfw::SceneManager
{
public:
    explicit DoneRecorder(std::vector<std::string>& journal) : m_journal(journal) { sm_pInstance = this; }
    ~DoneRecorder() override { sm_pInstance = nullptr; }
    void DoneScene(ilfw::ExitReason::eExitReason reason) override
    {
        m_journal.push_back("done " + std::to_string(reason));
    }

private:
    std::vector<std::string>& m_journal;
};
} // namespace scenetest
