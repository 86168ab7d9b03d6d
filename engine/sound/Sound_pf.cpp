// The members of the sound classes that hand their work to the sound player, and
// through it to the platform's audio service.
#include "engine/sound/Sound.h"

#include "engine/core/Debug.h"
#include "engine/sound/SoundBuffer.h"
#include "engine/sound/SoundPlayer.h"

#include <cassert>

namespace il
{
SoundPlayer& Sound::Player()
{
    assert(SoundPlayer::m_pSoundPlayer != nullptr);
    return *SoundPlayer::m_pSoundPlayer;
}

void Sound::ReleaseChannel()
{
    // A bound sound's channel is stopped along with it; otherwise the channel plays on, and only
    // its end stops reaching this sound.
    if (m_bBind)
        Stop();
    else if (m_uChannelId != 0)
        Player().RemoveSoundListener(m_uChannelId);
}

void Sound::Stop()
{
    // The guard makes a second stop a no-op, so eStopped fires once per play.
    if (!m_bPlaying)
        return;
    m_bPlaying = false;
    m_bPaused = false;
    m_iPauseCount = 0;
    Player().Stop(m_uChannelId);
    m_uChannelId = 0;
    Fire(SoundEvent::eStopped);
}

void Sound::Pause()
{
    if (!m_bPlaying)
        return;
    ++m_iPauseCount;
    if (!m_bPaused)
    {
        m_bPaused = true;
        Player().Pause(m_uChannelId);
    }
}

bool Sound::Resume()
{
    if (!m_bPaused || !m_bPlaying)
        return false;
    // Pauses nest: after two Pause calls, the first Resume drops the count to 1 and returns false,
    // and only the second resumes the channel.
    if (--m_iPauseCount != 0)
        return false;
    m_bPaused = false;
    Player().Resume(m_uChannelId);
    return true;
}

void Sound::SetVolume(u32 volume)
{
    // Only the low byte is kept, so 300 is stored and sent as 44.
    m_uVolume = volume & 0xFF;
    Player().Volume(m_uChannelId, static_cast<u8>(m_uVolume));
}

void Sound::SetPriority(u32 priority)
{
    m_uPriority = priority;
    Player().Priority(m_uChannelId, static_cast<s8>(priority & 0xFF));
}

void Sound::SetPan(s32 pan)
{
    m_iPan = pan;
    Player().Pan(m_uChannelId, static_cast<s8>(pan & 0xFF));
}

u32 Sound::GetElapsedTime() const { return Player().GetTime(m_uChannelId); }

bool StreamingSound::Play()
{
    // An earlier play is stopped first, which drops its channel's listener and fires eStopped
    // before the new channel starts.
    if (m_bPlaying)
        Stop();
    const u32 channel = Player().PlayStreaming(m_strName, ChannelListener(), m_uVolume, m_uPriority, m_iPan, m_bLoop);
    if (!FinishPlay(channel))
        return false;
    AutomationPrintf("Playing audio file: %s\n", m_strName.c_str());
    return true;
}

bool MemorySound::Play()
{
    if (m_bPlaying)
        Stop();
    // Without a buffer nothing starts; a sound that was playing has already been stopped above.
    if (m_pBuffer == nullptr)
        return false;
    return FinishPlay(Player().PlayMemory(m_pBuffer->GetData(), m_pBuffer->GetSize(), ChannelListener(), m_uVolume,
                                          m_uPriority, m_iPan, m_bLoop));
}
} // namespace il
