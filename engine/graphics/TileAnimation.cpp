// Playback of TileAnimation: construction, sequences and frame steps, holds,
// callbacks, position and anchor, the colour fade. Drawing and geometry queries are in
// TileAnimationGeometry.cpp.
#include "engine/graphics/TileAnimation.h"

#include "engine/graphics/GraphicsConstants.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimFrame.h"

namespace il
{
Fixed TileAnimation::DefaultFPS = Fixed(12);

namespace
{
using graphics::ONE;

// Elapsed milliseconds enter 16.16 arithmetic by the 16-bit shift (so single values
// must stay below 32,768 ms).
Fixed MillisecondsToFixed(u32 ms) { return Fixed::FromRaw(static_cast<s32>(ms << 16u)); }
} // namespace

TileAnimation::TileAnimation(TileAnimData* data)
    : m_pData(data), m_uCurrentFrame(0), m_playbackSpeed(ONE), m_basePlaybackSpeed(ONE), m_bEnded(0),
      m_bRelativeLayering(1), m_bPlayingForward(1), m_hScale(ONE), m_vScale(ONE), m_hFlipSign(1), m_vFlipSign(1),
      m_pFrameHolder(data->GetNewFrameHolder()), m_pBoundsSeries(nullptr), m_uCurrentSequence(0), m_alpha(ONE),
      m_modulationColour(ONE, ONE, ONE), m_uFadeElapsed(0), m_uFadeDuration(0), m_bAnchorOn(0), m_bLooping(0),
      m_bQuarterTexelInset(1), m_uLastSequenceHash(0), m_uAnchorHash(0), m_pAnchorSeries(nullptr)
{
    SetFramesPerSecond(DefaultFPS);
    SetPlaybackSpeed(ONE);
    const u16 callbacks = data->GetLargestCallbackCount();
    if (callbacks != 0)
    {
        m_pCallbackNames.reset(new u32[callbacks]());
        m_pCallbackValues.reset(new u32[callbacks]());
    }
    const u16 layers = data->GetLayerCount();
    m_pLayerStates.reset(new LayerState[layers]);
    for (u16 i = 0; i < layers; ++i)
    {
        const AnimFile::LayerEntry* entry = data->GetLayerEntry(i);
        m_pLayerStates[i] = {entry->m_uName, entry->m_depth, ONE, 1};
    }
}

TileAnimation::~TileAnimation() { delete m_pFrameHolder; }

// --- Frame rate and speed --------------------------------------------------------------

void TileAnimation::SetFramesPerSecond(Fixed fps)
{
    m_framesPerSecond = fps;
    if (fps <= 0)
    {
        // Never reached: the animation does not step.
        m_framePeriod = Fixed::FromRaw(0x7FFFFFFF);
        return;
    }
    // (1000 << 48) / raw fps, shifted right by 16: 1000 / fps in 16.16.
    const s64 quotient = (s64(1000) << 48) / fps.GetRaw();
    m_framePeriod = Fixed::FromRaw(static_cast<s32>(static_cast<u32>(static_cast<u64>(quotient >> 16))));
    // Rates so slow that the period does not fit 16.16 never step (a period of 0 or
    // less would step every update and divide by zero).
    if (m_framePeriod <= 0)
        m_framePeriod = Fixed::FromRaw(0x7FFFFFFF);
}

void TileAnimation::SetPlaybackSpeed(Fixed speed)
{
    m_playbackSpeed = speed;
    m_basePlaybackSpeed = speed;
}

void TileAnimation::SetPlaybackForward(bool forward) { m_bPlayingForward = forward ? 1 : 0; }
bool TileAnimation::IsPlaybackForward() const { return m_bPlayingForward != 0; }

// --- Playing ---------------------------------------------------------------------------

void TileAnimation::Play(u32 name, s32 start)
{
    m_uLastSequenceHash = name;
    const u16 index = m_pData->GetSequenceIndexByName(name);
    const s32 count = m_pData->GetSequenceFrameCount(index);
    // Negative starts count back from the end: -1 is the last frame, -count frame 0.
    // A sequence without frames shows frame 0 and counts as ended.
    const u16 frame = count == 0 ? 0 : static_cast<u16>(((start % count) + count) % count);
    SetPlaybackForward(start >= 0);
    if (m_bAnchorOn)
        m_pAnchorSeries = GetPointSeries(m_uAnchorHash, name);
    // This is what ends a hold.
    m_playbackSpeed = m_basePlaybackSpeed;
    PlayAnimSequence(m_uLastSequenceHash);
    SetCurrentFrame(frame);
    if (count == 0)
        m_bEnded = 1;
}

void TileAnimation::Play(u32 name, s32 start, bool hFlip, bool vFlip)
{
    Play(name, start);
    SetHFlip(hFlip);
    SetVFlip(vFlip);
}

void TileAnimation::Hold(u32 name, s32 frame, bool hFlip, bool vFlip)
{
    Play(name, frame, hFlip, vFlip);
    m_playbackSpeed = 0;
}

void TileAnimation::Hold(bool hFlip, bool vFlip) { Hold(m_uLastSequenceHash, GetCurrentFrame(), hFlip, vFlip); }

void TileAnimation::PlayAnimSequence(u32 name)
{
    m_uCurrentFrame = 0;
    m_uCurrentSequence = m_pData->GetSequenceIndexByName(name);
    m_pBoundsSeries = HasRectSeries(AnimFile::BOUNDS_RECT, AnimFile::CURRENT_SEQUENCE)
                          ? m_pData->GetRectSeries(m_uCurrentSequence, AnimFile::BOUNDS_RECT)
                          : nullptr;
    m_pAnchorSeries = m_uAnchorHash != 0 ? m_pData->GetPointSeries(m_uCurrentSequence, m_uAnchorHash) : nullptr;
    m_bEnded = 0;
    m_frameTimer = 0;
    RefillCallbacks();
}

void TileAnimation::SetCurrentFrame(u16 frame)
{
    m_uCurrentFrame = frame;
    m_bEnded = 0;
    RefillCallbacks();
}

void TileAnimation::RestartAnimation() { SetCurrentFrame(0); }
u16 TileAnimation::GetCurrentFrame() const { return m_uCurrentFrame; }
u16 TileAnimation::GetTotalFrames() { return m_pData->GetSequenceFrameCount(m_uCurrentSequence); }
bool TileAnimation::IsAnimEnded() const { return m_bEnded != 0; }
u16 TileAnimation::GetCurrentSequenceIndex() const { return m_uCurrentSequence; }

void TileAnimation::Update(u32 ms)
{
    m_frameTimer += MillisecondsToFixed(ms) * m_playbackSpeed;
    if (m_frameTimer >= m_framePeriod)
    {
        // One step however many periods passed; whole periods beyond it are dropped.
        StepFrame();
        m_frameTimer = Fixed::FromRaw(m_frameTimer.GetRaw() % m_framePeriod.GetRaw());
        RecomputeWorldPosition();
    }
    StepColourFade(ms);
}

void TileAnimation::StepFrame()
{
    const u16 count = GetTotalFrames();
    if (count == 0)
    {
        m_bEnded = 1;
        return;
    }
    if (m_bPlayingForward)
    {
        if (m_uCurrentFrame < count - 1)
            ++m_uCurrentFrame;
        else if (m_bLooping)
            m_uCurrentFrame = 0;
        else
        {
            m_bEnded = 1;
            return;
        }
    }
    else
    {
        if (m_uCurrentFrame > 0)
            --m_uCurrentFrame;
        else if (m_bLooping)
            m_uCurrentFrame = count - 1;
        else
        {
            m_bEnded = 1;
            return;
        }
    }
    RefillCallbacks();
}

// --- Callbacks -------------------------------------------------------------------------

// While held (speed 0) the slots stay as they were; GetCallback then answers 0.
void TileAnimation::RefillCallbacks()
{
    const u16 largest = m_pData->GetLargestCallbackCount();
    if (m_playbackSpeed == 0 || !m_pCallbackNames || largest == 0)
        return;
    const u16 count = m_pData->GetSequenceEntry(m_uCurrentSequence)->m_uCallbackSeries;
    for (u16 i = 0; i < largest; ++i)
    {
        m_pCallbackNames[i] = i < count ? m_pData->GetCallbackName(m_uCurrentSequence, i) : 0u;
        m_pCallbackValues[i] = i < count ? m_pData->GetCallbackValue(m_uCurrentSequence, i, m_uCurrentFrame) : 0u;
    }
}

u32 TileAnimation::GetCallback(u32 name) const
{
    if (m_playbackSpeed == 0 || !m_pCallbackNames)
        return 0;
    for (u16 i = 0; i < m_pData->GetLargestCallbackCount(); ++i)
        if (m_pCallbackNames[i] == name)
            return m_pCallbackValues[i];
    return 0;
}

void TileAnimation::ClearPendingCallback(u32 name)
{
    if (!m_pCallbackNames)
        return;
    for (u16 i = 0; i < m_pData->GetLargestCallbackCount(); ++i)
    {
        if (m_pCallbackNames[i] != name)
            continue;
        m_pCallbackNames[i] = 0;
        m_pCallbackValues[i] = 0;
    }
}

// --- Position and anchor ---------------------------------------------------------------

void TileAnimation::SetPosition(const Vector3& position)
{
    m_position = position;
    RecomputeWorldPosition();
}

void TileAnimation::SetDepth(Fixed depth) { SetPosition(Vector3(m_position.x, m_position.y, depth)); }

// With the anchor on, the anchor point of the current frame (flipped) sits at the
// position; world z is left alone then.
void TileAnimation::RecomputeWorldPosition()
{
    if (!m_bAnchorOn)
    {
        m_worldPosition = m_position;
        return;
    }
    const Vector3 p = GetAnimationPoint(m_pAnchorSeries, m_uCurrentFrame);
    m_worldPosition.x = m_hFlipSign > 0 ? m_position.x - p.x : m_position.x + p.x;
    m_worldPosition.y = m_vFlipSign > 0 ? m_position.y - p.y : m_position.y + p.y;
}

void TileAnimation::SetAnchor(u32 name)
{
    if (GetAnimInfo() == nullptr)
    {
        m_bAnchorOn = 0;
        return;
    }
    m_pAnchorSeries = GetPointSeries(name, AnimFile::CURRENT_SEQUENCE);
    if (m_pAnchorSeries != nullptr)
    {
        SetAnchorHash(name);
        m_bAnchorOn = 1;
    }
    else
    {
        m_bAnchorOn = 0;
        SetAnchorHash(0);
    }
    RecomputeWorldPosition();
}

void TileAnimation::SetAnchorEnabled(bool enabled)
{
    m_bAnchorOn = (enabled && m_uAnchorHash != 0) ? 1 : 0;
    RecomputeWorldPosition();
}

// --- Colour fade -----------------------------------------------------------------------

void TileAnimation::ModulateColor(const Vector3& from, const Vector3& to, u32 ms)
{
    m_fadeStart = from;
    m_fadeEnd = to;
    m_uFadeDuration = ms;
    m_uFadeElapsed = 0;
}

// Runs whether held or not; the elapsed time is not scaled by the playback speed. The
// first update after ModulateColor shows the start colour.
void TileAnimation::StepColourFade(u32 ms)
{
    if (m_uFadeDuration == 0)
        return;
    const Fixed t = MillisecondsToFixed(m_uFadeElapsed) / MillisecondsToFixed(m_uFadeDuration);
    if (t >= ONE)
    {
        m_modulationColour = m_fadeEnd;
        m_uFadeDuration = 0;
        return;
    }
    const Fixed rest = ONE - t;
    m_modulationColour = Vector3(m_fadeStart.x * rest + m_fadeEnd.x * t, m_fadeStart.y * rest + m_fadeEnd.y * t,
                                 m_fadeStart.z * rest + m_fadeEnd.z * t);
    m_uFadeElapsed += ms;
}

void TileAnimation::SetModulationColor(const Vector3& colour) { m_modulationColour = colour; }
const Vector3& TileAnimation::GetModulationColor() const { return m_modulationColour; }
} // namespace il
