#pragma once
// A scene manager for tests of things that end scenes: it becomes the singleton while
// it lives and writes every DoneScene down instead of changing scenes. Manager is the
// scene manager it stands in for (the framework's, or a game's).
#include "framework/scenes/SceneManager.h"

#include <string>
#include <vector>

namespace scenetest
{
template <typename Manager>
class BasicDoneRecorder : public Manager
{
public:
    explicit BasicDoneRecorder(std::vector<std::string>& journal) : m_journal(journal)
    {
        ilfw::SceneManager::sm_pInstance = this;
    }
    ~BasicDoneRecorder() override { ilfw::SceneManager::sm_pInstance = nullptr; }
    void DoneScene(ilfw::ExitReason::eExitReason reason) override
    {
        m_journal.push_back("done " + std::to_string(reason));
    }

private:
    std::vector<std::string>& m_journal;
};

using DoneRecorder = BasicDoneRecorder<ilfw::SceneManager>;
} // namespace scenetest
