/*
 * Plays one heroine line as a sequencer item that drives two inner items itself: the gesture item,
 * made only when her lip-sync list for the clip is not empty, and the clip's streaming sound.
 * After both it returns her to idle.
 */
#include "game/activities/a4/A4QuillaVOSeqItem.h"

#include "engine/graphics/TileAnimation.h"
#include "framework/scenes/SoundSeqItems.h"
#include "framework/scenes/SyncAnimSeqItem.h"
#include "game/activities/a4/A4Quilla.h"
#include "game/activities/a4/A4Shared.h"

namespace game
{
namespace
{
using a4::VOICE;
using a4::VOICE_PRIORITY;

void Start(ilfw::SequencerItem* item)
{
    item->SetActive(true);
    item->Initialize();
}

void Stop(ilfw::SequencerItem* item)
{
    // A null or inactive item is left alone, so Terminate does nothing for a part that is missing
    // or has finished.
    if (item == nullptr || !item->IsActive())
        return;
    item->SetActive(false);
    item->Terminate();
}
} // namespace

A4QuillaVOSeqItem::A4QuillaVOSeqItem(A4Quilla* quilla, const std::string& clip, il::u32 id)
    : SequencerItem(id), m_pQuilla(quilla), m_pGestures(nullptr), m_pClip(nullptr), m_bGesturesRunning(false)
{
    const std::vector<il::u32> gestures = quilla->GetSequenceList(clip);
    // The gesture player needs at least one sequence.
    if (!gestures.empty())
        m_pGestures = new ilfw::SyncAnimSeqItem(quilla->GetAnimation(), gestures, 0);
    m_pClip = new ilfw::PlayStreamingSoundSeqItem(clip.c_str(), VOICE, 0, true, VOICE_PRIORITY);
}

A4QuillaVOSeqItem::~A4QuillaVOSeqItem()
{
    delete m_pGestures;
    delete m_pClip;
}

void A4QuillaVOSeqItem::Initialize()
{
    if (m_pGestures != nullptr)
        Start(m_pGestures);
    // Without gestures, Update goes straight to the clip.
    m_bGesturesRunning = m_pGestures != nullptr;
    Start(m_pClip);
    // Looping is off while the line runs; Idle turns it back on.
    m_pQuilla->GetAnimation()->SetLoop(false);
}

bool A4QuillaVOSeqItem::Update(il::u32 ms)
{
    if (m_bGesturesRunning)
    {
        m_bGesturesRunning = m_pGestures->Update(ms);
        if (m_bGesturesRunning)
            return true;
    }
    // After the gestures, the item lasts only while the clip item is active and its Update reports
    // that it has more to do.
    if (m_pClip->IsActive() && m_pClip->Update(ms))
        return true;
    m_pQuilla->Idle();
    return false;
}

void A4QuillaVOSeqItem::Terminate()
{
    // Checked before Stop clears the active flags, so idle is restored only when the item or its
    // clip had started.
    const bool started = IsActive() || m_pClip->IsActive();
    Stop(m_pGestures);
    Stop(m_pClip);
    if (started)
        m_pQuilla->Idle();
    SequencerItem::Terminate();
}
} // namespace game
