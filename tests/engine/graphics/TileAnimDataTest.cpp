#include "engine/graphics/TileAnimData.h"
#include "StandInDisplay.h"
#include "engine/core/ByteOrder.h"
#include "engine/graphics/AnimationEngine.h"
#include "engine/graphics/TileAnimFrame.h"
#include "engine/graphics/TileAnimation.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/StreamedFileWriter.h"

#include <GLES/gl.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace
{
using namespace gfxtest;
using il::Fixed;
using il::TileAnimation;
using il::TileAnimData;

// Plays the first frame of "Idle" at (x, y) and draws it through an engine.
void DrawIdle(TileAnimData& data, int x, int y)
{
    TileAnimation animation(&data);
    animation.Play(IDLE);
    animation.SetPosition(Fixed(x), Fixed(y), Fixed(10));
    il::AnimationEngine engine;
    engine.AddAnimation(&animation);
    engine.Draw();
    engine.RemoveAnimation(&animation);
}

class TileAnimDataTest : public GLTest
{
};

// --- The control file, pinned with bytes written from the format's description -------

// Two sequences: "A" of 3 frames with one point, rectangle and callback series, then
// "B" of 1 frame. One layer of depth 2.5, a 2x1 atlas (format 20), tiles 16x8.
const formats::Bytes PINNED_ANIM = {
    // header
    0x00, 0x00, 0x00, 0x00, // not read
    0x24, 0x00, 0x00, 0x00, // ".tex" data size 36
    0x08, 0x00, 0x00, 0x00, // largest stored frame block
    0x08, 0x00, 0x00, 0x00, // frame buffer size
    0x02, 0x00, 0x00, 0x00, // 2 sequences
    0x20, 0x00, 0x00, 0x00, // atlas at offset 32
    0x01, 0x00,             // 1 layer
    0x02, 0x00, 0x01, 0x00, // atlas 2 x 1
    0x10, 0x00, 0x08, 0x00, // tile 16 x 8
    0x14, 0x02,             // format 20, atlas storage
    // layer table
    0x44, 0x33, 0x22, 0x11, 0x00, 0x80, 0x02, 0x00, // 0x11223344, depth 2.5
    // sequence table
    0x01, 0x00, 0xAA, 0xAA, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x01, 0x01, 0x01, 0x02, 0x00, 0xBB,
    0xBB, 0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
    // "A": frame entries (offset, stored size, width, height)
    0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
    0x08, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
    0x10, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, //
    // "A": point series 0x50000001: (1, 2), none, (3, -4)
    0x01, 0x00, 0x00, 0x50, 0x01, 0x00, 0x02, 0x00, 0x00, 0x80, 0x00, 0x80, 0x03, 0x00, 0xFC, 0xFF,
    // "A": bounds rectangles: (0, 0, 16, 8), none, (-1, -2, 3, 4)
    0x2F, 0x60, 0x50, 0x81,                         //
    0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x08, 0x00, //
    0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, //
    0xFF, 0xFF, 0xFE, 0xFF, 0x03, 0x00, 0x04, 0x00, //
    // "A": callback series 0xCA11BAC0: 0, 7, 0
    0xC0, 0xBA, 0x11, 0xCA, 0x00, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // "B": one frame entry
    0x18, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

// Four empty layer blocks (one per frame), then the 2x1 atlas at offset 32.
const formats::Bytes PINNED_TEX = {0x44, 0x33, 0x22, 0x11, 0,    0,    0,    0,    0x44, 0x33, 0x22, 0x11,
                                   0,    0,    0,    0,    0x44, 0x33, 0x22, 0x11, 0,    0,    0,    0,
                                   0x44, 0x33, 0x22, 0x11, 0,    0,    0,    0,    0x01, 0xF8, 0xC1, 0x07};

formats::AnimResource PinnedResource()
{
    formats::AnimResource r;
    r.format = 20;
    r.storage = 2;
    r.tileWidth = 16;
    r.tileHeight = 8;
    r.layers = {{0x11223344u, 0x28000}};
    formats::AnimFrame empty;
    empty.layers = {{0x11223344u, {}}};
    formats::AnimSequence a;
    a.name = 0xAAAA0001u;
    a.frames = {empty, empty, empty};
    a.points = {{0x50000001u, {{1, 2}, {-32768, -32768}, {3, -4}}}};
    a.rects = {{0x8150602Fu, {Rect(0, 0, 16, 8), Rect(-32768, -32768, -32768, -32768), Rect(-1, -2, 3, 4)}}};
    a.callbacks = {{0xCA11BAC0u, {0, 7, 0}}};
    formats::AnimSequence b;
    b.name = 0xBBBB0002u;
    b.frames = {empty};
    r.sequences = {a, b};
    r.atlasWidth = 2;
    r.atlasHeight = 1;
    r.atlasPixels = {0x01, 0xF8, 0xC1, 0x07}; // red, green in 5-5-5-1
    return r;
}

TEST_F(TileAnimDataTest, WriterFollowsThePinnedLayout)
{
    const formats::AnimFiles files = formats::WriteTileAnim(PinnedResource());
    EXPECT_EQ(files.anim, PINNED_ANIM);
    EXPECT_EQ(files.tex, PINNED_TEX);
}

TEST_F(TileAnimDataTest, ReadsThePinnedControlFile)
{
    TileAnimData data(SaveAnim("Pinned", formats::AnimFiles{PINNED_ANIM, PINNED_TEX}).c_str(), false, false);
    EXPECT_EQ(data.GetNumSequences(), 2u);
    EXPECT_EQ(data.GetHeader().m_uTileWidth, 16u);
    EXPECT_EQ(data.GetHeader().m_uTileHeight, 8u);
    EXPECT_EQ(data.GetLayerEntry(static_cast<il::u16>(0))->m_depth, Fixed(2.5));
    EXPECT_EQ(data.GetLayerEntry(0x11223344u), data.GetLayerEntry(static_cast<il::u16>(0)));
    EXPECT_EQ(data.GetLayerEntry(0x99u), nullptr);
    EXPECT_EQ(data.GetSequenceIndexByName(0xBBBB0002u), 1u);
    EXPECT_EQ(data.GetSequenceFrameCount(0), 3u);
    EXPECT_EQ(data.GetFrameEntry(0, 2)->m_uOffset, 16u);
    // "B"'s frame entries follow "A"'s last callback series directly.
    EXPECT_EQ(data.GetFrameEntry(1, 0)->m_uOffset, 24u);

    const il::PointSeries* points = data.GetPointSeries(0, 0x50000001u);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->GetFrame(0).x, 1);
    EXPECT_EQ(points->GetFrame(0).y, 2);
    EXPECT_TRUE(points->GetFrame(1).IsNil());
    EXPECT_EQ(points->GetFrame(2).y, -4);
    const il::RectSeries* rects = data.GetRectSeries(0, 0x8150602Fu);
    ASSERT_NE(rects, nullptr);
    EXPECT_TRUE(rects->GetFrame(1).IsNil());
    EXPECT_EQ(rects->GetFrame(2).left, -1);
    EXPECT_EQ(data.GetRectSeries(1, 0x8150602Fu), nullptr);
    EXPECT_EQ(data.GetCallbackName(0, 0), 0xCA11BAC0u);
    EXPECT_EQ(data.GetCallbackValue(0, 0, 1), 7u);
    EXPECT_EQ(data.GetLargestCallbackCount(), 1u);
    // A quarter texel of a 2 x 1 atlas.
    EXPECT_EQ(data.GetQuarterTexelU().GetRaw(), 0x2000);
    EXPECT_EQ(data.GetQuarterTexelV().GetRaw(), 0x4000);
}

TEST_F(TileAnimDataTest, OnlyTheLowByteOfTheTileSizeCounts)
{
    formats::Bytes anim = PINNED_ANIM;
    anim[31] = 0x03; // tile width 0x0310
    TileAnimData data(SaveAnim("TileSize", formats::AnimFiles{anim, PINNED_TEX}).c_str(), false, false);
    EXPECT_EQ(data.GetHeader().m_uTileWidth, 16u);
}

TEST_F(TileAnimDataTest, QuarterTexelIsTruncated)
{
    const struct
    {
        uint16_t width;
        int32_t raw;
    } rows[] = {{256, 0x40}, {320, 0x33}, {0, 0}, {1, 0x4000}};
    for (const auto& row : rows)
    {
        formats::AnimResource r = SolidTile(20, 0, RED);
        r.atlasWidth = row.width;
        TileAnimData data(SaveAnim("Quarter", r).c_str(), false, false);
        EXPECT_EQ(data.GetQuarterTexelU().GetRaw(), row.raw) << row.width;
    }
}

TEST_F(TileAnimDataTest, SequenceLookups)
{
    formats::AnimResource r = SolidTile(20, 2, RED);
    formats::AnimSequence twin = r.sequences[0];
    twin.frames.push_back(twin.frames[0]);
    twin.rects[0].frames.push_back(Rect(0, 0, 1, 1));
    r.sequences.push_back(twin);
    TileAnimData data(SaveAnim("Twins", r).c_str(), false, false);
    EXPECT_EQ(data.GetSequenceIndexByName(IDLE), 0u);
    EXPECT_EQ(data.GetSequenceFrameCount(0), 1u);
    EXPECT_TRUE(data.HasSequence(IDLE));
    EXPECT_FALSE(data.HasSequence(1234u));
    EXPECT_FALSE(testsupport::LogContains("Couldn't find"));
    EXPECT_EQ(data.GetSequenceIndexByName(1234u), 0u);
    EXPECT_TRUE(testsupport::LogContains("Couldn't find sequence index by name: 1234\n"));
    EXPECT_EQ(data.GetLargestCallbackCount(), 0u);
}

TEST_F(TileAnimDataTest, PixelsToTexSize)
{
    const struct
    {
        uint8_t format;
        uint32_t bytes;
    } rows[] = {{20, 200}, {21, 200}, {40, 200}, {41, 200}, {42, 100}, {22, 0}, {1, 0}, {7, 0}};
    for (const auto& row : rows)
        EXPECT_EQ(TileAnimData::PixelsToTexSize(100, row.format), row.bytes) << int(row.format);
}

// Frames without layer blocks load and play, but draw nothing and no tile answers a hit
// test (the bounds rectangle still does).
TEST_F(TileAnimDataTest, SequenceWithoutLayerBlocksPlaysButDrawsAndHitsNothing)
{
    for (uint8_t storage : {2, 0})
    {
        formats::AnimResource r = SolidTile(20, storage, RED, 2);
        r.sequences[0].layerBlocks = 0;
        for (formats::AnimFrame& frame : r.sequences[0].frames)
            frame.layers.clear();
        TileAnimData data(SaveAnim("NoLayers", r).c_str(), false, false);
        EXPECT_EQ(data.GetNumSequences(), 1u);
        TileAnimation animation(&data);
        animation.Play(IDLE);
        animation.SetPosition(Fixed(40), Fixed(40), Fixed(1));
        il::AnimationEngine engine;
        engine.AddAnimation(&animation);
        engine.Update(100);
        engine.Draw();
        engine.RemoveAnimation(&animation);
        EXPECT_EQ(animation.GetCurrentFrame(), 1u) << int(storage);
        EXPECT_EQ(standin::GetGLCallCounts().drawArrays, 0u) << int(storage);
        EXPECT_EQ(CountPixels(CLEAR, 0, 0, 320, 240), 320u * 240u) << int(storage);
        EXPECT_TRUE(animation.HitTestBounds(il::Vector2(Fixed(45), Fixed(45))));
        EXPECT_FALSE(animation.HitTest(il::Vector2(Fixed(45), Fixed(45)))) << int(storage);
        EXPECT_FALSE(testsupport::LogContains("amaged")) << int(storage);
    }
}

// --- Image modes -----------------------------------------------------------------------

struct ImageMode
{
    uint8_t format;
    uint8_t storage;
    bool memoryResident;
    uint32_t colour;   // written
    uint32_t expected; // seen
    GLenum glFormat;
};

class TileAnimImageModeTest : public GLTest, public ::testing::WithParamInterface<ImageMode>
{
};

TEST_P(TileAnimImageModeTest, LoadsAndDrawsTheTile)
{
    const ImageMode& mode = GetParam();
    const std::string stem = SaveAnim("Mode", SolidTile(mode.format, mode.storage, mode.colour));
    TileAnimData data(stem.c_str(), mode.memoryResident, false);
    EXPECT_TRUE(testsupport::LogContains("Load animation: " + stem + "\n"));
    EXPECT_TRUE(testsupport::LogContains("Load texture: " + stem + "\n"));
    EXPECT_FALSE(testsupport::LogContains("amaged"));
    EXPECT_EQ(data.GetTexture().GetGLFormat(), mode.glFormat);
    DrawIdle(data, 100, 50);
    EXPECT_EQ(CountPixels(mode.expected, 100, 50, 116, 66), 256u);
    EXPECT_EQ(CountPixels(CLEAR, 90, 40, 126, 76), 36u * 36u - 256u);
}

const ImageMode IMAGE_MODES[] = {
    {20, 2, false, RED, RED, GL_RGBA},
    {21, 2, false, GREEN, GREEN, GL_RGBA},
    {22, 2, false, BLUE, BLUE, GL_RGBA},
    {40, 2, false, RED, RED, GL_RGBA},
    {41, 2, false, BLUE, BLUE, GL_RGBA},
    {42, 2, false, WHITE, WHITE, GL_LUMINANCE_ALPHA},
    {1, 2, false, GREEN, GREEN, GL_RGBA},
    {3, 2, false, RED, RED, GL_RGBA},
    {4, 2, false, BLUE, BLUE, GL_RGBA},
    {5, 2, false, WHITE, WHITE, GL_RGBA},
    {20, 0, false, GREEN, GREEN, GL_RGBA},
    {21, 0, false, RED, RED, GL_RGBA},
    {22, 0, false, WHITE, WHITE, GL_RGBA},
    {40, 0, false, BLUE, BLUE, GL_RGBA},
    {41, 0, false, GREEN, GREEN, GL_RGBA},
    {42, 0, false, WHITE, WHITE, GL_LUMINANCE_ALPHA},
    {20, 0, true, RED, RED, GL_RGBA},
    {41, 0, true, BLUE, BLUE, GL_RGBA},
    {42, 2, false, 0x808080FFu, 0x808080FFu, GL_LUMINANCE_ALPHA},
};
INSTANTIATE_TEST_SUITE_P(Modes, TileAnimImageModeTest, ::testing::ValuesIn(IMAGE_MODES));

TEST_F(TileAnimDataTest, HolderFollowsTheStorageMode)
{
    const struct
    {
        uint8_t storage;
        bool memoryResident;
        bool sharedTexture;
        const char* holder; // null: none
    } rows[] = {{2, false, false, "VRAM"}, {2, true, true, "VRAM"},   {0, true, false, "Memory"},
                {0, false, true, "Cart"},  {0, false, false, "Cart"}, {1, false, false, nullptr}};
    for (const auto& row : rows)
    {
        TileAnimData data(SaveAnim("Holder", SolidTile(20, row.storage, RED)).c_str(), row.memoryResident,
                          row.sharedTexture);
        std::unique_ptr<il::TileAnimFrame> holder(data.GetNewFrameHolder());
        if (row.holder == nullptr)
        {
            EXPECT_EQ(holder, nullptr);
            continue;
        }
        ASSERT_NE(holder, nullptr);
        const std::string kind = std::string(row.holder);
        EXPECT_EQ(dynamic_cast<il::VRAMAnimFrame*>(holder.get()) != nullptr, kind == "VRAM");
        EXPECT_EQ(dynamic_cast<il::StreamedMemoryAnimFrame*>(holder.get()) != nullptr, kind == "Memory");
        EXPECT_EQ(dynamic_cast<il::CartAnimFrame*>(holder.get()) != nullptr, kind != "VRAM");
        if (row.sharedTexture && kind == "Cart")
        {
            EXPECT_EQ(holder->GetTexture(), &data.GetTexture());
        }
    }
}

// --- Frame by frame --------------------------------------------------------------------

// Three frames: 0 and 1 share one block, 2 has its own; every frame texture 16x16.
formats::AnimResource SharedBlocks(uint8_t format)
{
    formats::AnimResource r = SolidTile(format, 0, GREEN, 3);
    r.sequences[0].frames[1].sharesBlockWith = 0;
    r.sequences[0].frames[2].pixels = formats::SolidPixels(format, 16, 16, BLUE);
    return r;
}

// Counts the reads of frame blocks from the file.
class CountingCartFrame : public il::CartAnimFrame
{
public:
    using CartAnimFrame::CartAnimFrame;
    bool LoadToBuffer(il::u16 sequence, il::u16 frame) override
    {
        ++m_reads;
        return CartAnimFrame::LoadToBuffer(sequence, frame);
    }
    int m_reads = 0;
};

TEST_F(TileAnimDataTest, SameFrameReadsOnceAndSharedBlocksReadOnceButUploadTwice)
{
    TileAnimData data(SaveAnim("Shared", SharedBlocks(40)).c_str(), false, false);
    CountingCartFrame holder(&data);
    const struct
    {
        il::u16 frame;
        int reads;
        uint32_t uploads;
    } steps[] = {{0, 1, 1}, {0, 1, 1}, {1, 1, 2}, {2, 2, 3}, {2, 2, 3}, {0, 3, 4}};
    for (const auto& step : steps)
    {
        ASSERT_TRUE(holder.LoadFrame(0, step.frame));
        EXPECT_EQ(holder.m_reads, step.reads) << step.frame;
        EXPECT_EQ(standin::GetGLCallCounts().texImage + standin::GetGLCallCounts().texSubImage, step.uploads);
    }
}

TEST_F(TileAnimDataTest, EqualFrameSizesCreateTheTextureOnceThenUpdateIt)
{
    TileAnimData data(SaveAnim("Equal", SharedBlocks(20)).c_str(), false, false);
    TileAnimation animation(&data);
    animation.Play(IDLE);
    animation.SetPosition(Fixed(10), Fixed(10), Fixed(1));
    il::AnimationEngine engine;
    engine.AddAnimation(&animation);
    for (il::u16 frame : {0, 2, 0, 2})
    {
        animation.SetCurrentFrame(frame);
        engine.Draw();
        EXPECT_EQ(Pixel(15, 15), frame == 2 ? BLUE : GREEN);
    }
    EXPECT_EQ(standin::GetGLCallCounts().texImage, 1u);
    EXPECT_EQ(standin::GetGLCallCounts().texSubImage, 3u);

    // Off screen the frame's texture is given back; it comes back at the next draw.
    engine.m_onScreenRect = il::Rectangle(Fixed(200), Fixed(200), Fixed(300), Fixed(220));
    engine.Draw();
    EXPECT_EQ(animation.GetFrameHolder()->GetTexture()->GetTextureId(), 0u);
    engine.m_onScreenRect = il::Rectangle(Fixed(0), Fixed(0), Fixed(320), Fixed(240));
    engine.Draw();
    EXPECT_EQ(Pixel(15, 15), BLUE);
    EXPECT_EQ(standin::GetGLCallCounts().texImage, 2u);
    engine.RemoveAnimation(&animation);
}

TEST_F(TileAnimDataTest, FrameWithoutTilesHasNoTileSizeAndUploadsNothing)
{
    formats::AnimResource r = SolidTile(20, 0, RED);
    r.sequences[0].frames[0].layers[0].tiles.clear();
    TileAnimData data(SaveAnim("NoTiles", r).c_str(), false, false);
    std::unique_ptr<il::TileAnimFrame> holder(data.GetNewFrameHolder());
    standin::ResetGLCallCounts();
    ASSERT_TRUE(holder->LoadFrame(0, 0));
    EXPECT_EQ(holder->GetTileUSize(), 0);
    EXPECT_EQ(holder->GetTileVSize(), 0);
    EXPECT_EQ(standin::GetGLCallCounts().texImage + standin::GetGLCallCounts().texSubImage, 0u);
}

// A frame block of three layer blocks ending at byte 36 (tile counts 1, 0, 0) has its
// pixels at 48, as has one ending at 48 (tile counts 2, 0, 0). Pinned by hand: the
// writer's padding must agree with these bytes.
TEST_F(TileAnimDataTest, FramePixelsStartAtTheNext16ByteBoundary)
{
    const struct
    {
        uint32_t tiles;
        uint32_t pixelOffset;
    } rows[] = {{1, 48}, {2, 48}};
    for (const auto& row : rows)
    {
        formats::AnimResource r = SolidTile(20, 0, RED);
        r.layers = {{1u, 0}, {2u, 0}, {3u, 0}};
        formats::AnimFrame& frame = r.sequences[0].frames[0];
        frame.layers = {{1u, {}}, {2u, {}}, {3u, {}}};
        for (uint32_t i = 0; i < row.tiles; ++i)
            frame.layers[0].tiles.push_back({static_cast<int16_t>(16 * i), 0, 0, 0});
        r.sequences[0].layerBlocks = 3;
        const formats::AnimFiles files = formats::WriteTileAnim(r);
        formats::Bytes expected = {0x01, 0, 0, 0, static_cast<uint8_t>(row.tiles), 0, 0, 0};
        for (uint32_t i = 0; i < row.tiles; ++i)
            expected.insert(expected.end(), {static_cast<uint8_t>(16 * i), 0, 0, 0});
        for (uint32_t i = 0; i < row.tiles; ++i)
            expected.insert(expected.end(), {0, 0, 0, 0, 0, 0, 0, 0});
        expected.insert(expected.end(), {0x02, 0, 0, 0, 0, 0, 0, 0, 0x03, 0, 0, 0, 0, 0, 0, 0});
        expected.resize(row.pixelOffset, 0);
        ASSERT_GE(files.tex.size(), row.pixelOffset + 512u);
        EXPECT_EQ(formats::Bytes(files.tex.begin(), files.tex.begin() + row.pixelOffset), expected);

        TileAnimData data(SaveAnim("Padding", files).c_str(), false, false);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawIdle(data, 50, 50);
        EXPECT_EQ(CountPixels(RED, 50, 50, 50 + 16 * row.tiles, 66), 256u * row.tiles);
    }
}

// --- Damaged files ---------------------------------------------------------------------

typedef std::function<void(formats::AnimFiles&)> Damage;

// Where the first frame entry lies in SolidTile's control file.
const size_t FIRST_FRAME = 36 + 8 + 16;

// Gives the atlas these sides and the inflated data the size of the atlas's end plus
// `over`; the image file grows to `fileSize` so that the size is within its reach.
Damage AtlasSides(uint32_t width, uint32_t height, int64_t over, size_t fileSize = 0)
{
    return [=](formats::AnimFiles& f)
    {
        f.anim[26] = uint8_t(width);
        f.anim[27] = uint8_t(width >> 8);
        f.anim[28] = uint8_t(height);
        f.anim[29] = uint8_t(height >> 8);
        const int64_t end = int64_t(il::ReadU32LE(f.anim.data() + 20)) + int64_t(width) * height * 2;
        formats::PutU32LE(f.anim, 4, uint32_t(std::min<int64_t>(end + over, 0xFFFFFFFFu)));
        if (fileSize > f.tex.size())
            f.tex.resize(fileSize);
    };
}

// Moves the atlas to this offset, the inflated data's size following its end.
Damage AtlasAt(uint32_t offset)
{
    return [=](formats::AnimFiles& f)
    {
        formats::PutU32LE(f.anim, 20, offset);
        AtlasSides(il::ReadU16LE(f.anim.data() + 26), il::ReadU16LE(f.anim.data() + 28), 0)(f);
    };
}

// The largest side the display takes, and one past it; read when the case runs.
uint16_t Largest(int past) { return uint16_t(il::GLTexture::MaxSide() + past); }

struct DamageCase
{
    const char* what;
    uint8_t format;
    uint8_t storage;
    Damage damage;
    const char* logged;
    bool keepsSequences;
};

class DamagedFileTest : public GLTest, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(DamagedFileTest, LogsAndShowsNothing)
{
    const DamageCase& c = GetParam();
    formats::AnimFiles files = formats::WriteTileAnim(SolidTile(c.format, c.storage, RED));
    c.damage(files);
    const std::string stem = SaveAnim("Damaged", files);
    if (files.anim.empty() && std::string(c.what) == "missing control file")
        RemoveFixture(AnimPath(stem) + ".anim");
    if (files.tex.empty() && std::string(c.what) == "missing image file")
        RemoveFixture(AnimPath(stem) + ".tex");

    TileAnimData data(stem.c_str(), false, false);
    EXPECT_EQ(data.GetNumSequences(), c.keepsSequences ? 1u : 0u) << c.what;
    // A frame-by-frame holder's buffers hold no more than the image file can give,
    // and a resource refused at load gets none.
    std::unique_ptr<il::TileAnimFrame> holder(data.GetNewFrameHolder());
    if (const il::CartAnimFrame* cart = dynamic_cast<const il::CartAnimFrame*>(holder.get()))
    {
        const bool refused = data.GetImageFile() == nullptr && data.GetImageData() == nullptr;
        EXPECT_LE(cart->GetBlockCapacity(), refused ? 0u : il::TexFile::MaxInflatedSize(data.GetImageFileSize()))
            << c.what;
    }
    TileAnimation animation(&data);
    animation.Play(IDLE);
    animation.SetPosition(Fixed(40), Fixed(40), Fixed(1));
    il::AnimationEngine engine;
    engine.AddAnimation(&animation);
    for (int frame = 0; frame < 3; ++frame)
    {
        engine.Update(100);
        engine.Draw();
        EXPECT_FALSE(animation.HitTest(il::Vector2(Fixed(45), Fixed(45))) && !c.keepsSequences);
    }
    engine.RemoveAnimation(&animation);
    EXPECT_TRUE(testsupport::LogContains(c.logged)) << c.what;
    EXPECT_EQ(CountPixels(RED, 30, 30, 70, 70), 0u) << c.what;
}

const DamageCase DAMAGE_CASES[] = {
    {"missing control file", 20, 2, [](formats::AnimFiles& f) { f.anim.clear(); }, "Missing animation file", false},
    {"empty control file", 20, 2, [](formats::AnimFiles& f) { f.anim.clear(); }, "shorter than its header", false},
    {"short header", 20, 2, [](formats::AnimFiles& f) { f.anim.resize(20); }, "shorter than its header", false},
    {"cut control file", 20, 2, [](formats::AnimFiles& f) { f.anim.pop_back(); }, "sequence data beyond the end",
     false},
    {"layer count", 20, 2, [](formats::AnimFiles& f) { f.anim[24] = f.anim[25] = 0xFF; }, "table beyond the end",
     false},
    {"sequence count", 20, 2, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 16, 0x7FFFFFFF); },
     "table beyond the end", false},
    {"frame count", 20, 2, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 36 + 8 + 8, 70000); }, "above 65535",
     false},
    {"series count", 20, 2, [](formats::AnimFiles& f) { f.anim[36 + 8 + 13] = 200; }, "sequence data beyond the end",
     false},
    {"missing image file", 20, 2, [](formats::AnimFiles& f) { f.tex.clear(); }, "Missing animation image file", true},
    {"atlas frame offset", 20, 2, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, FIRST_FRAME, 0xFFFFFFF0u); },
     "frame block beyond the end", true},
    {"atlas tile count", 20, 2, [](formats::AnimFiles& f) { formats::PutU32LE(f.tex, 4, 0x20000000u); },
     "frame block beyond the end", true},
    {"atlas offset", 20, 2, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 20, 0x00FFFFF0u); },
     "atlas beyond the end", true},
    {"cut atlas stream", 40, 2, [](formats::AnimFiles& f) { f.tex.resize(f.tex.size() / 2); }, "does not inflate",
     true},
    {"inflated size", 40, 2, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 4, 0xFFFFFFF0u); },
     "does not inflate", true},
    // The size the control header gives the inflated data is bounded by the atlas it
    // holds, not only by the file: a file of over 4 MB could give about 4 GB.
    {"inflated size over the atlas, 4 GB", 41, 2,
     [](formats::AnimFiles& f)
     {
         f.tex.resize(4200000);
         formats::PutU32LE(f.anim, 4, 0xF0000000u);
     },
     "inflated size 4026531840 is more than the atlas needs", true},
    {"inflated size one byte over the atlas", 42, 2,
     [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 4, il::ReadU32LE(f.anim.data() + 4) + 1); },
     "is more than the atlas needs", true},
    // An atlas is one texture: its sides are bounded by the largest the display takes
    // before anything is sized from them. At the bound the size is judged as usual (this
    // small file cannot inflate to it); past it nothing is allocated, even for 1 GiB
    // that a file of over 1 MB could reach.
    {"atlas at the largest texture", 40, 2, [](formats::AnimFiles& f) { AtlasSides(Largest(0), Largest(0), 0)(f); },
     "does not inflate", true},
    {"atlas one wider than the largest texture", 40, 2, [](formats::AnimFiles& f) { AtlasSides(Largest(1), 1, 0)(f); },
     "is larger than the largest texture", true},
    {"atlas one higher than the largest texture", 40, 2, [](formats::AnimFiles& f) { AtlasSides(1, Largest(1), 0)(f); },
     "is larger than the largest texture", true},
    {"atlas 65535 square, data at its end", 40, 2, AtlasSides(65535, 65535, 0), "is larger than the largest texture",
     true},
    {"atlas 65535 square, data past its end", 40, 2, AtlasSides(65535, 65535, 1), "is larger than the largest texture",
     true},
    {"atlas 65535 square, 1 GiB of data", 40, 2,
     [](formats::AnimFiles& f)
     {
         AtlasSides(65535, 65535, 0, 1100000)(f);
         formats::PutU32LE(f.anim, 4, 1u << 30);
     },
     "is larger than the largest texture", true},
    // Only frame blocks lie ahead of the atlas, so its offset is bounded as its sides
    // are: a 32-bit offset would give the atlas's end, and so the inflated size it
    // bounds, about 4 GiB.
    {"atlas offset at the largest frame data", 40, 2, AtlasAt(il::TexFile::MAX_ATLAS_OFFSET), "does not inflate", true},
    {"atlas offset one past the largest frame data", 40, 2, AtlasAt(il::TexFile::MAX_ATLAS_OFFSET + 1),
     "atlas offset 16777217 is past the largest frame data", true},
    {"atlas offset near 4 GiB, 4 GB of data", 41, 2,
     [](formats::AnimFiles& f)
     {
         f.tex.resize(4200000);
         formats::PutU32LE(f.anim, 4, 0xF0000000u);
         formats::PutU32LE(f.anim, 20, 0xFFFFFF00u);
     },
     "atlas offset 4294967040 is past the largest frame data", true},
    {"stored size", 20, 0, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, FIRST_FRAME + 4, 0x7FFFFFFFu); },
     "frame block beyond the end", true},
    {"raw block over the frame buffer", 20, 0, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 12, 16); },
     "Damaged animation frame", true},
    {"stored size over the largest", 40, 0, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 8, 10); },
     "Damaged animation frame", true},
    // Rounding a frame buffer size this near 4 GB up wraps in 32 bits to a tiny buffer,
    // which the frame would be inflated into; a file of over 4 MB makes the size
    // plausible for its largest stored block.
    {"frame buffer size near 4 GB", 40, 0,
     [](formats::AnimFiles& f)
     {
         f.tex.resize(4200000);
         formats::PutU32LE(f.anim, 8, 4200000);
         formats::PutU32LE(f.anim, 12, 0xFFFFFFF1u);
     },
     "frame buffer size out of range", true},
    {"frame offset", 40, 0, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, FIRST_FRAME, 0x7FFFFFF0u); },
     "frame block beyond the end", true},
    {"largest stored size", 20, 0, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 8, 0x7FFFFFF0u); },
     "frame sizes do not fit the file", true},
    {"format code", 20, 2, [](formats::AnimFiles& f) { f.anim[34] = 7; }, "Unknown animation image format", true},
    {"storage mode", 20, 2, [](formats::AnimFiles& f) { f.anim[35] = 1; }, "storage mode 1", true},
    {"frame texture size", 20, 0, [](formats::AnimFiles& f) { f.anim[FIRST_FRAME + 8] = 200; },
     "Damaged animation frame", true},
    {"corrupt frame stream", 40, 0,
     [](formats::AnimFiles& f)
     {
         f.tex[5] ^= 0x55;
         f.tex[9] ^= 0x55;
     },
     "Damaged animation frame", true},
    {"frame stream over the frame buffer", 40, 0, [](formats::AnimFiles& f) { formats::PutU32LE(f.anim, 12, 64); },
     "Damaged animation frame", true},
};
INSTANTIATE_TEST_SUITE_P(Table, DamagedFileTest, ::testing::ValuesIn(DAMAGE_CASES));

