#pragma once
// A first-in, first-out queue of numeric commands. Run queues a command; each Update
// takes the front one off the queue and hands it to HandleCommand, one per call. A
// derived manager gives the ids their meaning in HandleCommand; the framework assigns
// none. Its owner creates it and calls Update once per frame.
#include "engine/core/Types.h"

#include <list>

namespace ilfw
{
class CommandManager
{
public:
    CommandManager() = default;
    // Queued commands are dropped unexecuted.
    virtual ~CommandManager() = default;
    CommandManager(const CommandManager&) = delete;
    CommandManager& operator=(const CommandManager&) = delete;

    // The milliseconds are not used.
    virtual void Update(il::u32 ms);
    virtual void Run(il::u32 command);
    // The base executes nothing; its result is not used by Update.
    virtual bool HandleCommand(il::u32 command);

private:
    std::list<il::u32> m_commands;
};
} // namespace ilfw
