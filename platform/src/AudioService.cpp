/*
 * Mixes every playing sound on one background thread and turns the result into output samples,
 * capture data and listener events. Callers start, stop and adjust channels under m_mixLock. Each
 * round of Run mixes a block with MixLocked, writes it with EmitMixed under m_outputLock, then
 * runs Deliver outside the mix lock so listeners may call back in. The pace comes from a manual
 * test clock, a system output device or wall time. With the manual clock, OnClockAdvanced blocks
 * until the requested time is mixed and its events delivered.
 */
#include "AudioService.h"

#include "StandInState.h"

#include "Kesto/DebugMPI.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace standin
{
namespace detail
{
using namespace Vantrel::Kesto;

namespace
{
const uint32_t FRAMES_PER_MS = AUDIO_MIX_RATE / 1000u;
const uint32_t BLOCK_FRAMES = 10u * FRAMES_PER_MS; // 10 ms: the mixer's unit of work
// Frames read per Refill; the buffer holds this many frames times the source's channel count.
const uint32_t SOURCE_BUFFER_FRAMES = 1024;

// Set by the singleton's constructor and cleared by its destructor; IfStarted reads it so the
// hooks never construct the service.
AudioService* s_pStarted = nullptr;
const tDebugSignature AUDIO_MODULE_ID = 0x101;

// A voice clip is a streamed file whose name starts with "QU"; its name without
// folder and extension, empty for anything else.
std::string VoiceName(const AudioStart& record)
{
    if (record.memory)
        return std::string();
    const size_t slash = record.path.find_last_of('/');
    std::string name = slash == std::string::npos ? record.path : record.path.substr(slash + 1);
    const size_t dot = name.find_last_of('.');
    if (dot != std::string::npos)
        name.erase(dot);
    // Example: "voices/QU_hi.ogg" gives "QU_hi", while "sfx/bang.ogg" gives an empty name.
    return name.compare(0, 2, "QU") == 0 ? name : std::string();
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) { return std::max(low, std::min(high, value)); }
} // namespace

// One playing channel. Its source is read at the source's rate and resampled to
// the mix rate by linear interpolation between the current and the next frame.
// The position between them counts in 1/AUDIO_MIX_RATE of a source frame, so it
// stays exact: a clip of n frames at rate r ends after exactly n * mix rate / r frames.
struct AudioService::Channel
{
    tAudioID id;
    std::unique_ptr<AudioSource> source;
    AudioChannelSettings settings;
    std::string voice;         // the voice clip's name; empty for other sounds
    uint64_t lengthFrames = 0; // at the mix rate, 0 when unknown
    bool paused = false;
    bool ended = false;
    uint64_t playedFrames = 0; // at the mix rate
    // Times the source has rewound; carried as the count in loop-end and completed events.
    uint32_t loops = 0;
    uint32_t step = 0;     // the source's rate: the position's advance per mixed frame
    uint32_t fraction = 0; // position between current and next, in 1/AUDIO_MIX_RATE
    int16_t current[2] = {0, 0};
    int16_t next[2] = {0, 0};
    // False once the source is exhausted; the channel then holds current until its position passes
    // it, then ends.
    bool hasNext = false;
    std::vector<int16_t> buffer;
    uint32_t bufferFrames = 0;
    uint32_t bufferPosition = 0;

    // Next source frame into frame; false at the end (a looping channel starts over
    // first, and looped says so).
    bool Fetch(int16_t* frame, bool& looped)
    {
        if (bufferPosition == bufferFrames && !Refill(looped))
            return false;
        // With a mono source, width 1 makes index width - 1 equal 0, so both sides get the one
        // sample; wider sources give their first and last samples as left and right.
        const uint32_t width = source->GetChannels();
        frame[0] = buffer[bufferPosition * width];
        frame[1] = buffer[bufferPosition * width + width - 1];
        ++bufferPosition;
        return true;
    }

    bool Refill(bool& looped)
    {
        buffer.resize(SOURCE_BUFFER_FRAMES * source->GetChannels());
        bufferPosition = 0;
        bufferFrames = source->Read(buffer.data(), SOURCE_BUFFER_FRAMES);
        // Only an empty read counts as the end; a looping source rewinds and reads once more, so a
        // source that rewinds yet yields nothing still ends.
        if (bufferFrames == 0 && (settings.flags & kAudioOptionsLooped) != 0 && source->Rewind())
        {
            looped = true;
            bufferFrames = source->Read(buffer.data(), SOURCE_BUFFER_FRAMES);
        }
        return bufferFrames > 0;
    }
};

AudioService& AudioService::Instance()
{
    static AudioService s_service;
    return s_service;
}

AudioService* AudioService::IfStarted() { return s_pStarted; }

AudioService::AudioService()
{
    m_thread = std::thread([this] { Run(); });
    s_pStarted = this;
}

AudioService::~AudioService()
{
    {
        std::lock_guard<std::mutex> lock(m_mixLock);
        // Set under m_mixLock, which Run holds while checking it and in its wait predicate, so the
        // notify below cannot be missed.
        m_bStop = true;
    }
    m_wake.notify_all();
    m_thread.join();
    s_pStarted = nullptr;
}

tAudioID AudioService::Start(std::unique_ptr<AudioSource> source, const AudioChannelSettings& settings,
                             AudioStart record)
{
    // The whole start, eviction included, runs under the mix lock, so the mixer never sees a
    // half-built channel.
    std::unique_lock<std::mutex> lock(m_mixLock);
    // Stays kNoAudioID unless a channel is added, so failed starts are logged in m_starts with
    // that id.
    record.id = kNoAudioID;
    std::string overlap;
    Channel channel;
    channel.settings = settings;
    channel.source = std::move(source);
    bool looped = false;
    // A source without a rate or a first frame is rejected; the first two frames prime the
    // interpolation before any mixing.
    if (channel.source != nullptr && channel.source->GetRate() > 0 && channel.Fetch(channel.current, looped))
    {
        channel.hasNext = channel.Fetch(channel.next, looped);
        channel.step = channel.source->GetRate();
        channel.voice = VoiceName(record);
        // Example: 22050 source frames at rate 22050 with a mix rate of 44100 give 44100 mixed
        // frames, one second.
        channel.lengthFrames = channel.source->GetFrames() * AUDIO_MIX_RATE / channel.step;
        if (m_channels.size() >= kAudioMaxChannels)
        {
            // The oldest of the lowest priority channels gives way, if it is not above the newcomer.
            std::list<Channel>::iterator weakest = m_channels.end();
            for (std::list<Channel>::iterator it = m_channels.begin(); it != m_channels.end(); ++it)
                if (weakest == m_channels.end() || it->settings.priority < weakest->settings.priority)
                    weakest = it;
            // Ties favour the newcomer, and the evicted channel gets its completed event; a higher
            // priority survivor leaves the list full, so the start fails.
            if (weakest->settings.priority <= settings.priority)
                EndChannelLocked(weakest, true);
        }
        // Still full means eviction was refused; the local channel, and its source with it, is
        // destroyed at the end of this block.
        if (m_channels.size() < kAudioMaxChannels)
        {
            channel.id = NextIdLocked();
            record.id = channel.id;
            if (!channel.voice.empty())
                overlap = VoiceOverlapLocked(channel.voice);
            m_channels.push_back(std::move(channel));
        }
    }
    // Only the latest AUDIO_STARTS_KEPT records are kept, oldest dropped first.
    if (m_starts.size() == standin::AUDIO_STARTS_KEPT)
        m_starts.pop_front();
    m_starts.push_back(record);
    // Wakes Run to deliver pending events, such as an evicted channel's completed event.
    if (!m_messages.empty())
        m_wake.notify_all();
    // The debug line is written after unlocking, so that output call holds no audio lock.
    lock.unlock();
    if (!overlap.empty())
        CDebugMPI(AUDIO_MODULE_ID).DebugOut(kDbgLvlImportant, "%s\n", overlap.c_str());
    return record.id;
}

std::string AudioService::VoiceOverlapLocked(const std::string& voice)
{
    // Two voices at once are two people talking over each other; the one named is the
    // latest still sounding, the one the newcomer cuts into. A voice stopped with
    // nothing mixed since was cut short to make room for this one (a category that
    // holds one voice stops the older): heard, that is the same clash.
    const Channel* sounding = nullptr;
    // The last match wins, and channels are appended in start order, so it is the latest started
    // voice still sounding.
    for (const Channel& channel : m_channels)
        if (!channel.voice.empty() && !channel.paused && !channel.ended)
            sounding = &channel;
    VoiceStop earlier = m_lastVoiceStop;
    // The recorded stop is consumed by every voice start, so it is reported at most once.
    m_lastVoiceStop = VoiceStop();
    if (sounding != nullptr)
        earlier = VoiceStop{sounding->voice, sounding->playedFrames, sounding->lengthFrames, m_uMixes};
    // A stop counts only if m_uMixes has not moved since, meaning no mix ran between stop and
    // start; a sounding voice always passes that test. Nothing is reported during a system pause.
    if (earlier.voice.empty() || earlier.mixes != m_uMixes || m_bSystemPaused)
        return std::string();
    char line[256];
    std::snprintf(line, sizeof(line), "audio: voice %s started %.1f s into %s (%.1f s), which %s", voice.c_str(),
                  static_cast<double>(earlier.playedFrames) / AUDIO_MIX_RATE, earlier.voice.c_str(),
                  static_cast<double>(earlier.lengthFrames) / AUDIO_MIX_RATE,
                  sounding != nullptr ? "still sounds" : "it cut short");
    return line;
}

tAudioID AudioService::NextIdLocked()
{
    // Ids count up and skip those in use, so an id comes back only after 2^32 starts.
    for (;;)
    {
        const tAudioID id = m_uNextId++;
        // Never hands out 0 or kNoAudioID; Reset sets the counter back to 1.
        if (id != 0 && id != kNoAudioID && FindLocked(id) == nullptr)
            return id;
    }
}

AudioService::Channel* AudioService::FindLocked(tAudioID id)
{
    for (Channel& channel : m_channels)
        if (channel.id == id)
            return &channel;
    return nullptr;
}

void AudioService::QueueLocked(const Channel& channel, tEventType type, uint32_t count)
{
    // Loop-end and completed events alike are dropped unless the channel has a listener and the
    // kAudioOptionsDoneMsgAfterComplete flag.
    if (channel.settings.listener == nullptr || (channel.settings.flags & kAudioOptionsDoneMsgAfterComplete) == 0)
        return;
    m_messages.push_back(
        PendingMessage{channel.settings.listener, type, {channel.id, channel.settings.payload, count}});
}

void AudioService::EndChannelLocked(std::list<Channel>::iterator channel, bool sendDone)
{
    if (sendDone)
        QueueLocked(*channel, kAudioCompletedEvent, channel->loops);
    m_channels.erase(channel);
    // Wakes Run so a queued event is delivered without waiting out its 5 ms sleep.
    m_wake.notify_all();
}

void AudioService::NoteVoiceStopLocked(const Channel& channel)
{
    // Only a voice actually being heard is noted; an ended or paused one was not cut short
    // audibly.
    if (!channel.voice.empty() && !channel.ended && !channel.paused)
        m_lastVoiceStop = VoiceStop{channel.voice, channel.playedFrames, channel.lengthFrames, m_uMixes};
}

void AudioService::Stop(tAudioID id, bool noDoneMessage)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    for (std::list<Channel>::iterator it = m_channels.begin(); it != m_channels.end(); ++it)
    {
        if (it->id == id)
        {
            // Noted before erasing, while the fields are still readable, so a voice started right
            // after can report the clash.
            NoteVoiceStopLocked(*it);
            EndChannelLocked(it, !noDoneMessage);
            return;
        }
    }
}

void AudioService::StopAll()
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    while (!m_channels.empty())
    {
        NoteVoiceStopLocked(m_channels.front());
        // Each stop overwrites m_lastVoiceStop, so only the last sounding voice in list order
        // stays recorded.
        EndChannelLocked(m_channels.begin(), true);
    }
}

