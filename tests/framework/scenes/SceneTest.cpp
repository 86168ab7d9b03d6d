/*
 * Checks the base scene contract through a SimpleScene: a fresh scene's defaults and type record,
 * pause and input-lock flags, event delivery to listeners, and SimpleScene's single view.
 * TestWindow reports its own deletion through a bool the caller owns, so the view test can show
 * the scene never deletes a window it was given. EventScene exposes the protected FireEvent so
 * that a Listener can record the source and type it receives.
 */
#include "engine/core/ContextPool.h"
#include "engine/graphics/Window.h"
#include "framework/scenes/SimpleScene.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using il::u32;

// A window that says when it is deleted.
class TestWindow : public il::Window
{
public:
    explicit TestWindow(bool& deleted) : m_bDeleted(deleted) {}
    // Writes through the reference, so the bool must outlive the window; the view test declares it
    // before the window's unique_ptr, so it is still alive when the window goes.
    ~TestWindow() override { m_bDeleted = true; }
    void Draw() override {}

private:
    bool& m_bDeleted;
};

// Fires one event to its listeners.
class EventScene : public ilfw::SimpleScene
{
public:
    // Only the type is checked by the listener test; the second field of the event data is 0.
    void Fire(u32 type) { FireEvent(this, il::EventData{type, 0}); }
};

class Listener : public il::EventListener<il::Scene>
{
public:
    void OnEventOccurred(il::Scene* source, const il::EventData* data) override
    {
        m_pSource = source;
        // Keeps only the last event, so a second fire would overwrite both fields.
        m_uType = data->m_uType;
    }
    il::Scene* m_pSource = nullptr;
    u32 m_uType = 0;
};

TEST(SceneContract, AFreshSceneHasNoFlagsNoContextsAndTheSceneRecord)
{
    ilfw::SimpleScene scene;
    // Queried through an il::Scene reference, as code that holds only the base would see it.
    il::Scene& contract = scene;
    EXPECT_FALSE(contract.IsPaused());
    EXPECT_FALSE(contract.IsInputLocked());
    EXPECT_EQ(contract.GetAgentContext(), nullptr);
    EXPECT_EQ(contract.GetAnimationContext(), nullptr);
    EXPECT_EQ(contract.GetPhysicsContext(), nullptr);
    EXPECT_EQ(contract.GetContextPool(), nullptr);
    EXPECT_EQ(contract.GetAgentFactoryManagerPtr(), nullptr);
    EXPECT_TRUE(contract.GetListeners().empty());
    // The type record is keyed by the hash of "Scene" and has the RTTI root as its parent.
    EXPECT_EQ(contract.GetTypeInfo(), &il::Scene::typeInfo);
    EXPECT_EQ(il::Scene::typeInfo.id, il::HashString("Scene"));
    EXPECT_EQ(il::Scene::typeInfo.parent, &il::RTTIBase::typeInfo);
}

TEST(SceneContract, FlagsAreSetAndClearedNotCounted)
{
    ilfw::SimpleScene scene;
    // Two pauses and one resume leave it unpaused, so the flag is not a counter; a count would
    // still stand at 1.
    scene.Pause();
    scene.Pause();
    scene.Resume();
    EXPECT_FALSE(scene.IsPaused());
    scene.LockInput();
    scene.LockInput();
    EXPECT_TRUE(scene.IsInputLocked());
    scene.UnlockInput();
    EXPECT_FALSE(scene.IsInputLocked());
    // The flags are independent, and the lifecycle defaults leave them alone.
    scene.Pause();
    // None of Enter, Play, Update or Leave changes either flag, so paused stays true and input
    // stays unlocked.
    scene.Enter();
    scene.Play();
    scene.Update(16);
    scene.Leave();
    EXPECT_TRUE(scene.IsPaused());
    EXPECT_FALSE(scene.IsInputLocked());
}

TEST(SceneContract, EventsReachTheListeners)
{
    EventScene scene;
    Listener listener;
    scene.AddListener(&listener);
    scene.Fire(9);
    EXPECT_EQ(listener.m_pSource, &scene);
    EXPECT_EQ(listener.m_uType, 9u);
}

TEST(SimpleScene, OneViewWhateverTheIndexAndTheViewOutlivesTheScene)
{
    bool deleted = false;
    std::unique_ptr<TestWindow> menu(new TestWindow(deleted));
    {
        ilfw::SimpleScene scene;
        // One view is reported even before one is set, and GetView ignores its index: 0 and 5 both
        // give the same pointer.
        EXPECT_EQ(scene.GetNumViews(), 1u);
        EXPECT_EQ(scene.GetView(0), nullptr);
        scene.SetView(menu.get());
        EXPECT_EQ(scene.GetView(0), menu.get());
        EXPECT_EQ(scene.GetView(5), menu.get());
    }
    // The scene only borrows the window: leaving its scope neither deletes it nor changes its
    // window state.
    EXPECT_FALSE(deleted);
    EXPECT_EQ(menu->GetWindowState(), 0u); // not closed or opened by the scene
}
} // namespace
