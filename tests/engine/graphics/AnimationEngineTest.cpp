/*
 * Exercises il::AnimationEngine and the RenderBuffer2D batch it draws through. The engine keeps a
 * list of animations in ascending depth, updates all of them, draws from the deepest end and finds
 * one under a point. Adding places an entry by its depth rounded down; only Update, or
 * FindAnimation when asked, sorts the list again. ProbeAnimation counts which engine calls reach
 * it. The tile and rectangle tests draw real pixels, so batching and covering can be read off the
 * draw call counts and the framebuffer.
 */
#include "engine/graphics/AnimationEngine.h"
#include "StandInDisplay.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/PixelSnap.h"
#include "engine/graphics/RectAnimation.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

#include <GLES/gl.h>

#include <memory>

namespace
{
using namespace gfxtest;
using il::Animation;
using il::AnimationEngine;
using il::Fixed;
using il::Rectangle;
using il::TileAnimation;
using il::TileAnimData;
using il::Vector2;
using il::Vector3;

// Records which of the engine's calls it receives; hit anywhere when `hits`.
class ProbeAnimation : public Animation
{
public:
    // Depth is the z of the position, which the engine orders by. hits makes both hit tests
    // succeed for any point.
    explicit ProbeAnimation(double depth, bool hits = false) : m_bHits(hits) { m_position.z = Fixed(depth); }
    void SetDepth(double depth) { m_position.z = Fixed(depth); }
    void Update(il::u32 ms) override { m_updates.push_back(ms); }
    void Draw() override { ++m_draws; }
    void DrawBuffered(il::RenderBuffer2D& batch) override
    {
        ++m_bufferedDraws;
        Animation::DrawBuffered(batch);
    }
    void UnloadOffscreenResources() override { ++m_unloads; }
    bool IsOnScreen(const Rectangle&) const override
    {
        ++m_onScreenAsks;
        return m_bOnScreen;
    }
    bool HitTest(const Vector2&) const override { return m_bHits; }
    bool HitTestBounds(const Vector2&) const override { return m_bHits; }

    bool m_bHits;
    bool m_bOnScreen = true;
    std::vector<il::u32> m_updates;
    int m_draws = 0, m_bufferedDraws = 0, m_unloads = 0;
    // Mutable because IsOnScreen is const.
    mutable int m_onScreenAsks = 0;
};

// Copies the engine's list so it can be compared with an expected vector.
std::vector<const Animation*> Order(const AnimationEngine& engine)
{
    return std::vector<const Animation*>(engine.GetAnimations().begin(), engine.GetAnimations().end());
}

class AnimationEngineTest : public GLTest
{
};

TEST_F(AnimationEngineTest, EmptyEngineSetsAndResetsStateWithoutDrawing)
{
    AnimationEngine engine;
    EXPECT_EQ(engine.m_onScreenRect, Rectangle(Fixed(-1000), Fixed(-1000), Fixed(32000), Fixed(32000)));
    engine.Update(16);
    engine.Draw();
    // Nothing is drawn, yet Draw still leaves depth and alpha testing off and no texture bound.
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u);
    EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_ALPHA_TEST), GL_FALSE);
    EXPECT_EQ(il::GLTexture::m_iBoundTexture, 0u);
}

