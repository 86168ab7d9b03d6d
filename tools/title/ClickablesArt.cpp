// The story rooms' tappable objects: each room's clickables library with every object
// of the room (its idle, click sequences, highlights, a door's sparkle, the bones'
// own sequences), each in a square of its own on the screen with both hotspots and
// "SoundFX" markers on the click sequences; the response animations (snowball, piano,
// sofa, doll), the arrows, and the sounds and lines the objects play. An object is a
// card with its name (a door also names the activity behind it) that rocks when tapped
// and glows when highlighted; a bone is a bone, an arrow an arrow. The cards stand
// clear of the arrows, of where the heroine and the family walk and stand (above the
// floor line at y 120) and of the gift box and the cat mat, so that no name is hidden.
#include "tools/title/ArtCommon.h"
#include "tools/title/PlaceholderTitle.h"
#include "tools/title/SpokenClips.h"
#include "tools/title/TitleArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <utility>

namespace placeholder
{
namespace
{
const uint16_t SIDE = 32;
// The sounds that the objects' "SoundFX" markers stand for (the game's table of marker
// names), less the heroine's clips that her own part of the title writes.
const char* const MARKER_SOUNDS =
    "QUQU0093 SFX_Teapot01 SFX_Teapot02 SFX_Teapot03 SFX_ToasterClick01 SFX_ToasterClick02 SFX_ToasterClick03 "
    "SFX_PlantGrows SFX_WindowRain SFX_WindowSnow SFX_WindowBird SFX_TissueSneeze SFX_TowelClick01 "
    "SFX_TowelClick02 SFX_TowelClick03 SFX_FlushNumberOne SFX_FlushNumberTwo SFX_MirrorFog01 "
    "SFX_MirrorFog02 SFX_MirrorFog03 SFX_MirrorFog04 SFX_MirrorFog05 SFX_CutleryDuel SFX_CuttingBoard01 "
    "SFX_FruitSaladJump SFX_PlatesJump SFX_SmoothieDrain SFX_PizzaSpin SFX_SoupDrain SFX_SaladToss "
    "SFX_PaperRollDown SFX_PaperRollUp SFX_BathroomPicture SFX_FlossClick01 SFX_FlossClick02 "
    "SFX_SlippersWalk SFX_Snowstep1 SFX_Snowstep2 SFX_Snowstep3 SFX_Snowstep4 SFX_Snowstep5 "
    "SFX_SnowballLoops SFX_SnowballBoomerang SFX_SnowballHit QUQU0118 SFX_SnowShake SFX_SquirrelScamper "
    "SFX_BramWaves SFX_MomWaves SFX_DadWaves SFX_SnowmanClick01 SFX_SnowmanClick02 SFX_SnowmanClick03 "
    "SFX_Icicles_Click01 SFX_Icicles_Click02 SFX_Icicles_Click03 SFX_IciclesRegrow SFX_TrashcanCymbal "
    "SFX_TrashcanFlip SFX_RugClick SFX_Cupboard_Click01 SFX_Cupboard_Click02 SFX_LampOn SFX_LampOff "
    "SFX_QuillaUpIcicle SFX_QuillaBitesIcicle SFX_QuillaThrowsIcicle SFX_PosterClick SFX_ToyChest01 "
    "SFX_FridgeOpen SFX_LinoStep1 SFX_LinoStep2 SFX_LinoStep3 SFX_LinoStep4 SFX_LinoStep5 "
    "SFX_QuillaEatsApple SFX_QuillaEatsSandwich SFX_QuillaEatsCarrot SFX_FridgeClose SFX_BlocksClick01 "
    "SFX_BlocksClick02 SFX_SofaClick02 SFX_QuillaUpSofa SFX_QuillaDownSofa SFX_SofaJump1 SFX_SofaJump2 "
    "SFX_SofaJump3 SFX_BedClick01 SFX_BookPages ";
// "Origin" at the screen centre: animation space is screen space.
using art::ORIGIN;
// The clicks she talks over: her line starts with the click (her lip-flap is a moment
// long), and the room goes on when the click ends, so the click lasts as long as the
// line is said.
const std::pair<const char*, const char*> CLICKS_SAID_OVER[] = {{"Icicles_Click4", "QUQU0117"}};
const uint32_t CLICK_FRAMES = 4;

uint32_t ClickFrames(const std::string& click)
{
    for (const auto& said : CLICKS_SAID_OVER)
        if (click == said.first)
            return std::max(CLICK_FRAMES, SaidFrames(said.second));
    return CLICK_FRAMES;
}

enum Kind
{
    ORDINARY,
    // A larger card, with a margin round it for its sparkle.
    DOOR,
    BONE,
    // Highlights numbered per tap instead of one plain highlight.
    NUMBERED_HIGHLIGHTS,
    // A basin over its name, the name low enough to show under whoever stands at it.
    SINK,
    ARROW,
};
// The door's card: its sequence's size and the margin round the card.
const uint16_t DOOR_W = 76, DOOR_H = 56;
const double DOOR_MARGIN = 4;
const uint16_t SINK_W = 40, SINK_H = 36;
// The living room's picture frame, a door whose card shows the painted pictures (they
// hang behind it) through a window over its names: its size, and the window's top
// and height inside it.
const uint16_t FRAME_W = LIVING_ROOM_FRAME_W, FRAME_H = LIVING_ROOM_FRAME_H;
const double WINDOW_TOP = LIVING_ROOM_WINDOW_TOP, WINDOW_H = LIVING_ROOM_WINDOW_H, WINDOW_SIDE = 4;
// The size of the cards' words; and the band along a card's top whose right corner
// holds the number of a tap or a highlight's step, clear of the words under it.
const double CARD_TEXT = Canvas::SMALL_TEXT;
const double BADGE_BAND = 16;
// The widest name a card keeps on one line.
const double ONE_LINE = 56;

// An object of a room: its name, kind, place (top-left corner) and the markers of its
// click sequences, one per sequence, in order.
struct ObjectArt
{
    const char* name;
    Kind kind;
    int16_t left, top;
    std::vector<const char*> clickMarkers;
    // Points of its own beside "Origin" on every sequence.
    std::vector<Point> points = {};
};

struct RoomArt
{
    const char* library;
    uint32_t rgba;
    std::vector<ObjectArt> objects;
};

const std::vector<RoomArt>& Rooms()
{
    static const std::vector<RoomArt> rooms = {
        {"Bedroom_Clickables",
         PINK,
         {{"Bed", ORDINARY, 140, 140, {"SFX_BedClick01", "QUQU0102"}},
          {"Doll", ORDINARY, 60, 200, {}},
          {"Rug", ORDINARY, 98, 200, {"SFX_RugClick", "SFX_RugClick"}},
          {"ToyChest", NUMBERED_HIGHLIGHTS, 8, 188, {"SFX_ToyChest01", "SFX_ToyChest01"}},
          {"Poster", ORDINARY, 52, 20, {"SFX_PosterClick"}},
          {"Window", ORDINARY, 108, 20, {"SFX_WindowRain", "SFX_WindowBird"}},
          {"Mirror", DOOR, 240, 36, {}},
          {"Bone1", BONE, 150, 210, {}},
          {"Bone2", BONE, 190, 210, {}},
          {"Bone3", BONE, 200, 146, {}}}},
        {"Bathroom_Clickables",
         BLUE,
         {{"Floss", ORDINARY, 8, 20, {"SFX_FlossClick01", "SFX_FlossClick02"}},
          {"Mirror", ORDINARY, 54, 20, {"SFX_MirrorFog01", "SFX_MirrorFog02", "SFX_MirrorFog03"}},
          {"Picture", ORDINARY, 108, 20, {"SFX_BathroomPicture"}},
          {"Slippers", ORDINARY, 8, 200, {"SFX_SlippersWalk"}},
          // The sink is the morning routine's too: ROOM_SINK lies on it. The room takes
          // its taps itself (she brushes or combs), so its click says nothing.
          {"Sink", SINK, 44, 100, {nullptr}},
          {"TissueBox", ORDINARY, 90, 136, {"SFX_TissueSneeze"}},
          {"Toilet", ORDINARY, 144, 150, {"SFX_FlushNumberOne", "SFX_FlushNumberTwo"}},
          {"ToiletPaper", ORDINARY, 192, 150, {"SFX_PaperRollDown", "SFX_PaperRollUp"}},
          {"Towel", ORDINARY, 170, 20, {"SFX_TowelClick01", "SFX_TowelClick02", "SFX_TowelClick03"}},
          {"Bathtub", DOOR, 240, 140, {}},
          {"Bone1", BONE, 76, 210, {}},
          {"Bone2", BONE, 120, 210, {}},
          {"Bone3", BONE, 200, 210, {}}}},
        {"Kitchen_Clickables",
         GREEN,
         {{"Cupboard", ORDINARY, 8, 20, {"SFX_Cupboard_Click01", "SFX_Cupboard_Click02"}},
          {"Cutlery", ORDINARY, 64, 196, {"SFX_CutleryDuel"}},
          {"CuttingBoard", ORDINARY, 126, 190, {"SFX_CuttingBoard01"}},
          {"Fridge", ORDINARY, 8, 196, {"SFX_FridgeOpen", "QUQU0088", "SFX_FridgeClose"}},
          {"FruitSalad", ORDINARY, 124, 140, {"SFX_FruitSaladJump"}},
          {"Pizza", ORDINARY, 124, 140, {"SFX_PizzaSpin"}},
          {"Plant1", NUMBERED_HIGHLIGHTS, 88, 20, {"SFX_PlantGrows", "SFX_PlantGrows"}},
          {"Plant2", NUMBERED_HIGHLIGHTS, 136, 20, {"SFX_PlantGrows", "SFX_PlantGrows"}},
          {"Salad", ORDINARY, 124, 140, {"SFX_SaladToss"}},
          {"Smoothie", ORDINARY, 124, 140, {"SFX_SmoothieDrain"}},
          {"Soup", ORDINARY, 124, 140, {"SFX_SoupDrain"}},
          {"TeaPot", ORDINARY, 190, 196, {"SFX_Teapot01", "SFX_Teapot02", "SFX_Teapot03"}},
          {"Toaster", ORDINARY, 256, 196, {"SFX_ToasterClick01", "SFX_ToasterClick02", "SFX_ToasterClick03"}},
          {"Window", ORDINARY, 184, 20, {"SFX_WindowRain"}},
          {"Pot", DOOR, 240, 140, {}},
          {"Bone1", BONE, 56, 136, {}},
          {"Bone2", BONE, 208, 136, {}},
          {"Bone3", BONE, 240, 104, {}}}},
        {"Livingroom_Clickables",
         YELLOW,
         {{"Book", ORDINARY, 8, 150, {"SFX_BookPages"}},
          {"Lamp", ORDINARY, 8, 20, {"SFX_LampOn", "SFX_LampOff"}},
          // The piano stands in the room's right half.
          {"Piano", ORDINARY, 408, 100, {}},
          // Her taps 1, 3, 5... jump on the sofa instead of playing its first click, so
          // the sofa's line stands on the jump.
          {"Sofa", ORDINARY, 150, 130, {nullptr, "SFX_SofaClick02"}},
          {"Blocks", ORDINARY, 48, 200, {"SFX_BlocksClick01", "SFX_BlocksClick02"}},
          {"PictureFrame",
           DOOR,
           static_cast<int16_t>(LIVING_ROOM_FRAME.x),
           static_cast<int16_t>(LIVING_ROOM_FRAME.y),
           {},
           PictureFrameSlots()},
          {"Bone1", BONE, 8, 210, {}},
          {"Bone2", BONE, 100, 210, {}},
          {"Bone3", BONE, 200, 210, {}},
          {"Bone4", BONE, 240, 210, {}},
          {"Bone5", BONE, 280, 180, {}},
          {"Bone6", BONE, 280, 140, {}}}},
        {"Backyard_Clickables",
         WHITE,
         {{"Icicles",
           ORDINARY,
           8,
           20,
           {"SFX_Icicles_Click01", "SFX_Icicles_Click02", "SFX_Icicles_Click03", "SFX_QuillaBitesIcicle"}},
          {"Snowball", ORDINARY, 48, 200, {}},
          {"Snowman", ORDINARY, 90, 128, {"SFX_SnowmanClick01", "SFX_SnowmanClick02", "SFX_SnowmanClick03"}},
          {"Squirrel", ORDINARY, 8, 58, {"SFX_SquirrelScamper"}},
          {"Trash_Can", ORDINARY, 190, 170, {"SFX_TrashcanCymbal", "SFX_TrashcanFlip"}},
          {"Window1", ORDINARY, 62, 20, {"SFX_BramWaves"}},
          {"Window2", ORDINARY, 128, 20, {"SFX_MomWaves"}},
          {"Window3", ORDINARY, 194, 20, {"SFX_DadWaves"}},
          {"Pond", DOOR, 240, 172, {}},
          {"Bone1", BONE, 8, 210, {}},
          {"Bone2", BONE, 150, 206, {}},
          {"Bone3", BONE, 240, 120, {}}}},
    };
    return rooms;
}

// The activity behind each room's door.
const std::pair<const char*, const char*> DOOR_ACTIVITIES[] = {
    {"Mirror", "Dress-up"},       {"Bathtub", "Surfing"}, {"Pot", "Cooking"},
    {"PictureFrame", "Painting"}, {"Pond", "Skating"},
};
const uint32_t GOLD = 0xC09020FFu;
const uint32_t BONE_WHITE = 0xF0E8D0FFu;

// An object's name as a person says it: "TeaPot" is "Tea Pot", "Plant2" "Plant".
std::string CardName(std::string name)
{
    while (!name.empty() && name.back() >= '0' && name.back() <= '9')
        name.pop_back();
    return Words(name);
}

// An ordinary card's size: as wide as its longest word needs, as high as its badge
// band and its lines.
void OrdinaryCard(const ObjectArt& object, uint16_t& width, uint16_t& height)
{
    Canvas probe(1, 1);
    const std::string words = CardName(object.name);
    // A short name keeps to one line.
    double widest = probe.TextWidth(words, CARD_TEXT) <= ONE_LINE ? probe.TextWidth(words, CARD_TEXT) : 0;
    for (size_t at = 0; at <= words.size();)
    {
        const size_t space = std::min(words.find(' ', at), words.size());
        widest = std::max(widest, probe.TextWidth(words.substr(at, space - at), CARD_TEXT));
        at = space + 1;
    }
    width = static_cast<uint16_t>(std::max(static_cast<double>(SIDE), 2 * std::ceil(widest / 2 + 4)));
    height = static_cast<uint16_t>(BADGE_BAND + std::ceil(probe.NoteHeight(words, CARD_TEXT, width - 2)) + 3);
}

// Only the picture frame has points of its own: the slots its pictures hang on.
bool HoldsPictures(const ObjectArt& object) { return !object.points.empty(); }

Sequence Square(const std::string& name, uint32_t frames, uint32_t rgba, const ObjectArt& object)
{
    uint16_t width = SIDE, height = SIDE;
    if (HoldsPictures(object))
        width = FRAME_W, height = FRAME_H;
    else if (object.kind == DOOR)
        width = DOOR_W, height = DOOR_H;
    else if (object.kind == SINK)
        width = SINK_W, height = SINK_H;
    else if (object.kind != BONE && object.kind != ARROW)
        OrdinaryCard(object, width, height);
    Sequence sequence = {name, frames, rgba, width, height, {ORIGIN}};
    sequence.points.insert(sequence.points.end(), object.points.begin(), object.points.end());
    sequence.left = object.left;
    sequence.top = object.top;
    sequence.rects = {"Hotspot1"};
    return sequence;
}

// How an object's card looks in one frame.
struct CardLook
{
    uint32_t fill;
    // The border: its colour and width.
    uint32_t edge;
    double edgeWidth;
    // Degrees the card is turned (a tapped object rocks).
    double turn;
    // A number in the top corner (the tap, or the highlight's step), none when 0.
    int corner;
    // A star on the card's rim, at a place that moves with the frame (a door that
    // sparkles), none when negative.
    int sparkle;
};

std::string DoorActivity(const ObjectArt& object)
{
    if (object.kind == DOOR)
        for (const auto& door : DOOR_ACTIVITIES)
            if (std::string(object.name) == door.first)
                return door.second;
    return "";
}

// A basin with its tap over the sink card's name.
void Basin(Canvas& canvas, double w)
{
    canvas.Box(w / 2 - 2, 3, 4, 6, GREY);
    canvas.Box(4, 8, w - 8, 12, WHITE, 5);
    canvas.Frame(4, 8, w - 8, 12, BLACK, 1, 5);
}

// The picture frame's window: see-through, so that the pictures behind the card show,
// in an inked edge.
void Window(Canvas& canvas, double w)
{
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, WINDOW_SIDE, WINDOW_TOP, w - 2 * WINDOW_SIDE, WINDOW_H);
    cairo_fill(cr);
    cairo_restore(cr);
    canvas.Frame(WINDOW_SIDE - 1, WINDOW_TOP - 1, w - 2 * WINDOW_SIDE + 2, WINDOW_H + 2, BLACK, 1);
}

// The object's name on a card filling the canvas (a door's inside its margin), a
// door's activity under it; the sink's name at the bottom under its basin, an
// ordinary card's under the band whose corner holds the number of a tap; the
// picture frame's under its window.
void Card(Canvas& canvas, const std::string& name, const std::string& leadsTo, bool sink, bool window,
          const CardLook& look)
{
    const double w = canvas.Width(), h = canvas.Height();
    const double margin = leadsTo.empty() ? 0 : DOOR_MARGIN;
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, look.turn * M_PI / 180);
    cairo_translate(cr, -w / 2, -h / 2);
    const double inset = margin + (look.turn != 0 ? 3 : 0);
    canvas.Box(inset, inset, w - 2 * inset, h - 2 * inset, look.fill, 5);
    canvas.Frame(inset, inset, w - 2 * inset, h - 2 * inset, look.edge, look.edgeWidth, 5);
    const uint32_t ink = InkFor(look.fill);
    const std::string words = CardName(name);
    const double room = w - 2 * margin - 2;
    if (sink)
        Basin(canvas, w);
    if (window)
        Window(canvas, w);
    // The card turns under its words, which stay level and whole on the picture.
    cairo_restore(cr);
    double height = canvas.NoteHeight(words, CARD_TEXT, room);
    if (!leadsTo.empty())
        height += canvas.NoteHeight(leadsTo, CARD_TEXT, room);
    const double above = window ? WINDOW_TOP + WINDOW_H : 0;
    const double top =
        sink || (leadsTo.empty() && !window) ? h - margin - 2 - height : std::round(above + (h - above - height) / 2);
    const double bottom = canvas.Note(words, w / 2, top, CARD_TEXT, room, look.fill, ink);
    if (!leadsTo.empty())
        canvas.Note(leadsTo, w / 2, bottom, CARD_TEXT, room, GOLD, BLACK);
    if (look.corner > 0)
    {
        const double r = BADGE_BAND / 2;
        canvas.Disc(w - r, r, r, BLACK);
        canvas.Disc(w - r, r, r - 1, YELLOW);
        canvas.Text(std::to_string(look.corner), w - r, r, CARD_TEXT, BLACK);
    }
    // The sparkle runs round the door's corners, in its margin, clear of the words.
    if (look.sparkle >= 0)
    {
        const double corners[4][2] = {{3, 3}, {w - 3, 3}, {w - 3, h - 3}, {3, h - 3}};
        canvas.Star(corners[look.sparkle % 4][0], corners[look.sparkle % 4][1], 3, YELLOW);
    }
}