void AudioService::SetPaused(tAudioID id, bool paused)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    if (Channel* channel = FindLocked(id))
        channel->paused = paused;
}

void AudioService::SetSystemPaused(bool paused)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    m_bSystemPaused = paused;
}

bool AudioService::IsPlaying(tAudioID id)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    const Channel* channel = FindLocked(id);
    // A missing id also covers channels that ended, since MixLocked erases ended channels within
    // the same call.
    return channel != nullptr && !channel->paused && !m_bSystemPaused;
}

bool AudioService::IsAnyPlaying()
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    if (m_bSystemPaused)
        return false;
    for (const Channel& channel : m_channels)
        if (!channel.paused)
            return true;
    return false;
}

uint32_t AudioService::GetTime(tAudioID id)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    const Channel* channel = FindLocked(id);
    // Truncated to whole milliseconds; playedFrames grows only while the channel is mixed
    // unpaused, so paused time does not count.
    return channel == nullptr ? 0u : static_cast<uint32_t>(channel->playedFrames / FRAMES_PER_MS);
}

bool AudioService::GetSettings(tAudioID id, AudioChannelSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    const Channel* channel = FindLocked(id);
    if (channel == nullptr)
        return false;
    settings = channel->settings;
    return true;
}

void AudioService::SetVolume(tAudioID id, uint8_t volume)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    if (Channel* channel = FindLocked(id))
        channel->settings.volume = volume;
}

