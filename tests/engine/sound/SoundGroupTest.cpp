/*
 * Tests SoundGroup: loading memory sounds by plain name, registering groups by id, and FindSound
 * searching the groups in id order. It also checks that other MemorySounds of a group's name share
 * the group's buffer. Groups join the registry when constructed and leave it when destroyed, so
 * each test's groups disappear at scope end.
 */
#include "tests/engine/sound/SoundFixture.h"

#include "engine/sound/SoundBuffer.h"
#include "engine/sound/SoundGroup.h"

namespace
{
using namespace soundtest;
using il::MemorySound;
using il::SoundGroup;

class Groups : public SoundFixture
{
};

TEST_F(Groups, LoadFilesSoundsByPlainNameAndFindsThemInIdOrder)
{
    const std::string name = WavClip("SFX_TracingLoop", 100);
    SoundGroup five(5, "Audio/Memory/");
    SoundGroup zero(0, "Audio/Memory/");
    // Both groups load the same file. FindSound returns group 0's sound until that group unloads,
    // and group 5's after that.
    MemorySound* fromFive = five.Load(name);
    MemorySound* fromZero = zero.Load(name);
    ASSERT_NE(fromZero, nullptr);
    EXPECT_EQ(fromZero->GetName(), name + ".wav");
    EXPECT_TRUE(fromZero->GetBind());
    EXPECT_TRUE(zero.Contains(name));
    EXPECT_EQ(zero.GetSound(name), fromZero);
    EXPECT_EQ(SoundGroup::FindSound(name), fromZero);
    EXPECT_EQ(SoundGroup::FindSound(name.c_str()), fromZero);
    // Lookups use the name without ".wav"; the name with the ending finds nothing.
    EXPECT_EQ(SoundGroup::FindSound(name + ".wav"), nullptr);
    EXPECT_EQ(SoundGroup::GetGroup(5), &five);
    EXPECT_EQ(SoundGroup::GetGroup(7), nullptr);
    zero.Unload();
    EXPECT_EQ(SoundGroup::FindSound(name), fromFive);
    five.Unload();
    EXPECT_EQ(SoundGroup::FindSound(name), nullptr);
}

TEST_F(Groups, AMissingFileLoadsNothing)
{
    SoundGroup group(0, "Audio/Memory/");
    EXPECT_EQ(group.Load(Folder() + "/absent"), nullptr);
    // A failed load adds no entry under the name.
    EXPECT_FALSE(group.Contains(Folder() + "/absent"));
    EXPECT_EQ(il::AppendSuffix("X"), "X.wav");
}

TEST_F(Groups, MemorySoundsOfAGroupsNameShareItsBuffer)
{
    const std::string name = WavClip("SFX_DinnerTable", 100);
    SoundGroup group(0, "Audio/Memory/");
    MemorySound* resident = group.Load(name);
    ASSERT_NE(resident, nullptr);
    il::SoundBuffer* buffer = resident->GetBuffer();
    {
        // A MemorySound built from a group's name takes the group's buffer instead of loading its
        // own, raising the count to 2.
        MemorySound sharing(name, true);
        EXPECT_EQ(sharing.GetBuffer(), buffer);
        EXPECT_EQ(buffer->GetRefCount(), 2u);
        // Unloading the group drops only its own reference.
        group.Unload();
        EXPECT_EQ(buffer->GetRefCount(), 1u);
        EXPECT_NE(buffer->GetData(), nullptr); // the second holder keeps the samples
        EXPECT_TRUE(sharing.Play());
        sharing.Stop();
    } // the last holder frees them (ASan checks)
}

TEST_F(Groups, ADestroyedGroupLeavesTheRegistryAndAReplacementKeepsItsPlace)
{
    // A second group with id 3 takes over the registry slot, and deleting the first does not
    // remove the second.
    SoundGroup* first = new SoundGroup(3, "a/");
    SoundGroup second(3, "b/");
    EXPECT_EQ(SoundGroup::GetGroup(3), &second);
    delete first;
    EXPECT_EQ(SoundGroup::GetGroup(3), &second);
    {
        SoundGroup temporary(4, "c/");
    }
    // The temporary group left the registry at the end of its scope, so id 4 finds nothing.
    EXPECT_EQ(SoundGroup::GetGroup(4), nullptr);
}
} // namespace