Drawer CardDrawer(const ObjectArt& object, uint32_t fill, const std::string& state, int number)
{
    const std::string name = object.name, leadsTo = DoorActivity(object);
    const bool sink = object.kind == SINK, window = HoldsPictures(object);
    const uint32_t edge = leadsTo.empty() ? BLACK : GOLD;
    const double edgeWidth = leadsTo.empty() ? 1 : 2.5;
    return [name, leadsTo, sink, window, fill, edge, edgeWidth, state, number](Canvas& canvas, uint32_t frame)
    {
        CardLook look = {fill, edge, edgeWidth, 0, 0, -1};
        if (state == "Click")
        {
            static const double TURNS[4] = {0, -12, 12, 0};
            look.turn = TURNS[frame % 4];
            look.corner = number;
        }
        else if (state == "Highlight")
        {
            // Glowing: a thick border, orange and purple by turns (both show on every
            // room's cards).
            look.edge = frame % 2 == 0 ? 0xF08020FFu : 0xA020C0FFu;
            look.edgeWidth = 3.5;
            look.corner = number;
        }
        else if (state == "Sparkle")
            look.sparkle = static_cast<int>(frame);
        Card(canvas, name, leadsTo, sink, window, look);
    };
}

// A bone on the floor; highlighted, it lies on a disc that blinks yellow and white.
Drawer BoneDrawer(bool highlighted)
{
    return [highlighted](Canvas& canvas, uint32_t frame)
    {
        if (highlighted)
            canvas.Disc(16, 16, 15, frame % 2 == 0 ? YELLOW : WHITE);
        canvas.Bone(16, 16, 28, BONE_WHITE);
    };
}

