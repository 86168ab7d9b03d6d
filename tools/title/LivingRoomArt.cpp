// The living room: its level (an arena two screens wide with the five spawn points and
// one wall), its tiled background (a colour per pan), its ambience, the cat's mat, the
// bone display, the gift boxes with every dress-up item, the picture frame's slots
// and mini paintings (added to the room's clickables library), and the room's lines.
// The background names the room at the top of each half, over the half's colour.
#include "engine/core/Hash.h"
#include "tools/formats/LevelWriter.h"
#include "tools/formats/TileWriter.h"
#include "tools/title/ArtCommon.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/TitleArt.h"

#include <sys/stat.h>

#include <algorithm>

#include <sstream>
#include <string>

namespace placeholder
{
const SceneColour LIVING_ROOM_PAN_COLOURS[2] = {{"BG_LivingRoom", 0xC08040FFu}, {"BG_LivingRoom", 0x4080C0FFu}};

namespace
{
using art::ORIGIN;
const uint16_t TILE_SIZE = 32;

// The level's spawn points: the standing places lie where the camera, clamped to the
// arena, shows exactly one pan.
struct SpawnPlace
{
    const char* name;
    ScreenPoint at;
};
const SpawnPlace SPAWNS[] = {
    {"Pan0", LIVING_ROOM_PAN0},
    {"Pan1", LIVING_ROOM_PAN1},
    {"FamilyMember", LIVING_ROOM_FAMILY_MEMBER},
    {"CollectibleBoxL", LIVING_ROOM_BOX_L},
    {"CollectibleBoxR", LIVING_ROOM_BOX_R},
};

// The room's lines and sounds that no other part of the title writes.
const char* const ROOM_SOUNDS = "QUNA0097b QUNA0097c QUNA0097d QUMO0001 QUMO0004 QUDA0014 QUNA0100 QUNA0104 QUNA0105 "
                                "QUNA0107 QUNA0108 QUNA0110 SFX_MoggaPurr SFX_DressCollect SFX_HotspotFlash "
                                "h_KROM_MenuSelectSfx_6 h_KROM_DefaultClickSfx_6 h_KROM_HintButtonSfx_6";

// 5-5-5-1 pixel of an RGBA colour.
uint16_t Pixel5551(uint32_t rgba)
{
    const uint32_t r = (rgba >> 27) & 0x1F, g = (rgba >> 19) & 0x1F, b = (rgba >> 11) & 0x1F;
    return static_cast<uint16_t>(r << 11 | g << 6 | b << 1 | 1);
}

bool WriteLevel(const std::string& folder)
{
    formats::LevelArena arena;
    arena.name = "LivingRoom";
    arena.left = 0;
    arena.right = LIVING_ROOM_WIDTH - 1;
    arena.top = 0;
    arena.bottom = static_cast<int32_t>(SCREEN_H) - 1;
    for (const SpawnPlace& spawn : SPAWNS)
    {
        formats::LevelAgent agent;
        agent.type = il::HashLiteral("SpawnPoint");
        agent.name = spawn.name;
        agent.x = spawn.at.x;
        agent.y = spawn.at.y;
        // The agent's name is its "id" attribute, the hash of the name (as a signed field).
        agent.attributes = {{il::HashLiteral("id"), static_cast<int32_t>(il::HashString(spawn.name))}};
        arena.agents.push_back(agent);
    }
    formats::LevelWriter writer;
    writer.Arena("Arena", arena);
    formats::LevelGeometry floor;
    floor.name = "Floor";
    floor.shapes = {{{0, 232}, {LIVING_ROOM_WIDTH - 1, 232}, {LIVING_ROOM_WIDTH - 1, 239}, {0, 239}}};
    writer.Geometry("Wall", floor);
    return MakeFolder(folder + "/Levels") && writer.Save(folder + "/Levels/BG_LivingRoom.fun");
}

// One tile's 5-5-5-1 pixels, cut out of the picture at column c and row r.
std::vector<uint16_t> CutTile(const std::vector<uint32_t>& pixels, uint16_t c, uint16_t r)
{
    std::vector<uint16_t> tile;
    for (int y = r * TILE_SIZE; y < (r + 1) * TILE_SIZE; ++y)
        for (int x = c * TILE_SIZE; x < (c + 1) * TILE_SIZE; ++x)
        {
            // The rows under the screen's bottom repeat its last row.
            const int row = std::min(y, static_cast<int>(SCREEN_H) - 1);
            tile.push_back(Pixel5551(pixels[static_cast<size_t>(row * LIVING_ROOM_WIDTH + x)]));
        }
    return tile;
}

// Each half in its own colour, a skirting line where the wall meets the floor and the
// room's name at the top; the floor stays the plain colour.
bool WriteBackground(const std::string& folder)
{
    formats::TileSource source;
    source.columns = static_cast<uint16_t>(LIVING_ROOM_WIDTH / TILE_SIZE);
    source.rows = static_cast<uint16_t>((SCREEN_H + TILE_SIZE - 1) / TILE_SIZE);
    Canvas canvas(LIVING_ROOM_WIDTH, SCREEN_H);
    for (int pan = 0; pan < 2; ++pan)
    {
        const double left = pan * LIVING_ROOM_WIDTH / 2.0, middle = left + LIVING_ROOM_WIDTH / 4.0;
        canvas.Box(left, 0, LIVING_ROOM_WIDTH / 2.0, SCREEN_H, LIVING_ROOM_PAN_COLOURS[pan].rgba);
        canvas.Line(left, ROOM_FLOOR_TOP, left + LIVING_ROOM_WIDTH / 2.0, ROOM_FLOOR_TOP, BLACK, 2);
        Caption(canvas, "Living room", middle);
    }
    const std::vector<uint32_t> pixels = canvas.Pixels();
    // Cells that look alike share one picture.
    for (uint16_t r = 0; r < source.rows; ++r)
        for (uint16_t c = 0; c < source.columns; ++c)
        {
            const std::vector<uint16_t> tile = CutTile(pixels, c, r);
            const auto same = std::find(source.pictures.begin(), source.pictures.end(), tile);
            source.cells.push_back(static_cast<int>(same - source.pictures.begin()));
            if (same == source.pictures.end())
                source.pictures.push_back(tile);
        }
    return formats::WriteTileFiles(folder + "/Levels", "BG_LivingRoom", formats::WriteTiles(source));
}

Sequence ScreenCentred(const std::string& name, uint32_t frames, uint32_t rgba, uint16_t width, uint16_t height)
{
    Sequence sequence = {name, frames, rgba, width, height, {ORIGIN}};
    sequence.left = static_cast<int16_t>(ORIGIN.x - width / 2);
    sequence.top = static_cast<int16_t>(ORIGIN.y - height / 2);
    return sequence;
}

Sequence SquareAt(const std::string& name, uint32_t frames, uint32_t rgba, int16_t left, int16_t top, uint16_t side)
{
    Sequence sequence = {name, frames, rgba, side, side, {ORIGIN}};
    sequence.left = left;
    sequence.top = top;
    return sequence;
}

std::vector<Animation> RoomAnimations()
{
    // A small clock in each top corner, its hand moving on.
    const Drawer clock = [](Canvas& canvas, uint32_t frame)
    {
        canvas.Disc(4, 4, 4, BLACK);
        canvas.Disc(4, 4, 3, WHITE);
        canvas.Line(4, 4, frame % 2 == 0 ? 4 : 6.5, frame % 2 == 0 ? 1.5 : 4, BLACK, 1);
    };
    Animation ambience = {"BG_Livingroom_Ambient",
                          {Drawn(SquareAt("Idle", 2, GREY, 4, 4, 8), clock),
                           Drawn(SquareAt("Idle2", 2, GREY, LIVING_ROOM_WIDTH - 12, 4, 8), clock)}};
    // The bone display, the gift boxes and the cat mat are the one-screen rooms'
    // (RoomsArt.cpp).
    return {ambience};
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Short tones; a sound another part of the title already wrote keeps its own length.
bool WriteRoomSounds(const std::string& folder)
{
    std::istringstream names(ROOM_SOUNDS);
    std::string name;
    while (names >> name)
        if (!Exists(folder + "/Audio/" + name + ".ogg") && !WriteTone(folder, name, 500, 1600))
            return false;
    return true;
}
} // namespace

std::vector<Point> PictureFrameSlots()
{
    static const char* const NAMES[3] = {"PictureSlot1", "PictureSlot2", "PictureSlot3"};
    std::vector<Point> slots;
    for (int i = 0; i < 3; ++i)
        slots.push_back(
            {NAMES[i], static_cast<int16_t>(LIVING_ROOM_SLOTS[i].x), static_cast<int16_t>(LIVING_ROOM_SLOTS[i].y)});
    return slots;
}

std::vector<Sequence> MiniPaintings()
{
    // The frame keeps a painting's number counted from 1 (its index + 1): the name
    // ending in n shows painting n - 1, and "_00", which no painting gives, blank paper.
    std::vector<Sequence> paintings;
    for (int n = 0; n <= A3_PAINTINGS; ++n)
    {
        const std::string name = n == 10 ? "MiniPaintings_10" : "MiniPaintings_0" + std::to_string(n);
        const Sequence sequence = ScreenCentred(name, 1, WHITE, MINI_PAINTING_W, MINI_PAINTING_H);
        paintings.push_back(n == 0 ? sequence : Drawn(sequence, A3PaintedPicture(n - 1)));
    }
    return paintings;
}

bool WriteLivingRoomArt(const std::string& folder)
{
    return WriteLevel(folder) && WriteBackground(folder) && WriteAnimations(folder, RoomAnimations()) &&
           WriteRoomSounds(folder);
}
} // namespace placeholder
