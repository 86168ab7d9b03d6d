#pragma once
// Audio service of the device. Channels play streamed ".ogg" files or 16-bit
// samples in memory; a mixer on the service's own thread mixes them with their
// volume and pan and the master volume. When a channel ends (its natural end,
// StopAudio, StopAllAudio, or another channel taking its place) the service sends
// one kAudioCompletedEvent message, on its thread, to the channel's listener.
#include "Kesto/EventListener.h"
#include "Kesto/KestoTypes.h"

#include <glibmm/ustring.h>

namespace Vantrel
{
namespace Kesto
{
typedef U32 tAudioID;
typedef U8 tAudioVolume;   // 100 plays the samples as they are; above amplifies
typedef U8 tAudioPriority; // a full mixer gives a new channel the place of a lower one
typedef S8 tAudioPan;      // -100 left only, 0 centre, 100 right only (clamped)
typedef U32 tAudioPayload; // the caller's word, handed back in the channel's messages
typedef U32 tAudioOptionsFlags;

// StartAudio's answer when no channel was started.
const tAudioID kNoAudioID = 0xFFFFFFFF;
// Channels that play at once; a further start takes the place of the lowest
// priority channel not above its own, or fails.
const U32 kAudioMaxChannels = 16;

// Options of StartAudio.
const tAudioOptionsFlags kAudioOptionsNoDoneMsg = 0x0;
const tAudioOptionsFlags kAudioOptionsDoneMsgAfterComplete = 0x1; // send the end (and loop) messages
const tAudioOptionsFlags kAudioOptionsLooped = 0x2;               // start over at the end until stopped

// Audio events: one group, every event of it named by kAllAudioEvents.
const tEventType kGroupAudio = 0x10000000;
const tEventType kAllAudioEvents = kGroupAudio | kAllEventsOfGroup;
const tEventType kAudioCompletedEvent = kGroupAudio | 0x0; // the channel ended; its id is gone
const tEventType kAudioLoopEndEvent = kGroupAudio | 0x1;   // a looping channel started over

// Header of samples in memory: 16-bit signed mono samples in the machine's byte
// order, dataSize bytes of them, at sampleRate.
struct tAudioHeader
{
    U32 offsetToData; // not used by the stand-in
    U16 type;         // 0: 16-bit mono
    U16 sampleRate;
    U32 dataSize;
};

// Fills numSamples stereo frames on demand; not supported by the stand-in (a start
// with a callback fails).
typedef Boolean (*tGetStereoAudioStreamFcn)(U16 numSamples, S16* pStereoBuffer);

// The data of an audio message; the channel's id is the first word.
struct tAudioMsgData
{
    tAudioID audioID;
    tAudioPayload payload;
    U32 count; // loop messages: loops completed so far
};

class CAudioEventMessage : public IEventMessage
{
public:
    CAudioEventMessage(tEventType type, const tAudioMsgData& data);

    const tAudioMsgData& GetAudioMsgData() const { return m_data; }
    tAudioID GetAudioID() const { return m_data.audioID; }

private:
    tAudioMsgData m_data;
};

// A handle on the audio service: every object reaches the same channels. The
// default listener and the resource path belong to the object.
class CAudioMPI
{
public:
    explicit CAudioMPI(const IEventListener* pDefaultListener = nullptr);
    ~CAudioMPI();

    // Folder that relative paths of StartAudio are looked up in.
    tErrType SetAudioResourcePath(const Glib::ustring& path);
    const Glib::ustring& GetAudioResourcePath() const { return m_resourcePath; }
    // Listener of the channels this object starts without one.
    void SetDefaultAudioEventListener(const IEventListener* pListener);
    const IEventListener* GetDefaultAudioEventListener() const { return m_pDefaultListener; }

    // A streamed ".ogg" file. kNoAudioID when the file cannot be opened or decoded.
    tAudioID StartAudio(const Glib::ustring& path, tAudioVolume volume, tAudioPriority priority, tAudioPan pan,
                        const IEventListener* pListener, tAudioPayload payload, tAudioOptionsFlags flags);
    // Samples in memory, read in place while the channel plays (the caller keeps
    // them). kNoAudioID for no data, a rate of 0 or a fill callback.
    tAudioID StartAudio(const tAudioHeader& header, const S16* pData, tGetStereoAudioStreamFcn pCallback,
                        tAudioVolume volume, tAudioPriority priority, tAudioPan pan, const IEventListener* pListener,
                        tAudioPayload payload, tAudioOptionsFlags flags);

    // noDoneMessage: end without the completed message.
    void StopAudio(tAudioID id, Boolean noDoneMessage);
    void StopAllAudio();
    void PauseAudio(tAudioID id);
    void ResumeAudio(tAudioID id);
    void PauseAudioSystem();
    void ResumeAudioSystem();

    // A channel plays while it exists and neither it nor the system is paused.
    Boolean IsAudioPlaying(tAudioID id) const;
    Boolean IsAudioPlaying() const;
    // Milliseconds the channel has played (pauses excluded, loops included); 0 for no channel.
    U32 GetAudioTime(tAudioID id) const;

    // Getters answer 0 for an id that is not playing; setters ignore it.
    tAudioVolume GetAudioVolume(tAudioID id) const;
    void SetAudioVolume(tAudioID id, tAudioVolume volume);
    tAudioPriority GetAudioPriority(tAudioID id) const;
    void SetAudioPriority(tAudioID id, tAudioPriority priority);
    tAudioPan GetAudioPan(tAudioID id) const;
    void SetAudioPan(tAudioID id, tAudioPan pan);
    // 0 to 100, 100 at start.
    U8 GetMasterVolume() const;
    void SetMasterVolume(U8 volume);

private:
    CAudioMPI(const CAudioMPI&) = delete;
    CAudioMPI& operator=(const CAudioMPI&) = delete;

    const IEventListener* m_pDefaultListener;
    Glib::ustring m_resourcePath;
};
} // namespace Kesto
} // namespace Vantrel
