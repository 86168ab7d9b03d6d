/*
 * Tests loading a grid world file and its streamed companion, the caching and release of tiles,
 * material overrides on tile instances, and drawing loaded tiles through ModelRenderer. GridWorld
 * describes six tiles in a 2 x 1 x 3 grid, and Companion writes one chunk of square geometry per
 * tile. Write saves the companion under the fixed name "Town.render" beside the world file.
 * World::Load reads the world, and tiles are then fetched with LoadTile and handed back with
 * ReleaseTile. The damage cases patch the written world bytes and expect the load to fail with a
 * given log line.
 */
#include "engine/render3d/World.h"

#include "engine/core/Hash.h"
#include "engine/render3d/ModelRenderer.h"

#include "tests/engine/graphics/GraphicsFixture.h"
#include "tests/engine/render3d/Render3dTestSupport.h"
#include "tests/support/DrawingSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSupport.h"
#include "tools/formats/StreamedFileWriter.h"
#include "tools/formats/WorldWriter.h"

#include "StandInDisplay.h"

#include <gtest/gtest.h>

#include <cstring>

using il::Fixed;
using il::World;
using il::WorldTileInstance;

namespace
{
using rendertest::RAW_ONE;

// A 2 x 1 x 3 grid, cells of (10, 5, 10) from (-1, 0, 0); tile i names chunk i and has
// one position-only sub-mesh (a 100 x 100 square at x = 40 i, in pixels) of material
// i % 4, except tile 3, whose sub-mesh offset is 0.
formats::WorldSource GridWorld()
{
    // The four materials get ids 20 to 23, so the renderer test's batch 22 is the batch of
    // material 2.
    formats::WorldSource world;
    for (uint32_t m = 0; m < 4; ++m)
    {
        formats::ModelMaterialSource material;
        material.id = 20 + m;
        material.nameHash = il::HashString(("World" + std::to_string(m)).c_str());
        world.materials.push_back(material);
    }
    const int32_t size[3] = {10, 5, 10}, origin[3] = {-1, 0, 0};
    const uint32_t counts[3] = {2, 1, 3};
    std::memcpy(world.cellSize, size, sizeof(size));
    std::memcpy(world.origin, origin, sizeof(origin));
    std::memcpy(world.counts, counts, sizeof(counts));
    // Tiles are stored x first: in this grid, tile index i is x + 2 z. So tile 5 is at (1, 0, 2)
    // and tile 2 is at (0, 0, 1).
    for (uint32_t i = 0; i < 6; ++i)
    {
        formats::WorldTileSource tile;
        // X bounds run from i to i + 1 in raw 16.16 units, so tile 5's minimum x is 5 * RAW_ONE,
        // as checked later.
        tile.boundsMinimum[0] = static_cast<int32_t>(i) * RAW_ONE;
        tile.boundsMaximum[0] = static_cast<int32_t>(i + 1) * RAW_ONE;
        tile.chunk = i;
        // Tile 3 gets no sub-mesh list; the loaded world then reports a null sub-mesh pointer for
        // it, as the grid test checks at (1, 0, 1).
        if (i != 3)
            tile.subMeshes = {formats::WorldSubMeshSource{0, 2, 0, i % 4}};
        world.tiles.push_back(tile);
    }
    return world;
}

// Chunk i: the two triangles of a square at x = 40 i (positions only, 16.16), z = 10.
formats::Bytes SquareChunk(uint32_t i)
{
    // There are six corners, one per vertex of two triangles, each vertex three 32-bit values: 6 *
    // 3 * 4 = 72 bytes. Both the compare and the out-of-chunk test rely on this size.
    const int32_t x0 = static_cast<int32_t>(40 * i),
                  corners[6][2] = {{0, 0}, {100, 0}, {100, 100}, {0, 0}, {100, 100}, {0, 100}};
    formats::ByteWriter out;
    for (const auto& c : corners)
        for (int32_t v : {(x0 + c[0]) * RAW_ONE, c[1] * RAW_ONE, 10 * RAW_ONE})
            out.U32(static_cast<uint32_t>(v));
    return out.Get();
}

formats::Bytes Companion()
{
    formats::StreamedFileLayout layout;
    // Chunk id i matches tile.chunk = i, so each tile finds its own square.
    for (uint32_t i = 0; i < 6; ++i)
        layout.chunks.push_back(formats::StreamedChunk{i, SquareChunk(i)});
    return formats::WriteStreamedFile(layout);
}

class WorldTest : public graphicstest::GraphicsTest
{
protected:
    std::string Write(const formats::WorldSource& source, const std::string& name = "Town.world")
    {
        // Every Write rewrites the companion as well, so each world written in a test finds its
        // chunks.
        m_folder.WriteFile("Town.render", Companion());
        return m_folder.WriteFile(name, formats::WriteWorld(source));
    }

