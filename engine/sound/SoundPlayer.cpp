#include "engine/sound/SoundPlayer.h"

#include "engine/sound/AudioFiles.h"

#include <vector>

namespace il
{
namespace
{
// The platform's answer when it started nothing.
const u32 PLATFORM_NO_CHANNEL = 0xFFFFFFFFu;
} // namespace

SoundPlayer* SoundPlayer::m_pSoundPlayer = nullptr;

void SoundPlayer::Create(int channels, bool unused)
{
    if (m_pSoundPlayer != nullptr)
        Destroy();
    m_pSoundPlayer = new SoundPlayer(channels, unused);
}

void SoundPlayer::Destroy()
{
    delete m_pSoundPlayer;
    m_pSoundPlayer = nullptr;
}

SoundPlayer::SoundPlayer(int channels, bool unused) : SoundPlayer_pf(channels, unused) {}

SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Shutdown()
{
    StopAll();
    Update(0);
    m_audio.SetDefaultAudioEventListener(nullptr);
}

u32 SoundPlayer::Listen(u32 id, EventListener<SoundPlayer>* listener)
{
    // Both start paths answer 0 for "not started": the platform's failure value
    // must never be taken for a playing channel.
    if (id == PLATFORM_NO_CHANNEL)
        id = 0;
    if (listener != nullptr && id != 0)
        m_channelListeners[id] = listener;
    return id;
}

u32 SoundPlayer::PlayStreaming(const std::string& name, EventListener<SoundPlayer>* listener, u32 volume, u32 priority,
                               s32 pan, bool loop)
{
    const std::string path = FindStreamingFile(audiofiles::WithExtension(name, audiofiles::StreamingExtension()));
    if (path.empty())
        return 0;
    return Listen(StartStreaming(path, volume, priority, pan, loop), listener);
}

u32 SoundPlayer::PlayMemory(void* data, u32 size, EventListener<SoundPlayer>* listener, u32 volume, u32 priority,
                            s32 pan, bool loop)
{
    return Listen(StartMemory(data, size, volume, priority, pan, loop), listener);
}

void SoundPlayer::RemoveSoundListener(EventListener<SoundPlayer>*, u32 id) { m_channelListeners.erase(id); }

void SoundPlayer::RemoveSoundListener(u32 id) { m_channelListeners.erase(id); }

void SoundPlayer::Update(u32)
{
    std::list<u32> ended;
    TakeEndedIds(ended);
    // Listeners run after the queue is released, since they may start and stop
    // sounds. A channel's listener is told once: its entry goes with the first end.
    // Ids without an entry (stopped through Stop, started without a listener) are
    // dropped; that includes a channel that an earlier listener of this round
    // stopped, whose sound may already be gone.
    const EventData channelEnded = {0, 0};
    for (u32 id : ended)
    {
        std::map<u32, EventListener<SoundPlayer>*>::iterator entry = m_channelListeners.find(id);
        if (entry == m_channelListeners.end())
            continue;
        EventListener<SoundPlayer>* listener = entry->second;
        m_channelListeners.erase(entry);
        listener->OnEventOccurred(this, &channelEnded);
    }
}
} // namespace il