void AudioService::SetPriority(tAudioID id, uint8_t priority)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    if (Channel* channel = FindLocked(id))
        channel->settings.priority = priority;
}

void AudioService::SetPan(tAudioID id, int8_t pan)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    if (Channel* channel = FindLocked(id))
        channel->settings.pan = pan;
}

uint8_t AudioService::GetMasterVolume()
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    return m_uMasterVolume;
}

void AudioService::SetMasterVolume(uint8_t volume)
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    // Keeps the volume times master product on the hundredths scale that MixLocked divides out.
    m_uMasterVolume = std::min<uint8_t>(volume, 100);
}

void AudioService::MixLocked(uint32_t frames)
{
    // Counted even when nothing is mixed; VoiceOverlapLocked compares this count to tell whether a
    // stop was followed by a mix.
    ++m_uMixes;
    m_mixed.assign(frames * 2u, 0);
    // A system pause emits silence and freezes every channel, so nothing advances, loops or ends.
    if (m_bSystemPaused)
        return;
    // Summed wide and clamped once at the end, so overlapping loud channels saturate instead of
    // wrapping.
    std::vector<int32_t> sum(frames * 2u, 0);
    for (Channel& channel : m_channels)
    {
        if (channel.paused)
            continue;
        // Gains in hundredths: the channel's volume, the master volume and the pan law
        // (the far side falls linearly, the near side stays whole).
        const int32_t pan = Clamp(channel.settings.pan, -100, 100);
        const int64_t gain = static_cast<int64_t>(channel.settings.volume) * m_uMasterVolume;
        // Example: volume 50, master 100, pan 40 give 5000 * 60 on the left and 5000 * 100 on the
        // right; a sample of 1000 then adds 300 left and 500 right after dividing by 1000000.
        const int64_t gains[2] = {gain * (pan > 0 ? 100 - pan : 100), gain * (pan < 0 ? 100 + pan : 100)};
        // A channel that ends mid-block adds nothing for the rest of the block.
        for (uint32_t i = 0; i < frames && !channel.ended; ++i)
        {
            for (uint32_t side = 0; side < 2; ++side)
            {
                const int32_t from = channel.current[side];
                const int32_t to = channel.hasNext ? channel.next[side] : from;
                // Example: with fraction at half the mix rate, from 100 and to 200 give 150.
                const int32_t sample =
                    from + static_cast<int32_t>((to - from) * static_cast<int64_t>(channel.fraction) / AUDIO_MIX_RATE);
                sum[i * 2u + side] += static_cast<int32_t>(sample * gains[side] / 1000000);
            }
            ++channel.playedFrames;
            // Example: a 22050 Hz source at a mix rate of 44100 adds 22050 per frame, so the
            // source advances every second mixed frame; a source faster than the mix rate can
            // advance several frames in the loop below.
            channel.fraction += channel.step;
            while (channel.fraction >= AUDIO_MIX_RATE && !channel.ended)
            {
                channel.fraction -= AUDIO_MIX_RATE;
                // The channel ends as soon as its position passes the last frame, so a
                // clip of n frames ends exactly n / rate seconds after its start.
                if (!channel.hasNext)
                {
                    channel.ended = true;
                    break;
                }
                channel.current[0] = channel.next[0];
                channel.current[1] = channel.next[1];
                bool looped = false;
                channel.hasNext = channel.Fetch(channel.next, looped);
                if (looped)
                    QueueLocked(channel, kAudioLoopEndEvent, ++channel.loops);
            }
        }
    }
    for (uint32_t i = 0; i < frames * 2u; ++i)
        m_mixed[i] = static_cast<int16_t>(Clamp(sum[i], -32768, 32767));
    // Ended channels are erased only after the whole block, with their completed event; the
    // iterator moves on before erasing so the loop stays valid.
    for (std::list<Channel>::iterator it = m_channels.begin(); it != m_channels.end();)
    {
        std::list<Channel>::iterator ended = it++;
        if (ended->ended)
            EndChannelLocked(ended, true);
    }
}

