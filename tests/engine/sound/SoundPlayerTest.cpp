/*
 * Tests the sound player's channels. Each test starts a clip from a file or from memory, reads the
 * start request the audio side recorded, and advances time with Frame or the clock. A channel's
 * end reaches its listener only in Update, at most once, and never after Stop. Other tests cover
 * channel and player-wide settings and pauses, the platform listener held from Initialize to
 * Shutdown, and how bare clip names are looked up in the audio folders.
 */
#include "tests/engine/sound/SoundFixture.h"

#include "Kesto/AudioMPI.h"

#include <filesystem>

namespace
{
using namespace soundtest;
using il::SoundPlayer;
using il::u32;

// Counts the player's channel-ended notifications.
class ChannelListener : public il::EventListener<SoundPlayer>
{
public:
    // Counts each delivery and keeps its event type; the starting 99 tells a delivered type 0
    // apart from no delivery at all.
    void OnEventOccurred(SoundPlayer*, const il::EventData* data) override
    {
        ++m_uEnded;
        m_uLastType = data->m_uType;
    }
    u32 m_uEnded = 0;
    u32 m_uLastType = 99;
};

class Player : public SoundFixture
{
protected:
    // Dereferences the static player without a check, so it can be used only while that instance
    // exists.
    SoundPlayer& player() { return *SoundPlayer::m_pSoundPlayer; }
    ChannelListener m_listener;
};

TEST_F(Player, AStreamedClipsEndReachesItsListenerInTheFirstUpdateAfterItsLength)
{
    // The clip lasts 500 ms, so 499 ms of frames leaves it one millisecond short of its end.
    const u32 id = player().PlayStreaming(OggClip("half", 500), &m_listener, 100, 100, 0, false);
    ASSERT_NE(id, 0u);
    Frame(499);
    EXPECT_EQ(m_listener.m_uEnded, 0u);
    EXPECT_TRUE(player().IsPlaying(id));
    EXPECT_EQ(player().GetTime(id), 499u);
    // The end is reported on the audio thread during the clock step, but reaches the
    // listener only in Update.
    standin::AdvanceClock(1);
    EXPECT_EQ(m_listener.m_uEnded, 0u);
    player().Update(0);
    EXPECT_EQ(m_listener.m_uEnded, 1u);
    // Type 0 is what the listener receives for a channel that ran to its end.
    EXPECT_EQ(m_listener.m_uLastType, 0u);
    // A further 100 ms brings no second delivery for the finished channel.
    Frame(100);
    EXPECT_EQ(m_listener.m_uEnded, 1u);
}

TEST_F(Player, StartsClipsWithTheirOptions)
{
    const std::string name = OggClip("tone", 1000);
    struct Case
    {
        std::string name;
        bool loop;
        u32 payload;
        u32 flags;
    };
    // Each case must reach the platform as the same path with a single .ogg; only the looping case
    // changes the expected payload and flags.
    const Case CASES[] = {
        {name, false, 0, 1}, {name, true, 0x40000000, 3}, {name + ".ogg", false, 0, 1}, // already carries the extension
    };
    for (const Case& test : CASES)
    {
        ASSERT_NE(player().PlayStreaming(test.name, nullptr, 300, 0x150, -3, test.loop), 0u);
        const standin::AudioStart start = standin::AudioStarts().back();
        EXPECT_FALSE(start.memory);
        EXPECT_EQ(start.path, name + ".ogg");
        // Volume and priority keep only their low byte (300 & 0xFF is 44, 0x150 becomes 0x50),
        // while the pan of -3 passes through unchanged.
        EXPECT_EQ(start.volume, 300 & 0xFF);
        EXPECT_EQ(start.priority, 0x50);
        EXPECT_EQ(start.pan, -3);
        EXPECT_EQ(start.payload, test.payload);
        EXPECT_EQ(start.flags, test.flags);
    }
}

TEST_F(Player, MemorySamplesGoOutWithTheirHeader)
{
    // 1600 samples of 16 bits make the 3200 bytes passed; at the 16000 Hz the header carries they
    // last 100 ms, which is why Frame(100) brings the end.
    std::vector<int16_t> samples(1600, 1000);
    const u32 id = player().PlayMemory(samples.data(), 3200, &m_listener, 80, 100, 0, false);
    ASSERT_NE(id, 0u);
    const standin::AudioStart start = standin::AudioStarts().back();
    EXPECT_TRUE(start.memory);
    EXPECT_EQ(start.sampleRate, 16000u);
    EXPECT_EQ(start.dataSize, 3200u);
    Frame(100);
    EXPECT_EQ(m_listener.m_uEnded, 1u);
}

TEST_F(Player, StartsThePlatformRefusesGiveChannelZero)
{
    EXPECT_EQ(player().PlayStreaming(Folder() + "/nowhere", &m_listener, 100, 100, 0, false), 0u);
    EXPECT_TRUE(standin::AudioStarts().empty()); // not found: the platform is not asked
    // No samples: the platform answers its failure id, which is no channel.
    EXPECT_EQ(player().PlayMemory(nullptr, 0, &m_listener, 100, 100, 0, false), 0u);
    // A start was requested, but its id was kNoAudioID, so the player returns 0 and keeps no
    // channel.
    EXPECT_EQ(standin::AudioStarts().back().id, Vantrel::Kesto::kNoAudioID);
    // With no channel, no end is delivered later either.
    Frame(100);
    EXPECT_EQ(m_listener.m_uEnded, 0u);
}

// Reaches the platform side of a player.
class InspectedPlayer : public SoundPlayer
{
public:
    // Exposes the player's m_audio to the test through a const accessor.
    InspectedPlayer() : SoundPlayer(16, false) {}
    const Vantrel::Kesto::CAudioMPI& Audio() const { return m_audio; }
};

TEST_F(Player, InitializeListensToTheAudioServiceUntilShutdown)
{
    InspectedPlayer inspected;
    EXPECT_EQ(inspected.Audio().GetDefaultAudioEventListener(), nullptr);
    // Initialize registers the player itself as the platform's default event listener.
    inspected.Initialize("Audio/");
    EXPECT_EQ(inspected.Audio().GetDefaultAudioEventListener(), &inspected);
    // Joined as it stands; the player itself hands the platform whole paths only.
    EXPECT_EQ(inspected.Audio().GetAudioResourcePath().raw(), m_folders.title + "Audio/");
    // Shutdown removes that registration again, leaving the listener null.
    inspected.Shutdown();
    EXPECT_EQ(inspected.Audio().GetDefaultAudioEventListener(), nullptr);
}

TEST_F(Player, AClipThePlatformCannotStartGivesNoChannel)
{
    const std::string name = Folder() + "/notvorbis";
    // The file exists, so unlike a missing path the start is requested, with .ogg added; the
    // platform answers kNoAudioID and the player gives 0.
    ASSERT_TRUE(tools::WriteFile(name + ".ogg", tools::Bytes(64, 0x5A)));
    EXPECT_EQ(player().PlayStreaming(name, &m_listener, 100, 100, 0, false), 0u);
    EXPECT_EQ(standin::AudioStarts().back().path, name + ".ogg");
    EXPECT_EQ(standin::AudioStarts().back().id, Vantrel::Kesto::kNoAudioID);
}

TEST_F(Player, AStoppedChannelTellsNobody)
{
    const u32 id = player().PlayStreaming(OggClip("tone", 1000), &m_listener, 100, 100, 0, false);
    // Stop drops the channel together with its listener, so the clip's later end reaches nobody.
    player().Stop(id);
    EXPECT_FALSE(player().IsPlaying(id));
    Frame(10);
    EXPECT_EQ(m_listener.m_uEnded, 0u);
}

TEST_F(Player, StopAllKeepsTheListenersAndShutdownDeliversTheEnds)
{
    ChannelListener other;
    player().PlayStreaming(OggClip("tone", 1000), &m_listener, 100, 100, 0, false);
    std::vector<int16_t> samples(16000, 0);
    // 32000 bytes of 16-bit samples last one second at 16000 Hz, so both channels still run when
    // StopAll is called.
    player().PlayMemory(samples.data(), 32000, &other, 100, 100, 0, false);
    EXPECT_TRUE(player().IsPlaying());
    player().StopAll();
    standin::SyncAudio();
    EXPECT_FALSE(player().IsPlaying());
    // StopAll left each listener in place, so Shutdown delivers exactly one end to each of the two
    // channels.
    player().Shutdown();
    EXPECT_EQ(m_listener.m_uEnded, 1u);
    EXPECT_EQ(other.m_uEnded, 1u);
}

// Stops another channel and deletes that channel's listener when told of its own end,
// as a sound manager does with a copied sound.
class StoppingListener : public il::EventListener<SoundPlayer>
{
public:
    // Runs inside an Update delivery round, so it stops a channel and frees a listener that the
    // same round may still hold.
    void OnEventOccurred(SoundPlayer* player, const il::EventData*) override
    {
        player->Stop(m_uOtherId);
        delete m_pOther;
        m_pOther = nullptr;
    }
    u32 m_uOtherId = 0;
    ChannelListener* m_pOther = nullptr;
};

TEST_F(Player, AChannelStoppedByAnEarlierListenerOfTheRoundIsNotNotified)
{
    StoppingListener first;
    first.m_pOther = new ChannelListener;
    // Both channels loop, so neither ends by itself; only the completed messages sent below end
    // them.
    const u32 firstId = player().PlayStreaming(OggClip("tone", 1000), &first, 100, 100, 0, true);
    first.m_uOtherId = player().PlayStreaming(OggClip("tone", 1000), first.m_pOther, 100, 100, 0, true);
    // Both ends are queued before Update, so they fall into one delivery round.
    for (const u32 id : {firstId, first.m_uOtherId})
    {
        const Vantrel::Kesto::tAudioMsgData data = {id, 0, 0};
        player().Notify(Vantrel::Kesto::CAudioEventMessage(Vantrel::Kesto::kAudioCompletedEvent, data));
    }
    player().Update(0); // the second listener is gone: it must not be called (sanitizer run)
    // The first listener ran and freed the second, so its pointer is null.
    EXPECT_EQ(first.m_pOther, nullptr);
}

TEST_F(Player, TwoEndsOfOneChannelNotifyOnceAndOtherMessagesNone)
{
    const u32 id = player().PlayStreaming(OggClip("tone", 1000), &m_listener, 100, 100, 0, true);
    const Vantrel::Kesto::tAudioMsgData data = {id, 0, 0};
    // A looping channel's loop message and a message of another service are no end.
    player().Notify(Vantrel::Kesto::CAudioEventMessage(Vantrel::Kesto::kAudioLoopEndEvent, data));
    player().Notify(Vantrel::Kesto::CAudioEventMessage(0x20000000, data));
    player().Update(0);
    EXPECT_EQ(m_listener.m_uEnded, 0u);
    player().Notify(Vantrel::Kesto::CAudioEventMessage(Vantrel::Kesto::kAudioCompletedEvent, data));
    player().Notify(Vantrel::Kesto::CAudioEventMessage(Vantrel::Kesto::kAudioCompletedEvent, data));
    // Of the two completed messages for the one channel, only one reaches the listener.
    player().Update(0);
    EXPECT_EQ(m_listener.m_uEnded, 1u);
}

TEST_F(Player, ALoopingClipPlaysOnPastItsLength)
{
    // A 500 ms looping clip run for 1600 ms never ends, and GetTime reports the full 1600 rather
    // than the 100 ms into its fourth pass.
    const u32 id = player().PlayStreaming(OggClip("half", 500), &m_listener, 100, 100, 0, true);
    Frame(1600);
    EXPECT_EQ(m_listener.m_uEnded, 0u);
    EXPECT_TRUE(player().IsPlaying(id));
    EXPECT_EQ(player().GetTime(id), 1600u);
}

TEST_F(Player, ForwardsChannelSettingsAndPauses)
{
    const u32 id = player().PlayStreaming(OggClip("tone", 1000), &m_listener, 100, 100, 0, false);
    // Each setter returns the value the channel now holds.
    EXPECT_EQ(player().Volume(id, 40), 40u);
    EXPECT_EQ(player().Volume(id), 40u);
    EXPECT_EQ(player().Pan(id, -20), -20);
    // A priority of -1 becomes 255, the all-ones byte.
    EXPECT_EQ(player().Priority(id, -1), 255u);
    player().Pause(id);
    // While the channel is paused its time stays at 0.
    Frame(300);
    EXPECT_EQ(player().GetTime(id), 0u);
    player().Resume(id);
    // Pause with no id pauses the whole player, and a channel then counts as not playing.
    player().Pause();
    Frame(300);
    EXPECT_FALSE(player().IsPlaying(id));
    player().Resume();
    Frame(300);
    // Only the last 300 ms counted: the first stretch ran under the channel's pause and the second
    // under the player's.
    EXPECT_EQ(player().GetTime(id), 300u);
    // The u8 overload sets and returns the player-wide volume rather than a channel's.
    EXPECT_EQ(player().Volume(static_cast<il::u8>(50)), 50u);
    EXPECT_EQ(player().Volume(), 50u);
}
} // namespace

