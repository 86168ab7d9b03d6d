/*
 * Checks how a tile animation becomes vertices and pixels. SetUp saves and reloads an animation
 * resource built here, with a 32x16 red and green atlas and four one-frame sequences, then plays
 * IDLE at (100, 50, 10) unless a test picks another. The tests compare two paths: DrawBuffered
 * fills a RenderBuffer2D whose positions, depth, colour and texture coordinates are read back,
 * while drawing through an AnimationEngine or with Draw renders pixels that are counted by colour.
 * Further tests cover layers, colour fades, rectangles and points, hit tests, overlap, and the
 * mapping between animation and world space.
 */
#include "StandInDisplay.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/RenderBuffer2D.h"
#include "engine/graphics/TileAnimData.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

#include <GLES/gl.h>

#include <memory>

namespace
{
using namespace gfxtest;
using il::Fixed;
using il::Rectangle;
using il::TileAnimation;
using il::TileAnimData;
using il::Vector2;
using il::Vector3;

const uint32_t TOP_LAYER = il::HashLiteral("Top");
const uint32_t TWO_LAYERS = il::HashLiteral("TwoLayers");
const uint32_t NO_BOUNDS = il::HashLiteral("NoBounds");
const uint32_t GHOST = il::HashLiteral("Ghost");
const uint32_t HOT = il::HashLiteral("Hot");
const uint32_t BOUNDS = 0x8150602Fu;
// 0.5 in 16.16 fixed point.
const int32_t HALF = 0x8000;

formats::AnimTile RedTile(int16_t x, int16_t y) { return {x, y, 0, 0}; }
// The tile's third field is set to half the atlas width, which selects the green right half.
formats::AnimTile GreenTile(int16_t x, int16_t y) { return {x, y, HALF, 0}; }

// Builds a sequence of a single frame; layerBlocks records how many layer blocks that frame holds.
formats::AnimSequence OneFrame(uint32_t name, std::vector<formats::AnimLayerBlock> layers)
{
    formats::AnimSequence s;
    s.name = name;
    s.layerBlocks = static_cast<uint8_t>(layers.size());
    formats::AnimFrame frame;
    frame.layers = layers;
    s.frames = {frame};
    return s;
}

// A 32x16 atlas, red on the left half and green on the right, with tiles of 16x16.
//   "Idle": a red tile at (0, 0); bounds (0, 0, 16, 16); point "Hand" (8, 16); "Hot" empty.
//   "TwoLayers": red at (0, 0) on "Main", green at (16, 0) on "Top"; bounds (0, 0, 32, 16).
//   "NoBounds": a red tile at (0, 0), no rectangles.
//   "Ghost": a red tile on a layer the resource does not list; bounds (0, 0, 16, 16).
formats::AnimResource Shapes()
{
    formats::AnimResource r;
    r.format = 20;
    r.storage = 2;
    r.layers = {{MAIN_LAYER, 0}, {TOP_LAYER, 0}};
    formats::AnimSequence idle = OneFrame(IDLE, {{MAIN_LAYER, {RedTile(0, 0)}}});
    idle.points = {{HAND, {{8, 16}}}};
    // Every coordinate of HOT's only rectangle is the 16-bit minimum, and the rectangle test reads
    // this as an absent rectangle inside a series that exists.
    idle.rects = {{BOUNDS, {Rect(0, 0, 16, 16)}}, {HOT, {Rect(-32768, -32768, -32768, -32768)}}};
    formats::AnimSequence two = OneFrame(TWO_LAYERS, {{MAIN_LAYER, {RedTile(0, 0)}}, {TOP_LAYER, {GreenTile(16, 0)}}});
    two.rects = {{BOUNDS, {Rect(0, 0, 32, 16)}}};
    formats::AnimSequence ghost = OneFrame(GHOST, {{il::HashLiteral("Unknown"), {RedTile(0, 0)}}});
    ghost.rects = {{BOUNDS, {Rect(0, 0, 16, 16)}}};
    r.sequences = {idle, two, OneFrame(NO_BOUNDS, {{MAIN_LAYER, {RedTile(0, 0)}}}), ghost};
    r.atlasWidth = 32;
    r.atlasHeight = 16;
    const formats::Bytes red = formats::SolidPixels(20, 16, 1, RED);
    const formats::Bytes green = formats::SolidPixels(20, 16, 1, GREEN);
    // Each atlas row is 16 red pixels followed by 16 green ones, giving the 32x16 layout.
    for (int row = 0; row < 16; ++row)
    {
        r.atlasPixels.insert(r.atlasPixels.end(), red.begin(), red.end());
        r.atlasPixels.insert(r.atlasPixels.end(), green.begin(), green.end());
    }
    return r;
}

class DrawingTest : public GLTest
{
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_data.reset(new TileAnimData(SaveAnim("Shapes", Shapes()).c_str(), false, false));
        m_animation.reset(new TileAnimation(m_data.get()));
        m_animation->Play(IDLE);
        m_animation->SetPosition(Fixed(100), Fixed(50), Fixed(10));
    }

