/*
 * Tests ModelInstance playback of the fixture model. Each test builds the model, wraps it in an
 * instance and records every event the instance raises. Time is then driven with Update in
 * milliseconds. The checks cover key-frame pairs and their weight t, cross-fade factors, bounding
 * boxes, material overrides and the slot references a streamed model takes. A pair's t starts at
 * RAW_ONE on its first key frame and falls toward zero across the interval; an empty pair has null
 * ends and t = -RAW_ONE. TearDown destroys the instance before its model and switches global
 * interpolation back on, since that switch is shared by all instances.
 */
#include "engine/render3d/ModelInstance.h"

#include "engine/core/GameHost.h"
#include "engine/render3d/ModelFile.h"

#include "tests/engine/render3d/ModelFixture.h"
#include "tests/engine/render3d/Render3dTestSupport.h"
#include "tests/support/TestSupport.h"

#include "StandIn.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using il::Fixed;
using il::ModelInstance;

namespace
{
using rendertest::RAW_ONE;

// Copies each event's data as ModelEventData, so tests can check order and contents afterwards.
struct Recorder : il::EventListener<ModelInstance>
{
    void OnEventOccurred(ModelInstance*, const il::EventData* data) override
    {
        events.push_back(*static_cast<const il::ModelEventData*>(data));
    }
    std::vector<il::ModelEventData> events;
};

// An instance of the three-key-frame model on the host's manual clock.
class ModelInstanceTest : public ::testing::Test
{
protected:
    // Puts the clock under manual control at 5000, then creates the host and updates it once
    // before any instance exists.
    void SetUp() override
    {
        standin::UseManualClock(true);
        standin::SetClock(5000);
        il::GameHost::Create();
        il::GameHost::s_pGameHost->Update();
    }
    void TearDown() override
    {
        // The instance holds the model's raw pointer, so it must go first.
        m_instance.reset();
        m_model.reset();
        il::GameHost::Destroy();
        // The static switch would otherwise carry into later tests.
        ModelInstance::SetGlobalInterpolationEnabled(true);
    }

    // Replaces any earlier model and instance, then attaches the recorder so every event from then
    // on is captured.
    ModelInstance& Make(il::u32 slots = 0)
    {
        m_model.reset(new il::ModelFile(
            m_folder.WriteFile("M.mmd", formats::WriteModel(modeltest::ThreeKeyFrameModel())), slots));
        m_instance.reset(new ModelInstance(m_model.get()));
        m_instance->AddListener(&m_recorder);
        return *m_instance;
    }

    const il::KeyFrame* K(il::u32 index) const { return m_model->GetKeyFrame(index); }
    const il::Sequence* S(il::u32 id) const { return m_model->FindSequence(id); }

    // Compares t in raw 16.16 form.
    void ExpectPair(const il::FrameTupple& pair, const il::KeyFrame* first, const il::KeyFrame* second, il::s32 t)
    {
        EXPECT_EQ(pair.first, first);
        EXPECT_EQ(pair.second, second);
        EXPECT_EQ(pair.t.GetRaw(), t);
    }

