#include "framework/scenes/CommandManager.h"

namespace ilfw
{
void CommandManager::Update(il::u32)
{
    if (m_commands.empty())
        return;
    // Off the queue before the call: a Run from inside HandleCommand queues behind
    // what remains.
    const il::u32 command = m_commands.front();
    m_commands.pop_front();
    HandleCommand(command);
}

void CommandManager::Run(il::u32 command) { m_commands.push_back(command); }

bool CommandManager::HandleCommand(il::u32) { return false; }
} // namespace ilfw
