#include "framework/scenes/CommandManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
using il::u32;

// Records what it is handed; command 7 queues command 70 from inside the handler.
class RecordingManager : public ilfw::CommandManager
{
public:
    explicit RecordingManager(std::vector<u32>& sink) : handled(sink) {}
    bool HandleCommand(u32 command) override
    {
        handled.push_back(command);
        if (command == 7)
            Run(70);
        return true;
    }

    std::vector<u32>& handled;
};

TEST(CommandManagerTest, RunsQueuedCommandsInOrderOnePerUpdate)
{
    std::vector<u32> handled;
    RecordingManager manager(handled);
    manager.Run(1);
    manager.Run(7);
    manager.Run(3);
    EXPECT_TRUE(manager.handled.empty()) << "Run only queues";

    // After each Update: what was handled so far. 70 is queued by the handler of 7
    // behind the 3 that was already waiting; the fifth Update finds nothing.
    const std::vector<std::vector<u32>> after = {{1}, {1, 7}, {1, 7, 3}, {1, 7, 3, 70}, {1, 7, 3, 70}};
    for (size_t i = 0; i < after.size(); ++i)
    {
        manager.Update(16);
        EXPECT_EQ(manager.handled, after[i]) << "after update " << i + 1;
    }
}

TEST(CommandManagerTest, DestroyingWithQueuedCommandsExecutesNone)
{
    std::vector<u32> handled;
    {
        RecordingManager manager(handled);
        manager.Run(1);
        manager.Run(2);
    }
    EXPECT_TRUE(handled.empty());
    ilfw::CommandManager base;
    base.Run(5);
    base.Update(0); // the base handler executes nothing and must not fail
}
} // namespace
