// The dressed heroine's name tags as a person sees them, on the title's own pictures
// and the pictures the heroine picks for what she wears: each worn item's tag lies on
// the item, clear of her face and her name, and whatever she wears together, no tag
// overlaps another or lies under a picture drawn in front of it.
#include "StandInFiles.h"
#include "engine/core/Hash.h"
#include "engine/core/PathRegistry.h"
#include "engine/graphics/TileAnimation.h"
#include "game/activities/a2/A2DressUpItems.h"
#include "game/activities/a2/A2Quilla.h"
#include "tests/game/activities/a2/A2Fixture.h"
#include "tests/game/shell/SharedTitle.h"
#include "tests/support/TempFolder.h"
#include "tools/title/DressUpArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace a2_labels
{
using game::A2Quilla;
using game::eDressUpItems;
using placeholder::Animation;
using placeholder::Sequence;

// Rows and columns from left/top up to but not including right/bottom.
struct Box
{
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    bool Empty() const { return right <= left || bottom <= top; }
    void Include(int x, int y)
    {
        left = std::min(left, x);
        top = std::min(top, y);
        right = std::max(right, x + 1);
        bottom = std::max(bottom, y + 1);
    }
    bool Overlaps(const Box& o) const
    {
        return !Empty() && !o.Empty() && left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    bool Holds(const Box& o) const { return left <= o.left && top <= o.top && o.right <= right && o.bottom <= bottom; }
};

std::ostream& operator<<(std::ostream& out, const Box& b)
{
    return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// A colour as the title stores it: five bits a channel, widened back.
uint32_t Stored(uint32_t rgba)
{
    uint32_t stored = 0xFFu;
    for (int shift = 8; shift < 32; shift += 8)
    {
        const uint32_t five = (rgba >> (shift + 3)) & 0x1F;
        stored |= ((five << 3) | (five >> 2)) << shift;
    }
    return stored;
}

struct Picture
{
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;

    explicit Picture(const Sequence& sequence)
        : width(sequence.width), height(sequence.height), pixels(placeholder::StoredFrame(sequence, 0))
    {
    }
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    bool Opaque(int x, int y) const { return (At(x, y) & 0xFF) != 0; }
    // The box of the opaque pixels of the colour.
    Box Of(uint32_t rgba) const
    {
        Box box;
        const uint32_t stored = Stored(rgba);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (At(x, y) == stored)
                    box.Include(x, y);
        return box;
    }
    // The box of the opaque pixels outside the given box.
    Box DrawnOutside(const Box& skip) const
    {
        Box box;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (Opaque(x, y) && !(x >= skip.left && x < skip.right && y >= skip.top && y < skip.bottom))
                    box.Include(x, y);
        return box;
    }
    bool CoversAnyOf(const Box& box) const
    {
        for (int y = std::max(0, box.top); y < std::min(height, box.bottom); ++y)
            for (int x = std::max(0, box.left); x < std::min(width, box.right); ++x)
                if (Opaque(x, y))
                    return true;
        return false;
    }
};

// A picture as the title draws it, and where its tag lies (empty for the body).
struct Drawn
{
    std::string name;
    Picture picture;
    Box tag;
};

// The tag's fill by the game's category (accessory, hat, outfit).
uint32_t TagColour(int category)
{
    static const int KIND_OF_CATEGORY[] = {2, 0, 1};
    return placeholder::DRESS_UP_KIND_COLOURS[KIND_OF_CATEGORY[category]];
}

// Every sequence of an animation of the title, by name hash.
std::map<il::u32, const Sequence*> SequencesOf(const std::vector<Animation>& animations, const std::string& name)
{
    std::map<il::u32, const Sequence*> sequences;
    for (const Animation& animation : animations)
        if (animation.name == name)
            for (const Sequence& sequence : animation.sequences)
                sequences[il::HashString(sequence.name)] = &sequence;
    return sequences;
}

// The full-size heroine on the title, dressed as the game dresses her; the pictures
// her layers show, each drawn once.
class WornLabels : public a2test::A2DataFixture
{
protected:
    void SetUp() override
    {
        A2DataFixture::SetUp();
        standin::UseFolderTree(m_title.Path());
        gametest::LinkTitleOwning(m_title.Path(), {});
        il::PathRegistry::Destroy();
        il::PathRegistry::Create();
        m_map.reset(new il::AnimDataMap());
        m_quilla.reset(new A2Quilla(*m_map, false));
        m_animations = placeholder::DressUpAnimations();
        m_items = SequencesOf(m_animations, "A2_PlacedItems");
        m_bodies = SequencesOf(m_animations, "A2_Quilla");
    }
    void TearDown() override
    {
        m_quilla.reset();
        A2DataFixture::TearDown();
    }

    // The picture a layer shows, its tag found by the colour of the layer's kind.
    const Drawn& Shown(const il::TileAnimation* layer, int category)
    {
        const il::u32 hash = layer->GetLastSequenceHash();
        auto found = m_drawn.find(hash);
        if (found != m_drawn.end())
            return found->second;
        const std::map<il::u32, const Sequence*>& sequences = category < 0 ? m_bodies : m_items;
        const auto sequence = sequences.find(hash);
        EXPECT_NE(sequences.end(), sequence) << "no picture for the layer's sequence";
        const Sequence& drawn =
            sequence != sequences.end() ? *sequence->second : m_animations.front().sequences.front();
        Picture picture(drawn);
        const Box tag = category < 0 ? Box() : picture.Of(TagColour(category));
        return m_drawn.emplace(hash, Drawn{drawn.name, std::move(picture), tag}).first->second;
    }

    // Puts the item on in its slot, as a drop on her does.
    void ReleaseOn(il::u32 item)
    {
        static void (A2Quilla::*const SLOTS[])(eDressUpItems) = {&A2Quilla::SetAccessory, &A2Quilla::SetHat,
                                                                 &A2Quilla::SetOutfit};
        (m_quilla.get()->*SLOTS[game::A2DressUpItems::GetItemCategory(item)])(static_cast<eDressUpItems>(item));
    }

    testsupport::TempFolder m_title;
    std::unique_ptr<A2Quilla> m_quilla;
    std::vector<Animation> m_animations;
    std::map<il::u32, const Sequence*> m_items, m_bodies;
    std::map<il::u32, Drawn> m_drawn;
};

// Her head (the skin above the first row of her dress) and her name tag.
void FaceAndName(const Picture& body, Box& face, Box& name)
{
    const Box dress = body.Of(placeholder::PINK);
    const uint32_t skin = Stored(placeholder::DRESS_UP_SKIN);
    for (int y = 0; y < dress.top; ++y)
        for (int x = 0; x < body.width; ++x)
            if (body.At(x, y) == skin)
                face.Include(x, y);
    name = body.Of(placeholder::DRESS_UP_NAME_TAG);
}

TEST_F(WornLabels, EachItemsTagLiesOnItClearOfHerFaceAndName)
{
    // Dressed, she stands as every dressed picture has her.
    ReleaseOn(0);
    Box face, name;
    FaceAndName(Shown(m_quilla->GetBody(), -1).picture, face, name);
    ASSERT_FALSE(face.Empty());
    ASSERT_FALSE(name.Empty());
    for (il::u32 item = 0; item < game::DRESS_UP_ITEM_COUNT; ++item)
    {
        const int category = game::A2DressUpItems::GetItemCategory(item);
        ReleaseOn(item);
        const Drawn& worn = Shown(m_quilla->GetLayer(category), category);
        SCOPED_TRACE(worn.name);
        ASSERT_FALSE(worn.tag.Empty());
        const Box drawn = worn.picture.DrawnOutside(worn.tag);
        EXPECT_TRUE(drawn.Holds(worn.tag)) << "tag " << worn.tag << " off the item " << drawn;
        EXPECT_FALSE(worn.tag.Overlaps(face)) << "tag " << worn.tag << " on her face " << face;
        EXPECT_FALSE(worn.tag.Overlaps(name)) << "tag " << worn.tag << " on her name " << name;
    }
}

TEST_F(WornLabels, WhateverSheWearsTogetherEveryTagShows)
{
    const il::u32(&ranges)[3][2][2] = game::A2DressUpItems::DressUpCategoryMap;
    std::vector<il::u32> items[3];
    for (int category = 0; category < 3; ++category)
        for (const auto& range : ranges[category])
            for (il::u32 item = range[0]; item <= range[1]; ++item)
                items[category].push_back(item);
    for (il::u32 hat : items[1])
        for (il::u32 outfit : items[2])
            for (il::u32 accessory : items[0])
            {
                ReleaseOn(hat);
                ReleaseOn(outfit);
                ReleaseOn(accessory);
                // The three layers and her body, each at its depth (a smaller one in front).
                struct Layer
                {
                    const Drawn* drawn;
                    il::s32 depth;
                };
                std::vector<Layer> layers;
                for (int category = 0; category < 3; ++category)
                    layers.push_back({&Shown(m_quilla->GetLayer(category), category),
                                      m_quilla->GetLayer(category)->GetDepth().ToInt()});
                layers.push_back({&Shown(m_quilla->GetBody(), -1), m_quilla->GetBody()->GetDepth().ToInt()});
                for (const Layer& back : layers)
                    for (const Layer& front : layers)
                    {
                        // Of two at one depth, either may be drawn last.
                        if (&back == &front || back.drawn->tag.Empty() || front.depth > back.depth)
                            continue;
                        SCOPED_TRACE(front.drawn->name + " over " + back.drawn->name);
                        EXPECT_FALSE(back.drawn->tag.Overlaps(front.drawn->tag));
                        EXPECT_FALSE(front.drawn->picture.CoversAnyOf(back.drawn->tag)) << "hides " << back.drawn->tag;
                    }
                if (HasFailure())
                    return;
            }
}
} // namespace a2_labels
