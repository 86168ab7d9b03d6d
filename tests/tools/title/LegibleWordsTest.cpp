// Every word the activities' pictures draw reads at the size the game shows
// those pictures (their own, but for the bedroom's small photo, which draws none):
// capitals nine pixels high or more, at two thirds of their width or more, whole on
// their picture; and the lettering the title reports is what it drew.
#include "tools/title/Canvas.h"
#include "tools/title/DressUpArt.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace legible_words
{
using placeholder::Animation;
using placeholder::Canvas;
using placeholder::FrameLettering;
using placeholder::Sequence;

struct LetteringCase
{
    const char* what;
    std::function<void(Canvas&)> draw;
    double share;
    bool cut;
};

TEST(TitleLettering, TellsHowEachTextIsDrawn)
{
    const LetteringCase cases[] = {
        {"as it is", [](Canvas& c) { c.Text("Wings", 40, 20, Canvas::SMALL_TEXT, 0x000000FFu); }, 1, false},
        {"narrowed to three quarters",
         [](Canvas& c) { placeholder::NarrowText(c, "Sea lion", 40, 20, Canvas::SMALL_TEXT, 0x000000FFu, 40.5); }, 0.75,
         false},
        {"over the picture's edge", [](Canvas& c) { c.Text("Camera", 4, 20, Canvas::SMALL_TEXT, 0x000000FFu); }, 1,
         true},
    };
    for (const LetteringCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        Sequence sequence = {"Idle", 1, 0xFFFFFFFFu, 80, 40, {}};
        sequence.draw = [&c](Canvas& canvas, uint32_t) { c.draw(canvas); };
        const std::vector<FrameLettering> lettering = placeholder::LetteringOnFrame(sequence, 0);
        ASSERT_EQ(lettering.size(), 1u);
        EXPECT_GE(lettering[0].capital, Canvas::MIN_CAPITAL - 0.01);
        EXPECT_NEAR(lettering[0].widthShare, c.share, 0.02);
        EXPECT_EQ(lettering[0].cut, c.cut);
        // The box holds the letters and a pixel round them: the frame's ink lies inside.
        const std::vector<uint32_t> pixels = placeholder::StoredFrame(sequence, 0);
        const placeholder::FrameWords& box = lettering[0].box;
        int outside = 0;
        for (int y = 0; y < sequence.height; ++y)
            for (int x = 0; x < sequence.width; ++x)
            {
                const bool inked = (pixels[static_cast<size_t>(y * sequence.width + x)] & 0xFF) != 0;
                outside += inked && (x < box.left || x > box.right || y < box.top || y > box.bottom) ? 1 : 0;
            }
        EXPECT_EQ(outside, 0);
    }
}

// Every text of the pictures, read where the game shows it at its own size.
void ExpectLegible(const std::vector<Animation>& animations)
{
    int texts = 0;
    for (const Animation& animation : animations)
        for (const Sequence& sequence : animation.sequences)
            for (uint32_t frame = 0; frame < sequence.frames; ++frame)
                for (const FrameLettering& text : placeholder::LetteringOnFrame(sequence, frame))
                {
                    SCOPED_TRACE(animation.name + " " + sequence.name + " frame " + std::to_string(frame) + ": \"" +
                                 text.box.text + "\"");
                    ++texts;
                    EXPECT_GE(text.capital, Canvas::MIN_CAPITAL - 0.01);
                    EXPECT_GE(text.widthShare, Canvas::LEAST_WIDTH_SHARE - 0.005);
                    EXPECT_FALSE(text.cut);
                }
    EXPECT_GT(texts, 0);
}

TEST(TitleLettering, TheActivitiesWordsReadWhereTheGameShowsThem)
{
    std::vector<Animation> animations = placeholder::DressUpAnimations();
    for (const auto& more :
         {placeholder::SurfingAnimations(), placeholder::CookingAnimations(), placeholder::SkatingAnimations()})
        animations.insert(animations.end(), more.begin(), more.end());
    ExpectLegible(animations);
}

// The menus', the rooms' and the story's: cards, figures' tags and captions, the
// family at dinner and the cut-scenes.
TEST(TitleLettering, TheMenusAndTheStorysWordsReadWhereTheGameShowsThem)
{
    std::vector<Animation> animations = placeholder::ShellAnimations();
    const std::vector<Animation> story = placeholder::StoryAnimations();
    animations.insert(animations.end(), story.begin(), story.end());
    ExpectLegible(animations);
}
} // namespace legible_words
