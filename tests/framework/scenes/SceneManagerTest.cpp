#include "framework/scenes/SceneManager.h"
#include "engine/graphics/Window.h"
#include "engine/graphics/WindowManager.h"
#include "engine/sound/Sound.h"
#include "engine/sound/SoundManager.h"
#include "framework/scenes/SimpleScene.h"
#include "framework/scenes/WaitSeqItem.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace
{
using il::u32;
using ilfw::ExitReason;
using ilfw::SceneData;

const u32 FRAME_MS = 100;

// What happened, as "frame:event" lines, and in which frames each scene updated.
struct FrameJournal
{
    int frame = 0;
    std::vector<std::string> events;
    std::map<u32, std::vector<int>> updates;

    void Add(const std::string& event) { events.push_back(std::to_string(frame) + ":" + event); }
};

class ViewWindow : public il::Window
{
public:
    void Draw() override {}
};

// A scene with its own view that writes its lifecycle into the journal.
class JournalScene : public ilfw::SimpleScene
{
public:
    JournalScene(u32 id, FrameJournal& journal) : m_uId(id), m_journal(journal) { SetView(&m_view); }
    ~JournalScene() override { Note("delete"); }

    void Enter() override { Note("enter"); }
    void Play() override { Note("play"); }
    void Leave() override { Note("leave"); }
    void LockInput() override
    {
        Note("lock");
        ilfw::SimpleScene::LockInput();
    }
    void Update(u32) override { m_journal.updates[m_uId].push_back(m_journal.frame); }
    void Fire() { FireEvent(this, il::EventData{5, 0}); }

    ViewWindow m_view;

private:
    void Note(const char* what) { m_journal.Add(std::string(what) + " " + std::to_string(m_uId)); }

    u32 m_uId;
    FrameJournal& m_journal;
};

// The fade steps' stand-in: lasts the fade's time and says when it starts.
class FadeStandIn : public ilfw::WaitSeqItem
{
public:
    FadeStandIn(const char* name, FrameJournal& journal)
        : ilfw::WaitSeqItem(ilfw::SceneManager::FADE_MS), m_pName(name), m_journal(journal)
    {
    }
    void Initialize() override
    {
        m_journal.Add(m_pName);
        ilfw::WaitSeqItem::Initialize();
    }

private:
    const char* m_pName;
    FrameJournal& m_journal;
};

// Test scenes 50 and 51 (and a stand-in for the settings scene, 3); other ids go to
// the framework. A creation can be made to fail a number of times first.
const SceneData FIRST = {50, "First", {0, 0, 51, 0, 0, 0, 0}, 0};
const SceneData SECOND = {51, "Second", {0, 0, 0, 0, 0, 0, 0}, 0};

class TestManager : public ilfw::SceneManager
{
public:
    explicit TestManager(FrameJournal& journal) : m_journal(journal)
    {
        SetTableEntry(&FIRST);
        SetTableEntry(&SECOND);
    }

    bool CreateScene(u32 id) override
    {
        if (id != 50 && id != 51 && id != 3)
            return ilfw::SceneManager::CreateScene(id);
        if (m_failures[id] > 0)
        {
            --m_failures[id];
            m_journal.Add("refuse " + std::to_string(id));
            return false;
        }
        JournalScene* scene = new JournalScene(id, m_journal);
        SetScene(scene);
        EnterScene();
        return true;
    }
    void QueueFadeOutEffect(ExitReason::eExitReason) override
    {
        GetSequencer().AppendItem(new FadeStandIn("fade out", m_journal));
    }
    void QueueFadeInEffect() override { GetSequencer().AppendItem(new FadeStandIn("fade in", m_journal)); }

    // Starts the run on a scene, the way the title creates its first scene.
    void Start(const SceneData& record)
    {
        SetSceneData(record);
        ASSERT_TRUE(CreateCurrScene());
    }
    JournalScene* Current() { return static_cast<JournalScene*>(GetScene()); }

    std::map<u32, int> m_failures;

private:
    FrameJournal& m_journal;
};

class SceneManagerTest : public ::testing::Test
{
protected:
    void SetUp() override { il::WindowManager::Create(); }
    void TearDown() override { il::WindowManager::Destroy(); }

    // Runs frames until the manager's queue is empty; the number of frames run.
    int Settle(TestManager& manager, int limit = 100)
    {
        for (int i = 1; i <= limit; ++i)
        {
            Frame(manager);
            if (manager.GetSequencer().IsEmpty())
                return i;
        }
        return -1;
    }
    void Frame(TestManager& manager)
    {
        ++m_journal.frame;
        manager.Update(FRAME_MS);
    }

    FrameJournal m_journal;
};
} // namespace

