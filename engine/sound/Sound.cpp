/*
 * Sound holds a clip's playback state and settings and reports starts, failures and finishes
 * through its own events; a bound sound offers itself as the player's channel listener, and the
 * player's type 0 event clears its playing state. Update moves a playing channel's volume a step
 * per call toward the ducked floor or back, reading the settings each time. StreamingSound only
 * records and checks its clip name, while MemorySound holds a reference-counted SoundBuffer,
 * shared with a resident sound of the same name when SoundGroup has one.
 */
#include "engine/sound/Sound.h"

#include "engine/core/Debug.h"
#include "engine/core/Settings.h"
#include "engine/sound/AudioFiles.h"
#include "engine/sound/SoundBuffer.h"
#include "engine/sound/SoundGroup.h"
#include "engine/sound/SoundPlayer.h"

#include <algorithm>

namespace il
{
namespace
{
// The name a sound reports until Load gives it one.
const char* const UNNAMED = "<unnamed>";

// The ducking settings, read on every step so the settings editor takes effect at once.
struct DuckSettings
{
    u32 amount;
    u32 step;
    u32 musicLevel;
};

DuckSettings ReadDuckSettings()
{
    const Settings* settings = Settings::s_pSettings;
    // With no settings, every ducking value reads as zero.
    if (settings == nullptr)
        return DuckSettings{0, 0, 0};
    return DuckSettings{settings->GetU32Value("Sound Duck Amount"), settings->GetU32Value("Sound Duck Step"),
                        settings->GetU32Value("Background Music Level")};
}
} // namespace

Sound::Sound(bool bind)
    : m_bBind(bind), m_bPlaying(false), m_bPaused(false), m_bLoop(false), m_bDucked(false), m_uVolume(100),
      m_uChannelId(0), m_uPriority(100), m_iPauseCount(0), m_iPan(0), m_uType(0), m_strName(UNNAMED)
{
}

// Settings are copied but not the channel or play state, so the copy starts stopped; the event
// bases start fresh, without the original's listeners.
Sound::Sound(const Sound& other)
    : EventListener<SoundPlayer>(), EventSource<Sound>(), m_bBind(other.m_bBind), m_bPlaying(false), m_bPaused(false),
      m_bLoop(other.m_bLoop), m_bDucked(other.m_bDucked), m_uVolume(other.m_uVolume), m_uChannelId(0),
      m_uPriority(other.m_uPriority), m_iPauseCount(0), m_iPan(other.m_iPan), m_uType(other.m_uType),
      m_strName(other.m_strName)
{
}

Sound::~Sound() { ReleaseChannel(); }

void Sound::OnEventOccurred(SoundPlayer*, const EventData* data)
{
    // Only type 0 is handled; the state is cleared before the event fires, so handlers already see
    // the sound stopped.
    if (data->m_uType != 0)
        return;
    m_bPlaying = false;
    m_bPaused = false;
    m_iPauseCount = 0;
    m_uChannelId = 0;
    Fire(SoundEvent::eFinished);
}

void Sound::Fire(SoundEvent::eSoundEvent event)
{
    const EventData data = {static_cast<u32>(event), 0};
    FireEvent(this, data);
}

bool Sound::FinishPlay(u32 channelId)
{
    m_uChannelId = channelId;
    // Channel id 0 stands for a play that did not start.
    m_bPlaying = channelId != 0;
    const bool playing = m_bPlaying;
    Fire(playing ? SoundEvent::eStarted : SoundEvent::eFailed);
    return playing;
}

// The player is handed this sound as a listener only while it is bound.
EventListener<SoundPlayer>* Sound::ChannelListener() { return m_bBind ? this : nullptr; }

std::string Sound::GetName() const { return m_strName; }

void Sound::Update(u32)
{
    if (!m_bPlaying)
        return;
    const DuckSettings duck = ReadDuckSettings();
    const u32 current = Player().Volume(m_uChannelId);
    if (m_bDucked)
    {
        // The last step may pass below the floor; the channel then stays there.
        const u32 floor = m_uVolume - std::min(duck.amount, m_uVolume);
        if (current > floor)
            Player().Volume(m_uChannelId, static_cast<u8>(current > duck.step ? current - duck.step : 0));
    }
    else if (current < m_uVolume)
    {
        // Restoring climbs to the music level, not to the sound's own volume.
        Player().Volume(m_uChannelId, static_cast<u8>(std::min(current + duck.step, duck.musicLevel)));
    }
}

void Sound::SetIsDucked(bool ducked) { m_bDucked = ducked; }
void Sound::SetLoop(bool loop) { m_bLoop = loop; }
void Sound::SetBind(bool bind) { m_bBind = bind; }
void Sound::SetType(u32 type) { m_uType = type; }
u32 Sound::GetVolume() const { return m_uVolume; }
u32 Sound::GetPriority() const { return m_uPriority; }
s32 Sound::GetPan() const { return m_iPan; }
bool Sound::GetIsDucked() const { return m_bDucked; }
u32 Sound::GetId() const { return m_uChannelId; }
bool Sound::GetLoop() const { return m_bLoop; }
bool Sound::GetBind() const { return m_bBind; }
u32 Sound::GetType() const { return m_uType; }
bool Sound::IsPlaying() const { return m_bPlaying; }
bool Sound::IsPaused() const { return m_bPaused; }

StreamingSound::StreamingSound() : Sound(true) {}

StreamingSound::StreamingSound(const std::string& name, bool bind) : Sound(bind) { StreamingSound::Load(name); }

StreamingSound::StreamingSound(const StreamingSound& other) : Sound(other) {}

Sound* StreamingSound::Copy() const { return new StreamingSound(*this); }

u32 StreamingSound::GetClass() const { return SoundClass::eStreaming; }

void StreamingSound::Load(const std::string& name)
{
    // Stopped before the name changes, so no channel plays on under the new name.
    Stop();
    m_strName = name;
    // Only a check: the player looks the clip up again at every play, and the
    // platform may still know it.
    std::string path;
    if (!audiofiles::Find(audiofiles::WithExtension(name, audiofiles::StreamingExtension()), path))
        AutomationPrintf("Failed to find audio: %s\n", name.c_str());
}

MemorySound::MemorySound(bool bind) : Sound(bind), m_pBuffer(nullptr) {}

MemorySound::MemorySound(const std::string& name, bool bind) : Sound(bind), m_pBuffer(nullptr)
{
    MemorySound::Load(name);
}

// The copy shares the buffer and adds a reference to it.
MemorySound::MemorySound(const MemorySound& other) : Sound(other), m_pBuffer(other.m_pBuffer)
{
    if (m_pBuffer != nullptr)
        m_pBuffer->AddRef();
}

MemorySound::~MemorySound()
{
    // The platform reads the samples in place: an unbound sound's channel, which would
    // play on, ends here when the samples go with this sound.
    if (!m_bBind && m_uChannelId != 0 && m_pBuffer != nullptr && m_pBuffer->GetRefCount() == 1)
    {
        Player().Stop(m_uChannelId);
        m_uChannelId = 0;
    }
    // The channel is released before the buffer it may be playing from.
    ReleaseChannel();
    ReleaseBuffer();
}

Sound* MemorySound::Copy() const { return new MemorySound(*this); }

u32 MemorySound::GetClass() const { return SoundClass::eMemory; }

void MemorySound::ReleaseBuffer()
{
    if (m_pBuffer == nullptr)
        return;
    m_pBuffer->Release();
    // This sound's reference is dropped; the buffer is deleted when no holder is left.
    if (m_pBuffer->GetRefCount() == 0)
        delete m_pBuffer;
    m_pBuffer = nullptr;
}

void MemorySound::Load(const std::string& name)
{
    Stop();
    m_strName = name;
    ReleaseBuffer();
    // A resident sound's buffer is shared instead of loading the file again.
    if (MemorySound* resident = SoundGroup::FindSound(name))
    {
        m_pBuffer = resident->m_pBuffer;
        if (m_pBuffer != nullptr)
            m_pBuffer->AddRef();
        return;
    }
    std::string path;
    // When the file is not found the buffer stays null.
    if (audiofiles::Find(audiofiles::WithExtension(name, audiofiles::MemoryExtension()), path))
        m_pBuffer = new SoundBuffer(path);
}
} // namespace il
