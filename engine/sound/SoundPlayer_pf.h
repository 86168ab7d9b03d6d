#pragma once
// Device half of il::SoundPlayer: the platform's audio and kernel services and the
// hand-over of ended channels from the platform's audio thread to the main thread.
// The audio thread calls Notify, which only queues the channel's id under the
// mutex; the player's Update on the main thread takes the queue.
#include "engine/core/Types.h"

#include "Kesto/AudioMPI.h"
#include "Kesto/KernelMPI.h"

#include <list>
#include <string>

namespace il
{
// The event types the player listens to: every audio event.
extern const Vantrel::Kesto::tEventType kSoundTypes[1];

class SoundPlayer_pf : public Vantrel::Kesto::IEventListener
{
public:
    SoundPlayer_pf(int channels, bool unused);
    ~SoundPlayer_pf() override;

    // Audio thread: queues the id of a channel that ended; every other message is dropped.
    Vantrel::Kesto::tEventStatus Notify(const Vantrel::Kesto::IEventMessage& message) override;

protected:
    // Main thread: moves the queued ids, oldest first, into ids.
    void TakeEndedIds(std::list<u32>& ids);

    std::string m_strResourceFolder;
    std::list<u32> m_endedIds;
    Vantrel::Kesto::tMutex m_mutex;
    Vantrel::Kesto::CKernelMPI m_kernel;
    Vantrel::Kesto::CAudioMPI m_audio;
};
} // namespace il