    void DrawThroughEngine()
    {
        // A local engine draws only this animation, which is removed before the engine goes out of
        // scope.
        il::AnimationEngine engine;
        engine.AddAnimation(m_animation.get());
        engine.Draw();
        engine.RemoveAnimation(m_animation.get());
    }

    // The batched vertices' x and y, as whole numbers when they are whole.
    std::vector<std::pair<double, double>> BatchedCorners()
    {
        il::RenderBuffer2D batch;
        m_animation->DrawBuffered(batch);
        std::vector<std::pair<double, double>> corners;
        for (il::u32 i = 0; i < batch.GetVertexCount(); ++i)
            corners.push_back({batch.GetVertex(i).x.ToFloat(), batch.GetVertex(i).y.ToFloat()});
        return corners;
    }

    // The data is declared before the animation that points into it, so the animation is destroyed
    // first.
    std::unique_ptr<TileAnimData> m_data;
    std::unique_ptr<TileAnimation> m_animation;
};

typedef std::vector<std::pair<double, double>> Corners;

// The tile's corners, in the order 1, 2, 3, 3, 2, 4, land where position, flips and
// anchor put them; its pixels are exactly the square they span.
TEST_F(DrawingTest, OneTileLandsOnItsPixels)
{
    const struct
    {
        const char* what;
        bool hFlip;
        bool anchor;
        Corners corners;
        int left, top; // the covered 16x16 square
    } rows[] = {
        {"plain", false, false, {{100, 50}, {116, 50}, {100, 66}, {100, 66}, {116, 50}, {116, 66}}, 100, 50},
        {"flipped", true, false, {{100, 50}, {84, 50}, {100, 66}, {100, 66}, {84, 50}, {84, 66}}, 84, 50},
        {"anchored", false, true, {{92, 34}, {108, 34}, {92, 50}, {92, 50}, {108, 34}, {108, 50}}, 92, 34},
        {"anchored, flipped", true, true, {{108, 34}, {92, 34}, {108, 50}, {108, 50}, {92, 34}, {92, 50}}, 92, 34},
    };
    for (const auto& row : rows)
    {
        // Every row sets both flip and anchor, so settings from the previous row don't carry over.
        m_animation->SetHFlip(row.hFlip);
        if (row.anchor)
            m_animation->SetAnchor(HAND);
        else
            m_animation->SetAnchorEnabled(false);
        EXPECT_EQ(BatchedCorners(), row.corners) << row.what;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawThroughEngine();
        EXPECT_EQ(CountPixels(RED, row.left, row.top, row.left + 16, row.top + 16), 256u) << row.what;
        // Counting over the whole screen shows that nothing else was drawn red.
        EXPECT_EQ(CountPixels(RED, 0, 0, 320, 240), 256u) << row.what;
    }
}

// Positions left of and above the screen snap down: -2.3 and -2.7 both give -3.
TEST_F(DrawingTest, NegativePositionsSnapDownToWholePixels)
{
    const struct
    {
        double x, y;
        double left, top;
    } rows[] = {{-2.3, -2.7, -3, -3}, {-2.7, -0.5, -3, -1}, {2.7, 0.3, 2, 0}, {-3.0, -16.0, -3, -16}};
    for (const auto& row : rows)
    {
        m_animation->SetPosition(Fixed(row.x), Fixed(row.y), Fixed(10));
        const Corners corners = BatchedCorners();
        ASSERT_EQ(corners.size(), 6u);
        EXPECT_EQ(corners[0], std::make_pair(row.left, row.top)) << row.x;
        EXPECT_EQ(corners[5], std::make_pair(row.left + 16, row.top + 16)) << row.x;
    }
    m_animation->SetPosition(Fixed(-2.3), Fixed(-2.3), Fixed(10));
    DrawThroughEngine();
    // At -2.3 the tile spans -3 to 13, which leaves 13 columns and 13 rows on screen: 169 red
    // pixels.
    EXPECT_EQ(CountPixels(RED, 0, 0, 320, 240), 13u * 13u);
}

