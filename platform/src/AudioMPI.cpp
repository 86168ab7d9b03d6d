/*
 * Implements the audio interface as a thin front over the shared AudioService singleton, which
 * owns every channel and does all locking. Starting a sound builds the channel settings, falling
 * back to the default listener. It also fills an AudioStart record describing the request, then
 * hands the service a source. The resource path and default listener are read only at start time,
 * so changing them later leaves sounds already playing untouched.
 */
#include "Kesto/AudioMPI.h"

#include "AudioService.h"

#include <sys/stat.h>

namespace Vantrel
{
namespace Kesto
{
using standin::detail::AudioChannelSettings;
using standin::detail::AudioService;

namespace
{
// A relative path is looked up in the resource folder first, then taken as it stands.
std::string ResolvePath(const Glib::ustring& resourcePath, const Glib::ustring& path)
{
    // Example: folder "/res" and path "a.ogg" give "/res/a.ogg" when stat finds that file;
    // otherwise "a.ogg" is returned unchanged.
    const std::string raw = path.raw();
    if (raw.empty() || raw[0] == '/' || resourcePath.empty())
        return raw;
    std::string inFolder = resourcePath.raw();
    // inFolder is not empty here, so reading its last character is in range; the slash is added
    // only when missing, so "/res/" does not become "/res//".
    if (inFolder[inFolder.size() - 1] != '/')
        inFolder += '/';
    inFolder += raw;
    struct stat info;
    return stat(inFolder.c_str(), &info) == 0 ? inFolder : raw;
}

standin::AudioStart MakeRecord(bool memory, const AudioChannelSettings& settings)
{
    // Value-initialised first, so the fields set later by the callers (path, sample rate, data
    // size) and the id start from a defined state.
    standin::AudioStart record = standin::AudioStart();
    record.memory = memory;
    record.volume = settings.volume;
    record.priority = settings.priority;
    record.pan = settings.pan;
    record.payload = settings.payload;
    record.flags = settings.flags;
    return record;
}
} // namespace

CAudioEventMessage::CAudioEventMessage(tEventType type, const tAudioMsgData& data)
    : IEventMessage(type, sizeof(tAudioMsgData)), m_data(data)
{
}

CAudioMPI::CAudioMPI(const IEventListener* pDefaultListener) : m_pDefaultListener(pDefaultListener)
{
    // Built here so the mixer thread already runs before the first sound; the service is a
    // function-local static and outlives this object.
    AudioService::Instance();
}

CAudioMPI::~CAudioMPI() = default;

tErrType CAudioMPI::SetAudioResourcePath(const Glib::ustring& path)
{
    m_resourcePath = path;
    return kNoErr;
}

void CAudioMPI::SetDefaultAudioEventListener(const IEventListener* pListener) { m_pDefaultListener = pListener; }

tAudioID CAudioMPI::StartAudio(const Glib::ustring& path, tAudioVolume volume, tAudioPriority priority, tAudioPan pan,
                               const IEventListener* pListener, tAudioPayload payload, tAudioOptionsFlags flags)
{
    // The default listener is captured as it is now; a later SetDefaultAudioEventListener does not
    // reach this channel.
    const AudioChannelSettings settings = {volume,  priority, pan, pListener ? pListener : m_pDefaultListener,
                                           payload, flags};
    standin::AudioStart record = MakeRecord(false, settings);
    record.path = ResolvePath(m_resourcePath, path);
    // The record keeps the resolved path, and the service logs it even when the start fails and
    // kNoAudioID comes back.
    return AudioService::Instance().Start(standin::detail::MakeVorbisSource(record.path), settings, record);
}

tAudioID CAudioMPI::StartAudio(const tAudioHeader& header, const S16* pData, tGetStereoAudioStreamFcn pCallback,
                               tAudioVolume volume, tAudioPriority priority, tAudioPan pan,
                               const IEventListener* pListener, tAudioPayload payload, tAudioOptionsFlags flags)
{
    const AudioChannelSettings settings = {volume,  priority, pan, pListener ? pListener : m_pDefaultListener,
                                           payload, flags};
    standin::AudioStart record = MakeRecord(true, settings);
    record.sampleRate = header.sampleRate;
    record.dataSize = header.dataSize;
    std::unique_ptr<standin::detail::AudioSource> source;
    // Only raw samples with no stream callback and header type 0 get a source; any other
    // combination passes a null source, which Start rejects with kNoAudioID while still logging
    // the record.
    if (pData != nullptr && pCallback == nullptr && header.type == 0)
        source = standin::detail::MakeMemorySource(pData, header.dataSize, header.sampleRate);
    return AudioService::Instance().Start(std::move(source), settings, record);
}

// noDoneMessage suppresses the completed event; an unknown id is ignored.
void CAudioMPI::StopAudio(tAudioID id, Boolean noDoneMessage) { AudioService::Instance().Stop(id, noDoneMessage); }
void CAudioMPI::StopAllAudio() { AudioService::Instance().StopAll(); }
void CAudioMPI::PauseAudio(tAudioID id) { AudioService::Instance().SetPaused(id, true); }
void CAudioMPI::ResumeAudio(tAudioID id) { AudioService::Instance().SetPaused(id, false); }
void CAudioMPI::PauseAudioSystem() { AudioService::Instance().SetSystemPaused(true); }
void CAudioMPI::ResumeAudioSystem() { AudioService::Instance().SetSystemPaused(false); }
Boolean CAudioMPI::IsAudioPlaying(tAudioID id) const { return AudioService::Instance().IsPlaying(id); }
Boolean CAudioMPI::IsAudioPlaying() const { return AudioService::Instance().IsAnyPlaying(); }
U32 CAudioMPI::GetAudioTime(tAudioID id) const { return AudioService::Instance().GetTime(id); }

tAudioVolume CAudioMPI::GetAudioVolume(tAudioID id) const
{
    AudioChannelSettings settings;
    // An unknown or already finished id reads as 0, as in the priority and pan getters below.
    return AudioService::Instance().GetSettings(id, settings) ? settings.volume : 0;
}

void CAudioMPI::SetAudioVolume(tAudioID id, tAudioVolume volume) { AudioService::Instance().SetVolume(id, volume); }

tAudioPriority CAudioMPI::GetAudioPriority(tAudioID id) const
{
    AudioChannelSettings settings;
    return AudioService::Instance().GetSettings(id, settings) ? settings.priority : 0;
}

void CAudioMPI::SetAudioPriority(tAudioID id, tAudioPriority priority)
{
    AudioService::Instance().SetPriority(id, priority);
}

tAudioPan CAudioMPI::GetAudioPan(tAudioID id) const
{
    AudioChannelSettings settings;
    return AudioService::Instance().GetSettings(id, settings) ? settings.pan : 0;
}

void CAudioMPI::SetAudioPan(tAudioID id, tAudioPan pan) { AudioService::Instance().SetPan(id, pan); }
U8 CAudioMPI::GetMasterVolume() const { return AudioService::Instance().GetMasterVolume(); }
// The service clamps values above 100 to 100.
void CAudioMPI::SetMasterVolume(U8 volume) { AudioService::Instance().SetMasterVolume(volume); }
} // namespace Kesto
} // namespace Vantrel
