/*
 * Tests the level loader, which reads a level file as a series of unsigned element ids and hands
 * each id, with the rest of the stream, to a scene callback. It also tests the agent factory
 * manager, which builds agents from element entries. LevelScene records every id it is given and
 * parses "Path" payloads, so a test can see exactly where loading stops. PlacedAgentFactory and
 * PooledScene supply a scene with its own context pool and factory manager, so that a created
 * agent can be checked for its position, attributes and pool.
 */
#include "engine/core/LevelLoader.h"
#include "engine/core/Agent.h"
#include "engine/core/AgentFactoryManager.h"
#include "engine/core/ContextPool.h"
#include "engine/core/Hash.h"
#include "engine/core/Scene.h"

#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
typedef std::vector<il::u32> Ids;
// Hashed once here so that file text can be built from its decimal form.
const il::u32 PATH_ID = il::HashLiteral("Path");

// A scene whose level callback follows the scenes' protocol: a "Path" element is
// a name word, an unsigned value, a count and that many numbers; any other id
// reads and drops one word. With m_bReadNothing it reads nothing at all.
class LevelScene : public il::Scene
{
public:
    il::u32 GetNumViews() override { return 0; }
    il::Window* GetView(il::u32) override { return nullptr; }
    void FunFileLoaderCallback(il::LevelLoader* loader, il::u32 elementId, std::istringstream& stream)
    {
        EXPECT_NE(loader, nullptr);
        // Each id is recorded before any payload is read, so tests see an id even when its payload
        // is broken.
        m_vIds.push_back(elementId);
        if (m_bReadNothing)
            return;
        std::string word;
        if (elementId != PATH_ID)
        {
            stream >> word;
            return;
        }
        il::u32 value = 0;
        il::u32 count = 0;
        stream >> word >> value >> count;
        // The stream is checked before each read, so once a read fails the loop ends instead of
        // running to count.
        for (il::u32 i = 0; i < count && stream; ++i)
        {
            il::s32 number = 0;
            stream >> number;
            m_vNumbers.push_back(number);
        }
        // Only a payload read without failure records its name, which is why "Broken" never
        // appears in the names.
        if (stream)
            m_vNames.push_back(word);
    }

    void Load(const std::string& path)
    {
        // LevelLoaderCallback is instantiated on the member function, binding this scene's handler
        // to the loader.
        il::LevelLoader loader(this, il::LevelLoaderCallback<LevelScene, &LevelScene::FunFileLoaderCallback>);
        loader.Load(path);
    }

    bool m_bReadNothing = false;
    Ids m_vIds;
    std::vector<std::string> m_vNames;
    std::vector<il::s32> m_vNumbers;
};

