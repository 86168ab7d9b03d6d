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

// A text reads: capitals tall enough, pressed to no less than its least width, and whole
// on its picture.
void ExpectReads(const FrameLettering& text)
{
    EXPECT_GE(text.capital, Canvas::MIN_CAPITAL - 0.01);
    EXPECT_GE(text.widthShare, Canvas::LEAST_WIDTH_SHARE - 0.005);
    EXPECT_FALSE(text.cut);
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
                    ExpectReads(text);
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

// At dinner the diners' word bubbles, which the game shows at their own size, say whose
// they are whole inside them: each text legible, and white all round its letters (a
// pixel clear of them), so that the bubble's edge crosses no letter and no text runs
// into the next.
TEST(TitleLettering, TheDinnerBubblesWordsStandWholeInsideThem)
{
    const std::vector<Animation> kitchen = placeholder::KitchenAnimations();
    int bubbles = 0;
    for (const Animation& animation : kitchen)
    {
        const Sequence* bubble = placeholder::FindSequence(kitchen, animation.name, "Word_Bubble");
        if (bubble == nullptr)
            continue;
        ++bubbles;
        const std::vector<uint32_t> pixels = placeholder::StoredFrame(*bubble, 0);
        const std::vector<FrameLettering> texts = placeholder::LetteringOnFrame(*bubble, 0);
        EXPECT_FALSE(texts.empty()) << animation.name;
        for (const FrameLettering& text : texts)
        {
            SCOPED_TRACE(animation.name + ": \"" + text.box.text + "\"");
            ExpectReads(text);
            int dark = 0;
            for (int y = text.box.top - 1; y <= text.box.bottom + 1; ++y)
                for (int x = text.box.left - 1; x <= text.box.right + 1; ++x)
                {
                    const bool ring =
                        y < text.box.top || y > text.box.bottom || x < text.box.left || x > text.box.right;
                    const bool inside = x >= 0 && y >= 0 && x < bubble->width && y < bubble->height;
                    const uint32_t rgba = inside ? pixels[static_cast<size_t>(y * bubble->width + x)] : 0;
                    dark += ring && ((rgba & 0xFFu) < 0xF0u || (rgba >> 24) < 0xE0u || (rgba >> 16 & 0xFFu) < 0xE0u ||
                                     (rgba >> 8 & 0xFFu) < 0xE0u);
                }
            EXPECT_EQ(dark, 0) << "pixels round its letters are not the bubble's white";
        }
    }
    EXPECT_EQ(bubbles, placeholder::KITCHEN_DINER_COUNT);
}
} // namespace legible_words
