/*
 * Checks the table of ten paintings row by row: each entry's name, name clip and area groups. Area
 * entries past the seventh must be zero, and each painting's nonzero groups must be exactly 1 to
 * 4, with zeros left out of that set.
 */
#include "game/shell/A3PaintingData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
using game::A3_PAINTING_DATA;

TEST(A3PaintingData, NamesClipsAndGroupsOfTheTenPaintings)
{
    const struct
    {
        const char* name;
        const char* clip;
        il::u16 groups[7];
    } rows[] = {
        {"A3_Painting1", "QUQU0165b", {0, 1, 2, 3, 4, 0, 0}}, {"A3_Painting2", "QUQU0165c", {0, 1, 2, 3, 4, 2, 0}},
        {"A3_Painting3", "QUQU0165d", {0, 0, 1, 2, 3, 4, 0}}, {"A3_Painting4", "QUQU0165e", {0, 1, 2, 3, 4, 4, 0}},
        {"A3_Painting5", "QUQU0165f", {0, 1, 2, 3, 4, 4, 0}}, {"A3_Painting6", "QUQU0165g", {0, 1, 2, 2, 3, 4, 0}},
        {"A3_Painting7", "QUQU0165h", {0, 1, 2, 2, 3, 4, 0}}, {"A3_Painting8", "QUQU0165i", {0, 1, 2, 3, 0, 4, 0}},
        {"A3_Painting9", "QUQU0165j", {0, 0, 1, 2, 3, 4, 2}}, {"A3_Painting10", "QUQU0165k", {0, 1, 2, 0, 3, 4, 0}},
    };
    // Asserted first, since the loop indexes rows, which has ten entries, by this count.
    ASSERT_EQ(game::A3_PAINTING_COUNT, 10u);
    for (il::u32 i = 0; i < game::A3_PAINTING_COUNT; ++i)
    {
        const game::A3PaintingData& painting = A3_PAINTING_DATA[i];
        EXPECT_EQ(painting.m_strPaintingName, rows[i].name) << i;
        EXPECT_EQ(painting.m_strNameClip, rows[i].clip) << i;
        std::set<il::u16> used;
        for (il::u32 k = 0; k < game::A3PaintingData::MAX_AREAS; ++k)
        {
            // Rows give seven groups, so every entry from the eighth up to MAX_AREAS must be zero.
            const il::u16 expected = k < 7 ? rows[i].groups[k] : 0;
            EXPECT_EQ(painting.m_uAreaGroups[k], expected) << "painting " << i << " entry " << k;
            if (painting.m_uAreaGroups[k] != 0)
                used.insert(painting.m_uAreaGroups[k]);
        }
        // Painting 3's groups {0,0,1,2,3,4,0} give {1,2,3,4}; painting 6's repeated 2 still
        // passes.
        EXPECT_EQ(used, (std::set<il::u16>{1, 2, 3, 4})) << i;
    }
    // The colour map of the two-digit painting.
    EXPECT_EQ(A3_PAINTING_DATA[9].m_strPaintingName + ".tex", "A3_Painting10.tex");
}
} // namespace