// Each case writes the text to a file and uses a callback that consumes nothing, then checks which
// ids reach it. An id at the very end of the text, with nothing after it, is not delivered. The
// first token that is not a whole u32 ends loading.
TEST(LevelLoader, StreamRules)
{
    testsupport::TempFolder temp;
    const struct
    {
        const char* name;
        std::string text;
        Ids ids; // seen by a callback that reads nothing
    } cases[] = {
        {"empty file", "", {}},
        {"white space only", " \n\t\n", {}},
        {"last id without anything after it", "5381", {}},
        {"last id followed by a newline", "5381\n", {5381}},
        {"ids separated by any white space", "1 2\t3\n\n4 \n", {1, 2, 3, 4}},
        {"non-numeric token stops", "1 2 x 3\n", {1, 2}},
        {"word glued to a number", "1 2x 3\n", {1, 2}},
        {"largest id", "4294967295\n", {4294967295u}},
        {"beyond 32 bits stops on every build", "7 4294967296 8\n", {7}},
        {"NUL byte stops", std::string("7 \0 8\n", 6), {7}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        LevelScene scene;
        scene.m_bReadNothing = true;
        scene.Load(temp.WriteFile("Level.fun", c.text));
        EXPECT_EQ(scene.m_vIds, c.ids);
    }
}

TEST(LevelLoader, CallbacksReadTheirOwnFields)
{
    testsupport::TempFolder temp;
    LevelScene scene;
    // Trace: "Road 7 3 10 -20 30" reads the name Road, the value 7, a count of 3 and three
    // numbers. The id 99 consumes the word "dropped". Lane has a count of 0. Broken fails when
    // reading x as its count, which leaves the stream failed, so Never's id is never read.
    const std::string text = std::to_string(PATH_ID) + " Road 7 3 10 -20 30\n" + "99 dropped\n" +
                             std::to_string(PATH_ID) + " Lane 1 0\n" + std::to_string(PATH_ID) + " Broken 1 x 5\n" +
                             std::to_string(PATH_ID) + " Never 1 0\n";
    scene.Load(temp.WriteFile("Level.fun", text));
    // The broken payload leaves the stream failed: later elements are not loaded.
    EXPECT_EQ(scene.m_vIds, Ids({PATH_ID, 99, PATH_ID, PATH_ID}));
    EXPECT_EQ(scene.m_vNames, std::vector<std::string>({"Road", "Lane"}));
    EXPECT_EQ(scene.m_vNumbers, std::vector<il::s32>({10, -20, 30}));
}

TEST(LevelLoader, MissingFilesLoadNothing)
{
    testsupport::TempFolder temp;
    LevelScene scene;
    // Builds a path to a file that is never written.
    scene.Load(temp / "Missing.fun");
    EXPECT_TRUE(scene.m_vIds.empty());
    EXPECT_TRUE(testsupport::LogContains("LevelLoader: cannot read level " + (temp / "Missing.fun")));

    // BufferStream, called on its own, also reports the missing file by returning false.
    il::LevelLoader loader(&scene, il::LevelLoaderCallback<LevelScene, &LevelScene::FunFileLoaderCallback>);
    EXPECT_FALSE(loader.BufferStream(temp / "Missing.fun"));
}

// Damaged level files end loading quietly wherever they stop making sense.
TEST(LevelLoader, DamagedFilesNeverCrash)
{
    testsupport::TempFolder temp;
    std::string binary;
    // A fixed run of binary bytes, so any failure can be replayed exactly.
    for (int i = 0; i < 4096; ++i)
        binary.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    const std::string cases[] = {
        binary,
        std::string(100000, '9'),
        std::to_string(PATH_ID) + " Road 7 4294967295 1 2\n",
        std::to_string(PATH_ID) + " Road 7",
        std::to_string(PATH_ID) + "\n",
        "-1 -2 -3\n",
        std::string(3, '\xff') + "\n",
    };
    for (const std::string& text : cases)
    {
        LevelScene scene;
        scene.Load(temp.WriteFile("Level.fun", text));
        // Every delivered id takes at least one character of text, so no case can yield more ids
        // than the text has characters.
        EXPECT_LE(scene.m_vIds.size(), text.size());
    }
}

// An agent placed by a level, remembering where and with what.
class PlacedAgent : public il::Agent
{
public:
    PlacedAgent(il::ContextPool& pool, const il::Vector3& position) : il::Agent(pool), m_position(position) {}
    void Update(il::u32) override {}
    il::ContextPool& GetPool() { return m_contextPool; }

    il::Vector3 m_position;
};

class PlacedAgentFactory : public il::AgentFactory
{
public:
    explicit PlacedAgentFactory(il::u32 id) : m_uId(id) {}
    // Builds the agent in the entry's scene's context pool at the entry's position. It applies the
    // style before the agent's own attributes so that those attributes win, then initialises the
    // agent.
    il::Agent* CreateAgent(il::AgentEntry* entry, const il::AgentStyle* style,
                           const il::AttributeList& attributes) override
    {
        PlacedAgent* agent = new PlacedAgent(*entry->m_pScene->GetContextPool(), entry->m_position);
        if (style != nullptr)
            style->Apply(agent);
        attributes.Apply(agent);
        agent->Init();
        // Counts calls so the test can tell which registered factory was used.
        ++m_uCreated;
        return agent;
    }
    il::u32 GetElementTypeId() const override { return m_uId; }

    il::u32 m_uId;
    il::u32 m_uCreated = 0;
};

class PooledScene : public il::Scene
{
public:
    il::ContextPool* GetContextPool() override { return &m_pool; }
    il::AgentFactoryManager* GetAgentFactoryManagerPtr() override { return &m_factories; }
    il::u32 GetNumViews() override { return 0; }
    il::Window* GetView(il::u32) override { return nullptr; }

    il::ContextPool m_pool;
    il::AgentFactoryManager m_factories;
};

TEST(AgentFactoryManager, DispatchesOnTheElementType)
{
    const il::u32 SPAWN_POINT = il::HashLiteral("SpawnPoint");
    const il::u32 ID = il::HashLiteral("id");
    const il::u32 INDEX = il::HashLiteral("index");
    PooledScene scene;
    il::Scene* base = &scene;
    // Through the Scene base the record is Scene's, since PooledScene declares none of its own.
    EXPECT_EQ(base->GetTypeInfo()->id, il::HashLiteral("Scene"));
    // LevelScene does not override these, so the Scene defaults return null.
    EXPECT_EQ(LevelScene().GetContextPool(), nullptr);
    EXPECT_EQ(LevelScene().GetAgentFactoryManagerPtr(), nullptr);

    PlacedAgentFactory* first = new PlacedAgentFactory(SPAWN_POINT);
    PlacedAgentFactory* second = new PlacedAgentFactory(SPAWN_POINT);
    il::AgentFactoryManager* factories = base->GetAgentFactoryManagerPtr();
    factories->Register(first);
    factories->Register(second); // the second wins; the first is the caller's again
    // Registering a second factory for the same id hands the first one back to the caller, so the
    // test deletes it here.
    delete first;

    // The style comes first, the agent's own attributes override it.
    const il::KeyValuePair stylePairs[] = {{ID, 1}, {INDEX, 5}};
    const il::KeyValuePair ownPairs[] = {{ID, 42}};
    const il::AgentStyle style(stylePairs, 2);
    const il::AttributeList attributes(ownPairs, 1);
    // Element type, two further fields set to 0 and 1, the position (3, 4, 0), the owning scene
    // and a null last field.
    il::AgentEntry entry = {SPAWN_POINT, 0, 1, il::Vector3(il::Fixed(3), il::Fixed(4), il::Fixed(0)), base, nullptr};
    il::Agent* agent = factories->CreateAgent(&entry, &style, attributes);
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(second->m_uCreated, 1u);
    // The style sets ID to 1 but the own attributes set 42, and 42 wins. INDEX 5 comes only from
    // the style.
    EXPECT_EQ(agent->GetName(), 42u);
    EXPECT_EQ(agent->GetIndex(), 5u);
    EXPECT_TRUE(agent->IsInitialised());
    EXPECT_EQ(static_cast<PlacedAgent*>(agent)->m_position, entry.m_position);
    EXPECT_EQ(&static_cast<PlacedAgent*>(agent)->GetPool(), &scene.m_pool);
    delete agent;

    il::AgentEntry unknown = entry;
    unknown.m_uElementTypeId = il::HashLiteral("Volume");
    EXPECT_EQ(factories->CreateAgent(&unknown, nullptr, il::AttributeList()), nullptr);
    // The failed lookup is logged with the element type as a decimal id.
    EXPECT_TRUE(testsupport::LogContains("AgentFactoryManager: no factory for element type 3633349597"));

    PlacedAgentFactory stray(SPAWN_POINT);
    factories->UnRegister(&stray); // either factory of the id removes the entry
    // With the entry gone, even the second factory, which is still alive, is no longer reached.
    EXPECT_EQ(factories->CreateAgent(&entry, nullptr, il::AttributeList()), nullptr);
    factories->UnRegister(&stray); // nothing left: nothing happens
    delete second;

    // Registered factories are deleted with the manager (the leak check sees it).
    factories->Register(new PlacedAgentFactory(SPAWN_POINT));
    factories->Register(new PlacedAgentFactory(il::HashLiteral("Widget")));
}
} // namespace