void AddObject(const ObjectArt& object, uint32_t rgba, std::vector<Sequence>& out)
{
    const std::string name = object.name;
    if (object.kind == BONE)
    {
        out.push_back(Drawn(Square(name, 1, rgba, object), BoneDrawer(false)));
        out.push_back(Drawn(Square(name + "_Highlight", 2, WHITE, object), BoneDrawer(true)));
        return;
    }
    out.push_back(Drawn(Square(name + "_Idle", 2, rgba, object), CardDrawer(object, rgba, "Idle", 0)));
    if (object.kind == DOOR)
        out.push_back(Drawn(Square(name + "_Sparkle", 4, YELLOW, object), CardDrawer(object, rgba, "Sparkle", 0)));
    for (size_t i = 0; i < object.clickMarkers.size(); ++i)
    {
        const int number = static_cast<int>(i + 1);
        const std::string clickName = name + "_Click" + std::to_string(number);
        Sequence click =
            Drawn(Square(clickName, ClickFrames(clickName), rgba, object), CardDrawer(object, rgba, "Click", number));
        click.marker = object.clickMarkers[i];
        click.markerFrame = 1;
        out.push_back(click);
    }
    if (object.kind != NUMBERED_HIGHLIGHTS)
        out.push_back(Drawn(Square(name + "_Highlight", 2, WHITE, object), CardDrawer(object, rgba, "Highlight", 0)));
    else
        for (int n : {1, 2})
            out.push_back(Drawn(Square(name + "_Highlight" + std::to_string(n), 2, WHITE, object),
                                CardDrawer(object, rgba, "Highlight", n)));
}

