// Level files read by a scroller scene: the global, automatic and numbered arenas
// with their agent records (spawn points, volumes, triggers, widgets, sounds), paths,
// strings and the three kinds of geometry, as a damaged downloaded package could
// hold them; then a frame over what was read, and the unload.
#include "framework/levels/ScrollerScene.h"
#include "framework/levels/SoundAgent.h"
#include "framework/levels/SpawnPoint.h"
#include "framework/levels/VolumeFactory.h"
#include "tests/fuzz/FuzzTitle.h"

#include <string>

namespace
{
class FuzzScroller : public ilfw::ScrollerScene
{
public:
    FuzzScroller() : ilfw::ScrollerScene(0) {}
    il::u32 GetNumViews() override { return 1; }
    std::string GetLevelName(unsigned long) override { return "Fuzz"; }
    std::string GetBackgroundName(unsigned long) override { return "None"; }
    void SetupPhysics() override
    {
        for (const char* pool : {"Wall", "Ladder", "PassThrough"})
            GetPoolMap().AddDefinition(pool, 0, false);
    }
    void RegisterFactories() override
    {
        il::AgentFactoryManager* factories = GetAgentFactoryManagerPtr();
        factories->Register(new ilfw::SpawnPointFactory());
        factories->Register(new ilfw::VolumeFactory());
        factories->Register(new ilfw::VolumeTriggerFactory());
        factories->Register(new ilfw::WidgetFactory());
        factories->Register(new ilfw::SoundAgentFactory());
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const fuzz::FuzzTitle& title = fuzz::FuzzTitle::Get(true);
    title.Write("Levels/Fuzz.fun", fuzz::Bytes(bytes, bytes + size));
    FuzzScroller scroller;
    scroller.Enter();
    scroller.Update(16);
    scroller.GetScrollerView().Update(16);
    scroller.UnloadLevel();
    return 0;
}
