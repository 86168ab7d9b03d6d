// The dress-up buttons' flashes and presses as the game leaves them: a hint cut short
// removes the queued return to the idle picture, so every flash and press ends on its
// button's idle look (the camera's flash also with nothing left over the mirror).
#include "tools/title/DressUpArt.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dress_up_art_test
{
using placeholder::Animation;
using placeholder::FindSequence;
using placeholder::Sequence;

// The last frame as the screen shows it: each pixel at its place in animation space.
struct Shown
{
    int left, top, width, height;
    std::vector<uint32_t> pixels;
    // 0 where nothing is drawn.
    uint32_t At(int x, int y) const
    {
        if (x < left || y < top || x >= left + width || y >= top + height)
            return 0;
        const uint32_t pixel = pixels[static_cast<size_t>((y - top) * width + (x - left))];
        return (pixel & 0xFF) != 0 ? pixel : 0;
    }
};

Shown Frame(const Sequence& sequence, uint32_t frame)
{
    return {sequence.left, sequence.top, sequence.width, sequence.height, placeholder::StoredFrame(sequence, frame)};
}

TEST(DressUpArt, EveryFlashAndPressEndsOnItsButtonsIdleLook)
{
    const std::vector<Animation> animations = placeholder::DressUpAnimations();
    const struct
    {
        const char* animation;
        const char* played;
        const char* idle;
    } cases[] = {
        {"A2_Arrows", "Right_Highlight", "Right_Idle"},
        {"A2_Arrows", "Right_Pressed", "Right_Idle"},
        {"A2_Arrows", "Left_Highlight", "Left_Idle"},
        {"A2_Arrows", "Left_Pressed", "Left_Idle"},
        {"A2_Arrows", "Done_Highlight", "Done_Idle"},
        {"A2_Arrows", "Done_Pressed", "Done_Idle"},
        {"A2_Camera", "Highlight", "Idle"},
        {"A2_Camera", "Flash", "Idle"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.played);
        const Sequence* played = FindSequence(animations, c.animation, c.played);
        const Sequence* idle = FindSequence(animations, c.animation, c.idle);
        ASSERT_TRUE(played != nullptr && idle != nullptr);
        ASSERT_GT(played->frames, 1u);
        const Shown first = Frame(*played, 0), last = Frame(*played, played->frames - 1), rest = Frame(*idle, 0);
        int differs = 0, busy = 0;
        for (int y = last.top; y < last.top + last.height; ++y)
            for (int x = last.left; x < last.left + last.width; ++x)
            {
                differs += last.At(x, y) != rest.At(x, y) ? 1 : 0;
                busy += first.At(x, y) != rest.At(x, y) ? 1 : 0;
            }
        EXPECT_EQ(differs, 0) << "pixels of the last frame unlike the idle look";
        EXPECT_GT(busy, 0) << "the first frame shows nothing happening";
    }
}
} // namespace dress_up_art_test
