#pragma once
// An arena read from a level's "AutomaticArena" element that splits its region into a
// grid of plain cell arenas and runs only the cells near the camera. Every agent is
// filed in the cell under its position (the cell owns and deletes it) and also kept in
// the automatic arena's own list, which only answers whether the arena is done. Its
// type record descends from the agent's, not the arena's, so code looking for nested
// arenas passes it by. A scroller scene owns it; nothing in the game makes one.
#include "framework/levels/Arena.h"

#include <istream>
#include <vector>

namespace ilfw
{
class AutomaticArena : public Arena
{
    IL_DECLARE_RTTI
public:
    // Pixels around the camera's view within which a cell keeps running.
    static const il::u32 VIEW_MARGIN = 25;
    // The grid's cells are counted in 16 bits.
    static const il::u32 MAX_CELLS = 0xFFFF;

    // A cell size of 0 is chosen from the arena and screen sizes.
    AutomaticArena(il::Scene& scene, std::istream& stream, il::u32 cellWidth, il::u32 cellHeight);
    // Unloads (deleting the agents) and deletes the cells.
    ~AutomaticArena() override;

    // Reads the arena payload and builds the grid. Refused (logged, no records, no
    // cells, false) when the payload is damaged, its bounds enclose nothing or the
    // grid would have more than MAX_CELLS cells.
    bool Initialise(std::istream& stream) override;
    void Load() override;
    void Unload() override;
    void Update(il::u32 ms) override;
    void PrePhysics() override;
    void PostPhysics() override;
    // Refused (logged) when the arena has no cells.
    void AddExternalAgent(il::Agent* agent) override;
    void RemoveExternalAgent(il::Agent* agent) override;
    void DrawBounds();

    // The cell that holds a position; null when there are no cells.
    Arena* CellAt(const il::Vector3& position) const;
    Arena* GetCell(il::u32 index) const { return index < m_cells.size() ? m_cells[index] : nullptr; }
    il::u32 GetCellCount() const { return static_cast<il::u32>(m_cells.size()); }
    il::u32 GetColumns() const { return m_uColumns; }
    il::u32 GetRows() const { return m_uRows; }
    il::u32 GetCellWidth() const { return m_uCellWidth; }
    il::u32 GetCellHeight() const { return m_uCellHeight; }
    il::Fixed GetInverseCellWidth() const { return m_inverseCellWidth; }
    il::Fixed GetInverseCellHeight() const { return m_inverseCellHeight; }

private:
    // The screen's width and height in whole pixels, from the scene's first view.
    void ScreenSize(il::u32& width, il::u32& height) const;
    bool BuildGrid();
    void ReleaseCells();
    bool InView(const Arena& cell) const;
    il::Agent* MakeAgent(il::AgentEntry& entry, const il::KeyValuePair* pairs);
    Arena* CellOf(il::Agent* agent) const;

    std::vector<Arena*> m_cells;
    il::u32 m_uColumns;
    il::u32 m_uRows;
    il::u32 m_uCellHeight;
    il::u32 m_uCellWidth;
    const il::u32 m_uGivenCellHeight;
    const il::u32 m_uGivenCellWidth;
    il::Fixed m_inverseCellHeight;
    il::Fixed m_inverseCellWidth;
    il::u32 m_uViewMargin;
};
} // namespace ilfw