TEST_F(DrawingTest, DepthColourAndTextureCoordinatesOfTheBatch)
{
    // Channels are clamped to 0..1, so blue -1 becomes 0.
    m_animation->SetModulationColor(Vector3(Fixed(1), Fixed(0.5), Fixed(-1)));
    m_animation->SetAlpha(Fixed(0.5));
    m_animation->SetLayerAlpha(MAIN_LAYER, Fixed(0.5));
    m_animation->SetLayerDepth(MAIN_LAYER, Fixed(2));
    il::RenderBuffer2D batch;
    m_animation->DrawBuffered(batch);
    ASSERT_EQ(batch.GetVertexCount(), 6u);
    const il::RenderBuffer2D::Vertex first = batch.GetVertex(0);
    const il::RenderBuffer2D::Vertex last = batch.GetVertex(5);
    // With relative layering, the layer depth adds to the position's z: 10 + 2 = 12.
    EXPECT_EQ(first.z, Fixed(12));
    // Green 0.5 × 255 = 127.5 gives 127. Alpha is the animation alpha times the layer alpha, 0.5 ×
    // 0.5 = 0.25, and 0.25 × 255 = 63.75 gives 63, so both truncate.
    const uint8_t colour[4] = {255, 127, 0, 63};
    EXPECT_EQ(std::vector<uint8_t>(first.colour, first.colour + 4), std::vector<uint8_t>(colour, colour + 4));
    // A quarter texel of the 32x16 atlas is 512 (u) and 1024 (v); a tile is 16 texels
    // less a quarter. With the inset, from half a texel in to a quarter texel in.
    EXPECT_EQ(first.u.GetRaw(), 1024);
    EXPECT_EQ(first.v.GetRaw(), 2048);
    EXPECT_EQ(last.u.GetRaw(), 512 + 32256 - 512);
    EXPECT_EQ(last.v.GetRaw(), 1024 + 64512 - 1024);

    // Without relative layering z is the layer depth alone, and without the inset u runs from a
    // quarter texel (512) to a tile's width beyond it.
    m_animation->SetRelativeLayering(false);
    m_animation->SetQuarterTexelInset(false);
    il::RenderBuffer2D flat;
    m_animation->DrawBuffered(flat);
    EXPECT_EQ(flat.GetVertex(0).z, Fixed(2));
    EXPECT_EQ(flat.GetVertex(0).u.GetRaw(), 512);
    EXPECT_EQ(flat.GetVertex(5).u.GetRaw(), 512 + 32256);
}

TEST_F(DrawingTest, ImmediateDrawingMatchesTheBatchAndCleansUp)
{
    m_animation->Play(TWO_LAYERS);
    m_animation->SetAnchor(HAND);
    DrawThroughEngine();
    // The screen from the batched path is captured so the immediate path can be compared pixel for
    // pixel.
    const std::vector<uint32_t> batched = standin::ReadScreen();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    m_animation->Draw();
    glDisable(GL_DEPTH_TEST);
    EXPECT_EQ(standin::ReadScreen(), batched);
    // TWO_LAYERS has no HAND point, so the anchor moves nothing and the green tile starts at 100 +
    // 16 = 116.
    EXPECT_EQ(CountPixels(GREEN, 116, 50, 132, 66), 256u);
    // After Draw no texture is bound, the vertex array state is off and texturing is disabled.
    EXPECT_EQ(il::GLTexture::m_iBoundTexture, 0u);
    GLboolean vertexArray = GL_TRUE;
    glGetBooleanv(GL_VERTEX_ARRAY, &vertexArray);
    EXPECT_EQ(vertexArray, GL_FALSE);
    EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_FALSE);
}

