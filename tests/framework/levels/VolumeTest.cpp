/*
 * Tests Volume and related level agents against a LevelScene fixture. One test writes a level with
 * LevelWriter, reads it back through an Arena, and checks the agents it produces for their keys,
 * hulls, parent and physics membership. Other tests drive a Volume by hand through HandleAction,
 * Init, Enable and Deinit to watch its hull move between the Water and Wall pools. The rest check
 * that a Widget notifies each listener of a contact, that a PathTrigger keeps its path id, and
 * that the factory and element type ids stay fixed.
 */
#include "framework/levels/Volume.h"
#include "engine/physics/CollisionPool.h"
#include "framework/levels/Arena.h"
#include "framework/levels/GeometryOwners.h"
#include "framework/levels/PathTrigger.h"
#include "framework/levels/ScrollerScene.h"
#include "framework/levels/SoundAgent.h"
#include "framework/levels/VolumeFactory.h"
#include "framework/levels/VolumeTrigger.h"
#include "framework/levels/Widget.h"
#include "framework/scenes/StyleManager.h"
#include "tests/framework/levels/LevelScene.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/LevelWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
using il::Fixed;
using ilfw::Volume;
// Pool keys are hashes of pool names, so WATER matches the definition the fixture adds under
// "Water".
const il::u32 WATER = il::HashLiteral("Water");
const il::u32 WALL = il::HashLiteral("Wall");

// True only when the engine lists this exact particle pointer once: zero means it never joined and
// two means it joined twice.
bool Holds(const il::PhysicsEngine& physics, const il::Particle& particle)
{
    const auto& all = physics.GetParticles();
    return std::count(all.begin(), all.end(), &particle) == 1;
}

class VolumeTest : public ::testing::Test
{
protected:
    // The style manager singleton is created per test and destroyed in the destructor. Water is
    // added as a new pool definition, while Wall is looked up rather than added.
    VolumeTest()
    {
        ilfw::StyleManager::Create();
        water = scene.pools.AddDefinition("Water", 0, false);
        wall = scene.pools.GetPool(WALL);
        // Only these two factories are registered here, both allocated with new and never deleted
        // in this file.
        scene.factories.Register(new ilfw::VolumeFactory());
        scene.factories.Register(new ilfw::VolumeTriggerFactory());
    }
    ~VolumeTest() override { ilfw::StyleManager::Destroy(); }

    leveltest::LevelScene scene;
    il::CollisionPool* water = nullptr;
    il::CollisionPool* wall = nullptr;
};

// The same four keys go to all three records. The Volume takes every one of them, while the
// VolumeTrigger keeps a 1x1 size, a zero pool key and an unfixed particle.
TEST_F(VolumeTest, LevelRecordsApplyTheVolumeKeysButNotToTriggers)
{
    // A width of 40 gives a hull half-width of 20, and FIXED_KEY 1 makes the particle fixed.
    const std::vector<formats::LevelAttribute> keys = {
        {Volume::WIDTH_KEY, 40}, {Volume::HEIGHT_KEY, 10}, {Volume::POOL_KEY, WATER}, {Volume::FIXED_KEY, 1}};
    formats::LevelArena level;
    level.right = 320;
    level.bottom = 240;
    // Each record gives the type hash, name, style, x, y and keys, so the box sits at (50, 60).
    level.agents = {{il::HashLiteral("Volume"), "Box", 0, 50, 60, keys},
                    {il::HashLiteral("VolumeTrigger"), "Gate", 0, 70, 80, keys},
                    {il::HashLiteral("Widget"), "Lamp", 0, 1, 1, keys}};
    formats::LevelWriter writer;
    writer.Arena("Arena", level);
    // Payload turns the written text into the stream the Arena reads, and the arena is then
    // initialised before it is loaded.
    std::istringstream stream = leveltest::Payload(writer.Text());
    ilfw::Arena arena(scene, stream);
    arena.Init();
    arena.Load();
    // The widget record makes no agent.
    ASSERT_EQ(arena.GetAgents().size(), 2u);

    // Agents keep record order, so index 0 is the box; IsKindOf guards the static_cast before any
    // field is read.
    const auto* box = static_cast<Volume*>(arena.GetAgents()[0]);
    ASSERT_TRUE(il::IsKindOf<Volume>(box));
    EXPECT_EQ(box->GetWidth(), Fixed(40));
    EXPECT_EQ(box->GetHull().GetHalfWidth(), Fixed(20));
    EXPECT_EQ(box->GetHeight(), Fixed(10));
    EXPECT_EQ(box->GetPoolKey(), WATER);
    EXPECT_TRUE(box->GetParticle().m_bFixed);
    EXPECT_EQ(box->GetPosition(), il::Vector3(Fixed(50), Fixed(60), Fixed()));
    EXPECT_EQ(box->GetParent(), &arena);
    EXPECT_EQ(box->GetHull().GetOwner(), box);
    EXPECT_TRUE(Holds(scene.physics, box->GetParticle()));

    const auto* gate = static_cast<ilfw::VolumeTrigger*>(arena.GetAgents()[1]);
    ASSERT_TRUE(il::IsKindOf<ilfw::VolumeTrigger>(gate));
    EXPECT_EQ(gate->GetWidth(), Fixed(1));
    EXPECT_EQ(gate->GetHeight(), Fixed(1));
    EXPECT_EQ(gate->GetPoolKey(), 0u);
    EXPECT_FALSE(gate->GetParticle().m_bFixed);
    EXPECT_EQ(gate->GetArena(), &arena);
    EXPECT_EQ(gate->GetScene(), nullptr); // not a world scene
    // Only the box joined the Water pool, because the trigger's zero pool key puts its hull in no
    // pool.
    EXPECT_EQ(water->GetHullCount(), 1u);

    // Unloading deinitialises them: both leave the engine before they are deleted.
    arena.Unload();
    EXPECT_EQ(water->GetHullCount(), 0u);
    EXPECT_TRUE(scene.physics.GetParticles().empty());
}

