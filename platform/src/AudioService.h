#pragma once
// The stand-in's audio service behind every CAudioMPI object: the channels, the
// mixer thread and the delivery of audio messages on that thread.
//
// Locks: m_deliverLock (held while a listener's Notify runs) is always taken before
// m_mixLock (channels, queued messages, counters). Calls from the main thread take
// m_mixLock only, so a listener may call back into the service.
#include "Kesto/AudioMPI.h"

#include "AudioSink.h"
#include "AudioSource.h"
#include "StandInAudio.h"

#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace standin
{
namespace detail
{
using Vantrel::Kesto::IEventListener;
using Vantrel::Kesto::tAudioID;

struct AudioChannelSettings
{
    uint8_t volume;
    uint8_t priority;
    int8_t pan;
    const IEventListener* listener;
    uint32_t payload;
    uint32_t flags;
};

class AudioService
{
public:
    // The service, started on first use.
    static AudioService& Instance();
    // The service if it was started, else null (the control hooks use it).
    static AudioService* IfStarted();

    // kNoAudioID for no source; record is completed with the id and kept.
    tAudioID Start(std::unique_ptr<AudioSource> source, const AudioChannelSettings& settings, AudioStart record);
    void Stop(tAudioID id, bool noDoneMessage);
    void StopAll();
    void SetPaused(tAudioID id, bool paused);
    void SetSystemPaused(bool paused);
    bool IsPlaying(tAudioID id);
    bool IsAnyPlaying();
    uint32_t GetTime(tAudioID id);
    // Reads or changes one setting of a channel; false for an id that is not playing.
    bool GetSettings(tAudioID id, AudioChannelSettings& settings);
    void SetVolume(tAudioID id, uint8_t volume);
    void SetPriority(tAudioID id, uint8_t priority);
    void SetPan(tAudioID id, int8_t pan);
    uint8_t GetMasterVolume();
    void SetMasterVolume(uint8_t volume);

    // Control interface.
    bool UseSystemOutput(bool use, const std::string& device);
    bool StartCapture(const std::string& path);
    void StopCapture();
    std::vector<AudioStart> GetStarts();
    uint32_t GetChannelCount();
    void Sync();
    void OnClockAdvanced(uint32_t ms);
    void Forget(const void* listener);
    void Reset();

    ~AudioService();

private:
    struct Channel;
    struct PendingMessage
    {
        const IEventListener* listener;
        Vantrel::Kesto::tEventType type;
        Vantrel::Kesto::tAudioMsgData data;
    };
    enum class Pace
    {
        eManualClock,
        eSystemOutput,
        eRealTime
    };

    AudioService();
    void Run();
    Pace CurrentPace() const;
    // Mixes frames into m_mixed (under m_mixLock) and ends the channels that ran out.
    void MixLocked(uint32_t frames);
    void EndChannelLocked(std::list<Channel>::iterator channel, bool sendDone);
    void QueueLocked(const Channel& channel, Vantrel::Kesto::tEventType type, uint32_t count);
    // Whether a capture file is open; taken under m_mixLock (m_outputLock nests inside
    // it, never the other way).
    bool CapturingLocked();
    void EmitMixed(uint32_t frames, bool toSystemOutput);
    void Deliver();
    Channel* FindLocked(tAudioID id);
    // The line that reports a voice started over another voice still sounding, or over
    // one stopped for it; empty when there is none.
    std::string VoiceOverlapLocked(const std::string& voice);
    void NoteVoiceStopLocked(const Channel& channel);
    tAudioID NextIdLocked();
    bool IsIdle() const;

    std::recursive_mutex m_deliverLock;
    std::mutex m_mixLock;
    std::condition_variable m_wake;
    std::condition_variable m_idle;

    std::list<Channel> m_channels; // in start order
    std::deque<PendingMessage> m_messages;
    bool m_bDelivering = false;
    bool m_bSystemPaused = false;
    uint8_t m_uMasterVolume = 100;
    tAudioID m_uNextId = 1;
    std::deque<AudioStart> m_starts; // the latest standin::AUDIO_STARTS_KEPT
    std::vector<int16_t> m_mixed;
    // Mixing rounds so far (a stop and a start in the same round are one moment), and
    // the voice stopped last before its end.
    struct VoiceStop
    {
        std::string voice;
        uint64_t playedFrames;
        uint64_t lengthFrames;
        uint64_t mixes;
    };
    uint64_t m_uMixes = 0;
    VoiceStop m_lastVoiceStop = VoiceStop();

    // Manual clock: milliseconds asked for and milliseconds mixed.
    uint64_t m_uRequestedMs = 0;
    uint64_t m_uMixedMs = 0;

    CaptureFile m_capture;
    SystemOutput m_output;
    std::mutex m_outputLock; // the sinks: written by the thread, opened by the control interface

    bool m_bStop = false;
    std::thread m_thread;
};
} // namespace detail
} // namespace standin
