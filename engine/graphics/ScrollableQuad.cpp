/*
 * Drives the tile cache behind a scrolling background. The constructor sizes the cell grid from
 * the screen and picks a master texture large enough to hold a slot per cell. Initialize must
 * follow: it builds the GL buffers, opens the tile file, puts every slot but a reserved blank one
 * on the free list and points every cell at the blank. Each Update turns the position into a
 * world-tile region. When that region moves, Update frees tiles leaving view, shifts kept cell
 * pointers, loads tiles entering view through the reference-counted key map and rewrites the
 * texture coordinates that Draw sends with the fixed cell mesh.
 */
#include "engine/graphics/ScrollableQuad.h"

#include "engine/core/Debug.h"
#include "engine/graphics/PixelSnap.h"
#include "engine/graphics/Rectangle.h"
#include "engine/graphics/ScreenManager.h"

#include <GLES/gl.h>

#include <cassert>
#include <vector>

namespace il
{
namespace
{
const u16 RED_5551 = 0xF801; // opaque red in 5-5-5-1
const u16 RED_4444 = 0xF00F; // opaque red in 4-4-4-4
// A quarter texel. It is added to each slot's starting coordinate and subtracted from the span in
// UpdateTexcoordBuffer, so a cell samples from x + 0.25 to x + tileSize texels.
const Fixed QUARTER = Fixed::FromRaw(0x4000);

// The tile file's pixel format as an upload type; values beyond the table upload as
// 4-4-4-4, as the first entry does.
PixelFormat::ePixelFormat UploadType(u16 format)
{
    return format > PixelFormat::eByte8 ? PixelFormat::eRGBA8888 : static_cast<PixelFormat::ePixelFormat>(format);
}

// floor(extent / tileSize + 2) with the 16.16 quotient.
u16 GridCount(s32 extent, u16 tileSize)
{
    // Example: 320 / 32 = 10 gives 12 columns; 240 / 32 = 7.5 gives 9.5, which becomes 9 rows, so
    // the grid overhangs the screen on both sides.
    const Fixed quotient = Fixed(extent) / Fixed(static_cast<s32>(tileSize));
    return static_cast<u16>((quotient + Fixed(2)).ToInt());
}

// px / tileSize truncated toward zero, one tile further left (or up) for a position
// left of (or above) the origin.
s32 WorldTile(Fixed position, u16 tileSize)
{
    // Example with 32-pixel tiles: pixel 40 gives tile 1; pixel -10 gives -10 / 32 = 0, then minus
    // 1, so tile -1.
    const s32 pixel = SnapToPixel(position).ToInt();
    return pixel / tileSize - (position < Fixed() ? 1 : 0);
}

s32 FractionalOffset(Fixed position, u16 tileSize)
{
    // Example with 32-pixel tiles: pixel 40 gives 8. For pixel -10, the C++ remainder keeps the
    // dividend's sign (-10), so 32 is added and the result is 22.
    const s32 pixel = SnapToPixel(position).ToInt();
    return pixel % tileSize + (pixel < 0 ? tileSize : 0);
}
} // namespace

ScrollableQuad::ScrollableQuad(u16 tileSize, u32 screenIndex)
    : m_uTileSize(tileSize), m_uTileSize2(tileSize), m_masterTexture(TextureFormat::eRGBA), m_pTexcoords(nullptr),
      m_pSlots(nullptr), m_ppGrid(nullptr), m_pBlank(nullptr), m_bDebugMasterTexture(0), m_bDebugTileKeys(0),
      m_bVisible(1), m_pIndexBuffer(nullptr), m_pVertexBuffer(nullptr), m_bReportedFullCache(false)
{
    (void)screenIndex; // the device has one screen
    // A tile upload reads one 2,048-byte tile buffer.
    assert(static_cast<u32>(tileSize) * tileSize * 2 <= TileResourceFile::MAX_TILE_BYTES);
    // The grid is counted from the screen's virtual pixel mapping. For orientations 1 and 2 (a
    // quarter turn), width and height swap before counting.
    const Screen& screen = *ScreenManager::Get();
    Rectangle mapping;
    screen.GetVirtualPixelMapping(mapping);
    const s32 w = mapping.WholeWidth().ToInt();
    const s32 h = mapping.WholeHeight().ToInt();
    const u32 orientation = screen.GetOrientation();
    const bool quarterTurn = orientation == 1 || orientation == 2;
    m_uColumns = GridCount(quarterTurn ? h : w, tileSize);
    m_uRows = GridCount(quarterTurn ? w : h, tileSize);
    m_uCells = static_cast<u16>(m_uColumns * m_uRows);
    // Each cell has two triangles, so six indices and four vertices.
    m_uIndexCount = static_cast<u16>(m_uCells * 6);
    m_uVertexCount = m_uVertexCount2 = static_cast<u16>(m_uCells * 4);
    // The region starts as an empty rectangle off to the left and top. Any Update whose top-left
    // corner differs from (-columns, -rows) takes the region-change path.
    m_region = PRect{-m_uColumns, -m_uRows, 0, 0};

    // The smallest power-of-two rectangle from 32 x 32 with a slot for every cell.
    m_uMasterWidth = m_uMasterHeight = 32;
    // Example with 32-pixel tiles and a 12 x 9 grid (108 cells): 32x32, 64x32, 64x64, 128x64,
    // 128x128, 256x128, 256x256 and then 512x256, which holds 16 x 8 = 128 slots. One of those is
    // the blank, leaving 127 for 108 cells.
    for (;;)
    {
        m_uSlotColumns = static_cast<u16>(m_uMasterWidth / tileSize);
        m_uSlotRows = static_cast<u16>(m_uMasterHeight / tileSize);
        if (static_cast<u32>(m_uSlotColumns) * m_uSlotRows >= m_uCells)
            break;
        // Height doubles when it has fewer slot rows than columns, otherwise width, so the texture
        // grows alternately, width first.
        if (m_uSlotRows < m_uSlotColumns)
            m_uMasterHeight = static_cast<u16>(m_uMasterHeight * 2);
        else
            m_uMasterWidth = static_cast<u16>(m_uMasterWidth * 2);
    }
    m_uSlotCount = static_cast<u16>(m_uSlotColumns * m_uSlotRows);

    // The slots are value-initialised here; Initialize lays out their positions and coordinates.
    m_pSlots = new TileCacheEntry[m_uSlotCount]();
    m_ppGrid = new TileCacheEntry*[m_uCells]();
    // Eight values per cell: s and t for each of its four corners.
    m_pTexcoords = new Fixed[static_cast<u32>(m_uCells) * 8]();
}

ScrollableQuad::~ScrollableQuad()
{
    delete[] m_pSlots;
    delete[] m_ppGrid;
    delete[] m_pTexcoords;
    DestroyBuffers();
}

void ScrollableQuad::Initialize(const std::string& name)
{
    CreateBuffers();
    m_tileFile.Initialize(name);
    m_texcoordBuffer.m_uKind = 1;

    const Fixed masterWidth(static_cast<s32>(m_uMasterWidth));
    const Fixed masterHeight(static_cast<s32>(m_uMasterHeight));
    for (u16 r = 0; r < m_uSlotRows; ++r)
    {
        for (u16 c = 0; c < m_uSlotColumns; ++c)
        {
            // Slots are laid out row-major: slot (c, r) sits at pixel (c * tileSize, r * tileSize)
            // of the master texture.
            TileCacheEntry& slot = m_pSlots[c + r * m_uSlotColumns];
            slot.x = static_cast<u16>(c * m_uTileSize);
            slot.y = static_cast<u16>(r * m_uTileSize);
            slot.referenceCount = 0;
            slot.s = (Fixed(static_cast<s32>(slot.x)) + QUARTER) / masterWidth;
            slot.t = (Fixed(static_cast<s32>(slot.y)) + QUARTER) / masterHeight;
            m_freeList.push_back(&slot);
        }
    }
    // The first slot, at pixel (0, 0), becomes the blank entry. It is never in the key map, so
    // FreeTile never puts it back on the free list.
    m_pBlank = m_freeList.front();
    m_freeList.pop_front();
    for (u16 i = 0; i < m_uCells; ++i)
        m_ppGrid[i] = m_pBlank;
    // The count is one more than the number of cells showing the blank.
    m_pBlank->referenceCount = static_cast<u32>(m_uCells) + 1;

    FillMaster();
    UpdateTexcoordBuffer();
}

void ScrollableQuad::FillMaster()
{
    const u16 format = m_tileFile.GetPixelFormat();
    const u16 red = format == 2 ? RED_5551 : RED_4444;
    const PixelFormat::ePixelFormat type = UploadType(format);
    m_masterTexture.Update(m_uMasterWidth, m_uMasterHeight, type, nullptr);
    // One u16 per texel of the whole master texture, every one set to the chosen red, so a slot
    // not yet loaded shows red.
    const std::vector<u16> fill(static_cast<size_t>(m_uMasterWidth) * m_uMasterHeight, red);
    m_masterTexture.Update(m_uMasterWidth, m_uMasterHeight, type, fill.data());
    m_masterTexture.UpdateSubRegion(m_pBlank->x, m_pBlank->y, m_uTileSize, m_uTileSize, PixelFormat::eRGBA5551,
                                    fill.data());
}

void ScrollableQuad::CreateBuffers()
{
    // Returns early when both buffers already exist, so a repeated call keeps the current mesh.
    if (m_pIndexBuffer != nullptr && m_pVertexBuffer != nullptr)
        return;
    const s16 t = static_cast<s16>(m_uTileSize);
    std::vector<s16> vertices;
    std::vector<u16> indices;
    for (u16 r = 0; r < m_uRows; ++r)
    {
        for (u16 c = 0; c < m_uColumns; ++c)
        {
            // Cell (c, r) is a square in pixels. With 32-pixel tiles, cell (2, 1) spans x 64..96
            // and y 32..64.
            const s16 x0 = static_cast<s16>(c * t), x1 = static_cast<s16>((c + 1) * t);
            const s16 y0 = static_cast<s16>(r * t), y1 = static_cast<s16>((r + 1) * t);
            const s16 quad[8] = {x0, y0, x1, y0, x0, y1, x1, y1};
            vertices.insert(vertices.end(), quad, quad + 8);
            // k is the cell's first vertex. Indices are u16, so the grid's vertex count must fit
            // in 16 bits.
            const u16 k = static_cast<u16>(4 * (c + r * m_uColumns));
            // The two triangles are (top-left, bottom-left, top-right) and (top-right,
            // bottom-left, bottom-right), using the vertex order of quad.
            const u16 pair[6] = {k,
                                 static_cast<u16>(k + 2),
                                 static_cast<u16>(k + 1),
                                 static_cast<u16>(k + 1),
                                 static_cast<u16>(k + 2),
                                 static_cast<u16>(k + 3)};
            indices.insert(indices.end(), pair, pair + 6);
        }
    }
    delete m_pVertexBuffer;
    delete m_pIndexBuffer;
    m_pVertexBuffer = new GLBuffer();
    // 16 bytes per cell: four vertices of two s16 each.
    m_pVertexBuffer->Update(static_cast<u32>(m_uCells) * 16, vertices.data());
    m_pVertexBuffer->UnBind();
    m_pIndexBuffer = new GLBuffer();
    m_pIndexBuffer->m_uKind = GLBuffer::KIND_INDEX;
    // 12 bytes per cell: six u16 indices.
    m_pIndexBuffer->Update(static_cast<u32>(m_uCells) * 12, indices.data());
    m_pIndexBuffer->UnBind();
}

void ScrollableQuad::DestroyBuffers()
{
    delete m_pIndexBuffer;
    delete m_pVertexBuffer;
    m_pIndexBuffer = nullptr;
    m_pVertexBuffer = nullptr;
}

void ScrollableQuad::UpdateTexcoordBuffer()
{
    const Fixed span = Fixed(static_cast<s32>(m_uTileSize)) - QUARTER;
    // The tile's span as a share of the master width. With 32-pixel tiles on a 512-wide master,
    // this is (32 - 0.25) / 512.
    const Fixed cs = span / Fixed(static_cast<s32>(m_uMasterWidth));
    const Fixed ct = span / Fixed(static_cast<s32>(m_uMasterHeight));
    for (u16 k = 0; k < m_uCells; ++k)
    {
        const TileCacheEntry& slot = *m_ppGrid[k];
        const Fixed st[8] = {slot.s, slot.t, slot.s + cs, slot.t, slot.s, slot.t + ct, slot.s + cs, slot.t + ct};
        for (int i = 0; i < 8; ++i)
            m_pTexcoords[k * 8 + i] = st[i];
    }
    // 32 bytes per cell: eight 16.16 values.
    m_texcoordBuffer.Update(static_cast<u32>(m_uCells) * 32, m_pTexcoords);
    m_texcoordBuffer.UnBind();
}

void ScrollableQuad::Update()
{
    const s32 tx = WorldTile(m_position.x, m_uTileSize);
    const s32 ty = WorldTile(m_position.y, m_uTileSize);
    // The region starts one tile left of and above the tile under the position. Example: pixel x
    // 40 with 32-pixel tiles gives tile 1, so left 0 and right 12.
    const PRect next{tx - 1, ty - 1, tx - 1 + m_uColumns, ty - 1 + m_uRows};
    // Only a change of tile rebuilds the grid; movement within a tile changes nothing but the
    // fractional offset below.
    if (next.left != m_region.left || next.top != m_region.top)
    {
        const Point delta{next.left - m_region.left, next.top - m_region.top};
        PRect shared{}, oldOut1{}, oldOut2{}, newOut1{}, newOut2{};
        int oldCount = 0, newCount = 0;
        // When the regions overlap, only the strips leaving and entering view change; otherwise
        // the whole grid is unloaded and reloaded.
        if (m_region.Intersect(next, shared, oldOut1, oldOut2, newOut1, newOut2, oldCount, newCount))
        {
            // The order matters. Unloading and shifting locate cells through the old region, so
            // m_region changes only after them and before the new strips are loaded, which are
            // placed relative to the new region.
            UnloadStrip(oldOut1);
            UnloadStrip(oldOut2);
            // Shared tiles keep their slots and reference counts; only the pointers move. Example:
            // after a move of one tile right, the cell at old x 1 goes to x 0.
            ShiftRegion(WorldTileToScreenTile(shared), delta);
            m_region = next;
            LoadStrip(newOut1);
            LoadStrip(newOut2);
        }
        else
        {
            UnloadStrip(m_region);
            m_region = next;
            LoadStrip(m_region);
        }
        // Cells now point at other slots, so every cell's coordinates are rewritten.
        UpdateTexcoordBuffer();
        m_lastPosition = m_position;
    }
    CalculateFractional();
}

void ScrollableQuad::CalculateFractional()
{
    // The grid is shifted back by the position's pixel within its tile. Example: pixel 40 with
    // 32-pixel tiles gives an offset of -8.
    m_offsetX = Fixed(-FractionalOffset(m_position.x, m_uTileSize));
    m_offsetY = Fixed(-FractionalOffset(m_position.y, m_uTileSize));
}

Point ScrollableQuad::WorldTileToScreenTile(const Point& tile) const
{
    return Point{tile.x - m_region.left, tile.y - m_region.top};
}

PRect ScrollableQuad::WorldTileToScreenTile(const PRect& rect) const
{
    return PRect{rect.left - m_region.left, rect.top - m_region.top, rect.right - m_region.left,
                 rect.bottom - m_region.top};
}

void ScrollableQuad::LoadStrip(const PRect& rect)
{
    // An empty rectangle runs no iterations. Each cell of the strip holds the one reference
    // LoadTile took for it.
    for (s32 y = rect.top; y < rect.bottom; ++y)
        for (s32 x = rect.left; x < rect.right; ++x)
            Cell(WorldTileToScreenTile(Point{x, y})) = LoadTile(x, y);
}

void ScrollableQuad::UnloadStrip(const PRect& rect)
{
    for (s32 y = rect.top; y < rect.bottom; ++y)
    {
        for (s32 x = rect.left; x < rect.right; ++x)
        {
            // The cell gives up its reference to its tile before it is pointed at the blank entry.
            FreeTile(x, y);
            Cell(WorldTileToScreenTile(Point{x, y})) = m_pBlank;
        }
    }
}

void ScrollableQuad::ShiftRegion(const PRect& rect, const Point& delta)
{
    if (rect.IsEmpty())
        return;
    // Visit order such that no cell is read after it has been overwritten.
    const bool rowsUp = delta.y >= 1;
    // For a move right, each destination x - delta.x lies left of its source, so columns are
    // copied from left to right; otherwise they are copied from right to left. Rows follow the
    // same rule.
    const bool columnsUp = delta.x >= 1;
    const s32 height = rect.bottom - rect.top;
    const s32 width = rect.right - rect.left;
    for (s32 j = 0; j < height; ++j)
    {
        const s32 y = rowsUp ? rect.top + j : rect.bottom - 1 - j;
        for (s32 i = 0; i < width; ++i)
        {
            const s32 x = columnsUp ? rect.left + i : rect.right - 1 - i;
            Cell(Point{x - delta.x, y - delta.y}) = Cell(Point{x, y});
        }
    }
}

bool ScrollableQuad::IsOutsidePicture(s32 column, s32 row) const
{
    // Negative tiles and tiles past the picture's columns or rows show the blank entry.
    return column < 0 || row < 0 || column >= m_tileFile.GetColumns() || row >= m_tileFile.GetRows();
}

TileCacheEntry* ScrollableQuad::LoadTile(s32 column, s32 row)
{
    if (IsOutsidePicture(column, row))
    {
        ++m_pBlank->referenceCount;
        return m_pBlank;
    }
    const u16 c = static_cast<u16>(column), r = static_cast<u16>(row);
    // The cache is keyed by the tile file's key rather than by position, so tiles with the same
    // key share one slot and one upload.
    const u32 key = m_tileFile.GetTileKey(c, r);
    std::map<u32, TileCacheEntry*>::iterator it = m_tileMap.find(key);
    if (it == m_tileMap.end())
    {
        if (m_freeList.empty())
        {
            // Every slot holds a tile in view: show the blank entry rather than evict one.
            if (!m_bReportedFullCache)
                AutomationPrintf("ScrollableQuad: no free tile slot for tile (%d, %d)", column, row);
            // The full-cache report is printed once per background, because nothing resets this
            // flag.
            m_bReportedFullCache = true;
            ++m_pBlank->referenceCount;
            return m_pBlank;
        }
        TileCacheEntry* slot = m_freeList.front();
        m_freeList.pop_front();
        it = m_tileMap.insert(std::make_pair(key, slot)).first;
        // Stack buffer sized for the largest tile; the constructor's assert keeps tileSize *
        // tileSize * 2 within it.
        u8 pixels[TileResourceFile::MAX_TILE_BYTES];
        m_tileFile.LoadTile(c, r, pixels, sizeof(pixels));
        m_masterTexture.UpdateSubRegion(slot->x, slot->y, m_uTileSize, m_uTileSize,
                                        UploadType(m_tileFile.GetPixelFormat()), pixels);
    }
    ++it->second->referenceCount;
    return it->second;
}

void ScrollableQuad::FreeTile(s32 column, s32 row)
{
    if (IsOutsidePicture(column, row))
    {
        --m_pBlank->referenceCount;
        return;
    }
    const u32 key = m_tileFile.GetTileKey(static_cast<u16>(column), static_cast<u16>(row));
    const std::map<u32, TileCacheEntry*>::iterator it = m_tileMap.find(key);
    if (it == m_tileMap.end())
    {
        // The tile was shown as the blank entry when no slot was free.
        --m_pBlank->referenceCount;
        return;
    }
    TileCacheEntry* slot = it->second;
    // When the last cell showing a tile lets it go, its slot is freed and its key dropped, so a
    // later load of that tile reads and uploads it again.
    if (--slot->referenceCount == 0)
    {
        m_freeList.push_back(slot);
        m_tileMap.erase(it);
    }
}

void ScrollableQuad::Draw()
{
    if (m_bVisible == 0)
        return;
    m_masterTexture.Bind();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glColor4x(0x10000, 0x10000, 0x10000, 0x10000);

    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    const Fixed tile(static_cast<s32>(m_uTileSize));
    // Cell (0, 0) shows the tile one left of and above the tile under the position, so the mesh is
    // moved back one tile plus the fractional offset. Example: pixel 40 with 32-pixel tiles gives
    // -8 - 32 = -40, which matches world tile 0 at screen x -40.
    glTranslatex((m_offsetX - tile).GetRaw(), (m_offsetY - tile).GetRaw(), m_depth.GetRaw());

    m_texcoordBuffer.Bind();
    glTexCoordPointer(2, GL_FIXED, 0, nullptr);
    m_pVertexBuffer->Bind();
    glVertexPointer(2, GL_SHORT, 0, nullptr);
    m_pIndexBuffer->Bind();
    // All cells are drawn in one call.
    glDrawElements(GL_TRIANGLES, m_uIndexCount, GL_UNSIGNED_SHORT, nullptr);
    m_texcoordBuffer.UnBind();
    m_pVertexBuffer->UnBind();
    m_pIndexBuffer->UnBind();

    DebugRenderMasterTexture();
    DebugRenderTileKeys();

    glPopMatrix();
    GLTexture::UnBind();
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
}

void ScrollableQuad::DebugRenderMasterTexture()
{
    if (m_bDebugMasterTexture == 0)
        return;
    // A shift of 15 is half the size in 16.16, so the debug view shows the master texture at half
    // scale.
    const s32 w = static_cast<s32>(m_uMasterWidth) << 15, h = static_cast<s32>(m_uMasterHeight) << 15;
    const GLfixed corners[8] = {0, 0, 0, h, w, h, w, 0};
    static const GLshort TEXCOORDS[8] = {0, 0, 0, 1, 1, 1, 1, 0};
    static const GLushort INDICES[6] = {0, 1, 3, 3, 1, 2};
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glColor4x(0x10000, 0x10000, 0x10000, 0x10000);
    glPushMatrix();
    glLoadIdentity();
    glTranslatex(30 << 16, 30 << 16, 0x10000);
    // With no buffer objects bound, the pointers below read client memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glVertexPointer(2, GL_FIXED, 0, corners);
    glTexCoordPointer(2, GL_SHORT, 0, TEXCOORDS);
    glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, INDICES);
    glPopMatrix();
}
} // namespace il