// An arrow's states, each with its "Middle" (where a d-pad press taps it): green when
// it can be tapped, white when selected, yellow when it fires.
std::vector<Sequence> ArrowSequences(const ObjectArt& arrow, int dx)
{
    std::vector<Sequence> sequences;
    for (const auto& state :
         {std::make_pair("Active", GREEN), std::make_pair("Select", WHITE), std::make_pair("Trigger", YELLOW)})
    {
        const uint32_t fill = state.second;
        Sequence sequence = Drawn(Square(state.first, 1, fill, arrow),
                                  [dx, fill](Canvas& canvas, uint32_t) { canvas.Arrow(1, 3, 30, 26, dx, 0, fill); });
        sequence.points.push_back(
            {"Middle", static_cast<int16_t>(arrow.left + SIDE / 2), static_cast<int16_t>(arrow.top + SIDE / 2)});
        sequences.push_back(sequence);
    }
    return sequences;
}

// A response that hides her own picture and shows her in it: the game shows it a frame
// before it hides her, and shows her again a frame before it hides it, so its first and
// last frames draw her just as her own picture does where she stands (the same figure,
// the same tag), and the two make one heroine. Its "Origin" is her feet's middle, at
// (feetX, feetY) from the place the game gives; the picture reaches LIFT pixels over
// her head, for her jumps, and `side` pixels either side of her.
const double LIFT = 16;