// Called under m_mixLock; no path takes m_mixLock while holding m_outputLock, so this order cannot
// deadlock against the others.
bool AudioService::CapturingLocked()
{
    std::lock_guard<std::mutex> lock(m_outputLock);
    return m_capture.IsOpen();
}

void AudioService::EmitMixed(uint32_t frames, bool toSystemOutput)
{
    // Runs without m_mixLock, so a blocking device write holds up no caller of the mix lock; the
    // capture gets every block, the device only when it sets the pace.
    std::lock_guard<std::mutex> lock(m_outputLock);
    m_capture.Write(m_mixed.data(), frames);
    if (toSystemOutput)
        m_output.Write(m_mixed.data(), frames);
}

void AudioService::Deliver()
{
    // Recursive because Run already holds this lock for the round, and a listener may call Forget
    // or Reset from inside Notify.
    std::lock_guard<std::recursive_mutex> deliverLock(m_deliverLock);
    for (;;)
    {
        PendingMessage message;
        {
            // One message is taken at a time and the lock is dropped before Notify, so a listener
            // may start or stop sounds; any events that queues are delivered by this same loop.
            std::lock_guard<std::mutex> lock(m_mixLock);
            if (m_messages.empty())
            {
                // m_bDelivering covers the gap while a message is out of the queue but not yet
                // handled, so Sync and IsIdle do not report idle too early.
                m_bDelivering = false;
                m_idle.notify_all();
                return;
            }
            message = m_messages.front();
            m_messages.pop_front();
            m_bDelivering = true;
        }
        if (message.listener != nullptr && message.listener->HandlesEvent(message.type))
        {
            const CAudioEventMessage event(message.type, message.data);
            // The device's interface hands listeners over as const; Notify is theirs to run.
            const_cast<IEventListener*>(message.listener)->Notify(event);
        }
    }
}

