#pragma once
// A playable sound with its settings (name, volume, pan, priority, loop, type) and
// its playback state. Streaming sounds are clips the platform streams from ".ogg"
// files; memory sounds play 16-bit samples decoded from a ".wav" file into a
// buffer that every memory sound of the name shares. Scenes and sequencer items own
// sounds and hand them (or copies) to the sound manager, whose categories listen
// to their events; each sound in turn listens to the sound player for the end of
// its channel.
#include "engine/core/Event.h"
#include "engine/core/Types.h"

#include <string>

namespace il
{
class SoundPlayer;
class SoundBuffer;

// The events a sound fires to its listeners (the first word of the event data).
struct SoundEvent
{
    enum eSoundEvent
    {
        eStarted = 0,
        eStopped = 2,
        eFailed = 3,
        eFinished = 4
    };
};

// GetClass of the two kinds; also the index of the sound manager's global limits.
struct SoundClass
{
    enum eSoundClass
    {
        eMemory = 0,
        eStreaming = 1
    };
};

class Sound : public EventListener<SoundPlayer>, public EventSource<Sound>
{
public:
    explicit Sound(bool bind);
    // Copies the settings and the name; the copy is idle and has no listeners.
    Sound(const Sound& other);
    Sound& operator=(const Sound&) = delete;

    // The player's notification that the channel ended.
    void OnEventOccurred(SoundPlayer* player, const EventData* data) override;
    ~Sound() override;

    // A new sound of the same kind made by the copy constructor; the caller owns it.
    virtual Sound* Copy() const = 0;
    // Starts a channel; true when one is running.
    virtual bool Play() = 0;
    virtual std::string GetName() const;
    virtual u32 GetClass() const = 0;
    // One ducking step, once per frame; ms is not used.
    virtual void Update(u32 ms);
    virtual void Stop();
    virtual void Pause();
    // True only when this call resumed the channel (pauses nest).
    virtual bool Resume();
    virtual void SetVolume(u32 volume);
    virtual void SetPriority(u32 priority);
    virtual void SetPan(s32 pan);
    virtual void SetIsDucked(bool ducked);
    virtual void SetLoop(bool loop);
    virtual void SetBind(bool bind);
    virtual void SetType(u32 type);
    virtual u32 GetVolume() const;
    virtual u32 GetPriority() const;
    virtual s32 GetPan() const;
    virtual bool GetIsDucked() const;
    virtual u32 GetId() const;
    virtual bool GetLoop() const;
    virtual bool GetBind() const;
    virtual u32 GetType() const;
    virtual bool IsPlaying() const;
    virtual bool IsPaused() const;
    virtual u32 GetElapsedTime() const;

protected:
    // After step 1 of a play: takes the player's channel id (0: none) and fires
    // started or failed. Returns whether the sound plays, decided before the event,
    // since a listener may delete the sound (a category deleting its copy).
    bool FinishPlay(u32 channelId);
    void Fire(SoundEvent::eSoundEvent event);
    // The listener to give the player: the sound itself when bound.
    EventListener<SoundPlayer>* ChannelListener();
    // What destruction does to a channel still held: a bound sound stops it, an
    // unbound one only asks the player to forget its listener.
    void ReleaseChannel();
    static SoundPlayer& Player();

    bool m_bBind;
    bool m_bPlaying;
    bool m_bPaused;
    bool m_bLoop;
    bool m_bDucked;
    u32 m_uVolume;
    u32 m_uChannelId;
    u32 m_uPriority;
    s32 m_iPauseCount;
    s32 m_iPan;
    u32 m_uType;
    std::string m_strName;
};

// A clip streamed by the platform from an ".ogg" file found by name.
class StreamingSound : public Sound
{
public:
    // Bound and unnamed: music objects and members filled later by Load.
    StreamingSound();
    StreamingSound(const std::string& name, bool bind);
    StreamingSound(const StreamingSound& other);

    Sound* Copy() const override;
    bool Play() override;
    u32 GetClass() const override;
    // Points the sound at another clip (stopping it first).
    virtual void Load(const std::string& name);
};

// 16-bit samples decoded from a ".wav" file into a shared buffer.
class MemorySound : public Sound
{
public:
    explicit MemorySound(bool bind);
    MemorySound(const std::string& name, bool bind);
    // Shares the buffer, adding a reference.
    MemorySound(const MemorySound& other);
    ~MemorySound() override;

    Sound* Copy() const override;
    bool Play() override;
    u32 GetClass() const override;
    // Stops the sound and takes the buffer of the name: a sound group's, or a new one
    // decoded from the file.
    virtual void Load(const std::string& name);

    SoundBuffer* GetBuffer() const { return m_pBuffer; }

private:
    void ReleaseBuffer();

    SoundBuffer* m_pBuffer;
};
} // namespace il
