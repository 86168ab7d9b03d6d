// The skating activity's placeholder figures as a player reads them: every guide
// point of every figure in every variant shows as a disc of its own.
#include "tools/title/PlaceholderTitle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace skating_art_test
{
// No disc lies over another: a point drawn later would hide the number of the one
// under it (two crossing lines read 1, 6, 3, 4 when their middles meet), and a shape
// closing on its start would hide where to begin.
TEST(SkatingArt, NoGuidePointsDiscOverlapsAnother)
{
    const double apart = 2 * placeholder::A5_GUIDE_POINT_RADIUS;
    for (int figure = 0; figure < placeholder::A5_FIGURES; ++figure)
        for (int variant = 0; variant < (figure < 3 ? 4 : 1); ++variant)
        {
            const std::vector<placeholder::ScreenPoint> points = placeholder::A5FigurePoints(figure, variant);
            ASSERT_GE(points.size(), 3u) << "figure " << figure << " variant " << variant;
            for (size_t i = 0; i < points.size(); ++i)
                for (size_t j = i + 1; j < points.size(); ++j)
                    EXPECT_GE(std::hypot(points[i].x - points[j].x, points[i].y - points[j].y), apart)
                        << "figure " << figure << " variant " << variant << ": points " << i + 1 << " (" << points[i].x
                        << ", " << points[i].y << ") and " << j + 1 << " (" << points[j].x << ", " << points[j].y
                        << ")";
        }
}
} // namespace skating_art_test