    testsupport::TempFolder m_folder;
};

TEST_F(WorldTest, GridOfTileInstances)
{
    World world;
    const std::string path = Write(GridWorld());
    // The second argument is the number of cache slots, as the streaming test shows with two.
    world.Load(path, 0);
    world.Load(path, 0); // loading again replaces the first load
    ASSERT_TRUE(world.HasData());
    EXPECT_EQ(world.GetNameHash(), il::HashString(world.GetName().c_str()));
    // Instances sit in one array indexed x + 2 z, so (1, 0, 2) is five entries past (0, 0, 0).
    WorldTileInstance* fifth = world.GetTileInstance(1, 0, 2);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth, world.GetTileInstance(0, 0, 0) + 5);
    EXPECT_EQ(std::vector<int>({fifth->m_uX, fifth->m_uY, fifth->m_uZ}), std::vector<int>({1, 0, 2}));
    EXPECT_EQ(fifth->m_pTile->chunk, 5u);
    EXPECT_EQ(fifth->m_boundsBox.minimum.x.GetRaw(), 5 * RAW_ONE);
    // x = 2 is past the count of 2 along x, so the lookup gives null instead of an instance.
    EXPECT_EQ(world.GetTileInstance(2, 0, 0), nullptr);
    EXPECT_EQ(world.GetTileInstance(1, 0, 1)->m_pTile->subMeshes, nullptr); // offset 0

    // Cell (0, 0, 0) starts at origin times cell size and spans one cell: x -10 to 0, y 0 to 5, z
    // 0 to 10 (origin x -1 times 10 gives -10).
    const il::Box& cell = world.GetTileInstance(0, 0, 0)->m_cellBox;
    EXPECT_EQ(std::vector<il::s32>({cell.minimum.x.GetRaw(), cell.minimum.y.GetRaw(), cell.minimum.z.GetRaw(),
                                    cell.maximum.x.GetRaw(), cell.maximum.y.GetRaw(), cell.maximum.z.GetRaw()}),
              std::vector<il::s32>({-10 * RAW_ONE, 0, 0, 0, 5 * RAW_ONE, 10 * RAW_ONE}));
    // Instances start unloaded and visible until LoadTile brings in their data.
    EXPECT_FALSE(fifth->m_bLoaded);
    EXPECT_TRUE(fifth->m_bVisible);
}

