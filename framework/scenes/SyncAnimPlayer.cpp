#include "framework/scenes/SyncAnimPlayer.h"

#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"

namespace ilfw
{
SyncAnimPlayer::SyncAnimPlayer()
    : m_uElapsed(0), m_uIndex(0), m_pAnimation(nullptr), m_framePeriod(il::Fixed(1000) / il::TileAnimation::DefaultFPS),
      m_bPlaying(false)
{
}

void SyncAnimPlayer::Play(il::TileAnimation* animation, const std::vector<il::u32>& sequences)
{
    m_sequences = sequences;
    m_uElapsed = 0;
    m_uIndex = 0;
    m_pAnimation = animation;
    if (animation != nullptr)
        m_bPlaying = true;
}

void SyncAnimPlayer::Stop()
{
    m_bPlaying = false;
    m_uIndex = 0;
    m_uElapsed = 0;
}

il::u16 SyncAnimPlayer::GetSequenceFrameCount() const
{
    if (m_uIndex >= m_sequences.size() || m_pAnimation == nullptr)
        return 0;
    const il::TileAnimData* data = m_pAnimation->GetTileAnimData();
    return data->GetSequenceFrameCount(data->GetSequenceIndexByName(m_sequences[m_uIndex]));
}

il::u32 SyncAnimPlayer::GetSequenceDuration() const
{
    return static_cast<il::u32>((il::Fixed(GetSequenceFrameCount()) * m_framePeriod).ToInt());
}

void SyncAnimPlayer::Update(il::u32 ms)
{
    if (!m_bPlaying || m_pAnimation == nullptr)
        return;
    m_uElapsed += ms;
    il::u32 duration = GetSequenceDuration();
    if (m_uElapsed >= duration)
    {
        // One boundary per update at most: time left beyond the next sequence waits
        // for the next update.
        m_uElapsed -= duration;
        ++m_uIndex;
        if (m_uIndex >= m_sequences.size())
        {
            Finish();
            return;
        }
        duration = GetSequenceDuration();
    }
    ShowFrame(FrameAt(duration));
}

il::s32 SyncAnimPlayer::FrameAt(il::u32 duration) const
{
    // A sequence of no time shows its first frame (the ratio has no value).
    if (duration == 0)
        return 0;
    const il::Fixed ratio = il::Fixed(static_cast<il::s32>(m_uElapsed)) / il::Fixed(static_cast<il::s32>(duration));
    return (ratio * il::Fixed(GetSequenceFrameCount())).ToInt();
}

void SyncAnimPlayer::ShowFrame(il::s32 frame)
{
    const il::u32 sequence = m_sequences[m_uIndex];
    m_pAnimation->Hold(sequence, 0, m_pAnimation->GetHFlip(), m_pAnimation->GetVFlip());
    m_pAnimation->Play(sequence, frame);
}

void SyncAnimPlayer::Finish()
{
    m_bPlaying = false;
    if (m_sequences.empty())
    {
        m_uIndex = 0;
        return;
    }
    m_uIndex = static_cast<il::u32>(m_sequences.size() - 1);
    // The count taken as 16 bits: an empty sequence asks for frame -1, which the
    // animation shows as its frame 0.
    ShowFrame(static_cast<il::s32>(GetSequenceFrameCount()) - 1);
}
} // namespace ilfw