// The batch scales before it rotates, the immediate path after: with a horizontal
// scale of 2 and a quarter turn the tile is 16 wide and 32 high in one, 32 wide and 16
// high in the other.
TEST_F(DrawingTest, ScaleAndRotationDifferBetweenThePaths)
{
    m_animation->SetPosition(Fixed(100), Fixed(100), Fixed(10));
    m_animation->SetHScale(Fixed(2));
    m_animation->SetZRotation(Fixed(90));
    DrawThroughEngine();
    // Batched, the tile covers x 100 to 116 and y 68 to 100, extending up from the position.
    EXPECT_EQ(CountPixels(RED, 100, 68, 116, 100), 16u * 32u);
    EXPECT_EQ(CountPixels(RED, 0, 0, 320, 240), 16u * 32u);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_animation->Draw();
    // Immediate, it covers x 100 to 132 and y 84 to 100.
    EXPECT_EQ(CountPixels(RED, 100, 84, 132, 100), 32u * 16u);
    EXPECT_EQ(CountPixels(RED, 0, 0, 320, 240), 32u * 16u);
}

TEST_F(DrawingTest, LayersCanBeHiddenFadedAndMissing)
{
    m_animation->Play(TWO_LAYERS);
    EXPECT_TRUE(m_animation->AnimationHasLayer(TOP_LAYER));
    EXPECT_FALSE(m_animation->AnimationHasLayer(GHOST));
    m_animation->SetLayerEnabled(TOP_LAYER, false);
    DrawThroughEngine();
    EXPECT_EQ(CountPixels(RED, 100, 50, 116, 66), 256u);
    EXPECT_EQ(CountPixels(GREEN, 0, 0, 320, 240), 0u);

    // Alpha 0 skips the layer in drawing, not in hit tests.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_animation->SetLayerEnabled(TOP_LAYER, true);
    m_animation->SetLayerAlpha(MAIN_LAYER, Fixed(0));
    DrawThroughEngine();
    EXPECT_EQ(CountPixels(RED, 0, 0, 320, 240), 0u);
    EXPECT_EQ(CountPixels(GREEN, 116, 50, 132, 66), 256u);
    // (105, 55) lies in the red Main tile, which is invisible at alpha 0 but still counts as a
    // hit.
    EXPECT_TRUE(m_animation->HitTest(Vector2(Fixed(105), Fixed(55))));

    // Absent layers: setters do nothing, getters answer "not there".
    m_animation->SetLayerDepth(GHOST, Fixed(5));
    EXPECT_FALSE(m_animation->GetLayerEnabled(GHOST));
    // For an absent layer, depth and alpha both answer the largest raw fixed value.
    EXPECT_EQ(m_animation->GetLayerDepth(GHOST).GetRaw(), 0x7FFFFFFF);
    EXPECT_EQ(m_animation->GetLayerAlpha(GHOST).GetRaw(), 0x7FFFFFFF);

    // A layer block whose layer the resource does not list is not drawn, but is hit.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_animation->Play(GHOST);
    DrawThroughEngine();
    EXPECT_EQ(CountPixels(RED, 0, 0, 320, 240), 0u);
    EXPECT_TRUE(m_animation->HitTest(Vector2(Fixed(105), Fixed(55))));
}

// From (1, 1, 1) to (1, 0, 0) over 500 ms in 100 ms updates.
TEST_F(DrawingTest, ColourFadeReachesItsValues)
{
    m_data.reset(new TileAnimData(SaveAnim("White", SolidTile(20, 2, WHITE)).c_str(), false, false));
    m_animation.reset(new TileAnimation(m_data.get()));
    m_animation->Play(IDLE);
    m_animation->SetPosition(Fixed(100), Fixed(50), Fixed(10));
    // The first update leaves the colour at its start. Each later update takes 0.2 off green and
    // blue, with the raw value rounded up (0x10000 × 0.8 gives 0xCCCD), until 0 is reached on the
    // sixth and held after that.
    m_animation->ModulateColor(Vector3(Fixed(1), Fixed(1), Fixed(1)), Vector3(Fixed(1), Fixed(0), Fixed(0)), 500);
    const struct
    {
        il::s32 green; // raw
        uint32_t pixel;
    } updates[] = {{0x10000, WHITE},
                   {0xCCCD, 0xFFCCCCFFu},
                   {0x999A, 0xFF9999FFu},
                   {0x6667, 0xFF6666FFu},
                   {0x3334, 0xFF3333FFu},
                   {0, RED},
                   {0, RED}};
    for (const auto& update : updates)
    {
        m_animation->Hold(IDLE); // the fade goes on while held
        m_animation->Update(100);
        EXPECT_EQ(m_animation->GetModulationColor().x, Fixed(1));
        EXPECT_EQ(m_animation->GetModulationColor().y.GetRaw(), update.green);
        EXPECT_EQ(m_animation->GetModulationColor().z.GetRaw(), update.green);
        DrawThroughEngine();
        EXPECT_EQ(Pixel(108, 58), update.pixel) << update.green;
    }
}

