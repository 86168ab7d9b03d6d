// The cooking activity's placeholder pictures as a player reads them: each measuring
// answer says its amount in words large enough to read on its own card.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace cooking_art_test
{
// The rows of the answer's words (under its scoops or cups) that hold dark ink: the
// first and the last, -1 when none.
void InkRows(const placeholder::StoredPicture& answer, int& first, int& last)
{
    first = last = -1;
    // The words stand below the containers, inside the card's edge.
    for (uint32_t y = 34; y + 2 < answer.height; ++y)
        for (uint32_t x = 3; x + 3 < answer.width; ++x)
        {
            const uint32_t rgba = answer.rgba[y * answer.width + x];
            const int light = int(rgba >> 24) + int((rgba >> 16) & 0xFF) + int((rgba >> 8) & 0xFF);
            if ((rgba & 0xFF) != 0 && light < 3 * 80)
            {
                first = first < 0 ? int(y) : first;
                last = int(y);
            }
        }
}

// A fraction's digits stand at least 9 pixels high, and so do the counts and words.
TEST(CookingArt, EachMeasuringAnswerSaysItsAmountNinePixelsHigh)
{
    const char* const looks[] = {
        "ScoopThird", "ScoopHalf", "ScoopThreeQuarters", "CupThird",   "CupHalf", "CupThreeQuarters",
        "Scoop3",     "Cup5",      "CupAlmostEmpty",     "ScoopEmpty", "CupFull"};
    for (const char* measured : {"Blueberry", "Yogurt", "TomatoSauce", "Broth", "SaladDressing"})
        for (const char* look : looks)
        {
            const placeholder::StoredPicture answer = placeholder::A4MeasurePicture(measured, look);
            ASSERT_FALSE(answer.rgba.empty()) << measured << " " << look;
            int first = 0, last = 0;
            InkRows(answer, first, last);
            EXPECT_GE(last - first + 1, 9) << measured << " " << look << ": ink from row " << first << " to " << last;
        }
}
} // namespace cooking_art_test