Sequence AroundHer(const char* name, uint32_t frames, double side, int feetX, int feetY, Drawer draw)
{
    const uint16_t w = static_cast<uint16_t>(ROOM_HEROINE_W + 2 * side);
    const uint16_t h = static_cast<uint16_t>(ROOM_HEROINE_H + LIFT);
    Sequence sequence = {name, frames, RED, w, h, {ORIGIN}};
    sequence.left = static_cast<int16_t>(ORIGIN.x + feetX - w / 2);
    sequence.top = static_cast<int16_t>(ORIGIN.y + feetY - h);
    return Drawn(sequence, std::move(draw));
}

// Her own picture, raised by lift, on such a canvas: drawn at her own picture's size
// first, as her tag is no wider than that picture.
FigureParts Her(Canvas& canvas, double lift, const Pose& pose, bool winter)
{
    Canvas own(ROOM_HEROINE_W, ROOM_HEROINE_H);
    FigureParts parts = DrawRoomHeroine(own, 0, 0, pose, winter);
    const double x = (canvas.Width() - ROOM_HEROINE_W) / 2.0, y = LIFT - lift;
    cairo_t* cr = canvas.Context();
    cairo_save(cr);
    cairo_set_source_surface(cr, cairo_get_target(own.Context()), x, y);
    cairo_paint(cr);
    cairo_restore(cr);
    for (double* at : {&parts.leftHandX, &parts.rightHandX, &parts.headX})
        *at += x;
    for (double* at : {&parts.leftHandY, &parts.rightHandY, &parts.headY})
        *at += y;
    return parts;
}

