/*
 * Plays a ModelFile's sequences for one instance, cross-fading from the previous sequence when
 * Play is given a blend time. Each of the two SequenceInstance records tracks a key-frame index,
 * that key frame's interval and a time in milliseconds. UpdateSequenceInstance turns these into
 * the FrameTupple weight t between a key frame and the next one. UpdatePose also moves the
 * cross-fade weight and takes or drops key frames through the model's LoadKeyFrame and
 * ReleaseKeyFrame. Whenever a pair of key frames changes, the bounding volume and radius are
 * recomputed; material overrides, enabled meshes and sequence events are reported through
 * FireEvent.
 */
#include "engine/render3d/ModelInstance.h"

#include "engine/core/Debug.h"
#include "engine/core/FixedMath.h"
#include "engine/core/GameHost.h"
#include "engine/render3d/ModelFile.h"
#include "engine/render3d/SpaceConstants.h"

namespace il
{
namespace
{
using render3d::Abs;
using render3d::BOX_START;
using render3d::ONE;
// Values are 16.16 fixed point. -1 is the weight of a pair not in use, and one half is the
// rounding point for SnapToKeyFrames.
const Fixed MINUS_ONE = Fixed::FromRaw(static_cast<s32>(0xFFFF0000u));
const Fixed HALF = Fixed::FromRaw(0x8000);
const u32 NONE = 0xFFFFFFFFu;

// Returns 0 without a game host, so Play then starts its intervals at time 0.
u32 Now() { return GameHost::s_pGameHost != nullptr ? GameHost::s_pGameHost->GetCurrentFrameTime() : 0; }

// elapsed / span as a 16.16 fraction, formed in 64 bits so spans past 32.768 s do not
// wrap; elapsed is held to the span.
Fixed Ratio(u32 elapsed, u32 span)
{
    if (span == 0)
        return Fixed();
    if (elapsed > span)
        elapsed = span;
    // Example: elapsed 50 over a span of 200 gives (50 << 16) / 200 = 16384, which is 0.25.
    return Fixed::FromRaw(static_cast<s32>((static_cast<u64>(elapsed) << 16) / span));
}

Fixed Larger(Fixed a, Fixed b) { return a > b ? a : b; }

// The six box values: minimum x, y, z, then maximum x, y, z.
Fixed BoxValue(const MeshRenderData* d, u32 i)
{
    const Vector3& v = i < 3 ? d->boxMinimum : d->boxMaximum;
    const u32 axis = i % 3;
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Indices follow the same order as BoxValue, so VolumeValue(v, i) and BoxValue(d, i) name the same
// bound.
Fixed& VolumeValue(Volume& volume, u32 i)
{
    Fixed* values[6] = {&volume.minX, &volume.minY, &volume.minZ, &volume.maxX, &volume.maxY, &volume.maxZ};
    return *values[i];
}

SequenceInstance NoSequence() { return SequenceInstance{nullptr, NONE, NONE, NONE, 0}; }
} // namespace

bool ModelInstance::sm_bDisableAllInterpolation = false;

ModelInstance::ModelInstance(ModelFile* model)
    : m_pModel(model), m_outgoing(),
      m_playing(), m_outgoingPair{nullptr, nullptr, MINUS_ONE}, m_playingPair{nullptr, nullptr, MINUS_ONE},
      m_crossFade(MINUS_ONE), m_boundingVolume(), m_uCrossFadeStart(0), m_uCrossFadeEnd(0), m_bPlaying(false),
      m_bInterpolationOff(false), m_bCulled(false), m_bVisible(true), m_bLooping(false)
{
    // An instance of a model without data keeps a null model and empty override and mesh lists, so
    // the other methods find nothing to act on.
    if (model == nullptr || !model->HasData())
    {
        AutomationPrintf("ModelInstance: model without data, nothing will play\n");
        m_pModel = nullptr;
        return;
    }
    // One override slot per material, where null means the model's own material; every mesh starts
    // enabled.
    m_overrides.assign(model->GetMaterialCount(), nullptr);
    m_meshEnabled.assign(model->GetMeshCount(), 1);
}

ModelInstance::~ModelInstance() = default;

u32 ModelInstance::CalculateKeyFrameDuration(const Sequence* sequence, u32 index) const
{
    u32 frames = sequence->framesPerKeyFrame;
    const u32 count = sequence->GetKeyFrameCount();
    // A positive rate override replaces the sequence's own rate for every key frame.
    const Fixed rate = m_frameRateOverride > Fixed() ? m_frameRateOverride : sequence->frameRate;
    // Loaded sequences have both above 0; a record built by hand may not.
    if (frames == 0 || rate <= Fixed())
        return 1;
    // The last interval covers only the frames left over: 10 key frames at 4 frames each gives 10
    // % 4 = 2 frames for the last one.
    if (index == count - 1 && count % frames != 0)
        frames = count % frames;
    // (frames * 1000 in 16.16) / rate, truncated to whole ms; in 64 bits so long
    // intervals do not wrap.
    const u64 ms = (static_cast<u64>(frames) * 1000u << 16) / static_cast<u32>(rate.GetRaw());
    // Durations are kept at 1 ms or more and capped at NONE.
    if (ms == 0)
        return 1;
    return ms > NONE ? NONE : static_cast<u32>(ms);
}

void ModelInstance::Play(u32 sequenceId, u32 blendMs)
{
    // The cross-fade window starts at the current playing time. That time becomes the outgoing
    // time after the copy below, so both are measured on the same clock.
    m_uCrossFadeStart = m_playing.time;
    m_uCrossFadeEnd = m_playing.time + blendMs;
    m_bPlaying = false;
    const Sequence* sequence = m_pModel != nullptr ? m_pModel->FindSequence(sequenceId) : nullptr;
    // An unknown id, or a model without data, leaves playback stopped and the current pairs
    // untouched.
    if (sequence == nullptr)
        return;
    m_bPlaying = true;
    m_bLooping = sequence->looping != 0;
    // Any earlier outgoing sequence is dropped. With a blend, the current sequence becomes the
    // outgoing one and keeps its index and interval; its frames are loaded again into
    // m_outgoingPair through UpdatePose.
    ReleaseFrames(m_outgoingPair);
    if (blendMs > 0)
    {
        m_outgoing = m_playing;
        m_crossFade = ONE;
    }
    else
    {
        // Without a blend, the old playing frames are released now and no cross-fade runs.
        ReleaseFrames(m_playingPair);
        m_outgoing = NoSequence();
        m_crossFade = Fixed();
    }
    const u32 now = Now();
    m_playingPair.t = Fixed();
    // Starts at key frame 0 with its interval beginning now. Frames of the previous sequence still
    // in m_playingPair are swapped out when LoadKeyframes next runs.
    m_playing = SequenceInstance{sequence, 0, now, now + CalculateKeyFrameDuration(sequence, 0), now};
    UpdatePose();
    // The event carries the outgoing sequence, which is null when there was no blend.
    SendSequenceEvent(EVENT_SEQUENCE_STARTED, m_outgoing.sequence);
    if (blendMs == 0)
        SendSequenceEvent(EVENT_PLAYING_ALONE, nullptr);
}

void ModelInstance::Update(u32 elapsedMs)
{
    if (!m_bPlaying || m_playing.sequence == nullptr)
        return;
    // A sequence that does not loop stops on reaching its last key frame: its last
    // interval is not played out.
    if (!m_bLooping && m_playing.index == m_playing.sequence->GetKeyFrameCount() - 1)
    {
        m_bPlaying = false;
        return;
    }
    // Both clocks advance together, so the outgoing time keeps measuring the cross-fade from
    // m_uCrossFadeStart.
    m_outgoing.time += elapsedMs;
    m_playing.time += elapsedMs;
    UpdatePose();
}

void ModelInstance::UpdateSequenceInstance(SequenceInstance& instance, FrameTupple& pair)
{
    const Sequence* sequence = instance.sequence;
    // A single key frame has no interval to advance through, and its weight stays as Play set it.
    if (sequence == nullptr || sequence->GetKeyFrameCount() < 2)
        return;
    // One update advances one key frame at most; time is pulled back into the new
    // interval when it ran past it.
    if (instance.time >= instance.intervalEnd)
    {
        instance.intervalStart = instance.intervalEnd;
        instance.index = (instance.index + 1) % sequence->GetKeyFrameCount();
        instance.intervalEnd += CalculateKeyFrameDuration(sequence, instance.index);
        // Example: an interval ending at 200 with time 450 moves to start at 200. If the next
        // interval ends at 300, time is held at 299 so the next update advances again.
        if (instance.intervalEnd <= instance.time)
            instance.time = instance.intervalEnd - 1;
    }
    // t weights the first key frame of the pair: it is 1 at the start of the interval and falls
    // towards 0 at its end.
    pair.t = ONE - Ratio(instance.time - instance.intervalStart, instance.intervalEnd - instance.intervalStart);
}

void ModelInstance::UpdatePose()
{
    // Kept before the outgoing sequence is cleared, so the playing-alone event can name it.
    const Sequence* fadedOut = m_outgoing.sequence;
    bool crossFadeFinished = false;
    UpdateSequenceInstance(m_playing, m_playingPair);
    if (m_outgoing.sequence == nullptr)
    {
        m_outgoingPair.t = MINUS_ONE;
        m_crossFade = Fixed();
    }
    else if (m_outgoing.time >= m_uCrossFadeEnd)
    {
        ReleaseFrames(m_outgoingPair);
        m_outgoingPair.t = MINUS_ONE;
        m_crossFade = Fixed();
        m_outgoing.sequence = nullptr;
        crossFadeFinished = true;
    }
    else
    {
        UpdateSequenceInstance(m_outgoing, m_outgoingPair);
        // The cross-fade weight is the outgoing sequence's share: 1 at m_uCrossFadeStart, falling
        // towards 0 at m_uCrossFadeEnd.
        m_crossFade = ONE - Ratio(m_outgoing.time - m_uCrossFadeStart, m_uCrossFadeEnd - m_uCrossFadeStart);
    }
    // Culled or hidden instances keep their old key frames and do not touch the model's cache.
    if (!m_bCulled && m_bVisible)
    {
        LoadKeyframes(m_playing.sequence, m_playingPair, m_playing.index);
        if (m_outgoing.sequence != nullptr)
            LoadKeyframes(m_outgoing.sequence, m_outgoingPair, m_outgoing.index);
    }
    // Snapping runs after the weights are computed and overrides them for this update.
    if (sm_bDisableAllInterpolation || m_bInterpolationOff)
        SnapToKeyFrames();
    if (crossFadeFinished)
        SendSequenceEvent(EVENT_PLAYING_ALONE, fadedOut);
}

void ModelInstance::SnapToKeyFrames()
{
    // Each weight is rounded to 0 or 1 at one half. With no outgoing sequence, the cross-fade is
    // forced to 0.
    m_crossFade = (m_outgoing.sequence != nullptr && m_crossFade >= HALF) ? ONE : Fixed();
    m_outgoingPair.t = m_outgoingPair.t >= HALF ? ONE : Fixed();
    m_playingPair.t = m_playingPair.t >= HALF ? ONE : Fixed();
}

void ModelInstance::SwapKeyFrame(const KeyFrame*& slot, const KeyFrame* keyFrame)
{
    // The old reference is dropped before the new one is taken, so on a streamed model a slot that
    // only the old frame held can take the new block.
    if (slot != nullptr)
        m_pModel->ReleaseKeyFrame(slot);
    slot = keyFrame;
    if (keyFrame != nullptr)
        m_pModel->LoadKeyFrame(keyFrame);
}

void ModelInstance::LoadKeyframes(const Sequence* sequence, FrameTupple& pair, u32 index)
{
    if (sequence == nullptr || index >= sequence->GetKeyFrameCount())
        return;
    const u32 count = sequence->GetKeyFrameCount();
    // A looping pose blends from the last key frame back into the first.
    const KeyFrame* a = sequence->keyFrames[index];
    const KeyFrame* b = sequence->keyFrames[index + 1 < count ? index + 1 : 0];
    // Recorded before the swaps change pair.first and pair.second.
    const bool changed = a != pair.first || b != pair.second;
    if (a != pair.first)
        SwapKeyFrame(pair.first, a);
    if (b != pair.second)
        SwapKeyFrame(pair.second, b);
    if (changed)
        CalculateBoundingVolume();
}

void ModelInstance::ReleaseFrames(FrameTupple& pair)
{
    if (pair.first != nullptr)
        m_pModel->ReleaseKeyFrame(pair.first);
    if (pair.second != nullptr)
        m_pModel->ReleaseKeyFrame(pair.second);
    pair.first = nullptr;
    pair.second = nullptr;
}

void ModelInstance::CalculateBoundingVolume()
{
    // Starts from BOX_START and its negation so the first box merged replaces both bounds; with no
    // data the start values remain.
    Volume box{BOX_START, BOX_START, BOX_START, -BOX_START, -BOX_START, -BOX_START};
    const KeyFrame* keyFrames[4] = {m_playingPair.first, m_playingPair.second, m_outgoingPair.first,
                                    m_outgoingPair.second};
    for (u32 mesh = 0; mesh < m_meshEnabled.size(); ++mesh)
    {
        if (m_meshEnabled[mesh] == 0)
            continue;
        // All four key frames in use are merged, so the volume covers any pose between them and
        // either sequence during a cross-fade.
        for (const KeyFrame* keyFrame : keyFrames)
        {
            const MeshRenderData* d = keyFrame != nullptr ? keyFrame->GetMeshRenderData(mesh) : nullptr;
            if (d == nullptr)
                continue;
            for (u32 i = 0; i < 3; ++i)
            {
                Fixed& low = VolumeValue(box, i);
                Fixed& high = VolumeValue(box, i + 3);
                low = BoxValue(d, i) < low ? BoxValue(d, i) : low;
                high = BoxValue(d, i + 3) > high ? BoxValue(d, i + 3) : high;
            }
        }
    }
    m_boundingVolume = box;
    // The radius is the length of the corner built from each axis's largest absolute bound. It
    // therefore bounds the box around the object origin, not around the box's centre.
    const Fixed mx = Larger(Abs(box.minX), Abs(box.maxX));
    const Fixed my = Larger(Abs(box.minY), Abs(box.maxY));
    const Fixed mz = Larger(Abs(box.minZ), Abs(box.maxZ));
    m_boundingRadius = il::sqrt(mx * mx + my * my + mz * mz);
}

void ModelInstance::GetMeshBoundingVolumeForCurrentPose(int mesh, Volume& out) const
{
    out = Volume();
    if (mesh < 0)
        return;
    const u32 m = static_cast<u32>(mesh);
    // Outgoing pair first, playing pair second; any of these may lack data for the mesh.
    const MeshRenderData* a1 = GetMeshRenderData(&m_outgoingPair, true, m);
    const MeshRenderData* b1 = GetMeshRenderData(&m_outgoingPair, false, m);
    const MeshRenderData* a2 = GetMeshRenderData(&m_playingPair, true, m);
    const MeshRenderData* b2 = GetMeshRenderData(&m_playingPair, false, m);
    // If neither pair's first frame has data, the volume stays empty.
    if (a1 == nullptr && a2 == nullptr)
        return;
    const bool outgoingFirst = a1 != nullptr;
    // A playing pair without data for the mesh borrows the outgoing one's, so no
    // weight reads a missing record.
    a2 = a2 != nullptr ? a2 : a1;
    a1 = a1 != nullptr ? a1 : a2;
    b2 = b2 != nullptr ? b2 : a2;
    // Example: with no outgoing sequence, a1 becomes a2 and b1 becomes b2. The outgoing term then
    // adds nothing when the cross-fade weight is 0.
    b1 = b1 != nullptr ? b1 : (outgoingFirst ? a1 : b2);
    const Fixed t1 = m_outgoingPair.t, t2 = m_playingPair.t, t3 = m_crossFade;
    for (u32 i = 0; i < 6; ++i)
    {
        const Fixed outgoing = BoxValue(a1, i) * t1 + BoxValue(b1, i) * (ONE - t1);
        const Fixed playing = BoxValue(a2, i) * t2 + BoxValue(b2, i) * (ONE - t2);
        // Each pair's weight blends its two frames, then the cross-fade weight blends the outgoing
        // result against the playing one.
        VolumeValue(out, i) = outgoing * t3 + playing * (ONE - t3);
    }
}

Material* ModelInstance::GetMaterial(u32 index) const
{
    if (m_pModel == nullptr || index >= m_overrides.size())
        return nullptr;
    // An override wins over the model's material at the same index.
    return m_overrides[index] != nullptr ? m_overrides[index] : m_pModel->GetMaterial(index);
}

void ModelInstance::SetMaterialOverride(u32 index, Material* material)
{
    if (index >= m_overrides.size())
    {
        AutomationPrintf("ModelInstance::SetMaterialOverride: material %u out of range\n", index);
        return;
    }
    // Compared against the effective material, so setting the material already in use changes
    // nothing and fires no event.
    Material* previous = GetMaterial(index);
    if (material == previous)
        return;
    m_overrides[index] = material;
    ModelEventData data{};
    data.m_uType = EVENT_MATERIAL_CHANGED;
    data.materialIndex = index;
    data.previous = previous;
    data.current = material;
    FireEvent(this, data);
}

void ModelInstance::SetMeshEnabled(u32 mesh, bool enabled)
{
    // Out-of-range meshes are ignored. The bounding volume is not recomputed until a key-frame
    // pair changes.
    if (mesh < m_meshEnabled.size())
        m_meshEnabled[mesh] = enabled ? 1 : 0;
}

void ModelInstance::SendSequenceEvent(u32 type, const Sequence* outgoing)
{
    ModelEventData data{};
    data.m_uType = type;
    data.outgoing = outgoing;
    data.playing = m_playing.sequence;
    FireEvent(this, data);
}

// A null key frame in the pair yields null.
const MeshRenderData* GetMeshRenderData(const FrameTupple* pair, bool first, u32 meshIndex)
{
    const KeyFrame* keyFrame = first ? pair->first : pair->second;
    return keyFrame != nullptr ? keyFrame->GetMeshRenderData(meshIndex) : nullptr;
}
} // namespace il
