#pragma once
// One placed, animated copy of a loaded model. It plays the model's sequences by id,
// steps through their key frames on the host's frame clock, cross-fades from the
// sequence that played before over a given time, and exposes for drawing two key-frame
// pairs with their weights and the cross-fade weight. It keeps a conservative bounding
// box and radius, per-mesh enable flags, per-material overrides, visible and culled
// flags, and tells its listeners when a sequence starts, when it plays alone after a
// cross-fade and when a material override changes. The screen transitions create one
// each; the model renderer updates, culls and draws it. The model must hold data and
// outlive the instance.
#include "engine/core/Event.h"
#include "engine/core/FixedPoint.h"
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"
#include "engine/render3d/Animation3D.h"
#include "engine/render3d/ModelRecords.h"
#include "engine/render3d/Transformable.h"

#include <vector>

namespace il
{
class ModelFile;

// The state of one sequence being played.
struct SequenceInstance
{
    const Sequence* sequence; // null = none
    u32 index;                // the current interval's first key frame in the sequence's list
    u32 intervalStart;        // ms
    u32 intervalEnd;          // ms
    u32 time;                 // the sequence's clock, ms
};

// The key-frame pair of one sequence and the weight of its first key frame (1.0 at the
// start of the interval, falling toward 0 at its end).
struct FrameTupple
{
    const KeyFrame* first;
    const KeyFrame* second;
    Fixed t;
};

class ModelInstance;

// What the listeners of an instance receive (type in m_uType, m_uParam 0).
struct ModelEventData : EventData
{
    const Sequence* outgoing; // events 0 and 1
    const Sequence* playing;  // events 0 and 1
    u32 materialIndex;        // event 2
    Material* previous;       // event 2
    Material* current;        // event 2
};

class ModelInstance : public Animation3D, public Transformable, public EventSource<ModelInstance>, public NoCopy
{
public:
    static constexpr u32 EVENT_SEQUENCE_STARTED = 0;
    static constexpr u32 EVENT_PLAYING_ALONE = 1;
    static constexpr u32 EVENT_MATERIAL_CHANGED = 2;

    static bool sm_bDisableAllInterpolation;
    static void SetGlobalInterpolationEnabled(bool enabled) { sm_bDisableAllInterpolation = !enabled; }

    explicit ModelInstance(ModelFile* model);
    // Neither releases key frames nor the model reference.
    ~ModelInstance() override;

    // Starts the sequence of that id, cross-fading from the playing one over blendMs
    // (0: no cross-fade). An unknown id stops the instance where it stands.
    void Play(u32 sequenceId, u32 blendMs);
    void Update(u32 elapsedMs);
    bool IsAnimEnded() const { return !m_bPlaying; }
    void Stop() { m_bPlaying = false; }
    void Resume() { m_bPlaying = true; }
    // The looping flag of the sequence now playing, until the next Play.
    void SetLooping(bool looping) { m_bLooping = looping; }
    bool GetLooping() const { return m_bLooping; }

    // The override of that index when set, else the model's own (writable) record;
    // null past the material count.
    Material* GetMaterial(u32 index) const;
    // Stores the override (null removes it) and sends event 2, unless it equals
    // GetMaterial(index). An index past the count is ignored (logged).
    void SetMaterialOverride(u32 index, Material* material);

    bool IsMeshEnabled(u32 mesh) const { return mesh < m_meshEnabled.size() && m_meshEnabled[mesh] != 0; }
    void SetMeshEnabled(u32 mesh, bool enabled);

    Transformable& GetTransformable() override { return *this; }
    const Transformable& GetTransformable() const override { return *this; }
    bool GetVisible() const override { return m_bVisible; }
    void SetVisible(bool visible) override { m_bVisible = visible; }
    bool GetCulled() const override { return m_bCulled; }
    void SetCulled(bool culled) override { m_bCulled = culled; }
    const Volume& GetBoundingVolume() const override { return m_boundingVolume; }
    Fixed GetBoundingRadius() const override { return m_boundingRadius; }

    // The mesh's box blended with the weights the four-frame draw gives the key frames.
    void GetMeshBoundingVolumeForCurrentPose(int mesh, Volume& out) const;

    ModelFile* GetModel() const { return m_pModel; }
    const SequenceInstance& GetOutgoingSequence() const { return m_outgoing; }
    const SequenceInstance& GetPlayingSequence() const { return m_playing; }
    const FrameTupple& GetOutgoingPair() const { return m_outgoingPair; }
    const FrameTupple& GetPlayingPair() const { return m_playingPair; }
    // Weight of the outgoing pair against the playing pair (0 when no cross-fade runs).
    Fixed GetCrossFadeFactor() const { return m_crossFade; }
    void SetInterpolationOff(bool off) { m_bInterpolationOff = off; }
    // 0 uses each sequence's own frame rate.
    void SetFrameRateOverride(Fixed rate) { m_frameRateOverride = rate; }

    // Milliseconds of a key-frame interval, at least 1.
    u32 CalculateKeyFrameDuration(const Sequence* sequence, u32 index) const;

private:
    void UpdatePose();
    void UpdateSequenceInstance(SequenceInstance& instance, FrameTupple& pair);
    void LoadKeyframes(const Sequence* sequence, FrameTupple& pair, u32 index);
    void ReleaseFrames(FrameTupple& pair);
    void SwapKeyFrame(const KeyFrame*& slot, const KeyFrame* keyFrame);
    void CalculateBoundingVolume();
    void SnapToKeyFrames();
    void SendSequenceEvent(u32 type, const Sequence* outgoing);

    ModelFile* m_pModel;
    SequenceInstance m_outgoing;
    SequenceInstance m_playing;
    std::vector<Material*> m_overrides;
    FrameTupple m_outgoingPair;
    FrameTupple m_playingPair;
    Fixed m_crossFade;
    std::vector<u8> m_meshEnabled;
    Volume m_boundingVolume;
    Fixed m_boundingRadius;
    Fixed m_frameRateOverride;
    u32 m_uCrossFadeStart;
    u32 m_uCrossFadeEnd;
    bool m_bPlaying;
    bool m_bInterpolationOff;
    bool m_bCulled;
    bool m_bVisible;
    bool m_bLooping;
};

// The mesh's data in the pair's first (or second) key frame; null when that key frame
// is not set or has no data for the mesh.
const MeshRenderData* GetMeshRenderData(const FrameTupple* pair, bool first, u32 meshIndex);
} // namespace il