// Her throw of the snowball, where she stands in her winter clothes: the ball leaves her
// raised hand, flies off to the right over the snow and bursts where it lands (the
// hit). She says her line as it leaves her hand, and the throw lasts as long as the line
// is said, as the room goes on when it ends.
const char* const THROW_LINE = "QUQU0118";
const double THROW_SIDE = 48;
const uint32_t THROW_FLIGHT = 5;

uint32_t ThrowFrames() { return std::max(THROW_FLIGHT + 3, SaidFrames(THROW_LINE)); }

void SnowballThrow(Canvas& canvas, uint32_t frame)
{
    const uint32_t last = ThrowFrames() - 1;
    Pose pose;
    if (frame > 0 && frame < last)
        pose.rightArm = frame <= 1 ? 150 : 110;
    pose.mouthOpen = frame > 0 && frame < last && frame % 2 == 1;
    const FigureParts parts = Her(canvas, 0, pose, true);
    if (frame == 0 || frame == last)
        return;
    const double w = canvas.Width();
    if (frame <= THROW_FLIGHT)
    {
        const double t = static_cast<double>(frame - 1) / (THROW_FLIGHT - 1);
        const double x = parts.rightHandX + t * (w - 8 - parts.rightHandX);
        const double y = parts.rightHandY + t * (canvas.Height() - 12 - parts.rightHandY) - 20 * std::sin(t * M_PI);
        canvas.Disc(x, y, 5, BLACK);
        canvas.Disc(x, y, 4, WHITE);
        return;
    }
    // The burst where it landed.
    const double x = w - 8, y = canvas.Height() - 12;
    for (int ray = 0; ray < 6; ++ray)
    {
        const double a = ray * M_PI / 3;
        canvas.Line(x, y, x + 7 * std::cos(a), y + 7 * std::sin(a), WHITE, 2);
    }
}

