/*
 * Reads a world file whole, checks each offset and count against the image, and copies out
 * materials, grid settings, tiles and sub-meshes, then makes one WorldTileInstance per cell and
 * opens the companion streamed file that holds the tiles' vertex chunks. Materials are parsed
 * before tiles because each sub-mesh's material index is checked against them. Tiles point into
 * the shared sub-mesh array only after all tiles are read. LoadTile and ReleaseTile then tie a
 * cell to its chunk through the StreamedFile base.
 */
#include "engine/render3d/World.h"

#include "engine/core/ByteOrder.h"
#include "engine/core/Debug.h"
#include "engine/core/Hash.h"
#include "engine/core/Loader.h"
#include "engine/render3d/ModelFileParser.h"

namespace il
{
namespace
{
const u32 MATERIAL_COUNT_AT = 12;
const u32 MATERIALS_AT = 16;
const u32 CELL_SIZE_AT = 20;
const u32 ORIGIN_AT = 32;
const u32 COUNTS_AT = 44;
const u32 TILES_AT = 56;
const char COMPANION_FROM[] = ".world";
const char COMPANION_TO[] = ".render";
// A grid larger than this is not a world of this device.
const u64 MAX_TILES = 0x10000;
// Marks a tile's firstSubMesh when the tile has no sub-meshes.
const u32 NO_SUB_MESHES = 0xFFFFFFFFu;

// bytes is 64-bit, so the sum cannot wrap: offset 0xFFFFFFF0 with 32 bytes is refused rather than
// wrapping to 16.
bool Inside(const std::vector<u8>& image, u32 offset, u64 bytes) { return offset + bytes <= image.size(); }
u32 U32(const std::vector<u8>& image, u32 offset) { return ReadU32LE(image.data() + offset); }

bool EndsWith(const std::string& text, const char* suffix)
{
    const std::string tail(suffix);
    // Strictly longer, so a name that is only ".world" counts as having no extension.
    return text.size() > tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
} // namespace

World::World() : m_cellSize{0, 0, 0}, m_origin{0, 0, 0}, m_uNameHash(0), m_uCount{0, 0, 0} {}

World::~World() { Unload(); }

// Always false, so a parse step can return its result directly.
bool World::Refuse(const char* what, u32 value) const
{
    AutomationPrintf("World: %s: bad %s (%u), not loaded\n", m_name.c_str(), what, value);
    return false;
}

void World::Load(const std::string& name, u32 slots)
{
    // Loading again replaces what an earlier load left.
    Unload();
    // Done before the early returns, so a load that fails leaves no earlier companion open.
    StreamedFile::Unload();
    m_name = name;
    m_uNameHash = HashString(name.c_str());
    u32 size = 0;
    u8* data = static_cast<u8*>(Loader::LoadFile(name, &size));
    if (data == nullptr)
        return;
    // A copy, so the loader's buffer is freed at once and every read below stays within a sized
    // vector.
    const std::vector<u8> image(data, data + size);
    Loader::UnloadFile(data);
    if (!Parse(image))
    {
        // Drops whatever Parse filled before it refused, so HasData reports false.
        Unload();
        return;
    }
    // Filled with x fastest, matching the tile order and IndexOf: in a 4 by 3 by 2 grid, cell (1,
    // 2, 1) is 1 + 4 * (2 + 3 * 1) = 21.
    m_instances.reset(new WorldTileInstance[m_tiles.size()]);
    u32 index = 0;
    for (u32 z = 0; z < m_uCount[2]; ++z)
        for (u32 y = 0; y < m_uCount[1]; ++y)
            for (u32 x = 0; x < m_uCount[0]; ++x, ++index)
                m_instances[index].Initialize(this, &m_tiles[index], static_cast<u16>(x), static_cast<u16>(y),
                                              static_cast<u16>(z));
    if (!EndsWith(name, COMPANION_FROM))
    {
        AutomationPrintf("World: %s: no \"%s\" extension, no companion file\n", name.c_str(), COMPANION_FROM);
        return;
    }
    // Strips the six characters of ".world": "maps/a.world" opens "maps/a.render".
    StreamedFile::Load(name.substr(0, name.size() - (sizeof(COMPANION_FROM) - 1)) + COMPANION_TO, slots);
}

bool World::Parse(const std::vector<u8>& image)
{
    // The header size covers every fixed field read below.
    if (image.size() < HEADER_SIZE)
        return Refuse("file size", static_cast<u32>(image.size()));
    const u32 materialCount = U32(image, MATERIAL_COUNT_AT), materials = U32(image, MATERIALS_AT);
    // The product is 64-bit, so a huge count cannot wrap past the check.
    if (!Inside(image, materials, static_cast<u64>(materialCount) * ModelFileParser::MATERIAL_SIZE))
        return Refuse("material array", materials);
    const ModelFileParser parser(m_name, image.data(), static_cast<u32>(image.size()), static_cast<u32>(image.size()));
    m_materials.resize(materialCount);
    for (u32 i = 0; i < materialCount; ++i)
        parser.ReadMaterial(materials + i * ModelFileParser::MATERIAL_SIZE, m_materials[i]);
    u64 tileCount = 1;
    for (int axis = 0; axis < 3; ++axis)
    {
        m_cellSize[axis] = static_cast<s32>(U32(image, CELL_SIZE_AT + 4 * axis));
        m_origin[axis] = static_cast<s32>(U32(image, ORIGIN_AT + 4 * axis));
        m_uCount[axis] = U32(image, COUNTS_AT + 4 * axis);
        tileCount *= m_uCount[axis];
        // Checked after each axis, so the product stays at most 0x10000 times 0xFFFFFFFF and never
        // overflows 64 bits.
        if (tileCount > MAX_TILES)
            return Refuse("tile count", m_uCount[axis]);
    }
    const u32 tiles = U32(image, TILES_AT);
    // Any axis count of 0 gives no tiles and is refused.
    if (tileCount == 0 || !Inside(image, tiles, tileCount * Tile::SIZE))
        return Refuse("tile array", tiles);
    m_tiles.resize(static_cast<size_t>(tileCount));
    for (u32 i = 0; i < tileCount; ++i)
        if (!ParseTile(image, tiles + i * Tile::SIZE, m_tiles[i], static_cast<u32>(m_subMeshes.size())))
            return false;
    // Pointers into the sub-mesh array once it no longer grows; a tile whose file
    // offset was 0 keeps none.
    for (Tile& tile : m_tiles)
        if (tile.firstSubMesh != NO_SUB_MESHES)
            tile.subMeshes = m_subMeshes.data() + tile.firstSubMesh;
    return true;
}

bool World::ParseTile(const std::vector<u8>& image, u32 at, Tile& tile, u32 firstSubMesh)
{
    for (int axis = 0; axis < 3; ++axis)
    {
        tile.boundsMinimum[axis] = Fixed::FromRaw(static_cast<s32>(U32(image, at + 4 * axis)));
        tile.boundsMaximum[axis] = Fixed::FromRaw(static_cast<s32>(U32(image, at + 12 + 4 * axis)));
    }
    tile.subMeshCount = U32(image, at + 24);
    const u32 subMeshes = U32(image, at + 28);
    tile.chunk = U32(image, at + 32);
    tile.subMeshes = nullptr;
    tile.firstSubMesh = NO_SUB_MESHES;
    // Count forced to 0 so no loop walks a null sub-mesh pointer.
    if (subMeshes == 0)
    {
        tile.subMeshCount = 0;
        return true;
    }
    if (!Inside(image, subMeshes, static_cast<u64>(tile.subMeshCount) * TileSubMesh::SIZE))
        return Refuse("sub-mesh array", subMeshes);
    for (u32 i = 0; i < tile.subMeshCount; ++i)
    {
        const u32 s = subMeshes + i * TileSubMesh::SIZE;
        // Only the low three format bits are kept, and the words at +12 and +16 are skipped.
        const TileSubMesh subMesh{U32(image, s) & 7u, U32(image, s + 4), U32(image, s + 8), U32(image, s + 20)};
        if (subMesh.materialIndex >= m_materials.size())
            return Refuse("material index", subMesh.materialIndex);
        m_subMeshes.push_back(subMesh);
    }
    // Set only once every sub-mesh is accepted.
    tile.firstSubMesh = firstSubMesh;
    return true;
}

s32 World::IndexOf(u32 x, u32 y, u32 z) const
{
    // Null instances, after a failed load or before any load, give -1 for every cell.
    if (x >= m_uCount[0] || y >= m_uCount[1] || z >= m_uCount[2] || m_instances == nullptr)
        return -1;
    return static_cast<s32>(x + m_uCount[0] * (y + m_uCount[1] * z));
}

WorldTileInstance* World::GetTileInstance(u32 x, u32 y, u32 z)
{
    const s32 index = IndexOf(x, y, z);
    return index < 0 ? nullptr : &m_instances[index];
}

bool World::TileFitsChunk(const Tile& tile, u32 chunkBytes) const
{
    for (u32 i = 0; i < tile.subMeshCount; ++i)
    {
        const TileSubMesh& s = tile.subMeshes[i];
        // Three vertices per triangle: format 3 (stride 32), 10 triangles at offset 64 ends at
        // 1024 bytes, which the chunk must hold.
        const u64 end = static_cast<u64>(s.vertexOffset) + 3ull * s.triangleCount * s.Stride();
        if (end > chunkBytes)
            return Refuse("tile vertices", s.vertexOffset);
    }
    return true;
}

WorldTileInstance* World::LoadTile(u32 x, u32 y, u32 z)
{
    WorldTileInstance* instance = GetTileInstance(x, y, z);
    if (instance == nullptr)
        return nullptr;
    const u32 chunk = instance->m_pTile->chunk;
    const u8* data = static_cast<const u8*>(LoadChunk(chunk));
    if (data == nullptr)
        return nullptr;
    if (!TileFitsChunk(*instance->m_pTile, GetChunkBytes(chunk)))
    {
        // The chunk just loaded is released again, so a refused tile holds none.
        ReleaseChunk(chunk);
        return nullptr;
    }
    instance->m_pRenderData = data;
    instance->m_uRenderDataSize = GetChunkBytes(chunk);
    instance->m_bLoaded = 1;
    return instance;
}

void World::ReleaseTile(u32 x, u32 y, u32 z)
{
    WorldTileInstance* instance = GetTileInstance(x, y, z);
    // The instance's data is cleared only when ReleaseChunk returns false.
    if (instance == nullptr || ReleaseChunk(instance->m_pTile->chunk))
        return;
    instance->m_pRenderData = nullptr;
    instance->m_uRenderDataSize = 0;
    instance->m_bLoaded = 0;
}

void World::Unload()
{
    // Instances go first, since they point at the tiles cleared next.
    m_instances.reset();
    m_tiles.clear();
    m_subMeshes.clear();
    m_materials.clear();
    for (u32& count : m_uCount)
        count = 0;
}
} // namespace il
