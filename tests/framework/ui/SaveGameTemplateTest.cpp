/*
 * Checks the ilfw::SaveGame template on its own: the byte offsets its Data record gives each field
 * for one set of counts, and the values a fresh record starts with when no save file exists.
 * SmallSave points the template at its own zero-filled record and opens "Small.bin" in its
 * constructor. The second test builds one SmallSave per grade inside a temporary folder tree with
 * a path registry.
 */
#include "framework/ui/SaveGame.h"

#include "StandInFiles.h"
#include "StandInProfile.h"
#include "engine/core/PathRegistry.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace
{
typedef ilfw::SaveGame<3, 5, 7, 2> SmallSaveGame;
typedef SmallSaveGame::Data SmallData;

// The template alone, over a record that is only the framework part.
class SmallSave : public SmallSaveGame
{
public:
    SmallSave()
    {
        // Set before OpenRecord, which is given the record's size of 96 bytes.
        m_pData = &m_record;
        OpenRecord("Small.bin", sizeof(m_record));
    }
    // Read back from the IDENT field of a freshly made record.
    il::u32 GetSaveGameDataIdent() const override { return 0x11223344; }
    const SmallData& Record() const { return m_record; }

private:
    SmallData m_record = {};
};

TEST(SaveGameTemplate, LaysTheFieldsOutAtTheirNaturalAlignmentForAnyCounts)
{
    EXPECT_EQ(SmallData::ACTIVITY_SUBLEVEL, 8u);
    EXPECT_EQ(SmallData::ACTIVITY_ROUND, 12u); // after one alignment byte
    EXPECT_EQ(SmallData::ACTIVITY_PLAYED_TUTORIAL, 30u);
    EXPECT_EQ(SmallData::SCENE_COUNT, 34u); // after one alignment byte
    EXPECT_EQ(SmallData::BADGE, 62u);
    EXPECT_EQ(SmallData::RANDOM_EXHAUST_SEED, 68u); // after one alignment byte
    EXPECT_EQ(SmallData::UNLOCKED_COUNT, 84u);
    EXPECT_EQ(SmallData::PLAY_TIME, 88u); // after one alignment byte
    EXPECT_EQ(SmallData::SIZE, 96u);
    EXPECT_EQ(sizeof(SmallData), 96u);
}

TEST(SaveGameTemplate, StartsLevelsTwoAboveTheGradeWithoutLogging)
{
    testsupport::TempFolder temp;
    standin::UseFolderTree(temp.Path());
    standin::SetPlayerID(2);
    il::PathRegistry::Create();
    const il::u8 grades[] = {0, 4, 8, 9, 255};
    // Paired with grades: grades 0, 4 and 8 start at 2, 6 and 10, while 9 and 255 start at 1.
    const il::u8 levels[] = {2, 6, 10, 1, 1};
    // grades holds u8 values, so its size in bytes is its element count.
    for (size_t i = 0; i < sizeof(grades); ++i)
    {
        standin::SetPlayerGrade(2, grades[i]);
        SmallSave save;
        EXPECT_FALSE(save.ReadAllData()); // no file yet: made fresh
        for (int activity = 0; activity < 3; ++activity)
            EXPECT_EQ(save.GetData_ActivityLevel(activity), levels[i]) << int(grades[i]);
        EXPECT_EQ(save.Record().Get<il::u32>(SmallData::IDENT), 0x11223344u);
        EXPECT_EQ(save.GetData_Grade(), grades[i]);
    }
    // No grade, not even 255, writes a log line.
    EXPECT_TRUE(testsupport::LogLines().empty());
    il::PathRegistry::Destroy();
}
} // namespace
