// The heroine on the placeholder title's libraries and clips, as the rooms will use
// them.
#include "game/explore/ExplorationQuilla.h"

#include "CharacterFixture.h"

namespace
{
using exploretest::H;

class PlaceholderHeroine : public exploretest::PlaceholderFixture
{
protected:
    void DestroyCharacters() override { m_quilla.reset(); }

    // Frames in which the clip is heard (the gestures may outlast it).
    int SpeakingFrames(const std::string& clip)
    {
        m_quilla->PlayVo(clip, true);
        int heard = 0;
        for (int frame = 0; frame < 200 && !m_sequencer.IsEmpty(); ++frame)
        {
            Frame();
            heard += DialoguePlays() ? 1 : 0;
        }
        return heard;
    }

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
    Frame();
    EXPECT_TRUE(il::SoundManager::sm_pInstance->IsPlaying(1));
    EXPECT_EQ(m_quilla->GetLipFlapAnim()->GetLastSequenceHash(), H("Front_Mogga_LipFlap1"));
    m_sequencer.Empty();
    game::GameSaveGame::s_pSaveGame->SetData_MoggaCarried(false);
    const int first = SpeakingFrames("QUQU0014");
    const int later = SpeakingFrames("QUQU0024"); // 200 ms longer
    EXPECT_GE(later - first, 3);                  // 200 ms at 40 ms a frame
    for (bool winter : {false, true})
    {
        m_quilla.reset(new game::ExplorationQuilla(m_pool, &m_sequencer, winter));
        EXPECT_TRUE(m_quilla->GetLipFlapAnim()->HasSequence(H("Side_Idle24"))) << winter;
        EXPECT_TRUE(m_quilla->GetIdleAnim()->HasSequence(H("Front_Winter_Clothes"))) << winter;
    }
}
} // namespace