Sequence SnowballResponse()
{
    Sequence sequence = AroundHer("Snowball_Click1", ThrowFrames(), THROW_SIDE, 0, 0, SnowballThrow);
    sequence.marker = THROW_LINE;
    sequence.markerFrame = 1;
    sequence.moreMarkers = {{"SFX_SnowballHit", THROW_FLIGHT + 1}};
    return sequence;
}

// The piano where she stands in the living room's right half: she jumps up onto its
// stool (lift), plays (hands moving, notes rising) and jumps down; the piano behind her.
const double PIANO_SIDE = 12;

Drawer AtThePiano(double firstLift, double secondLift, bool playing, uint32_t frames)
{
    return [firstLift, secondLift, playing, frames](Canvas& canvas, uint32_t frame)
    {
        const double w = canvas.Width();
        canvas.Box(0, 30, w, 34, 0x202020FFu, 3);
        canvas.Box(3, 33, w - 6, 8, WHITE);
        for (double x = 7; x < w - 3; x += 5)
            canvas.Line(x, 33, x, 41, BLACK, 1);
        Pose pose;
        if (playing)
        {
            pose.leftArm = pose.rightArm = 100;
            pose.leftBend = frame % 2 == 0 ? 30 : 0;
            pose.rightBend = frame % 2 == 0 ? 0 : 30;
            pose.mouthOpen = true;
        }
        else if (firstLift != secondLift && frame > 0 && frame + 1 < frames)
            pose.leftArm = pose.rightArm = 150;
        Her(canvas, frame == 0 ? firstLift : frame + 1 == frames ? secondLift : LIFT / 2, pose, false);
        if (playing)
            canvas.Text("\u266A", frame % 2 == 0 ? 8 : w - 8, 8 + 4 * (frame % 3), 12, BLACK);
    };
}

Sequence PianoResponse(const char* name, uint32_t frames, double firstLift, double secondLift, bool playing)
{
    // The game puts the piano's response at the screen's centre: animation space is the
    // room's, and she stands at the right half's place.
    return AroundHer(name, frames, PIANO_SIDE, LIVING_ROOM_PAN1.x - static_cast<int>(ORIGIN.x),
                     LIVING_ROOM_PAN1.y - static_cast<int>(ORIGIN.y),
                     AtThePiano(firstLift, secondLift, playing, frames));
}

// Her bouncing on the sofa where she stands: up onto it, a bounce, and down again; the
// sofa's seat under her feet while she is on it.
const double SOFA_SIDE = 8, SEAT_H = 8;