namespace
{
TEST(SceneTables, TheFrameworkRecordsAreSeededAndScenesWithoutAClassAreNotCreated)
{
    il::WindowManager::Create();
    {
        ilfw::SceneManager manager;
        EXPECT_TRUE(testsupport::LogContains("SceneManager::SceneManager()"));
        EXPECT_EQ(manager.GetSceneId(), 0u);
        EXPECT_EQ(manager.GetScene(), nullptr);
        const struct
        {
            u32 id;
            const char* name;
            u32 next2;
        } rows[] = {{1, "Main", 1}, {2, "Panic", 1}, {3, "Settings", 0}};
        for (const auto& row : rows)
        {
            const SceneData record = manager.GetSceneDataFromTable(row.id);
            EXPECT_EQ(record.id, row.id);
            EXPECT_STREQ(record.name, row.name);
            for (u32 r = 0; r < SceneData::NEXT_COUNT; ++r)
                EXPECT_EQ(record.next[r], r == 2 ? row.next2 : 0u) << row.name << " reason " << r;
            EXPECT_EQ(record.previous, 0u);
        }
        // The test scenes 4 to 8 come from outside; 1 and 2 only give reasons a target.
        for (u32 id : {1u, 2u, 4u, 5u, 6u, 7u, 8u, 9u})
        {
            EXPECT_FALSE(manager.CreateScene(id)) << id;
            EXPECT_EQ(manager.GetScene(), nullptr);
        }
        EXPECT_TRUE(manager.GetSequencer().IsEmpty());
    }
    il::WindowManager::Destroy();
}

TEST_F(SceneManagerTest, ASceneChangeRunsOneStepPerFrameAndRetriesTheCreation)
{
    TestManager manager(m_journal);
    manager.Start(FIRST);
    EXPECT_EQ(manager.GetScene()->GetView(0)->GetWindowState(), u32(il::Window::STATE_OPEN));
    Frame(manager); // the queued Play of the first scene
    manager.m_failures[51] = 2;
    manager.DoneScene(ExitReason::eDone);
    // The old scene stays current until it is destroyed; the next one is pending.
    EXPECT_EQ(manager.GetSceneId(), 50u);
    EXPECT_EQ(manager.GetPendingSceneData().id, 51u);
    EXPECT_EQ(manager.GetPendingSceneData().previous, 50u);
    ASSERT_GT(Settle(manager), 0);

    const std::vector<std::string> expected = {
        "0:enter 50", "1:play 50",
        // Fade-out over five frames of 100 ms, each later step in a frame of its own.
        "1:lock 50", "2:fade out", "7:leave 50", "8:delete 50", "9:refuse 51", "10:refuse 51", "11:enter 51",
        "12:fade in",
        // Played only once the fade-in is over.
        "17:play 51"};
    EXPECT_EQ(m_journal.events, expected);
    // The old scene updates through the fade-out with its input locked; the new one
    // from its creation on, through the fade-in.
    EXPECT_EQ(m_journal.updates[50], (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(m_journal.updates[51].front(), 11);
    EXPECT_EQ(manager.GetSceneId(), 51u);
    EXPECT_EQ(manager.GetSceneData().previous, 50u);
    // The old view was closed: only the new one is listed.
    EXPECT_EQ(il::WindowManager::sm_pInstance->GetNormalWindows(),
              il::WindowManager::WindowList{manager.GetScene()->GetView(0)});
}

TEST_F(SceneManagerTest, ShutdownOnlyLeavesTheScene)
{
    // Exit reason 7 on any scene, and any reason once the shutdown reason is 0.
    const struct
    {
        ExitReason::eExitReason reason;
        u32 shutdownReason;
    } rows[] = {{ExitReason::eShutdown, 7}, {ExitReason::eDone, 0}, {ExitReason::eBack, 0}};
    for (const auto& row : rows)
    {
        m_journal = FrameJournal();
        TestManager manager(m_journal);
        manager.SetShutdownReason(row.shutdownReason);
        manager.Start(FIRST);
        Frame(manager);
        manager.DoneScene(row.reason);
        for (int i = 0; i < 20; ++i)
            Frame(manager);
        EXPECT_EQ(m_journal.events, (std::vector<std::string>{"0:enter 50", "1:play 50", "1:lock 50", "1:leave 50"}))
            << row.reason;
        EXPECT_EQ(manager.GetSceneId(), 50u);
        if (row.reason == ExitReason::eShutdown)
        {
            EXPECT_EQ(manager.GetPendingSceneData().id, 1u);
        }
        EXPECT_TRUE(manager.GetSequencer().IsEmpty());
        // The manager deletes the last scene.
    }
    EXPECT_EQ(m_journal.events.back(), "21:delete 50");
}

TEST_F(SceneManagerTest, AnUnsetNextEntryReturnsToThePreviousSceneOrRecreatesThisOne)
{
    const struct
    {
        u32 current;
        u32 previous;
        ExitReason::eExitReason reason;
        u32 expected;
    } rows[] = {
        {50, 0, ExitReason::eDone, 51},     // set entry
        {50, 0, ExitReason::eBack, 50},     // first scene of the run: created again
        {51, 50, ExitReason::eDone, 50},    // back to the scene that led here
        {51, 3, ExitReason::eDone, 51},     // never back into the settings scene
        {51, 50, ExitReason::eShutdown, 1}, // always the shutdown record
        {3, 51, ExitReason::eDoneWrong, 51},
    };
    for (const auto& row : rows)
    {
        TestManager manager(m_journal);
        SceneData record = manager.GetSceneDataFromTable(row.current);
        record.previous = row.previous;
        manager.SetSceneData(record);
        EXPECT_EQ(manager.GetNextScene(row.reason).id, row.expected)
            << row.current << " from " << row.previous << " reason " << row.reason;
    }
}

TEST_F(SceneManagerTest, TheSettingsSceneReturnsToItsOpener)
{
    TestManager manager(m_journal);
    manager.Start(FIRST);
    Frame(manager);
    // What the title's settings gesture does.
    SceneData record = manager.GetSceneData();
    record.next[ExitReason::eSettings] = 3;
    manager.SetSceneData(record);
    manager.DoneScene(ExitReason::eSettings);
    Settle(manager);
    EXPECT_EQ(manager.GetSceneId(), 3u);
    EXPECT_EQ(manager.GetSceneData().previous, 50u);

    manager.DoneScene(ExitReason::eDone);
    Settle(manager);
    EXPECT_EQ(manager.GetSceneId(), 50u);
    EXPECT_EQ(manager.GetSceneData().previous, 3u);
    // The table's record is untouched by the gesture.
    EXPECT_EQ(manager.GetSceneData().next[ExitReason::eSettings], 0u);

    // Coming from the settings scene, an unset entry re-creates the scene.
    const size_t before = m_journal.events.size();
    manager.DoneScene(ExitReason::eBackMenu);
    Settle(manager);
    EXPECT_EQ(manager.GetSceneId(), 50u);
    std::vector<std::string> events(m_journal.events.begin() + before, m_journal.events.end());
    for (std::string& event : events)
        event = event.substr(event.find(':') + 1);
    EXPECT_EQ(events, (std::vector<std::string>{"lock 50", "fade out", "leave 50", "delete 50", "enter 50", "fade in",
                                                "play 50"}));
}

TEST_F(SceneManagerTest, AnEventFromTheSceneEndsItWithReasonTwo)
{
    TestManager manager(m_journal);
    manager.Start(FIRST);
    manager.Current()->AddListener(&manager);
    manager.Current()->Fire();
    EXPECT_EQ(manager.GetPendingSceneData().id, 51u);
    Settle(manager);
    EXPECT_EQ(manager.GetSceneId(), 51u);
}

TEST_F(SceneManagerTest, DestroyingWithoutASceneOnlyMakesThePendingRecordCurrent)
{
    TestManager manager(m_journal);
    manager.SetSceneData(FIRST);
    manager.DestroyScene();
    EXPECT_EQ(manager.GetSceneId(), 0u);
    EXPECT_TRUE(m_journal.events.empty());
}

TEST_F(SceneManagerTest, TheManagerOwnsTheBackgroundMusicAndItsLastScene)
{
    const u32 ids[] = {0};
    const u32 slots[] = {1};
    il::SoundManager::Create(1, ids, slots);
    {
        TestManager manager(m_journal);
        il::StreamingSound* music = manager.GetMusic();
        EXPECT_EQ(il::SoundManager::sm_pInstance->GetBackgroundMusic(), music);
        EXPECT_TRUE(music->GetLoop());
        EXPECT_EQ(music->GetVolume(), 100u);
        EXPECT_EQ(music->GetPan(), 0);
        manager.Start(FIRST);
        Frame(manager);
        // Deleted in the middle of a change: the queued steps go before the scene.
        manager.DoneScene(ExitReason::eDone);
        Frame(manager);
    }
    EXPECT_EQ(il::SoundManager::sm_pInstance->GetBackgroundMusic(), nullptr);
    EXPECT_EQ(m_journal.events.back(), "2:delete 50");
    EXPECT_TRUE(il::WindowManager::sm_pInstance->GetNormalWindows().empty());
    il::SoundManager::Destroy();
}
} // namespace