namespace
{
TEST_F(Player, FindsClipsInTheAudioFoldersThenAmongThePlatformsSounds)
{
    tools::OggClip clip;
    clip.frames = 1600;
    std::filesystem::create_directories(m_folders.title + "/Audio/SFX");
    std::filesystem::create_directories(m_folders.base + "/Audio");
    ASSERT_TRUE(tools::WriteOggClip(m_folders.title + "/Audio/SFX/QUNA0323.ogg", clip));
    ASSERT_TRUE(tools::WriteOggClip(m_folders.base + "/Audio/h_KROM_DefaultClickSfx_6.ogg", clip));
    il::PathRegistry::Destroy();
    il::PathRegistry::Create();
    // A bare stem is found in a subfolder of the title's audio folder, and the next in the base
    // folder's audio folder.
    EXPECT_NE(player().PlayStreaming("QUNA0323", &m_listener, 100, 100, 0, false), 0u);
    EXPECT_EQ(standin::AudioStarts().back().path, m_folders.title + "/Audio/SFX/QUNA0323.ogg");
    EXPECT_NE(player().PlayStreaming("h_KROM_DefaultClickSfx_6", &m_listener, 100, 100, 0, false), 0u);
    EXPECT_EQ(standin::AudioStarts().back().path, m_folders.base + "/Audio/h_KROM_DefaultClickSfx_6.ogg");
    // A stem with no file in any audio folder gives no channel.
    EXPECT_EQ(player().PlayStreaming("QUNA9999", &m_listener, 100, 100, 0, false), 0u);

    // Names from data cannot climb out of the audio folders, nor reach the platform's.
    const size_t started = standin::AudioStarts().size();
    EXPECT_EQ(player().PlayStreaming("../Audio/SFX/QUNA0323", &m_listener, 100, 100, 0, false), 0u);
    EXPECT_EQ(
        player().PlayStreaming("SFX/../../../base/Audio/h_KROM_DefaultClickSfx_6", &m_listener, 100, 100, 0, false),
        0u);
    // Both climbing names fail before any start request, so the count of recorded starts is
    // unchanged.
    EXPECT_EQ(standin::AudioStarts().size(), started);
}
} // namespace
