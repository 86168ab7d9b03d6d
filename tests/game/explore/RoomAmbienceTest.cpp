// A room's ambience loop: its period and its sound markers.
#include "CharacterFixture.h"
#include "game/explore/Ambient.h"
#include "tests/support/TestSupport.h"

namespace
{
class RoomAmbience : public exploretest::PlaceholderFixture
{
protected:
    // 33 ms frames as the room runs them: the ambience, then the engine.
    void Run(game::Ambient& ambient, int frames)
    {
        for (int i = 0; i < frames; ++i)
        {
            SoundFixture::Frame(33);
            il::SoundManager::sm_pInstance->Update(33);
            ambient.Update(33);
            m_engine.Update(33);
        }
    }
};

// Every 6000 ms (the frame on which more than that has gathered) the drip plays
// through once and its marker plays the effect.
TEST_F(RoomAmbience, PeriodAndMarker)
{
    game::Ambient drip("BG_Bathroom_Ambient", "Idle", m_data, m_engine, 6000);
    Run(drip, 181);
    EXPECT_EQ(drip.GetAnimation()->GetCurrentFrame(), 0);
    EXPECT_FALSE(DialoguePlays());
    Run(drip, 1);
    Run(drip, 5);
    bool dripped = false;
    for (const standin::AudioStart& start : standin::AudioStarts())
        dripped = dripped || start.path.find("SFX_FaucetDrip") != std::string::npos;
    EXPECT_TRUE(dripped);
}

// A loop without markers plays nothing; a marker the table lacks is logged.
TEST_F(RoomAmbience, NoOrUnknownMarker)
{
    game::Ambient quiet("BG_Backyard_Ambient", "Idle", m_data, m_engine, 100);
    Run(quiet, 40);
    EXPECT_TRUE(standin::AudioStarts().empty());
    quiet.OnSoundFXCallback(4242);
    EXPECT_TRUE(testsupport::LogContains("Fatal error: Could not find VO with hash 4242"));
    EXPECT_TRUE(standin::AudioStarts().empty());
}
} // namespace
