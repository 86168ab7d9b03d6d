// The story's and cooking's placeholder pictures as a child sees them: the picture
// frame shows the painting she made, each finished painting small looks unlike the
// others, the cut line flashes clear of the ingredient's name, the family sits at
// dinner by age, no figure or leg lies over a name, nothing the bedroom may show on its
// floor hides one, and the family talk through their talking gestures, Bram with his
// robot in his hands.
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace story_art_test
{
using placeholder::Animation;
using placeholder::FindSequence;
using placeholder::Sequence;
using placeholder::StoredPicture;

bool Opaque(uint32_t rgba) { return (rgba & 0xFFu) != 0; }

uint32_t At(const std::vector<uint32_t>& pixels, int width, int x, int y)
{
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

// The first row of the picture with an opaque pixel (its height when none).
int TopRow(const std::vector<uint32_t>& pixels, int width, int height)
{
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (Opaque(At(pixels, width, x, y)))
                return y;
    return height;
}

// The frame keeps a painting's number counted from 1: the name ending in n shows the
// painting of index n - 1 (not the next one), each slot wholly in the frame's window,
// apart from the others.
TEST(StoryArt, TheFrameShowsEachPaintingByItsNumberInItsWindow)
{
    const std::vector<Animation> minis = {{"MiniPaintings", placeholder::MiniPaintings()}};
    for (int n = 1; n <= placeholder::A3_PAINTINGS; ++n)
    {
        const std::string name = n == 10 ? "MiniPaintings_10" : "MiniPaintings_0" + std::to_string(n);
        const Sequence* mini = FindSequence(minis, "MiniPaintings", name);
        ASSERT_NE(mini, nullptr) << name;
        const std::vector<uint32_t> shown = placeholder::StoredFrame(*mini, 0);
        Sequence painting = *mini;
        painting.draw = placeholder::A3PaintedPicture(n - 1);
        EXPECT_EQ(shown, placeholder::StoredFrame(painting, 0)) << name << " is not painting " << n - 1;
    }
    const int left = placeholder::LIVING_ROOM_FRAME.x + 4, right = left + placeholder::LIVING_ROOM_FRAME_W - 8;
    const int top = placeholder::LIVING_ROOM_FRAME.y + placeholder::LIVING_ROOM_WINDOW_TOP;
    const int bottom = top + placeholder::LIVING_ROOM_WINDOW_H;
    const int w = placeholder::MINI_PAINTING_W, h = placeholder::MINI_PAINTING_H;
    for (int i = 0; i < 3; ++i)
    {
        const placeholder::ScreenPoint slot = placeholder::LIVING_ROOM_SLOTS[i];
        EXPECT_TRUE(slot.x - w / 2 >= left && slot.x + w / 2 <= right && slot.y - h / 2 >= top &&
                    slot.y + h / 2 <= bottom)
            << "slot " << i + 1 << " reaches out of the window";
        for (int j = 0; j < i; ++j)
        {
            const placeholder::ScreenPoint other = placeholder::LIVING_ROOM_SLOTS[j];
            EXPECT_TRUE(std::abs(slot.x - other.x) >= w || std::abs(slot.y - other.y) >= h)
                << "slots " << j + 1 << " and " << i + 1 << " overlap";
        }
    }
}

// The pixels at which two pictures of one size show plainly different colours.
int PixelsApart(const std::vector<uint32_t>& one, const std::vector<uint32_t>& other)
{
    int apart = 0;
    for (size_t i = 0; i < one.size() && i < other.size(); ++i)
        for (int shift = 8; shift < 32; shift += 8)
            if (std::abs(int(one[i] >> shift & 0xFF) - int(other[i] >> shift & 0xFF)) > 48)
            {
                ++apart;
                break;
            }
    return apart;
}

// A child tells her finished painting from the others small, on the easel and in the
// frame, by its shapes where its paints are those of another: every two paintings'
// finished thumbnails and pictures in the frame differ in a thirty-second of their
// pixels at least (paintings of the same paints differ in some 6 in 100 by their shapes).
TEST(StoryArt, EachPaintingLooksItselfOnTheEaselAndInTheFrame)
{
    const std::vector<Animation> paintings = placeholder::PaintingAnimations();
    const std::vector<Animation> minis = {{"MiniPaintings", placeholder::MiniPaintings()}};
    const struct
    {
        const char* what;
        std::function<const Sequence*(int)> find;
    } SMALL[] = {
        {"finished thumbnails",
         [&](int n) { return FindSequence(paintings, "A3_Painting" + std::to_string(n), "OutroThumbnail"); }},
        {"pictures in the frame",
         [&](int n) {
             return FindSequence(minis, "MiniPaintings",
                                 n == 10 ? "MiniPaintings_10" : "MiniPaintings_0" + std::to_string(n));
         }},
    };
    for (const auto& small : SMALL)
    {
        std::vector<std::vector<uint32_t>> shown;
        for (int n = 1; n <= placeholder::A3_PAINTINGS; ++n)
        {
            const Sequence* sequence = small.find(n);
            ASSERT_NE(sequence, nullptr) << small.what << ": painting " << n;
            shown.push_back(placeholder::StoredFrame(*sequence, 0));
        }
        for (size_t one = 0; one < shown.size(); ++one)
            for (size_t other = one + 1; other < shown.size(); ++other)
            {
                const int apart = PixelsApart(shown[one], shown[other]);
                EXPECT_GE(apart * 32, int(shown[one].size()))
                    << "paintings " << one + 1 << " and " << other + 1 << ": their " << small.what << " differ in "
                    << apart << " of " << shown[one].size() << " pixels";
            }
    }
}

// Flashing, the cut line shows whole and then not at all, by turns, for a second at
// least (12 frames a second); at rest its dashes end above each ingredient's name on
// the board.
TEST(StoryArt, TheCutLineFlashesAndEndsAboveTheIngredientsName)
{
    uint32_t frames = 0;
    int whole = 0, gone = 0;
    for (;; ++frames)
    {
        const StoredPicture flash = placeholder::A4Picture("A4_CutLine", "Highlight", frames);
        if (flash.rgba.empty())
            break;
        int opaque = 0;
        for (uint32_t rgba : flash.rgba)
            opaque += Opaque(rgba);
        whole += opaque == int(flash.rgba.size());
        gone += opaque == 0;
    }
    EXPECT_GE(frames, 12u);
    EXPECT_GE(whole, 2);
    EXPECT_GE(gone, 2);

    const StoredPicture line = placeholder::A4Picture("A4_CutLine", "Idle");
    ASSERT_FALSE(line.rgba.empty());
    int lastRow = -1;
    for (int y = 0; y < int(line.height); ++y)
        for (int x = 0; x < int(line.width); ++x)
            if (Opaque(At(line.rgba, int(line.width), x, y)))
                lastRow = y;
    for (const char* chop : {"BananaChop0", "AppleChop0", "OrangeChop0"})
    {
        const StoredPicture picture = placeholder::A4Picture("A4_Ingredients", chop);
        ASSERT_FALSE(picture.rgba.empty()) << chop;
        // The name's white band runs across the picture's foot.
        int band = int(picture.height) - 1;
        while (band > 0 && At(picture.rgba, int(picture.width), 4, band - 1) == placeholder::WHITE)
            --band;
        const int bandTop = placeholder::A4ChopBoardPoint().y - int(picture.height) / 2 + band;
        for (int cut = 1; cut <= 4; ++cut)
        {
            const int lineBottom = placeholder::A4CutLinePoint(cut).y - int(line.height) / 2 + lastRow;
            EXPECT_LT(lineBottom, bandTop) << chop << ", cut " << cut;
        }
    }
}

// At dinner each sits on a seat of the same height: the grown-ups' heads stand
// highest, the older brother's above the baby's.
TEST(StoryArt, AtDinnerTheOlderBrotherSitsTallerThanTheBaby)
{
    const std::vector<Animation> kitchen = placeholder::KitchenAnimations();
    const char* const byAge[] = {"Dad_DinnerTable_Idle", "Bram_DinnerTable_Idle", "Baby_Rudwick_DinnerTable_Idle"};
    int above = -1;
    for (const char* diner : byAge)
    {
        const Sequence* idle = FindSequence(kitchen, diner, "Dinner_Table_Idle_1");
        ASSERT_NE(idle, nullptr) << diner;
        const int head = idle->top + TopRow(placeholder::StoredFrame(*idle, 0), idle->width, idle->height);
        EXPECT_GT(head, above + 3) << diner << "'s head is not lower than the older one's";
        above = head;
    }
}

// The bed's name in the morning and bedtime cut-scenes shows whatever gesture the
// heroine and Dad make above it: none of their pixels lies over its letters.
TEST(StoryArt, TheCutScenesTalkersLeaveTheBedsNameClear)
{
    const std::vector<Animation> day = placeholder::DayCycleAnimations();
    for (const char* scene : {"BG_MorningNIS", "BG_BedroomNIS"})
    {
        const Sequence* room = FindSequence(day, scene, "Idle");
        ASSERT_NE(room, nullptr) << scene;
        const std::vector<uint32_t> background = placeholder::StoredFrame(*room, 0);
        // The white letters under the window: the bed's name.
        std::vector<std::pair<int, int>> letters;
        for (int y = int(placeholder::ROOM_FLOOR_TOP); y < room->height; ++y)
            for (int x = 0; x < room->width; ++x)
            {
                const uint32_t rgba = At(background, room->width, x, y);
                if ((rgba >> 24) > 0xE0 && (rgba >> 16 & 0xFF) > 0xE0 && (rgba >> 8 & 0xFF) > 0xE0)
                    letters.push_back({x, y});
            }
        ASSERT_GT(letters.size(), 30u) << scene;
        for (const char* talker : {"Quilla_MorningNIS", "Quilla_LipFlap_Bedtime", "Dad_LipFlap_Bedtime"})
            for (const Animation& animation : day)
                if (animation.name == talker)
                    for (const Sequence& gesture : animation.sequences)
                    {
                        const std::vector<uint32_t> pixels = placeholder::StoredFrame(gesture, 0);
                        int covered = 0;
                        for (const auto& letter : letters)
                        {
                            const int x = letter.first - gesture.left, y = letter.second - gesture.top;
                            covered += x >= 0 && y >= 0 && x < gesture.width && y < gesture.height &&
                                       Opaque(At(pixels, gesture.width, x, y));
                        }
                        EXPECT_EQ(covered, 0) << scene << ": " << talker << " " << gesture.name;
                    }
    }
}

// The kitchen's tables name themselves on a tag of their own: within the name's box
// only the tag's white and its black letters show (no leg of brown wood).
TEST(StoryArt, TheTablesNamesShowNoLegThroughThem)
{
    const std::vector<Animation> kitchen = placeholder::KitchenAnimations();
    for (const char* look : {"Explore", "Dinner"})
    {
        const Sequence* table = FindSequence(kitchen, "Kitchen_Table", look);
        ASSERT_NE(table, nullptr) << look;
        const std::vector<uint32_t> pixels = placeholder::StoredFrame(*table, 0);
        const std::vector<placeholder::FrameWords> words = placeholder::WordsOnFrame(*table, 0);
        ASSERT_EQ(words.size(), 1u) << look;
        int coloured = 0;
        for (int y = words[0].top; y <= words[0].bottom; ++y)
            for (int x = words[0].left; x <= words[0].right; ++x)
            {
                const uint32_t rgba = At(pixels, table->width, x, y);
                const int r = int(rgba >> 24), g = int(rgba >> 16 & 0xFF), b = int(rgba >> 8 & 0xFF);
                coloured += Opaque(rgba) && (std::abs(r - g) > 24 || std::abs(g - b) > 24);
            }
        EXPECT_EQ(coloured, 0) << look << ": \"" << words[0].text << "\" shows something else through it";
    }
}

// A picture of the title where the game puts it: a sequence's frame 0 with its
// animation's "Origin" at a screen point, or unanchored at its own place.
struct Placed
{
    const char* animation;
    std::string sequence;
    bool anchored;
    placeholder::ScreenPoint at;
};

// Whatever the bedroom lays on its floor for a visit (the bone of the day, one of three,
// the gift box and the photo of her last outfit) hides no name the room shows: no
// object's card, not the cat mat's, not the heroine's tag where she stands, nor the cat's
// or the dog's where they stand, nor each other's.
TEST(StoryArt, TheBedroomsBonesGiftBoxAndPhotoHideNoName)
{
    std::vector<Animation> all = placeholder::StoryAnimations();
    const std::vector<Animation> dressUp = placeholder::DressUpAnimations();
    all.insert(all.end(), dressUp.begin(), dressUp.end());
    const placeholder::ScreenPoint centre = {160, 120}, member = placeholder::ROOM_FAMILY_MEMBER;
    std::vector<Placed> lying = {{"DressUpCollectibles", "GiftBox", true, placeholder::ROOM_GIFT_BOX}};
    for (const char* bone : {"Bone1", "Bone2", "Bone3"})
        lying.push_back({"Bedroom_Clickables", bone, true, centre});
    for (const std::string& set : placeholder::TitleSequences("A2_Background_Small"))
        lying.push_back({"A2_Background_Small", set, false, {0, 0}});
    std::vector<Placed> named = {{"CatMat", "Idle", true, {member.x, 120}},
                                 {"Quilla_Movement_Dress", "Front_Pose_Hold", true, {225, 120}},
                                 {"Mogga", "Mogga_Sleeping_Idle", true, member},
                                 {"Dobbo", "Dobbo_Idle_Wag", true, member}};
    for (const std::string& card : placeholder::TitleSequences("Bedroom_Clickables"))
        if (card.size() > 5 && card.compare(card.size() - 5, 5, "_Idle") == 0)
            named.push_back({"Bedroom_Clickables", card, true, centre});
    // A picture's top-left corner of animation space on the screen.
    const auto corner = [&all](const Placed& thing, const Sequence*& sequence)
    {
        sequence = FindSequence(all, thing.animation, thing.sequence);
        const placeholder::ScreenPoint origin =
            thing.anchored ? placeholder::TitleAnchor(thing.animation, thing.sequence) : placeholder::ScreenPoint{0, 0};
        return placeholder::ScreenPoint{thing.at.x - origin.x, thing.at.y - origin.y};
    };
    for (const Placed& thing : lying)
    {
        const Sequence* over = nullptr;
        const placeholder::ScreenPoint at = corner(thing, over);
        ASSERT_NE(over, nullptr) << thing.animation << " " << thing.sequence;
        const std::vector<uint32_t> pixels = placeholder::StoredFrame(*over, 0);
        std::vector<Placed> others = named;
        // One bone and one photo lie there at a time.
        for (const Placed& other : lying)
            if (std::string(other.animation) != thing.animation)
                others.push_back(other);
        for (const Placed& other : others)
        {
            const Sequence* under = nullptr;
            const placeholder::ScreenPoint base = corner(other, under);
            ASSERT_NE(under, nullptr) << other.animation << " " << other.sequence;
            for (const placeholder::FrameLettering& text : placeholder::LetteringOnFrame(*under, 0))
            {
                const placeholder::FrameWords& words = text.box;
                int covered = 0;
                for (int y = words.top; y <= words.bottom; ++y)
                    for (int x = words.left; x <= words.right; ++x)
                    {
                        const int px = base.x + under->left + x - at.x - over->left;
                        const int py = base.y + under->top + y - at.y - over->top;
                        covered += px >= 0 && py >= 0 && px < over->width && py < over->height &&
                                   Opaque(At(pixels, over->width, px, py));
                    }
                EXPECT_EQ(covered, 0) << thing.animation << " " << thing.sequence << " hides \"" << words.text
                                      << "\" of " << other.animation << " " << other.sequence;
            }
        }
    }
}

// The opaque pixels within 24 of the colour in each channel.
int PixelsLike(const std::vector<uint32_t>& pixels, uint32_t rgba)
{
    int like = 0;
    for (uint32_t pixel : pixels)
    {
        bool near = Opaque(pixel);
        for (int shift = 8; shift < 32; shift += 8)
            near = near && std::abs(int(pixel >> shift & 0xFF) - int(rgba >> shift & 0xFF)) <= 24;
        like += near;
    }
    return like;
}

// What the game plays while the family speak shows them talking: in every gesture of
// their talking libraries, in the rooms and at dinner, the mouth stands open every other
// frame (never shut two frames running); and Bram, whose lines in the rooms are all about
// his toy robot, holds it (its grey body and red eyes) in every frame he talks.
TEST(StoryArt, TheFamilyTalkThroughTheirGesturesBramWithHisRobot)
{
    std::vector<Animation> all = placeholder::FamilyAnimations();
    const std::vector<Animation> kitchen = placeholder::KitchenAnimations();
    all.insert(all.end(), kitchen.begin(), kitchen.end());
    const char* const TALKING[] = {"Mum_LipFlap_Library",
                                   "Dad_LipFlap_Library",
                                   "Bram_LipFlap_Library",
                                   "Mum_DinnerTable_LipFlap",
                                   "Dad_DinnerTable_LipFlap",
                                   "Bram_DinnerTable_LipFlap",
                                   "Baby_Rudwick_DinnerTable_Talking",
                                   "Quilla_LipFlap_Dinner"};
    for (const char* library : TALKING)
    {
        int gestures = 0;
        for (const Animation& animation : all)
            if (animation.name == library)
                for (const Sequence& gesture : animation.sequences)
                {
                    ++gestures;
                    for (uint32_t frame = 0; frame < gesture.frames; ++frame)
                    {
                        const std::vector<uint32_t> pixels = placeholder::StoredFrame(gesture, frame);
                        if (frame % 2 == 0)
                        {
                            EXPECT_GT(PixelsLike(pixels, placeholder::MOUTH_RGBA), 0)
                                << library << " " << gesture.name << " frame " << frame << ": the mouth is shut";
                        }
                        if (std::string(library) == "Bram_LipFlap_Library")
                        {
                            EXPECT_TRUE(PixelsLike(pixels, placeholder::GREY) >= 20 &&
                                        PixelsLike(pixels, placeholder::RED) >= 2)
                                << gesture.name << " frame " << frame << ": no robot in his hands";
                        }
                    }
                }
        EXPECT_GT(gestures, 0) << library;
    }
}
} // namespace story_art_test