TEST_F(DrawingTest, RectanglesAndPoints)
{
    // HOT's series exists, but its only rectangle is the all-minimum marker, so HasRect fails and
    // GetRect gives a zero rectangle.
    EXPECT_TRUE(m_animation->HasRectSeries(HOT, il::AnimFile::CURRENT_SEQUENCE));
    EXPECT_FALSE(m_animation->HasRect(HOT, -1, il::AnimFile::CURRENT_SEQUENCE));
    EXPECT_TRUE(m_animation->GetRect(HOT, -1, il::AnimFile::CURRENT_SEQUENCE).IsZero());
    EXPECT_TRUE(m_animation->GetLocalRect(HOT, 0, IDLE).IsZero());
    EXPECT_TRUE(m_animation->GetRect(il::HashLiteral("Nope"), -1, IDLE).IsZero());
    EXPECT_TRUE(m_animation->HasRect(BOUNDS, 0, IDLE));
    // World rectangles add the position: (0, 0, 16, 16) at (100, 50) gives (100, 50, 116, 66).
    EXPECT_EQ(m_animation->GetRect(BOUNDS, -1, il::AnimFile::CURRENT_SEQUENCE),
              Rectangle(Fixed(100), Fixed(50), Fixed(116), Fixed(66)));
    EXPECT_EQ(m_animation->GetLocalRect(BOUNDS, 0, TWO_LAYERS), Rectangle(Fixed(0), Fixed(0), Fixed(32), Fixed(16)));
    EXPECT_EQ(m_animation->GetCellBoundingRect(), Rectangle(Fixed(100), Fixed(50), Fixed(116), Fixed(66)));

    EXPECT_TRUE(m_animation->HasPoint(HAND, -1, il::AnimFile::CURRENT_SEQUENCE));
    EXPECT_FALSE(m_animation->HasPoint(HAND, 0, TWO_LAYERS));
    // HAND (8, 16) at (100, 50) is (108, 66).
    EXPECT_EQ(m_animation->GetPoint(HAND, -1, il::AnimFile::CURRENT_SEQUENCE).xy(), Vector2(Fixed(108), Fixed(66)));
    m_animation->SetHFlip(true);
    m_animation->SetVScale(Fixed(2));
    // The horizontal flip mirrors x, 100 − 8 = 92, and the vertical scale of 2 doubles y, 50 + 32
    // = 82. The bounds become x 84 to 100 and y 50 to 82.
    EXPECT_EQ(m_animation->GetPoint(HAND, 0, IDLE).xy(), Vector2(Fixed(92), Fixed(82)));
    EXPECT_EQ(m_animation->GetRect(BOUNDS, 0, IDLE), Rectangle(Fixed(84), Fixed(50), Fixed(100), Fixed(82)));

    m_animation->Play(NO_BOUNDS);
    // Without a bounds series, the cell box is one pixel wide and high at the position.
    EXPECT_EQ(m_animation->GetCellBoundingRect(), Rectangle(Fixed(100), Fixed(50), Fixed(101), Fixed(51)));
}

// Without a bounds series the bounds box is all zero: only world (0, 0) is inside.
TEST_F(DrawingTest, HitTestsWithoutBoundsSeries)
{
    m_animation->Play(NO_BOUNDS);
    DrawThroughEngine();
    EXPECT_FALSE(m_animation->HitTestBounds(Vector2(Fixed(105), Fixed(55))));
    EXPECT_TRUE(m_animation->HitTestBounds(Vector2(Fixed(0), Fixed(0))));
    EXPECT_FALSE(m_animation->HitTest(Vector2(Fixed(105), Fixed(55))));
    EXPECT_FALSE(m_animation->HitTest(Vector2(Fixed(0), Fixed(0))));
    EXPECT_TRUE(m_animation->IsOnScreen(Rectangle(Fixed(-5), Fixed(-5), Fixed(0), Fixed(0))));
    // A rectangle reaching (0, 0) contains the zero box, and one that starts at (1, 1) misses it.
    EXPECT_FALSE(m_animation->IsOnScreen(Rectangle(Fixed(1), Fixed(1), Fixed(320), Fixed(240))));
}