TEST_F(WorldTest, TilesLoadFromTheCompanionAndStayWhileReferenced)
{
    World world;
    world.Load(Write(GridWorld()), 2); // streamed, two cache slots
    // LoadTile copies chunk 1 out of the companion, so the render data matches its 72 bytes
    // exactly.
    WorldTileInstance* tile = world.LoadTile(1, 0, 0);
    ASSERT_NE(tile, nullptr);
    EXPECT_TRUE(tile->m_bLoaded);
    ASSERT_NE(tile->m_pRenderData, nullptr);
    EXPECT_EQ(std::memcmp(tile->m_pRenderData, SquareChunk(1).data(), 72), 0);

    // A second LoadTile returns the same instance and adds a reference. Only the second release
    // drops the count to zero, frees the data and clears the loaded flag.
    EXPECT_EQ(world.LoadTile(1, 0, 0), tile); // cached: one more reference
    world.ReleaseTile(1, 0, 0);
    EXPECT_NE(tile->m_pRenderData, nullptr);
    world.ReleaseTile(1, 0, 0);
    EXPECT_EQ(tile->m_pRenderData, nullptr);
    EXPECT_FALSE(tile->m_bLoaded);

    // With two slots, tiles (0, 0, 0) and (0, 0, 1) take both slots; tile (1, 0, 0) was released
    // and no longer holds one. A third tile is refused while both slots are referenced.
    EXPECT_NE(world.LoadTile(0, 0, 0), nullptr);
    EXPECT_NE(world.LoadTile(0, 0, 1), nullptr);
    EXPECT_EQ(world.LoadTile(1, 0, 1), nullptr); // both slots referenced
    EXPECT_EQ(world.LoadTile(5, 5, 5), nullptr);
}

TEST_F(WorldTest, MaterialOverridesAreHeardByListeners)
{
    struct Recorder : il::EventListener<WorldTileInstance>
    {
        void OnEventOccurred(WorldTileInstance*, const il::EventData* data) override
        {
            // The event data is taken as TileEventData and copied, so the checks can read it after
            // the calls.
            events.push_back(*static_cast<const il::TileEventData*>(data));
        }
        std::vector<il::TileEventData> events;
    } recorder;
    World world;
    world.Load(Write(GridWorld()), 0);
    WorldTileInstance* tile = world.GetTileInstance(0, 0, 0);
    tile->AddListener(&recorder);
    il::Material mine{};
    // Both calls on index 3 fire, and the second reports the override itself as the previous
    // material. Index 9 is past the four materials and fires nothing, so two events are recorded.
    tile->SetMaterialOverride(3, &mine);
    tile->SetMaterialOverride(3, &mine);
    tile->SetMaterialOverride(9, &mine); // no such material
    EXPECT_EQ(tile->GetMaterial(3), &mine);
    // An index without an override falls back to the world's own material.
    EXPECT_EQ(tile->GetMaterial(2), world.GetMaterial(2));
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].previous, world.GetMaterial(3));
    EXPECT_EQ(recorder.events[1].previous, &mine);
    EXPECT_EQ(recorder.events[1].materialIndex, 3u);
}

TEST_F(WorldTest, DamagedOrMisnamedWorldsLoadNothing)
{
    struct Case
    {
        const char* name;
        std::function<void(formats::Bytes&)> damage;
        const char* logged;
        bool hasData;
    };
    // In each case, one field of the written world is damaged and the expected log text is named.
    // The last two cases keep the bytes intact but save them under names without the ".world"
    // ending. The world still loads in those cases, but no companion is found, so no tile can
    // load.
    const Case cases[] = {
        {"Town.world", [](formats::Bytes& b) { b.resize(60); }, "file size", false},
        {"Town.world", [](formats::Bytes& b) { formats::PutU32LE(b, 12, 0x01000000); }, "material array", false},
        {"Town.world", [](formats::Bytes& b) { formats::PutU32LE(b, 52, 0x10000); }, "tile count", false},
        {"Town.world", [](formats::Bytes& b) { formats::PutU32LE(b, 56, 0xFFFFFF00); }, "tile array", false},
        {"Town.world", [](formats::Bytes& b) { formats::PutU32LE(b, 68 + 4 * 172 + 28, 0xFFFFFF00); }, "sub-mesh array",
         false},
        {"Town.world", [](formats::Bytes& b) { formats::PutU32LE(b, static_cast<uint32_t>(b.size()) - 4, 4); },
         "material index", false},
        {"Town", [](formats::Bytes&) {}, "no companion", true},
        {"Twn", [](formats::Bytes&) {}, "no companion", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.logged);
        formats::Bytes bytes = formats::WriteWorld(GridWorld());
        c.damage(bytes);
        World world;
        world.Load(m_folder.WriteFile(c.name, bytes), 0);
        EXPECT_EQ(world.HasData(), c.hasData);
        EXPECT_TRUE(testsupport::LogContains(c.logged));
        // Whether the load failed or the companion is missing, no tile can be loaded.
        EXPECT_EQ(world.LoadTile(0, 0, 0), nullptr);
    }
    World missing;
    // A path that does not exist loads nothing and leaves no data.
    missing.Load(m_folder.Path() + "/Absent.world", 0);
    EXPECT_FALSE(missing.HasData());
}

