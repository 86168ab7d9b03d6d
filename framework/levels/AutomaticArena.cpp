#include "framework/levels/AutomaticArena.h"

#include "engine/core/Debug.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenManager.h"
#include "engine/graphics/Window.h"

#include <algorithm>

namespace ilfw
{
IL_DEFINE_RTTI(AutomaticArena, "AutomaticArena", il::Agent)

namespace
{
// The device's screen, for a scene that has no view or screen yet.
const il::u32 DEFAULT_SCREEN_WIDTH = 320;
const il::u32 DEFAULT_SCREEN_HEIGHT = 240;

// A given size is kept; 0 starts from the whole extent and halves it until it is
// below one and a half screens, so about two cells span the view.
il::u32 ChooseCellSize(il::u32 given, il::u32 extent, il::u32 screen)
{
    if (given != 0)
        return given;
    il::u32 size = extent;
    while (size > 0 && static_cast<il::u64>(size) * 2 >= static_cast<il::u64>(screen) * 3)
        size /= 2;
    return size;
}

// Whole part of a 16.16 product, compared unsigned so that a position left of or
// above the origin lands in the last column or row, as one past the end does.
il::u32 GridIndex(il::Fixed position, il::Fixed inverse, il::u32 count)
{
    const il::u32 index = static_cast<il::u32>((position * inverse).ToInt());
    return index < count ? index : count - 1;
}

il::s64 ToRaw(il::s64 pixels) { return pixels * 65536; }
} // namespace

AutomaticArena::AutomaticArena(il::Scene& scene, std::istream& stream, il::u32 cellWidth, il::u32 cellHeight)
    : Arena(scene), m_uColumns(0), m_uRows(0), m_uCellHeight(0), m_uCellWidth(0), m_uGivenCellHeight(cellHeight),
      m_uGivenCellWidth(cellWidth), m_uViewMargin(VIEW_MARGIN)
{
    Initialise(stream);
}

AutomaticArena::~AutomaticArena()
{
    // Before the arena part: its own unloading would delete the agents the cells hold.
    Unload();
    ReleaseCells();
}

bool AutomaticArena::Initialise(std::istream& stream)
{
    Unload();
    ReleaseCells();
    if (!Arena::Initialise(stream))
        return false;
    if (BuildGrid())
        return true;
    RefuseRecords();
    return false;
}

void AutomaticArena::ScreenSize(il::u32& width, il::u32& height) const
{
    il::Window* view = GetScene().GetNumViews() > 0 ? GetScene().GetView(0) : nullptr;
    const il::Screen* screen = view != nullptr ? view->GetScreen() : nullptr;
    if (screen == nullptr)
        screen = il::ScreenManager::Get();
    width = DEFAULT_SCREEN_WIDTH;
    height = DEFAULT_SCREEN_HEIGHT;
    if (screen == nullptr)
        return;
    const il::Rectangle& pixels = screen->GetVirtualPixelRectangle();
    if (pixels.WholeWidth() > 0 && pixels.WholeHeight() > 0)
    {
        width = static_cast<il::u32>(pixels.WholeWidth().ToInt());
        height = static_cast<il::u32>(pixels.WholeHeight().ToInt());
    }
}

bool AutomaticArena::BuildGrid()
{
    const il::s64 width = static_cast<il::s64>(GetRight()) - GetLeft() + 1;
    const il::s64 height = static_cast<il::s64>(GetBottom()) - GetTop() + 1;
    if (width <= 0 || height <= 0)
    {
        il::AutomationPrintf("AutomaticArena: bounds enclose no cell; refused\n");
        return false;
    }
    il::u32 screenWidth = 0, screenHeight = 0;
    ScreenSize(screenWidth, screenHeight);
    m_uCellWidth = ChooseCellSize(m_uGivenCellWidth, static_cast<il::u32>(width), screenWidth);
    m_uCellHeight = ChooseCellSize(m_uGivenCellHeight, static_cast<il::u32>(height), screenHeight);
    // A cell larger than the arena still makes one column or row.
    m_uColumns = std::max<il::u32>(1, static_cast<il::u32>(width / m_uCellWidth));
    m_uRows = std::max<il::u32>(1, static_cast<il::u32>(height / m_uCellHeight));
    if (static_cast<il::u64>(m_uColumns) * m_uRows > MAX_CELLS)
    {
        il::AutomationPrintf("AutomaticArena: a grid of %u x %u cells is too large; refused\n", m_uColumns, m_uRows);
        m_uColumns = m_uRows = 0;
        return false;
    }
    m_inverseCellWidth = il::Fixed::FromRaw(static_cast<il::s32>(65536u / m_uCellWidth));
    m_inverseCellHeight = il::Fixed::FromRaw(static_cast<il::s32>(65536u / m_uCellHeight));
    const il::u32 count = m_uColumns * m_uRows;
    m_cells.reserve(count);
    for (il::u32 i = 0; i < count; ++i)
    {
        // The grid starts at the world origin, not at the arena's own corner.
        Arena* cell = new Arena(GetScene());
        const il::s64 left = static_cast<il::s64>(m_uCellWidth) * (i % m_uColumns);
        const il::s64 top = static_cast<il::s64>(m_uCellHeight) * (i / m_uColumns);
        cell->SetBounds(static_cast<il::s32>(left), static_cast<il::s32>(top),
                        static_cast<il::s32>(left + m_uCellWidth), static_cast<il::s32>(top + m_uCellHeight));
        cell->Init();
        cell->SetParent(this);
        cell->AddListener(this);
        m_cells.push_back(cell);
    }
    return true;
}

void AutomaticArena::ReleaseCells()
{
    for (Arena* cell : m_cells)
    {
        cell->Unload();
        cell->RemoveListener(this);
        delete cell;
    }
    m_cells.clear();
}

Arena* AutomaticArena::CellAt(const il::Vector3& position) const
{
    if (m_cells.empty())
        return nullptr;
    const il::u32 column = GridIndex(position.x, m_inverseCellWidth, m_uColumns);
    const il::u32 row = GridIndex(position.y, m_inverseCellHeight, m_uRows);
    return m_cells[row * m_uColumns + column];
}

// An agent without a position (not an entity) is filed in the first cell.
Arena* AutomaticArena::CellOf(il::Agent* agent) const
{
    if (il::IsKindOf<il::Entity>(agent))
        return CellAt(static_cast<il::Entity*>(agent)->GetPosition());
    return m_cells.empty() ? nullptr : m_cells.front();
}

void AutomaticArena::Load()
{
    if (IsLoaded())
        return;
    SetLoaded(true);
    for (Arena* cell : m_cells)
        cell->Load();
    if (m_cells.empty())
        return;
    // Additions to the own list wait for the next Update.
    SetUpdating(true);
    size_t firstPair = 0;
    for (il::AgentEntry& entry : GetEntries())
    {
        il::Agent* agent = CreateRecordAgent(entry, GetPairs().data() + firstPair);
        firstPair += entry.m_uAttributeCount;
        if (agent == nullptr)
            continue;
        CellOf(agent)->AddExternalAgent(agent);
        AddAgent(agent);
    }
    SetUpdating(false);
}

void AutomaticArena::Unload()
{
    if (!IsLoaded())
        return;
    SetLoaded(false);
    // The cells own the agents: the own list lets go of them without deleting.
    for (il::Agent* agent : m_agents)
        agent->RemoveListener(this);
    RemoveAllAgents();
    ReleaseCells();
}

bool AutomaticArena::InView(const Arena& cell) const
{
    const il::Camera* camera = il::Camera::s_pCurrentCamera;
    if (camera == nullptr)
        return false;
    const il::Rectangle& view = camera->GetVisibleRectangle();
    const il::s64 margin = m_uViewMargin;
    return view.right.GetRaw() >= ToRaw(cell.GetLeft() - margin) &&
           view.left.GetRaw() <= ToRaw(cell.GetRight() + margin) &&
           view.bottom.GetRaw() >= ToRaw(cell.GetTop() - margin) &&
           view.top.GetRaw() <= ToRaw(cell.GetBottom() + margin);
}

void AutomaticArena::Update(il::u32 ms)
{
    if (!IsLoaded())
        return;
    for (Arena* cell : m_cells)
    {
        const bool inView = InView(*cell);
        cell->Enable(inView);
        if (inView)
            cell->Update(ms);
    }
    // Asked once a frame: a guard that stays would keep asking forever.
    if (!IsDone())
        SetDone(CheckDone());
    ProcessQueues();
}

void AutomaticArena::PrePhysics()
{
    for (Arena* cell : m_cells)
        if (cell->IsEnabled())
            cell->PrePhysics();
}

void AutomaticArena::PostPhysics()
{
    for (Arena* cell : m_cells)
        if (cell->IsEnabled())
            cell->PostPhysics();
}

void AutomaticArena::AddExternalAgent(il::Agent* agent)
{
    Arena* cell = CellOf(agent);
    if (cell == nullptr)
    {
        il::AutomationPrintf("AutomaticArena: no cell for an added agent; refused\n");
        return;
    }
    cell->AddExternalAgent(agent);
    AddAgent(agent);
}

void AutomaticArena::RemoveExternalAgent(il::Agent* agent)
{
    // An agent that has moved since it was filed is still found in its old cell, so
    // no cell goes on holding (and later deletes) an agent the scene took back.
    Arena* cell = CellOf(agent);
    if (cell != nullptr && !cell->ContainsAgent(agent))
        for (Arena* other : m_cells)
            if (other->ContainsAgent(agent))
                cell = other;
    if (cell != nullptr)
        cell->RemoveExternalAgent(agent);
    RemoveAgent(agent);
}

void AutomaticArena::DrawBounds()
{
    for (Arena* cell : m_cells)
        cell->DrawBounds();
}
} // namespace ilfw
