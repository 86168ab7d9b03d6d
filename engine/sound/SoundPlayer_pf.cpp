/*
 * Implements the device half of the sound player on the platform's audio and kernel services.
 * Initialize makes this object the default audio listener, and every start names it as well, so
 * completion messages from the audio thread reach Notify, which queues ended ids under the mutex.
 * TakeEndedIds hands the whole queue to the main thread's Update in one move. The channel and
 * system calls pass straight through to the audio service.
 */
#include "engine/sound/SoundPlayer.h"

#include "engine/core/PathRegistry.h"
#include "engine/sound/AudioFiles.h"

#include "SystemData.h"

namespace il
{
using namespace Vantrel::Kesto;

const tEventType kSoundTypes[1] = {kAllAudioEvents};

namespace
{
const u32 SAMPLE_RATE = 16000;
// Looping channels start over until stopped; every channel reports its end.
const tAudioPayload LOOP_PAYLOAD = 0x40000000;
// Both flag sets ask for a done message after completion, which Notify turns into the queued end;
// looping only adds the looped option.
const tAudioOptionsFlags LOOP_FLAGS = kAudioOptionsDoneMsgAfterComplete | kAudioOptionsLooped;
const tAudioOptionsFlags SINGLE_FLAGS = kAudioOptionsDoneMsgAfterComplete;

const char* const PLATFORM_EXTENSION = ".ogg";
} // namespace

// The arguments are ignored; the mutex is set up here, before any event can arrive, because Notify
// and TakeEndedIds both lock it.
SoundPlayer_pf::SoundPlayer_pf(int, bool) : IEventListener(kSoundTypes, 1), m_audio(nullptr)
{
    tMutexAttr attributes;
    m_kernel.InitMutexAttributeObject(attributes);
    m_kernel.InitMutex(m_mutex, attributes);
}

SoundPlayer_pf::~SoundPlayer_pf()
{
    // The audio thread must be done with this player before the queue and the mutex
    // go; the listener base would disconnect only after them.
    DisconnectEvents();
    m_kernel.DeInitMutex(m_mutex);
}

tEventStatus SoundPlayer_pf::Notify(const IEventMessage& message)
{
    // Only the end of a channel is queued: loop messages of looping channels and any
    // other message would otherwise tell a playing sound that it finished.
    if (message.GetEventType() != kAudioCompletedEvent)
        return kEventStatusOK;
    const CAudioEventMessage& audio = static_cast<const CAudioEventMessage&>(message);
    m_kernel.LockMutex(m_mutex);
    m_endedIds.push_back(audio.GetAudioID());
    m_kernel.UnlockMutex(m_mutex);
    return kEventStatusOK;
}

void SoundPlayer_pf::TakeEndedIds(std::list<u32>& ids)
{
    m_kernel.LockMutex(m_mutex);
    // splice moves every queued node onto the end of ids without copying and leaves the queue
    // empty, so each id is handed over once, in arrival order.
    ids.splice(ids.end(), m_endedIds);
    m_kernel.UnlockMutex(m_mutex);
}

void SoundPlayer::Initialize(const std::string& folder)
{
    m_strResourceFolder = folder;
    m_audio.SetDefaultAudioEventListener(this);
    // The resource path is the current title's folder followed by folder, such as the title path
    // plus "Audio/".
    m_audio.SetAudioResourcePath(CSystemData::Instance()->GetCurrentTitlePath() + Glib::ustring(folder));
}

u32 SoundPlayer::StartStreaming(const std::string& path, u32 volume, u32 priority, s32 pan, bool loop)
{
    // Volume and priority keep only their low eight bits, so a volume of 300 reaches the service
    // as 44.
    return m_audio.StartAudio(Glib::ustring(path), static_cast<tAudioVolume>(volume & 0xFF),
                              static_cast<tAudioPriority>(priority & 0xFF), static_cast<tAudioPan>(pan), this,
                              loop ? LOOP_PAYLOAD : 0, loop ? LOOP_FLAGS : SINGLE_FLAGS);
}

u32 SoundPlayer::StartMemory(void* data, u32 size, u32 volume, u32 priority, s32 pan, bool loop)
{
    const tAudioHeader header = {0, 0, SAMPLE_RATE, size};
    return m_audio.StartAudio(header, static_cast<const S16*>(data), nullptr, static_cast<tAudioVolume>(volume & 0xFF),
                              static_cast<tAudioPriority>(priority & 0xFF), static_cast<tAudioPan>(pan), this,
                              loop ? LOOP_PAYLOAD : 0, loop ? LOOP_FLAGS : SINGLE_FLAGS);
}

std::string SoundPlayer::FindStreamingFile(const std::string& fileName)
{
    std::string path;
    if (audiofiles::Find(fileName, path))
        return path;
    // A name that starts with '/' skips the data-name check and goes straight to the platform
    // lookup.
    if (!fileName.empty() && fileName[0] != '/' && !PathRegistry::IsSafeDataName(fileName))
        return std::string(); // refused above, with a log line
    // Not among the title's audio: the platform's own sounds, always asked with ".ogg".
    return CSystemData::Instance()->FindAudio(audiofiles::WithExtension(fileName, PLATFORM_EXTENSION)).raw();
}

void SoundPlayer::Stop(u32 id)
{
    // The entry goes before the stop, so the end later queued for this channel finds no listener
    // in Update and the sound, which fires its own stop event, is not also told that it ended.
    RemoveSoundListener(id);
    m_audio.StopAudio(id, false);
}

void SoundPlayer::Pause(u32 id) { m_audio.PauseAudio(id); }
void SoundPlayer::Resume(u32 id) { m_audio.ResumeAudio(id); }
u32 SoundPlayer::Volume(u32 id) { return m_audio.GetAudioVolume(id); }

u32 SoundPlayer::Volume(u32 id, u8 volume)
{
    m_audio.SetAudioVolume(id, volume);
    // Each setter answers the value read back from the service, not the value that was asked for.
    return m_audio.GetAudioVolume(id);
}

s32 SoundPlayer::Pan(u32 id) { return m_audio.GetAudioPan(id); }

s32 SoundPlayer::Pan(u32 id, s8 pan)
{
    m_audio.SetAudioPan(id, pan);
    return m_audio.GetAudioPan(id);
}

u32 SoundPlayer::Priority(u32 id) { return m_audio.GetAudioPriority(id); }

u32 SoundPlayer::Priority(u32 id, s8 priority)
{
    m_audio.SetAudioPriority(id, static_cast<tAudioPriority>(priority));
    return m_audio.GetAudioPriority(id);
}

u32 SoundPlayer::GetTime(u32 id) { return m_audio.GetAudioTime(id); }
bool SoundPlayer::IsPlaying(u32 id) { return m_audio.IsAudioPlaying(id); }
void SoundPlayer::StopAll() { m_audio.StopAllAudio(); }
void SoundPlayer::Pause() { m_audio.PauseAudioSystem(); }
void SoundPlayer::Resume() { m_audio.ResumeAudioSystem(); }
u32 SoundPlayer::Volume() { return m_audio.GetMasterVolume(); }

u32 SoundPlayer::Volume(u8 volume)
{
    m_audio.SetMasterVolume(volume);
    return m_audio.GetMasterVolume();
}

bool SoundPlayer::IsPlaying() { return m_audio.IsAudioPlaying() != 0; }
} // namespace il