// Inserted before the first deeper entry than the new depth rounded down; the next
// update's stable sort repairs the order, keeping equal depths in adding order.
TEST_F(AnimationEngineTest, KeepsAscendingDepthStably)
{
    ProbeAnimation a(5.25), b(5.5), c(5.25), d(-2.5), e(-3.0);
    AnimationEngine engine;
    engine.AddAnimation(&a);
    engine.AddAnimation(&b);
    EXPECT_EQ(Order(engine), (std::vector<const Animation*>{&b, &a}));
    engine.AddAnimation(&c); // before b: 5.5 is deeper than 5.0
    engine.AddAnimation(&d);
    engine.AddAnimation(&e); // before d: -2.5 is deeper than -3.0
    EXPECT_EQ(Order(engine), (std::vector<const Animation*>{&e, &d, &c, &b, &a}));
    // The stable sort keeps c before a, both at 5.25, because c came first in the list, and moves
    // b at 5.5 after them.
    engine.Update(10);
    EXPECT_EQ(Order(engine), (std::vector<const Animation*>{&e, &d, &c, &a, &b}));
    // A depth change shows in the order after the next update only.
    a.SetDepth(100);
    EXPECT_EQ(Order(engine).back(), &b);
    engine.Update(10);
    EXPECT_EQ(Order(engine).back(), &a);
    // Each Update reached every one of the five once, whatever its place in the list.
    for (const ProbeAnimation* p : {&a, &b, &c, &d, &e})
        EXPECT_EQ(p->m_updates, (std::vector<il::u32>{10, 10}));
}

TEST_F(AnimationEngineTest, RemovesTheFrontMostEntryOnly)
{
    ProbeAnimation a(1), b(2), absent(3);
    AnimationEngine engine;
    engine.AddAnimation(&a);
    engine.AddAnimation(&b);
    // a at depth 1 goes in before b, the first deeper entry, giving a, a, b.
    engine.AddAnimation(&a);
    engine.RemoveAnimation(&absent);
    EXPECT_EQ(engine.GetAnimations().size(), 3u);
    // Only the first of the two a entries goes.
    engine.RemoveAnimation(&a);
    EXPECT_EQ(Order(engine), (std::vector<const Animation*>{&a, &b}));
    EXPECT_TRUE(engine.HasAnimation(&a));
    engine.RemoveAnimation(&a);
    EXPECT_FALSE(engine.HasAnimation(&a));
    EXPECT_FALSE(engine.HasAnimation(&absent));
    // Entries added after removals (on the removed entries' nodes) keep the depth order.
    engine.AddAnimation(&absent);
    // absent at 3 goes to the end, and a at 1 goes in before b.
    engine.AddAnimation(&a);
    EXPECT_EQ(Order(engine), (std::vector<const Animation*>{&a, &b, &absent}));
}

TEST_F(AnimationEngineTest, InvisibleAndOffScreenAnimations)
{
    ProbeAnimation shown(1), hidden(2, true), away(3);
    hidden.SetVisible(false);
    away.m_bOnScreen = false;
    AnimationEngine engine;
    for (ProbeAnimation* p : {&shown, &hidden, &away})
        engine.AddAnimation(p);
    engine.Update(5);
    engine.Draw();
    EXPECT_EQ(hidden.m_updates.size(), 1u);
    // The invisible one is still updated but is never asked whether it is on screen, and is never
    // drawn or unloaded.
    EXPECT_EQ(hidden.m_onScreenAsks + hidden.m_bufferedDraws + hidden.m_unloads, 0);
    EXPECT_EQ(shown.m_draws, 1);
    // Off screen means unloaded instead of drawn.
    EXPECT_EQ(away.m_unloads, 1);
    EXPECT_EQ(away.m_bufferedDraws, 0);
    // Being invisible does not hide it from FindAnimation; it is the only animation that hits.
    EXPECT_EQ(engine.FindAnimation(Vector2(), false), &hidden);
}

TEST_F(AnimationEngineTest, FindsTheNearestAnimationAfterSorting)
{
    ProbeAnimation far(50, true), near(10, true), missed(1);
    AnimationEngine engine;
    engine.AddAnimation(&far);
    engine.AddAnimation(&missed);
    // Adding gives missed, near, far, since each new depth goes before the first deeper entry.
    engine.AddAnimation(&near);
    near.SetDepth(60); // now deeper than far; FindAnimation sorts first
    // After the sort the list is missed, far, near, and far is the first entry that hits.
    EXPECT_EQ(engine.FindAnimation(Vector2(), true), &far);
    EXPECT_EQ(Order(engine).front(), &missed);
}