TEST_F(WorldTest, TileVerticesBeyondTheirChunkAreNotLoaded)
{
    formats::WorldSource source = GridWorld();
    // The sub-mesh reads 72 bytes from offset 8, ending at 80, which is past the 72-byte chunk.
    // Tile 0 is refused with a log line, while tile 1 still loads.
    source.tiles[0].subMeshes[0].vertexOffset = 8; // 72 bytes from 8 in a 72-byte chunk
    World world;
    world.Load(Write(source), 0);
    EXPECT_EQ(world.LoadTile(0, 0, 0), nullptr);
    EXPECT_TRUE(testsupport::LogContains("tile vertices"));
    EXPECT_NE(world.LoadTile(1, 0, 0), nullptr);
}

// Loaded tiles drawn in place through the renderer, by material batch.
TEST_F(WorldTest, RendererDrawsLoadedTiles)
{
    World world;
    world.Load(Write(GridWorld()), 0);
    il::ModelRenderer renderer;
    // Lighting and back-face culling are turned off so the pixel checks see plain white from
    // either triangle winding.
    renderer.SetLighting(false);
    renderer.SetBackFaceCulling(false);
    WorldTileInstance* first = world.LoadTile(0, 0, 0);
    WorldTileInstance* third = world.LoadTile(0, 0, 1); // square at x = 80, material 2
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    renderer.AddWorldTile(first);
    renderer.AddWorldTile(third);
    // The renderer holds one batch for each of the world's four materials, even though the two
    // tiles use only materials 0 and 2.
    EXPECT_EQ(renderer.GetBatches().size(), 4u);
    EXPECT_EQ(renderer.GetRenderBatch(22)->m_tileSubMeshes.size(), 1u);

    standin::ResetGLCallCounts();
    testsupport::BeginPixelDrawing();
    renderer.Draw();
    // Each visible tile is one draw call of six vertices.
    EXPECT_EQ(standin::GetGLCallCounts().drawArraysVertices, std::vector<uint32_t>({6, 6}));
    // The squares cover x 0 to 100 and 80 to 180, so pixels 50 and 170 are white and 250 is blank;
    // the shift drops the low byte before comparing.
    EXPECT_EQ(standin::ScreenPixel(50, 50) >> 8, 0xFFFFFFu);
    EXPECT_EQ(standin::ScreenPixel(170, 50) >> 8, 0xFFFFFFu);
    EXPECT_EQ(standin::ScreenPixel(250, 50) >> 8, 0u);

    // A hidden tile is skipped at draw time, which leaves one draw call.
    third->m_bVisible = 0;
    standin::ResetGLCallCounts();
    renderer.Draw();
    EXPECT_EQ(standin::GetGLCallCounts().drawArraysVertices, std::vector<uint32_t>({6}));

    // An override rebinds the tile to the batch of the world's record.
    third->SetMaterialOverride(2, world.GetMaterial(0));
    EXPECT_EQ(renderer.GetRenderBatch(22)->m_tileSubMeshes.size(), 1u);
    renderer.RemoveWorldTile(first);
    renderer.RemoveWorldTile(third);
    // Removing both tiles leaves the renderer with no batches at all.
    EXPECT_TRUE(renderer.GetBatches().empty());
}
} // namespace