AudioService::Pace AudioService::CurrentPace() const
{
    if (Clock().manual)
        return Pace::eManualClock;
    return m_output.IsOpen() ? Pace::eSystemOutput : Pace::eRealTime;
}

// Read under m_mixLock by every caller.
bool AudioService::IsIdle() const { return m_uMixedMs == m_uRequestedMs && m_messages.empty() && !m_bDelivering; }

void AudioService::Run()
{
    typedef std::chrono::steady_clock Steady;
    Steady::time_point realBase = Steady::now();
    uint64_t realFrames = 0;
    Pace lastPace = Pace::eRealTime;
    for (;;)
    {
        // A whole round (mix, output, delivery) holds the delivery lock, so Reset and
        // Forget find the thread between rounds.
        std::unique_lock<std::recursive_mutex> round(m_deliverLock);
        std::unique_lock<std::mutex> lock(m_mixLock);
        if (m_bStop)
            return;
        const Pace pace = CurrentPace();
        // Switching pace restarts the wall-clock count, so time spent in another mode is not mixed
        // later as a backlog.
        if (pace != lastPace)
        {
            realBase = Steady::now();
            realFrames = 0;
            lastPace = pace;
        }
        uint32_t frames = 0;
        uint64_t manualMs = 0;
        if (pace == Pace::eManualClock)
        {
            // With nothing playing and nothing captured, the time passes in silence that
            // nobody hears: a test's jump of an hour costs no hour of mixing.
            if (m_uMixedMs < m_uRequestedMs && m_channels.empty() && !CapturingLocked())
            {
                m_uMixedMs = m_uRequestedMs;
                // Counting a mix here also tells VoiceOverlapLocked that time passed since any
                // recorded stop.
                ++m_uMixes;
            }
            if (m_uMixedMs < m_uRequestedMs)
                manualMs = std::min<uint64_t>(m_uRequestedMs - m_uMixedMs, BLOCK_FRAMES / FRAMES_PER_MS);
            frames = static_cast<uint32_t>(manualMs) * FRAMES_PER_MS;
        }
        else if (pace == Pace::eSystemOutput)
            frames = BLOCK_FRAMES;
        else
        {
            const uint64_t elapsedUs =
                std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - realBase).count();
            // Frames due since realBase minus those already mixed, capped at one block; after a 23
            // ms stall rounds mix 10, 10, then 3 ms.
            const uint64_t due = elapsedUs * AUDIO_MIX_RATE / 1000000u;
            frames = static_cast<uint32_t>(std::min<uint64_t>(due - realFrames, BLOCK_FRAMES));
            realFrames += frames;
        }
        if (frames > 0)
            MixLocked(frames);
        lock.unlock();
        if (frames > 0)
            EmitMixed(frames, pace == Pace::eSystemOutput);
        Deliver();
        lock.lock();
        // Added only after delivery, so IsIdle, and with it OnClockAdvanced, turns true only once
        // this block's events reached their listeners.
        m_uMixedMs += manualMs;
        if (IsIdle())
            m_idle.notify_all();
        round.unlock();
        if (pace == Pace::eSystemOutput)
            continue; // the device's write has paced this round
        if (pace == Pace::eRealTime && frames == BLOCK_FRAMES)
            continue; // catching up after a stall
        // Sleeps at most 5 ms, waking early to stop, to deliver queued messages or to mix owed
        // manual time.
        m_wake.wait_for(lock, std::chrono::milliseconds(5),
                        [this] { return m_bStop || !m_messages.empty() || m_uMixedMs < m_uRequestedMs; });
    }
}

