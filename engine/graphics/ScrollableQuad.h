#pragma once
// A scrolling background: the part of a large tiled picture under the screen. It
// keeps a grid of screen cells a little larger than the screen, a texture used as a
// cache of tile slots (the master texture) and a reference-counted map from tile to
// slot, so that while the background scrolls only tiles coming into view are read,
// inflated and uploaded, repeated tiles share a slot, and kept cells are shifted
// rather than reloaded. The world and scroller scenes own their backgrounds, set the
// position from their camera every frame, update and draw them.
#include "engine/core/FixedPoint.h"
#include "engine/core/NoCopy.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/GLBuffer.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/PRect.h"
#include "engine/graphics/TileResourceFile.h"

#include <list>
#include <map>
#include <string>

namespace il
{
// One slot of the master texture.
struct TileCacheEntry
{
    u16 x; // pixel position of the slot in the master texture
    u16 y;
    u32 referenceCount; // grid cells showing it
    Fixed s;            // texture coordinates of its top-left corner
    Fixed t;
};

class ScrollableQuad : public NoCopy
{
public:
    ScrollableQuad(u16 tileSize, u32 screenIndex);
    ~ScrollableQuad() override;

    // GL objects, tile files and slots; every cell shows the blank entry.
    void Initialize(const std::string& name);
    // Follows the position: changes the region and the grid when it entered another
    // tile, then the fractional offset. Once per frame, after the owner set the position.
    void Update();
    void Draw();

    TileCacheEntry* LoadTile(s32 column, s32 row);
    void FreeTile(s32 column, s32 row);
    void LoadStrip(const PRect& rect);
    void UnloadStrip(const PRect& rect);
    // Moves the pointers of the cells of rect (grid cells of the old region) by -delta.
    void ShiftRegion(const PRect& rect, const Point& delta);
    Point WorldTileToScreenTile(const Point& tile) const;
    PRect WorldTileToScreenTile(const PRect& rect) const;

    void UpdateTexcoordBuffer();
    void CalculateFractional();
    void CreateBuffers();
    void DestroyBuffers();
    void DebugRenderMasterTexture();
    void DebugRenderTileKeys() {}
    void PrintScreenTilesMap() {}

    void SetPosition(const Vector2& position) { m_position = position; }
    const Vector2& GetPosition() const { return m_position; }
    void SetDepth(Fixed depth) { m_depth = depth; }
    void SetVisible(bool visible) { m_bVisible = visible ? 1 : 0; }

    u16 GetGridColumns() const { return m_uColumns; }
    u16 GetGridRows() const { return m_uRows; }
    u16 GetCellCount() const { return m_uCells; }
    u16 GetMasterWidth() const { return m_uMasterWidth; }
    u16 GetMasterHeight() const { return m_uMasterHeight; }
    u16 GetSlotCount() const { return m_uSlotCount; }
    const PRect& GetRegion() const { return m_region; }
    Fixed GetOffsetX() const { return m_offsetX; }
    Fixed GetOffsetY() const { return m_offsetY; }
    const TileCacheEntry* GetCell(u32 column, u32 row) const { return m_ppGrid[column + row * m_uColumns]; }
    const TileCacheEntry* GetBlankEntry() const { return m_pBlank; }
    const TileCacheEntry* GetSlot(u32 index) const { return &m_pSlots[index]; }
    const Fixed* GetTexcoords() const { return m_pTexcoords; }
    u32 GetFreeSlotCount() const { return static_cast<u32>(m_freeList.size()); }
    const TileResourceFile& GetTileFile() const { return m_tileFile; }

private:
    bool IsOutsidePicture(s32 column, s32 row) const;
    TileCacheEntry*& Cell(const Point& cell) { return m_ppGrid[cell.x + cell.y * m_uColumns]; }
    void FillMaster();

    u16 m_uTileSize;
    u16 m_uColumns;
    u16 m_uRows;
    u16 m_uCells;
    u16 m_uIndexCount;
    // A second copy of the tile size; kept with the background, read by nothing.
    [[maybe_unused]] u16 m_uTileSize2;
    u16 m_uMasterWidth;
    u16 m_uMasterHeight;
    u16 m_uSlotColumns;
    u16 m_uSlotRows;
    u16 m_uSlotCount;
    u16 m_uVertexCount;
    u16 m_uVertexCount2;
    Fixed m_depth;
    GLTexture m_masterTexture;
    Vector2 m_position;
    Fixed m_offsetX;
    Fixed m_offsetY;
    Vector2 m_lastPosition;
    Fixed* m_pTexcoords;
    PRect m_region;
    TileResourceFile m_tileFile;
    std::map<u32, TileCacheEntry*> m_tileMap;
    std::list<TileCacheEntry*> m_freeList;
    GLBuffer m_texcoordBuffer;
    TileCacheEntry* m_pSlots;
    TileCacheEntry** m_ppGrid;
    TileCacheEntry* m_pBlank;
    u8 m_bDebugMasterTexture;
    // The tile-key view's switch; its drawing does nothing on this system.
    [[maybe_unused]] u8 m_bDebugTileKeys;
    u8 m_bVisible;
    GLBuffer* m_pIndexBuffer;
    GLBuffer* m_pVertexBuffer;
    bool m_bReportedFullCache;
};
} // namespace il