void SofaJump(Canvas& canvas, uint32_t frame)
{
    static const double HEIGHTS[6] = {0, 12, 16, 8, 16, 0};
    const double lift = HEIGHTS[frame % 6];
    // The seat stays under her tag even at her lowest bounce, so the tag shows as on
    // her own picture.
    if (lift > 0)
        canvas.Box(0, canvas.Height() - SEAT_H, canvas.Width(), SEAT_H, 0xA04040FFu, 3);
    Pose pose;
    pose.leftArm = pose.rightArm = lift >= 12 ? 150 : lift > 0 ? 60 : 20;
    pose.mouthOpen = lift >= 12;
    Her(canvas, lift, pose, false);
}

// Her playing with the doll where she stands beside it (14 pixels right of where the
// game puts the picture), swinging it from hand to hand.
const int DOLL_FEET_X = 14;

void DollPlay(Canvas& canvas, uint32_t frame)
{
    const bool ends = frame == 0 || frame == 5;
    Pose pose;
    if (!ends)
    {
        pose.leftArm = frame % 2 == 0 ? 100 : 30;
        pose.rightArm = frame % 2 == 0 ? 30 : 100;
        pose.mouthOpen = frame % 3 == 1;
    }
    const FigureParts parts = Her(canvas, 0, pose, false);
    if (ends)
        return;
    const double x = frame % 2 == 0 ? parts.leftHandX : parts.rightHandX;
    const double y = frame % 2 == 0 ? parts.leftHandY : parts.rightHandY;
    DrawFigure(canvas, x, y - 6, 14, PINK, Pose(), "");
}

} // namespace

std::vector<Animation> ClickablesAnimations()
{
    std::vector<Animation> animations;
    for (const RoomArt& room : Rooms())
    {
        Animation library = {room.library, {}};
        for (const ObjectArt& object : room.objects)
            AddObject(object, room.rgba, library.sequences);
        if (std::string(room.library) == "Livingroom_Clickables")
            for (const Sequence& painting : MiniPaintings())
                library.sequences.push_back(painting);
        for (const Sequence& extra : RoomsClickablesExtras(room.library))
            library.sequences.push_back(extra);
        animations.push_back(library);
    }
    animations.push_back({"Backyard_Anims", {SnowballResponse()}});
    animations.push_back(
        {"Livingroom_Piano_Clickable",
         {PianoResponse("Jump_Up", 3, 0, LIFT / 2, false), PianoResponse("Start", 2, LIFT / 2, LIFT / 2, false),
          PianoResponse("Play", 4, LIFT / 2, LIFT / 2, true), PianoResponse("Finish", 2, LIFT / 2, LIFT / 2, false),
          PianoResponse("Jump_Down", 3, LIFT / 2, 0, false)}});
    // The game plays it where she stands, the picture no lower than her feet, so that
    // neither she nor her tag comes down over the cards below the walking line. She
    // says her line on the sofa as she lands (it waits behind the jump).
    Sequence sofa = AroundHer("Click1", 6, SOFA_SIDE, 0, 0, SofaJump);
    sofa.marker = "SFX_QuillaUpSofa";
    sofa.markerFrame = 1;
    sofa.moreMarkers = {{"QUQU0101", 4}};
    animations.push_back({"Livingroom_Sofa_Clickable", {sofa}});
    animations.push_back({"BedRoom_Anims", {AroundHer("doll_click1", 6, 24, DOLL_FEET_X, 0, DollPlay)}});
    const ObjectArt left = {"Active", ARROW, 0, 100, {}};
    const ObjectArt right = {"Active", ARROW, 288, 100, {}};
    animations.push_back({"ArrowLeft", ArrowSequences(left, -1)});
    animations.push_back({"ArrowRight", ArrowSequences(right, 1)});
    return animations;
}

namespace
{

// Every marker's sound and line (short tones), the bone lines, the door lines' clip
// that the heroine's set lacks, and the piano tunes of distinct lengths.
bool WriteClickablesSounds(const std::string& folder)
{
    std::istringstream names(MARKER_SOUNDS);
    std::string name;
    while (names >> name)
        if (!WriteTone(folder, name, 660, 800))
            return false;
    for (const char* name : {"SFX_DogBone", "QUNA0099", "SFX_HotspotFlash"})
        if (!WriteTone(folder, name, 550, 1600))
            return false;
    for (int play = 1; play <= 7; ++play)
        if (!WriteTone(folder, "SFX_Piano_Click0" + std::to_string(play), 262 + 30 * play, 6400 + 800 * play))
            return false;
    return true;
}
} // namespace

bool WriteClickablesArt(const std::string& folder)
{
    return WriteAnimations(folder, ClickablesAnimations()) && WriteClickablesSounds(folder);
}
} // namespace placeholder