// A frame stored larger than the control header's largest stored size is refused
// alone, each time it comes up; the resource's other frames load and draw.
TEST_F(TileAnimDataTest, OversizedFrameIsSkippedAndTheOthersPlay)
{
    for (uint8_t format : {20, 40})
    {
        formats::AnimResource resource = SolidTile(format, 0, RED, 3);
        // Frame 1 is larger than the others: 32 x 16 pixels.
        resource.sequences[0].frames[1].width = 32;
        resource.sequences[0].frames[1].pixels = formats::SolidPixels(format, 32, 16, RED);
        formats::AnimFiles files = formats::WriteTileAnim(resource);
        // The largest stored size the control header declares is frame 0's.
        formats::PutU32LE(files.anim, 8, il::ReadU32LE(files.anim.data() + FIRST_FRAME + 4));
        TileAnimData data(SaveAnim("Oversized", files).c_str(), false, false);
        ASSERT_EQ(data.GetNumSequences(), 1u);
        TileAnimation animation(&data);
        animation.SetLoop(true);
        animation.Play(IDLE);
        animation.SetPosition(Fixed(40), Fixed(40), Fixed(1));
        il::AnimationEngine engine;
        engine.AddAnimation(&animation);
        for (uint32_t step = 0; step < 6; ++step)
        {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            EXPECT_EQ(animation.GetCurrentFrame(), step % 3);
            engine.Draw();
            EXPECT_EQ(CountPixels(RED, 30, 30, 80, 70), step % 3 == 1 ? 0u : 256u)
                << "format " << int(format) << " step " << step;
            engine.Update(100);
        }
        engine.RemoveAnimation(&animation);
    }
}
} // namespace