    testsupport::TempFolder m_folder;
    std::unique_ptr<il::ModelFile> m_model;
    std::unique_ptr<ModelInstance> m_instance;
    Recorder m_recorder;
};

TEST_F(ModelInstanceTest, KeyFrameDurations)
{
    ModelInstance& instance = Make();
    const il::Sequence* spin = S(modeltest::SPIN);
    // 2 frames at 30 fps is 66.67 ms, truncated to 66.
    EXPECT_EQ(instance.CalculateKeyFrameDuration(spin, 0), 66u); // 2 frames at 30 fps
    EXPECT_EQ(instance.CalculateKeyFrameDuration(spin, 1), 66u);
    EXPECT_EQ(instance.CalculateKeyFrameDuration(spin, 2), 33u); // 3 mod 2 frames
    EXPECT_EQ(instance.CalculateKeyFrameDuration(S(modeltest::BACK), 1), 66u);

    // Intervals past 32.768 s do not wrap, and none is shorter than 1 ms.
    il::Sequence slow = *spin;
    slow.frameRate = Fixed(1);
    slow.framesPerKeyFrame = 40;
    // 40 frames at 1 fps is 40000 ms.
    EXPECT_EQ(instance.CalculateKeyFrameDuration(&slow, 0), 40000u);
    il::Sequence fast = *spin;
    fast.frameRate = Fixed(2000);
    fast.framesPerKeyFrame = 1;
    // 1/2000 s is half a millisecond, which becomes 1 ms; a zero frame count gives 1 ms as well.
    EXPECT_EQ(instance.CalculateKeyFrameDuration(&fast, 0), 1u);
    il::Sequence broken = *spin; // a record built by hand, not loaded
    broken.framesPerKeyFrame = 0;
    EXPECT_EQ(instance.CalculateKeyFrameDuration(&broken, 0), 1u);

    // The override replaces the sequence's rate: 2 frames at 1 fps is 2000 ms.
    instance.SetFrameRateOverride(Fixed(1));
    EXPECT_EQ(instance.CalculateKeyFrameDuration(spin, 0), 2000u);
}

TEST_F(ModelInstanceTest, StartsIdleAndVisible)
{
    ModelInstance& instance = Make();
    EXPECT_TRUE(instance.IsAnimEnded());
    EXPECT_TRUE(instance.GetVisible());
    EXPECT_FALSE(instance.GetCulled());
    // The cross-fade factor reads -RAW_ONE while nothing is playing, like the empty pair.
    EXPECT_EQ(instance.GetCrossFadeFactor().GetRaw(), -RAW_ONE);
    ExpectPair(instance.GetPlayingPair(), nullptr, nullptr, -RAW_ONE);
    EXPECT_EQ(il::GetMeshRenderData(&instance.GetPlayingPair(), true, 0), nullptr);
    EXPECT_TRUE(instance.IsMeshEnabled(1));
    // The model has only meshes 0 and 1.
    EXPECT_FALSE(instance.IsMeshEnabled(2));

    // An unknown sequence id leaves the instance idle and raises no event.
    instance.Play(il::HashString("Nothing"), 0);
    EXPECT_TRUE(instance.IsAnimEnded());
    EXPECT_TRUE(m_recorder.events.empty());

    ModelInstance empty(nullptr); // a model without data plays nothing
    empty.Play(modeltest::SPIN, 0);
    EXPECT_TRUE(empty.IsAnimEnded());
    EXPECT_EQ(empty.GetMaterial(0), nullptr);
}

TEST_F(ModelInstanceTest, PlaysThroughKeyFramesAndLoops)
{
    ModelInstance& instance = Make();
    instance.Play(modeltest::SPIN, 0);
    // Starting with nothing to fade from raises the start and, at once, the playing-alone event.
    ASSERT_EQ(m_recorder.events.size(), 2u);
    EXPECT_EQ(m_recorder.events[0].m_uType, ModelInstance::EVENT_SEQUENCE_STARTED);
    EXPECT_EQ(m_recorder.events[0].outgoing, nullptr);
    EXPECT_EQ(m_recorder.events[0].playing, S(modeltest::SPIN));
    EXPECT_EQ(m_recorder.events[1].m_uType, ModelInstance::EVENT_PLAYING_ALONE);
    EXPECT_EQ(m_recorder.events[1].outgoing, nullptr);
    EXPECT_FALSE(instance.IsAnimEnded());
    EXPECT_EQ(instance.GetCrossFadeFactor(), Fixed());
    ExpectPair(instance.GetPlayingPair(), K(0), K(1), RAW_ONE);
    EXPECT_EQ(instance.GetPlayingSequence().intervalEnd - instance.GetPlayingSequence().intervalStart, 66u);

    instance.Update(33);
    // 33 of 66 ms gives t = 1 − 33/66 = 0x8000.
    ExpectPair(instance.GetPlayingPair(), K(0), K(1), 0x8000);
    instance.Update(33);
    // The second 33 ms ends the interval, so the pair moves on with t back at one.
    ExpectPair(instance.GetPlayingPair(), K(1), K(2), RAW_ONE);
    // One update moves one key frame at most and pulls time into the new 33 ms interval.
    instance.Update(500);
    // Key frame 2 is the last of Spin, so its interval is 33 ms and time is clamped to its end −
    // 1: t = 1 − 32/33.
    ExpectPair(instance.GetPlayingPair(), K(2), K(0), RAW_ONE - (32 * RAW_ONE / 33)); // last blends into first
    EXPECT_EQ(instance.GetPlayingSequence().time, instance.GetPlayingSequence().intervalEnd - 1);
    instance.Update(1);
    // The final millisecond wraps the looping sequence back to (0, 1) without raising any event.
    ExpectPair(instance.GetPlayingPair(), K(0), K(1), RAW_ONE);
    EXPECT_FALSE(instance.IsAnimEnded());
    EXPECT_EQ(m_recorder.events.size(), 2u);

    // Culled: time runs on, but no new key frames are taken.
    instance.SetCulled(true);
    instance.Update(66);
    // The index advanced to key frame 1, but the pair still starts at key frame 0.
    EXPECT_EQ(instance.GetPlayingSequence().index, 1u);
    EXPECT_EQ(instance.GetPlayingPair().first, K(0));
}

TEST_F(ModelInstanceTest, SequenceWithoutLoopingStopsOnItsLastKeyFrame)
{
    ModelInstance& instance = Make();
    instance.Play(modeltest::BACK, 0);
    instance.SetLooping(false);
    instance.Update(66);
    // Back's last key frame, 0, is paired with its first, 2.
    ExpectPair(instance.GetPlayingPair(), K(0), K(2), RAW_ONE);
    instance.Update(10); // its last interval is not played out
    EXPECT_TRUE(instance.IsAnimEnded());
    ExpectPair(instance.GetPlayingPair(), K(0), K(2), RAW_ONE);
    // Resume clears the ended state; Stop sets it again.
    instance.Resume();
    EXPECT_FALSE(instance.IsAnimEnded());
    instance.Stop();
    EXPECT_TRUE(instance.IsAnimEnded());

    instance.Play(modeltest::HOLD, 0); // one key frame: both ends of the pair, t stays 0
    ExpectPair(instance.GetPlayingPair(), K(1), K(1), 0);
    // Looping comes from the Hold record, which has looping 0.
    EXPECT_FALSE(instance.GetLooping());
    instance.Update(10);
    EXPECT_TRUE(instance.IsAnimEnded());
}

TEST_F(ModelInstanceTest, CrossFadesIntoTheNewSequence)
{
    ModelInstance& instance = Make();
    instance.Play(modeltest::SPIN, 0);
    instance.Update(10);
    instance.Update(10);
    m_recorder.events.clear();

    // Spin has run 20 ms. Back now fades in over 100 ms, raising one event that names both
    // sequences.
    instance.Play(modeltest::BACK, 100);
    ASSERT_EQ(m_recorder.events.size(), 1u);
    EXPECT_EQ(m_recorder.events[0].outgoing, S(modeltest::SPIN));
    EXPECT_EQ(m_recorder.events[0].playing, S(modeltest::BACK));
    EXPECT_EQ(instance.GetCrossFadeFactor().GetRaw(), RAW_ONE);
    // The outgoing pair keeps Spin's position: 20 of 66 ms.
    ExpectPair(instance.GetOutgoingPair(), K(0), K(1), RAW_ONE - (20 * RAW_ONE / 66));
    ExpectPair(instance.GetPlayingPair(), K(2), K(0), RAW_ONE);

    // factor = RAW_ONE − elapsed × RAW_ONE / 100 with integer division. At 10 ms this is 65536 −
    // 6553 = 58983, at 20 ms 65536 − 13107 = 52429, and so on.
    const il::s32 factors[] = {58983, 52429, 45876, 39322, 32768, 26215, 19661, 13108, 6554};
    for (il::s32 factor : factors)
    {
        instance.Update(10);
        EXPECT_EQ(instance.GetCrossFadeFactor().GetRaw(), factor);
    }
    EXPECT_EQ(m_recorder.events.size(), 1u);
    // At 100 ms the factor hits zero, the outgoing sequence is cleared, and the playing-alone
    // event names Spin as the one that left.
    instance.Update(10); // reaches 100 ms: the outgoing sequence is gone
    EXPECT_EQ(instance.GetCrossFadeFactor(), Fixed());
    EXPECT_EQ(instance.GetOutgoingSequence().sequence, nullptr);
    ExpectPair(instance.GetOutgoingPair(), nullptr, nullptr, -RAW_ONE);
    ASSERT_EQ(m_recorder.events.size(), 2u);
    EXPECT_EQ(m_recorder.events[1].m_uType, ModelInstance::EVENT_PLAYING_ALONE);
    EXPECT_EQ(m_recorder.events[1].outgoing, S(modeltest::SPIN));
    EXPECT_EQ(m_recorder.events[1].playing, S(modeltest::BACK));
}

TEST_F(ModelInstanceTest, CrossFadeHeldBackOrCutShort)
{
    ModelInstance& instance = Make();
    instance.Play(modeltest::SPIN, 0);
    instance.Update(60);
    instance.Play(modeltest::BACK, 200);
    // 100 ms would carry the outgoing clock past its next interval (66..132): it stops
    // at 131, so the factor shows 71 ms of the cross-fade, not 100.
    instance.Update(100);
    // 131 − 60 = 71 ms of outgoing time, which is the elapsed value the factor uses.
    EXPECT_EQ(instance.GetOutgoingSequence().time, 131u);
    const Fixed held = instance.GetCrossFadeFactor();
    EXPECT_EQ(held.GetRaw(), RAW_ONE - (71 * RAW_ONE / 200));

    // The playing sequence, now on its last key frame, stops without looping: the
    // cross-fade freezes where it was and never announces its end.
    instance.SetLooping(false);
    m_recorder.events.clear();
    instance.Update(10);
    EXPECT_TRUE(instance.IsAnimEnded());
    instance.Update(200);
    EXPECT_EQ(instance.GetCrossFadeFactor(), held);
    // The outgoing sequence stays attached, because the fade never completed.
    EXPECT_NE(instance.GetOutgoingSequence().sequence, nullptr);
    EXPECT_TRUE(m_recorder.events.empty());
}

TEST_F(ModelInstanceTest, WithoutInterpolationThePoseSnapsToKeyFrames)
{
    // Runs once with the per-instance switch and once with the global one; either snaps t and the
    // factor.
    for (bool global : {false, true})
    {
        SCOPED_TRACE(global);
        ModelInstance& instance = Make();
        if (global)
            ModelInstance::SetGlobalInterpolationEnabled(false);
        else
            instance.SetInterpolationOff(true);
        instance.Play(modeltest::SPIN, 0);
        instance.Update(20); // t = 0.70
        // t of 0.70 snaps to one.
        EXPECT_EQ(instance.GetPlayingPair().t.GetRaw(), RAW_ONE);
        instance.Update(20); // t = 0.39
        // t of 0.39 snaps to zero.
        EXPECT_EQ(instance.GetPlayingPair().t.GetRaw(), 0);
        EXPECT_EQ(instance.GetCrossFadeFactor(), Fixed());

        instance.Play(modeltest::BACK, 100);
        instance.Update(40); // factor 0.6
        EXPECT_EQ(instance.GetCrossFadeFactor().GetRaw(), RAW_ONE);
        instance.Update(20); // factor 0.4
        EXPECT_EQ(instance.GetCrossFadeFactor().GetRaw(), 0);
        // Switched back on here so the next iteration starts from the default.
        ModelInstance::SetGlobalInterpolationEnabled(true);
    }
}

TEST_F(ModelInstanceTest, BoundsCoverTheCurrentKeyFrames)
{
    ModelInstance& instance = Make();
    instance.Play(modeltest::SPIN, 0); // key frames 0 and 1
    const il::Volume& box = instance.GetBoundingVolume();
    // The box spans mesh 0 in key frames 0 and 1. Key frame 1 gives minX = −(1+1) = −2 and maxY =
    // 2×1 = 2; maxZ is the fixture's 0x8000.
    EXPECT_EQ(box.minX, Fixed(-2));
    EXPECT_EQ(box.minY, Fixed(-1));
    EXPECT_EQ(box.maxY, Fixed(2));
    EXPECT_EQ(box.maxZ, Fixed(0.5));
    EXPECT_NEAR(instance.GetBoundingRadius().ToFloat(), 2.8723, 0.001); // sqrt(2² + 2² + 0.5²)

    instance.Update(33); // halfway between key frames 0 and 1
    il::Volume pose;
    instance.GetMeshBoundingVolumeForCurrentPose(0, pose);
    // Halfway between −1 and −2 gives −1.5; maxY is halfway between 0 and 2.
    EXPECT_EQ(pose.minX, Fixed(-1.5));
    EXPECT_EQ(pose.maxX, Fixed(1.5));
    EXPECT_EQ(pose.maxY, Fixed(1));
    instance.GetMeshBoundingVolumeForCurrentPose(1, pose); // no data in key frame 1
    EXPECT_EQ(il::GetMeshRenderData(&instance.GetPlayingPair(), false, 1), nullptr);
    EXPECT_EQ(pose.maxX, Fixed(1)); // the missing end is filled with key frame 0's box

    // A disabled mesh leaves the box.
    ModelInstance other(m_model.get());
    // Only mesh 1 remains. It has data in key frame 0 alone, so the box is key frame 0's: minX −1,
    // maxY 0.
    other.SetMeshEnabled(0, false);
    other.Play(modeltest::SPIN, 0);
    EXPECT_EQ(other.GetBoundingVolume().minX, Fixed(-1));
    EXPECT_EQ(other.GetBoundingVolume().maxY, Fixed(0));
}

TEST_F(ModelInstanceTest, MaterialOverridesAreAnnounced)
{
    ModelInstance& instance = Make();
    il::Material* own = m_model->GetMaterial(0);
    EXPECT_EQ(instance.GetMaterial(0), own);
    // Setting the material already in use raises no event.
    instance.SetMaterialOverride(0, instance.GetMaterial(0));
    EXPECT_TRUE(m_recorder.events.empty());

    il::Material replacement = *own;
    instance.SetMaterialOverride(0, &replacement);
    EXPECT_EQ(instance.GetMaterial(0), &replacement);
    EXPECT_EQ(instance.GetMaterial(1), m_model->GetMaterial(1));
    // Clearing the override brings the model's material back; the event reports current as null,
    // not the restored material.
    instance.SetMaterialOverride(0, nullptr);
    EXPECT_EQ(instance.GetMaterial(0), own);
    ASSERT_EQ(m_recorder.events.size(), 2u);
    EXPECT_EQ(m_recorder.events[0].m_uType, ModelInstance::EVENT_MATERIAL_CHANGED);
    EXPECT_EQ(m_recorder.events[0].materialIndex, 0u);
    EXPECT_EQ(m_recorder.events[0].previous, own);
    EXPECT_EQ(m_recorder.events[0].current, &replacement);
    EXPECT_EQ(m_recorder.events[1].current, nullptr);

    // Index 2 is past the two materials. The call only logs; it raises no event and stores
    // nothing.
    instance.SetMaterialOverride(2, &replacement);
    EXPECT_EQ(m_recorder.events.size(), 2u);
    EXPECT_EQ(instance.GetMaterial(2), nullptr);
    EXPECT_TRUE(testsupport::LogContains("material 2 out of range"));
}

// A streamed model: the instance's pairs hold exactly the resident blocks.
TEST_F(ModelInstanceTest, StreamedKeyFramesFollowThePose)
{
    ModelInstance& instance = Make(2);
    ASSERT_EQ(m_model->GetSlotCount(), 2u);
    // Sums reference counts over both slots.
    auto referenced = [this]()
    {
        il::u32 total = 0;
        for (il::u32 i = 0; i < 2; ++i)
            total += m_model->GetSlot(i)->referenceCount;
        return total;
    };
    il::MeshArrays arrays;
    instance.Play(modeltest::SPIN, 0);
    // The playing pair holds one reference on each of the two blocks.
    EXPECT_EQ(referenced(), 2u);
    EXPECT_TRUE(m_model->GetMeshArrays(*instance.GetPlayingPair().first, 0, arrays));
    EXPECT_TRUE(m_model->GetMeshArrays(*instance.GetPlayingPair().second, 0, arrays));
    instance.Update(66); // (1, 2): key frame 0's slot is taken by key frame 2
    // Key frame 0's reference moved to key frame 2, so the total stays at two.
    EXPECT_EQ(referenced(), 2u);
    EXPECT_TRUE(m_model->GetMeshArrays(*K(2), 0, arrays));
    EXPECT_FALSE(m_model->GetMeshArrays(*K(0), 0, arrays));
}
} // namespace