TEST_F(VolumeTest, JoinsAndLeavesThePhysicsEngineOnceAndMovesBetweenPools)
{
    // The Volume is built with the Wall key and with the wall agent singleton as its hull owner.
    Volume volume(scene.pool, WALL, ilfw::WallAgent::GetInstance());
    // Before Init only the key changes.
    EXPECT_TRUE(volume.HandleAction(Volume::POOL_KEY, WATER));
    EXPECT_FALSE(volume.IsAdded());
    EXPECT_EQ(water->GetHullCount() + wall->GetHullCount(), 0u);
    // Init followed by AddToPhysicsEngine puts the hull into the pool named by the current key,
    // now Water, and the particle into the engine.
    volume.Init();
    volume.AddToPhysicsEngine();
    EXPECT_EQ(water->GetHullCount(), 1u);
    EXPECT_TRUE(Holds(scene.physics, volume.GetParticle()));
    // After Init the hull moves.
    volume.HandleAction(Volume::POOL_KEY, WALL);
    EXPECT_EQ(water->GetHullCount(), 0u);
    EXPECT_EQ(wall->GetHullCount(), 1u);
    EXPECT_EQ(volume.GetHull().GetOwner(), ilfw::WallAgent::s_wallInstance);

    // Disabling and then removing takes both the hull and the particle out; re-enabling puts the
    // hull back in Wall.
    volume.Enable(false);
    volume.RemoveFromPhysicsEngine();
    EXPECT_EQ(wall->GetHullCount(), 0u);
    EXPECT_TRUE(scene.physics.GetParticles().empty());
    volume.Enable(true);
    EXPECT_EQ(wall->GetHullCount(), 1u);

    // A key naming no pool: the particle is in the engine, the hull nowhere.
    volume.HandleAction(Volume::POOL_KEY, 12345);
    EXPECT_EQ(wall->GetHullCount(), 0u);
    EXPECT_TRUE(Holds(scene.physics, volume.GetParticle()));
    // Deinit clears IsAdded. The wall agent singleton is deleted by hand here because the fixture
    // does not delete it.
    volume.Deinit();
    EXPECT_FALSE(volume.IsAdded());
    ilfw::WallAgent::DeleteInstance();

    // Manual adding needs a pool key.
    Volume loose(scene.pool, 0);
    loose.AddToPhysicsEngineManually();
    EXPECT_FALSE(loose.IsAdded());
}

// Tells the widget's listeners apart; the first leaves the list when told.
class Listener : public il::EventListener<ilfw::Widget>
{
public:
    // The listener copies the event before it may remove itself during notification; the test then
    // checks that the other listener still hears the same contact.
    void OnEventOccurred(ilfw::Widget* widget, const il::EventData* data) override
    {
        events.push_back(*static_cast<const ilfw::Widget::Event*>(data));
        if (leave)
            widget->il::EventSource<ilfw::Widget>::RemoveListener(this);
    }
    bool leave = false;
    std::vector<ilfw::Widget::Event> events;
};

