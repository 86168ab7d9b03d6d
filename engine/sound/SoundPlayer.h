#pragma once
// The only place that talks to the platform's audio service. Sounds start
// channels through it (streamed clips by name, samples in memory) and control them
// by channel id; when a channel ends, Update on the main thread tells the listener
// registered for it (the sound that played on it). The framework title creates the
// player at entry, updates it first in every frame and shuts it down at exit.
#include "engine/core/Event.h"
#include "engine/core/NoCopy.h"
#include "engine/sound/SoundPlayer_pf.h"

#include <map>
#include <string>

namespace il
{
class SoundPlayer : public SoundPlayer_pf, public EventSource<SoundPlayer>, public NoCopy
{
public:
    static SoundPlayer* m_pSoundPlayer;
    // Replaces any existing player. The arguments are not used.
    static void Create(int channels, bool unused);
    static void Destroy();

    SoundPlayer(int channels, bool unused);
    ~SoundPlayer() override;

    // folder: the audio root under the title's folder ("Audio/").
    void Initialize(const std::string& folder);
    // Stops everything, delivers the ends already reported, stops listening.
    void Shutdown();

    // Each returns the channel id, 0 when nothing started. listener (may be null)
    // is told when the channel ends.
    u32 PlayStreaming(const std::string& name, EventListener<SoundPlayer>* listener, u32 volume, u32 priority, s32 pan,
                      bool loop);
    u32 PlayMemory(void* data, u32 size, EventListener<SoundPlayer>* listener, u32 volume, u32 priority, s32 pan,
                   bool loop);

    // Per channel. A stopped channel's end reaches nobody.
    void Stop(u32 id);
    void Pause(u32 id);
    void Resume(u32 id);
    u32 Volume(u32 id);
    u32 Volume(u32 id, u8 volume);
    s32 Pan(u32 id);
    s32 Pan(u32 id, s8 pan);
    u32 Priority(u32 id);
    u32 Priority(u32 id, s8 priority);
    u32 GetTime(u32 id);
    bool IsPlaying(u32 id);

    // Whole system. StopAll keeps the channels' listeners: their ends are delivered.
    void StopAll();
    void Pause();
    void Resume();
    u32 Volume();
    u32 Volume(u8 volume);
    bool IsPlaying();

    void RemoveSoundListener(EventListener<SoundPlayer>* listener, u32 id);
    void RemoveSoundListener(u32 id);

    // Main thread, first in every frame: tells the listeners of the channels that ended.
    void Update(u32 ms);

private:
    u32 Listen(u32 id, EventListener<SoundPlayer>* listener);
    // The device half's start calls; each answers the platform's id (0xFFFFFFFF: none).
    u32 StartStreaming(const std::string& path, u32 volume, u32 priority, s32 pan, bool loop);
    u32 StartMemory(void* data, u32 size, u32 volume, u32 priority, s32 pan, bool loop);
    // Where a streamed clip's file is: the audio folders, else the platform; "" for nowhere.
    std::string FindStreamingFile(const std::string& fileName);

    std::map<u32, EventListener<SoundPlayer>*> m_channelListeners;
};
} // namespace il