void AudioService::OnClockAdvanced(uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mixLock);
    // Only the manual clock drives mixing; otherwise the call returns at once.
    if (!Clock().manual)
        return;
    m_uRequestedMs += ms;
    if (std::this_thread::get_id() == m_thread.get_id())
        return; // a listener moving the clock from the audio thread cannot wait for itself
    m_wake.notify_all();
    // Blocks the caller until every requested millisecond is mixed and its events delivered, or
    // until the clock leaves manual mode.
    m_idle.wait(lock, [this] { return IsIdle() || !Clock().manual; });
}

void AudioService::Sync()
{
    std::unique_lock<std::mutex> lock(m_mixLock);
    // On the audio thread the wait would need the very round that is running, so it returns at
    // once.
    if (std::this_thread::get_id() == m_thread.get_id())
        return;
    m_wake.notify_all();
    // Waits only for queued events, not for owed mixing.
    m_idle.wait(lock, [this] { return m_messages.empty() && !m_bDelivering; });
}

void AudioService::Forget(const void* listener)
{
    // Taking the delivery lock first waits out any round on the audio thread. Once this returns,
    // no event for the listener is in delivery or still queued for it, and its channels play on
    // without a listener.
    std::lock_guard<std::recursive_mutex> deliverLock(m_deliverLock);
    std::lock_guard<std::mutex> lock(m_mixLock);
    for (Channel& channel : m_channels)
        if (channel.settings.listener == listener)
            channel.settings.listener = nullptr;
    for (PendingMessage& message : m_messages)
        if (message.listener == listener)
            message.listener = nullptr;
}