TEST_F(VolumeTest, AWidgetTellsEveryListenerOfEachContact)
{
    ilfw::Widget widget(scene.pool);
    // A new widget's event type is 0. A contact sets it to type 1 with param 0 and the widget as
    // the source.
    EXPECT_EQ(widget.GetEvent().m_uType, 0u);
    Listener leaving, staying;
    leaving.leave = true;
    widget.il::EventSource<ilfw::Widget>::AddListener(&leaving);
    widget.il::EventSource<ilfw::Widget>::AddListener(&staying);
    const il::CollisionInfo contact;
    widget.OnCollision(contact);
    ASSERT_EQ(leaving.events.size(), 1u);
    ASSERT_EQ(staying.events.size(), 1u);
    EXPECT_EQ(staying.events[0].m_uType, 1u);
    EXPECT_EQ(staying.events[0].m_uParam, 0u);
    EXPECT_EQ(staying.events[0].m_pWidget, &widget);
    // The leaving listener removed itself during the first contact, so only the staying one
    // records the second.
    widget.OnCollision(contact);
    EXPECT_EQ(leaving.events.size(), 1u);
    EXPECT_EQ(staying.events.size(), 2u);
}

TEST_F(VolumeTest, APathTriggerKeepsItsPathIdAndPassesOtherKeys)
{
    ilfw::PathTrigger trigger(scene.pool);
    // The path id starts with all bits set.
    EXPECT_EQ(trigger.GetPathId(), 0xFFFFFFFFu);
    // PATH_ID_KEY is consumed by the trigger and WIDTH_KEY reaches the Volume base; both report
    // being handled.
    EXPECT_TRUE(trigger.HandleAction(ilfw::PathTrigger::PATH_ID_KEY, 7));
    EXPECT_TRUE(trigger.HandleAction(Volume::WIDTH_KEY, 8));
    EXPECT_EQ(trigger.GetPathId(), 7u);
    EXPECT_EQ(trigger.GetWidth(), Fixed(8));
    // Contacts change nothing, whoever the other side is.
    Volume wallSide(scene.pool, 0, ilfw::WallAgent::GetInstance());
    il::CollisionInfo contact;
    trigger.OnCollision(contact);
    // The second contact names a hull owned by the wall agent, yet the path stays null and the
    // path type stays 0 either way.
    contact.m_pOther = const_cast<il::RectangleHull*>(&wallSide.GetHull());
    trigger.OnCollision(contact);
    EXPECT_EQ(trigger.GetPath(), nullptr);
    EXPECT_EQ(trigger.GetPathType(), 0u);
    ilfw::WallAgent::DeleteInstance();
}
} // namespace

namespace
{
// Level files name element and agent types by these numbers.
TEST(LevelTypeIdTest, FactoriesAndElementsKeepTheirFileIds)
{
    // Each row pairs the id a factory or ScrollerScene constant gives with the number level files
    // use; on failure the expected value is printed in hex.
    const struct
    {
        il::u32 id, expected;
    } ids[] = {
        {ilfw::VolumeFactory().GetElementTypeId(), 0xD89083DDu},
        {ilfw::VolumeTriggerFactory().GetElementTypeId(), 0x8F023BD1u},
        {ilfw::WidgetFactory().GetElementTypeId(), 0xDA7479E9u},
        {ilfw::SoundAgentFactory().GetElementTypeId(), 0x0E1BD04Eu},
        {ilfw::ScrollerScene::GLOBAL_ELEMENT, 0xB55E2BB6u},
        {ilfw::ScrollerScene::ARENA_ELEMENT, 0x0CD7784Cu},
        {ilfw::ScrollerScene::PATH_ELEMENT, 0x7C8A99D2u},
        {ilfw::ScrollerScene::WALL_ELEMENT, 0x7C8E6F75u},
        {ilfw::ScrollerScene::LADDER_ELEMENT, 0xC03AEA31u},
        {ilfw::ScrollerScene::PASS_THROUGH_ELEMENT, 0xD2DF05DDu},
        {ilfw::ScrollerScene::AUTOMATIC_ARENA_ELEMENT, 0xC78206B3u},
        {ilfw::ScrollerScene::STRING_TABLE_ELEMENT, 0xCD9D4FA4u},
    };
    for (const auto& entry : ids)
        EXPECT_EQ(entry.id, entry.expected) << std::hex << entry.expected;
}
} // namespace