TEST_F(AnimationEngineTest, BatchFlushesBeforeThe340thVertexAndOnTextureChanges)
{
    il::GLTexture one(il::TextureFormat::eRGBA), two(il::TextureFormat::eRGBA);
    one.Update(1, 1, il::PixelFormat::eByte, nullptr);
    two.Update(1, 1, il::PixelFormat::eByte, nullptr);
    il::RenderBuffer2D batch;
    // Flushing an empty batch makes no draw call.
    batch.Flush();
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u);
    batch.SetTexture(&one);
    const il::u8 colour[4] = {255, 255, 255, 255};
    for (int i = 0; i < 339; ++i)
        batch.AddVertex(0, 0, 0, 0, 0, colour);
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u);
    // The 340th vertex first flushes the 339 already held, then starts the next batch with itself.
    batch.AddVertex(0, 0, 0, 0, 0, colour);
    EXPECT_EQ(standin::GetGLCallCounts().drawArraysVertices, (std::vector<uint32_t>{339}));
    EXPECT_EQ(batch.GetVertexCount(), 1u);
    batch.AddVertex(0, 0, 0, 0, 0, colour);
    batch.AddVertex(0, 0, 0, 0, 0, colour);
    // Setting the same texture again does not flush.
    batch.SetTexture(&one);
    EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 1u);
    // A different texture flushes the three pending vertices before it is set.
    batch.SetTexture(&two);
    EXPECT_EQ(standin::GetGLCallCounts().drawArraysVertices, (std::vector<uint32_t>{339, 3}));
    EXPECT_EQ(batch.GetTexture(), &two);
}

// Animations over one atlas share one draw call; a texture change between them (in
// drawing order, deepest first) starts another.
TEST_F(AnimationEngineTest, BatchesPerTextureInDrawingOrder)
{
    TileAnimData red(SaveAnim("Red", SolidTile(20, 2, RED)).c_str(), false, false);
    TileAnimData green(SaveAnim("Green", SolidTile(20, 2, GREEN)).c_str(), false, false);
    const struct
    {
        TileAnimData* data;
        int depth;
    } layout[] = {{&red, 10}, {&red, 20}, {&green, 30}, {&red, 40}, {&green, 50}, {&green, 60}};
    std::vector<std::unique_ptr<TileAnimation>> animations;
    AnimationEngine engine;
    int x = 0;
    for (const auto& item : layout)
    {
        animations.emplace_back(new TileAnimation(item.data));
        animations.back()->Play(IDLE);
        animations.back()->SetPosition(Fixed(x), Fixed(0), Fixed(item.depth));
        engine.AddAnimation(animations.back().get());
        x += 20;
    }
    // Update sorts the list, and the counts are reset so that only this Draw shows in them.
    engine.Update(0);
    standin::ResetGLCallCounts();
    // Drawing runs from the deepest end, and each run of animations on one atlas is one call. The
    // counts show 6 vertices per animation.
    engine.Draw();
    // Deepest first: green 60, 50 | red 40 | green 30 | red 20, 10.
    EXPECT_EQ(standin::GetGLCallCounts().drawArraysVertices, (std::vector<uint32_t>{12, 6, 6, 12}));
    EXPECT_EQ(CountPixels(RED, 0, 0, 320, 16), 3u * 256u);
    EXPECT_EQ(CountPixels(GREEN, 0, 0, 320, 16), 3u * 256u);
    for (auto& animation : animations)
        engine.RemoveAnimation(animation.get());
}