// With a vertical scale of 2, the tile hit test covers exactly what is drawn.
TEST_F(DrawingTest, TileHitTestAgreesWithTheDrawnTiles)
{
    m_animation->Play(TWO_LAYERS);
    m_animation->SetVScale(Fixed(2));
    // Tiles count for hits only after drawing has loaded the frame.
    EXPECT_FALSE(m_animation->HitTest(Vector2(Fixed(105), Fixed(55)))) << "before a frame was loaded";
    DrawThroughEngine();
    for (int y : {50, 60, 81, 82, 83, 90})
    {
        for (int x : {99, 100, 131, 132, 133})
        {
            const bool drawn = Pixel(x, y) != CLEAR;
            // The tile squares include their far edges (one pixel beyond what is drawn).
            const bool hit = m_animation->HitTest(Vector2(Fixed(x), Fixed(y)));
            const bool edge = x == 132 || y == 82;
            // With a vertical scale of 2, the drawn tiles cover x 100 to 131 and y 50 to 81. The
            // hit test also accepts x = 132 and y = 82 within that span.
            EXPECT_EQ(hit, drawn || (edge && x <= 132 && y <= 82 && x >= 100)) << x << "," << y;
        }
    }
    // The bounds (0, 0, 32, 16), scaled to 32 by 32, include their far corner (132, 82).
    EXPECT_TRUE(m_animation->HitTestBounds(Vector2(Fixed(132), Fixed(82))));
    EXPECT_FALSE(m_animation->HitTestBounds(Vector2(Fixed(133), Fixed(82))));
}

TEST_F(DrawingTest, OverlapOfTwoAnimations)
{
    TileAnimation other(m_data.get());
    other.Play(TWO_LAYERS);
    const struct
    {
        int x, y;
        bool overlaps;
        Rectangle overlap;
    } rows[] = {{110, 60, true, Rectangle(Fixed(110), Fixed(60), Fixed(116), Fixed(66))},
                {116, 66, true, Rectangle(Fixed(116), Fixed(66), Fixed(116), Fixed(66))},
                {117, 50, false, Rectangle()},
                {70, 40, true, Rectangle(Fixed(100), Fixed(50), Fixed(102), Fixed(56))}};
    for (const auto& row : rows)
    {
        other.SetPosition(Fixed(row.x), Fixed(row.y));
        // The overlap is primed with 1s, so a row without overlap shows that GetOverlap resets it
        // to an empty Rectangle.
        Rectangle overlap(Fixed(1), Fixed(1), Fixed(1), Fixed(1));
        EXPECT_EQ(m_animation->IntersectsTileAnim(other), row.overlaps);
        EXPECT_EQ(m_animation->GetOverlap(other, overlap), row.overlaps);
        EXPECT_EQ(overlap, row.overlap) << row.x;
    }
}

// (World to animation space divides by the scale before it turns back, so with a
// rotation only a uniform scale round-trips.)
TEST_F(DrawingTest, SpacesRoundTripUnderRotationAndScale)
{
    m_animation->SetAnchor(HAND);
    m_animation->SetZRotation(Fixed(30));
    m_animation->SetScale(Fixed(1.5));
    m_animation->SetVFlip(true);
    for (int x : {-20, 0, 7, 33})
    {
        const Vector3 local(Fixed(x), Fixed(x / 2), Fixed(0));
        const Vector3 world = m_animation->VectorAnimationSpaceToWorld(local, -1);
        const Vector3 back = m_animation->VectorWorldSpaceToAnimation(world, -1);
        EXPECT_NEAR(back.x.ToFloat(), local.x.ToFloat(), 0.01) << x;
        EXPECT_NEAR(back.y.ToFloat(), local.y.ToFloat(), 0.01) << x;
    }
    // The anchor point itself sits at the position whatever the transform.
    const Vector3 anchor = m_animation->VectorAnimationSpaceToWorld(Vector3(Fixed(8), Fixed(16), Fixed(0)), -1);
    EXPECT_EQ(anchor.xy(), Vector2(Fixed(100), Fixed(50)));
}
} // namespace
