// The heroine on the placeholder title's libraries and clips, as the rooms will use
// them.
#include "game/explore/ExplorationQuilla.h"

#include "engine/core/ContextPool.h"
#include "engine/core/GameHost.h"
#include "engine/graphics/AnimDataMap.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/Sequencer.h"
#include "game/shell/GameSaveGame.h"
#include "game/shell/GameSoundManager.h"
#include "tests/engine/sound/SoundFixture.h"
#include "tests/support/TempFolder.h"
#include "tools/title/PlaceholderTitle.h"

namespace
{
using il::u32;

u32 H(const char* name) { return il::HashString(name); }

class PlaceholderHeroine : public soundtest::SoundFixture
{
protected:
    void SetUp() override
    {
        SoundFixture::SetUp();
        standin::UseFolderTree(m_folder.Path());
        ASSERT_TRUE(placeholder::WritePlaceholderTitle(m_folder / "Title"));
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
        game::GameSoundManager::Create();
        il::GameHost::Create();
        game::GameSaveGame::Create();
        game::GameSaveGame::s_pSaveGame->ResetData();
        m_context.m_pAnimationEngine = &m_engine;
        m_context.m_pAnimDataMap = &m_data;
        m_pool.m_bFilled = 1;
        m_pool.m_pAnimationContext = &m_context;
    }

    void TearDown() override
    {
        m_sequencer.Empty();
        m_quilla.reset();
        game::GameSaveGame::Destroy();
        il::GameHost::Destroy();
        SoundFixture::TearDown();
    }

    int SpeakingFrames(const std::string& clip)
    {
        m_quilla->PlayVo(clip, true);
        int frames = 0;
        while (!m_sequencer.IsEmpty() && frames < 500)
        {
            Frame(40);
            m_engine.Update(40);
            m_sequencer.Update(40);
            ++frames;
        }
        return frames;
    }

    testsupport::TempFolder m_folder;
    il::AnimationEngine m_engine;
    il::AnimDataMap m_data;
    il::AnimationContext m_context;
    il::ContextPool m_pool;
    ilfw::Sequencer m_sequencer;
    std::unique_ptr<game::ExplorationQuilla> m_quilla;
};

// Her libraries hold her idles and gestures; her clips play with the cat-carrying
// gestures, and distinct clips last distinct times.
TEST_F(PlaceholderHeroine, SpeaksHerClipsWithTheirGestures)
{
    m_quilla.reset(new game::ExplorationQuilla(m_pool, &m_sequencer, false));
    m_quilla->RegularIdle();
    EXPECT_TRUE(m_quilla->GetIdleAnim()->HasSequence(H("Front_Pose_Hold")));
    game::GameSaveGame::s_pSaveGame->SetData_MoggaCarried(true);
    m_quilla->PlayVo("QUQU0082", true);
    Frame(40);
    m_sequencer.Update(40);
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(1));
    EXPECT_EQ(m_quilla->GetLipFlapAnim()->GetLastSequenceHash(), H("Front_Mogga_LipFlap1"));
    m_sequencer.Empty();
    game::GameSaveGame::s_pSaveGame->SetData_MoggaCarried(false);
    const int first = SpeakingFrames("QUQU0014");
    const int later = SpeakingFrames("QUQU0015");
    EXPECT_GT(later, first);
    for (bool winter : {false, true})
    {
        m_quilla.reset(new game::ExplorationQuilla(m_pool, &m_sequencer, winter));
        EXPECT_TRUE(m_quilla->GetLipFlapAnim()->HasSequence(H("Side_Idle24"))) << winter;
        EXPECT_TRUE(m_quilla->GetIdleAnim()->HasSequence(H("Front_Winter_Clothes"))) << winter;
    }
}
} // namespace