// Equal depths: the animation added first stays nearer the front, is drawn last and
// so covers the other. A depth 5.5 added before a 5.25 covers it until the next sort.
TEST_F(AnimationEngineTest, DrawingOrderFollowsTheList)
{
    TileAnimData red(SaveAnim("Red", SolidTile(20, 2, RED)).c_str(), false, false);
    TileAnimData green(SaveAnim("Green", SolidTile(20, 2, GREEN)).c_str(), false, false);
    TileAnimation first(&red), second(&green);
    for (TileAnimation* a : {&first, &second})
    {
        a->Play(IDLE);
        a->SetPosition(Fixed(10), Fixed(10), Fixed(5));
    }
    AnimationEngine engine;
    engine.AddAnimation(&first);
    engine.AddAnimation(&second);
    engine.Update(0);
    engine.Draw();
    EXPECT_EQ(Pixel(15, 15), RED);

    engine.RemoveAnimation(&first);
    engine.RemoveAnimation(&second);
    // With depth testing off, whichever animation is drawn last sets the pixel.
    engine.m_bDepthTest = 0;
    first.SetDepth(Fixed(5.25));
    second.SetDepth(Fixed(5.5));
    engine.AddAnimation(&first);
    // second at 5.5, rounded down to 5, goes in before first. So first is drawn first, and green
    // covers it.
    engine.AddAnimation(&second);
    engine.Draw();
    EXPECT_EQ(Pixel(15, 15), GREEN);
    // The sort puts first at 5.25 ahead of second at 5.5, so second is drawn first and red covers
    // again.
    engine.Update(0);
    engine.Draw();
    EXPECT_EQ(Pixel(15, 15), RED);
    engine.RemoveAnimation(&first);
    engine.RemoveAnimation(&second);
}

TEST_F(AnimationEngineTest, RectangleAnimation)
{
    il::RectAnimation rect(Fixed(20), Fixed(11));
    rect.SetPosition(Vector3(Fixed(50), Fixed(40), Fixed(1)));
    rect.SetColor(Vector3(Fixed(0), Fixed(0), Fixed(1)));
    // A 20 by 11 rectangle centred on (50,40) spans x 40 to 60 and y 34.5 to 45.5, and its
    // top-left corner counts as inside.
    EXPECT_TRUE(rect.ContainsPoint(Vector2(Fixed(40), Fixed(34.5))));
    EXPECT_FALSE(rect.ContainsPoint(Vector2(Fixed(60.01), Fixed(40))));
    EXPECT_EQ(rect.GetBoundingBox(), Rectangle(Fixed(40), Fixed(34.5), Fixed(60), Fixed(45.5)));

    // Drawn with its edges on pixel boundaries: edges through pixel centres are filled
    // one row apart by different rasterisers.
    il::RectAnimation drawn(Fixed(20), Fixed(12));
    drawn.SetPosition(Vector3(Fixed(50), Fixed(40), Fixed(1)));
    drawn.SetColor(Vector3(Fixed(0), Fixed(0), Fixed(1)));
    AnimationEngine engine;
    engine.AddAnimation(&drawn);
    engine.Draw();
    // 20 by 12 centred on (50,40) fills whole pixels from x 40 to 60 and y 34 to 46, which is 240
    // of them.
    EXPECT_EQ(CountPixels(BLUE, 0, 0, 320, 240), 20u * 12u);
    drawn.SetVisible(false);
    glClear(GL_COLOR_BUFFER_BIT);
    // Drawing it directly while invisible draws nothing either.
    drawn.Draw();
    EXPECT_EQ(CountPixels(BLUE, 0, 0, 320, 240), 0u);
    engine.RemoveAnimation(&drawn);
}

// The one floor of the drawing code, shared with screens, cameras and text.
TEST(PixelSnap, RoundsDownForEverySign)
{
    const struct
    {
        double value, snapped;
    } rows[] = {{2.7, 2}, {2.0, 2}, {0.3, 0}, {0, 0}, {-0.5, -1}, {-2.3, -3}, {-2.7, -3}, {-3.0, -3}, {-32768, -32768}};
    for (const auto& row : rows)
        EXPECT_EQ(il::SnapToPixel(Fixed(row.value)), Fixed(row.snapped)) << row.value;
}
} // namespace