bool AudioService::UseSystemOutput(bool use, const std::string& device)
{
    std::lock_guard<std::mutex> lock(m_outputLock);
    m_output.Close();
    if (use)
        m_output.Open(device, AUDIO_MIX_RATE);
    m_wake.notify_all();
    return m_output.IsOpen();
}

bool AudioService::StartCapture(const std::string& path)
{
    std::lock_guard<std::mutex> lock(m_outputLock);
    return m_capture.Open(path, AUDIO_MIX_RATE);
}

void AudioService::StopCapture()
{
    std::lock_guard<std::mutex> lock(m_outputLock);
    m_capture.Close();
}

std::vector<AudioStart> AudioService::GetStarts()
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    return std::vector<AudioStart>(m_starts.begin(), m_starts.end());
}

uint32_t AudioService::GetChannelCount()
{
    std::lock_guard<std::mutex> lock(m_mixLock);
    return static_cast<uint32_t>(m_channels.size());
}

void AudioService::Reset()
{
    {
        std::lock_guard<std::recursive_mutex> deliverLock(m_deliverLock);
        std::lock_guard<std::mutex> lock(m_mixLock);
        // Channels and queued events are discarded without completed events, and unmixed manual
        // time is dropped by catching m_uMixedMs up.
        m_channels.clear();
        m_messages.clear();
        m_bSystemPaused = false;
        m_uMasterVolume = 100;
        m_uNextId = 1;
        m_starts.clear();
        m_uMixedMs = m_uRequestedMs;
        m_lastVoiceStop = VoiceStop();
    }
    // Outputs close after the mix lock is released, keeping the mix-then-output lock order.
    std::lock_guard<std::mutex> lock(m_outputLock);
    m_capture.Close();
    m_output.Close();
}

namespace
{
// IfStarted keeps a reset, clock move or listener removal before any audio use from building the
// service and its thread.
ResetHook s_resetHook(
    []
    {
        if (AudioService* service = AudioService::IfStarted())
            service->Reset();
    });

ClockHook s_clockHook(
    [](uint32_t ms)
    {
        if (AudioService* service = AudioService::IfStarted())
            service->OnClockAdvanced(ms);
    });

ListenerForgetHook s_forgetHook(
    [](const void* listener)
    {
        if (AudioService* service = AudioService::IfStarted())
            service->Forget(listener);
    });
} // namespace
} // namespace detail

bool UseSystemAudioOutput(bool use, const std::string& device)
{
    return detail::AudioService::Instance().UseSystemOutput(use, device);
}

bool StartAudioCapture(const std::string& path) { return detail::AudioService::Instance().StartCapture(path); }

void StopAudioCapture() { detail::AudioService::Instance().StopCapture(); }

std::vector<AudioStart> AudioStarts() { return detail::AudioService::Instance().GetStarts(); }

uint32_t AudioChannelCount() { return detail::AudioService::Instance().GetChannelCount(); }

void SyncAudio() { detail::AudioService::Instance().Sync(); }
} // namespace standin
