#pragma once
// The sequencer items that play sounds through the sound manager's categories.
//
// The first two own their sound, built from a name with bind on. Fire-and-forget
// hands the manager a copy that it owns and deletes when it ends, so the item is done
// at once and may be deleted while the sound goes on; otherwise the item's own sound
// plays, the item waits for it, and terminating the item (its end, a cancellation or
// the sequencer emptied) stops it.
//
// The "My" items use a caller's sound, which must outlive the item: play it (after
// loading a clip name into it, for a streaming sound) and wait, or only wait for one
// that already plays. Terminating a waiting item stops that sound.
//
// A sound that cannot play (a missing file, a full category) leaves a waiting item
// nothing to wait for: it ends in its first frame.
#include "engine/sound/Sound.h"
#include "framework/scenes/SequencerItem.h"

#include <memory>
#include <string>

namespace ilfw
{
// The common part: a sound played in a category, and waited for unless told not to.
class SoundSeqItem : public SequencerItem
{
public:
    // No-wait: done at once; else runs while the sound plays.
    bool Update(il::u32 ms) override;
    // Unless no-wait: stops the sound.
    void Terminate() override;

protected:
    SoundSeqItem(il::Sound* sound, il::u32 category, bool noWait, il::u32 id);
    // With copy the manager plays (and owns) a copy of the sound.
    void PlaySound(bool copy);

    il::Sound* m_pSound;

private:
    il::u32 m_uCategory;
    bool m_bNoWait;
};

// Owns its sound; fire-and-forget plays a copy and does not wait.
class OwnSoundSeqItem : public SoundSeqItem
{
public:
    void Initialize() override;

protected:
    OwnSoundSeqItem(il::Sound* sound, il::u32 category, bool fireAndForget, il::u32 priority, il::u32 id);

private:
    std::unique_ptr<il::Sound> m_pOwnSound;
    bool m_bFireAndForget;
    il::u32 m_uPriority;
};

class PlayStreamingSoundSeqItem : public OwnSoundSeqItem
{
public:
    PlayStreamingSoundSeqItem(const char* clip, il::u32 category, il::u32 id, bool fireAndForget,
                              il::u32 priority = 100);
};

class PlayMemorySoundSeqItem : public OwnSoundSeqItem
{
public:
    PlayMemorySoundSeqItem(const char* name, il::u32 category, bool fireAndForget, il::u32 priority = 100,
                           il::u32 id = 0);
};

class PlayMyStreamingSoundSeqItem : public SoundSeqItem
{
public:
    PlayMyStreamingSoundSeqItem(il::StreamingSound* sound, il::u32 category, const std::string& clip, bool noWait,
                                il::u32 id = 0);

    void Initialize() override;

private:
    il::StreamingSound* m_pStreamingSound;
    std::string m_strClip;
};

class PlayMyMemorySoundSeqItem : public SoundSeqItem
{
public:
    PlayMyMemorySoundSeqItem(il::MemorySound* sound, il::u32 category, bool noWait, il::u32 id = 0);

    void Initialize() override;
};

// Waits for a caller's sound that already plays; terminating the item always stops it.
class WaitOnMyStreamingSoundSeqItem : public SoundSeqItem
{
public:
    explicit WaitOnMyStreamingSoundSeqItem(il::StreamingSound* sound, il::u32 id = 0);
};
} // namespace ilfw
