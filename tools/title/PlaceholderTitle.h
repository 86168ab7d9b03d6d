#pragma once
// Writer of a complete placeholder title folder: every animation, clip and music loop
// the boot path and the menus name, as flat coloured shapes, tones and silence, with the
// sequence names, points and hotspots the game reads. The run command's default title
// and the end-to-end tests' fixture; each scene that joins the game adds its assets.
#include "tools/formats/FontWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace placeholder
{
// Colour (0xRRGGBBAA) that fills the screen while the scene of that name shows.
struct SceneColour
{
    const char* animation;
    uint32_t rgba;
};

extern const SceneColour LOGO_COLOUR;
extern const SceneColour TITLE_CARD_COLOUR;
extern const SceneColour MAIN_MENU_COLOUR;
extern const SceneColour PICKER_COLOUR;
// The activities' input-help pictures: "Show" of "Stylus", "Idle" of "DPad".
extern const SceneColour STYLUS_PROMPT_COLOUR;
extern const SceneColour DPAD_PROMPT_COLOUR;
// The main menu's downloaded skin, the badge book (its star version once every badge
// is held), the micro-mod menu and the play-again prompt.
extern const SceneColour MENU_SKIN_COLOUR;
extern const SceneColour BADGE_BOOK_COLOUR;
extern const SceneColour BADGE_BOOK_STAR_COLOUR;
extern const SceneColour MICRO_MOD_COLOUR;
extern const SceneColour PLAY_AGAIN_COLOUR;
// The package numbers of the four micro-mods.
extern const char* const MICRO_MOD_PACKAGES[4];

// The painting activity's layout: where pot 0 to 4 and area k of every painting stand
// (screen pixels, the middle of each), and how many areas each painting 0 to 9 has.
struct ScreenPoint
{
    int x, y;
};
const int A3_PAINTINGS = 10;
ScreenPoint A3PotPoint(int pot);
ScreenPoint A3AreaPoint(int area);
int A3AreaCount(int painting);
// The paint group 0 to 4 of a painting's area (-1 past its last), the points where
// area k shows its paint once painted (paper before) and pot n the paint it holds, and
// where pot n shows white while selected (or highlighted).
int A3AreaGroup(int painting, int area);
ScreenPoint A3AreaPaintPoint(int area);
ScreenPoint A3PotPaintPoint(int pot);
ScreenPoint A3PotRingPoint(int pot);
// The dots picture of 1 to 20 dots that pots and areas show: 16 x 16 pixels, 0xRRGGBBAA,
// rows top first, its middle on the pot's or area's point; all transparent for any
// other count.
std::vector<uint32_t> A3DotsPicture(int dots);

// The skating activity: each figure's guide points in order (a line's or squiggle's
// variants turn it, the crossing lines' make an X), the rink (ice inside, water
// outside) and the ice's colour, the skate line's colour and the free-skate tracks'
// length in 16 kHz frames.
const int A5_FIGURES = 21;
std::vector<ScreenPoint> A5FigurePoints(int figure, int variant = 0);
// The figure's animation ("A5_Figure_Line", "A5_Figure_3", "A5_Figure_Star"...).
std::string A5FigureAnimation(int figure, int variant = 0);
// How many of those points each stroke of the figure takes, in order (a figure traced
// in one movement has one stroke).
std::vector<int> A5FigureStrokes(int figure);
// The radius of a guide point's disc (its dark ring included), in pixels, and the ice
// at least between two discs. A number of two digits fits in it.
const double A5_GUIDE_POINT_RADIUS = 7.5;
const double A5_GUIDE_POINT_GAP = 5;
// The start spot's blinking arrow (frame 0 or 1), pointing right at the spot from
// beside its disc: its picture, A5_START_SPOT_SIZE pixels square, its top-left corner
// from the spot, and the ice it leaves at least round every other point's disc of the
// figure, wherever it stands.
const int A5_START_SPOT_SIZE = 12;
const ScreenPoint A5_START_SPOT_TOP_LEFT = {-A5_START_SPOT_SIZE - 7, -6};
const double A5_START_SPOT_ICE = 2;
struct StoredPicture;
StoredPicture A5StartSpotPicture(uint32_t frame);
const int A5_RINK_LEFT = 16, A5_RINK_TOP = 40, A5_RINK_RIGHT = 304, A5_RINK_BOTTOM = 232;
// Where the rink's mask marks ice: where she and the roses may stand. Both stand on
// their bottom middle, a rose 12 pixels wide and high: the ice less a margin keeps a
// rose whole on the ice, off its rounded corners, and her skates clear of its edge.
const int A5_SKATING_LEFT = A5_RINK_LEFT + 12, A5_SKATING_TOP = A5_RINK_TOP + 12;
const int A5_SKATING_RIGHT = A5_RINK_RIGHT - 12, A5_SKATING_BOTTOM = A5_RINK_BOTTOM - 4;
const uint32_t A5_ICE_RGBA = 0xC0E0F0FFu;
const uint32_t A5_SKATE_LINE_RGBA = 0xE02060FFu;
const uint32_t A5_FREE_SKATE_TRACK_FRAMES = 31u * 16000u; // the first variant's rose period and cutoff
// The cooking activity's layout (screen pixels): the middle of the tray's slot 0 to 3
// for one or two ingredients, the tray's right edge, the middle of place 0 to 9 of
// the counted pieces, the Done button, the bowl's middle and its landing point.
// The kitchen's colour, which fills the middle of the screen as a round starts.
extern const SceneColour A4_KITCHEN_COLOUR;
ScreenPoint A4SlotPoint(int ingredients, int slot);
ScreenPoint A4TrayRightEdge();
ScreenPoint A4PlacePoint(int place);
ScreenPoint A4DonePoint();
ScreenPoint A4BowlSpot();
ScreenPoint A4BowlLanding();
// The cooking stages after counting (screen pixels): where the chopping board rests
// (the chop picture's middle), the middle of the cut line before cut 1 to 4, the
// middle of the measuring tray's place 0 to 2, of the final extras' place 0 to 3, and
// the dish's opening where the chosen extra goes.
ScreenPoint A4ChopBoardPoint();
ScreenPoint A4CutLinePoint(int cut);
ScreenPoint A4MeasurePlacePoint(int place);
ScreenPoint A4FinalPlacePoint(int place);
ScreenPoint A4FinalDestination();
// Where the count stage's number to count stands (its middle), and a measuring answer
// as the title stores it: look is its sequence ("Scoop3", "CupHalf"...) in the
// measured ingredient's animation ("Broth" gives "A4_MeasureBroth"); empty when the
// title has no such answer.
ScreenPoint A4NumberToCountPoint();
struct StoredPicture;
StoredPicture A4MeasurePicture(const std::string& measured, const std::string& look);
// Frame n of a cooking animation's sequence as the title stores it ("A4_CutLine"'s
// "Highlight", "A4_Ingredients"' "BananaChop0"...); empty past its last frame or when
// the title has no such sequence.
StoredPicture A4Picture(const std::string& animation, const std::string& sequence, uint32_t frame = 0);

// The living room, a level two screens wide (level pixels): the heroine's standing
// places in pan 0 and pan 1, where the family member stands (and the cat's mat lies),
// the two gift boxes, the picture frame's three slots (above it, clear of the room's
// name), the background's colour in each pan and the colour of mini painting 0 to 10.
const int LIVING_ROOM_WIDTH = 640;
const ScreenPoint LIVING_ROOM_PAN0 = {160, 120};
const ScreenPoint LIVING_ROOM_PAN1 = {480, 120};
const ScreenPoint LIVING_ROOM_FAMILY_MEMBER = {250, 120};
const ScreenPoint LIVING_ROOM_BOX_L = {130, 190};
const ScreenPoint LIVING_ROOM_BOX_R = {560, 200};
// The picture frame's card: its top left corner and size, and the window in it where
// the three painted pictures hang (their middles the frame's slots: two side by side,
// the third under them), each picture's size: large enough for a child to know her
// painting. The card reaches down the wall, left of where the heroine stands, to
// hold them.
const ScreenPoint LIVING_ROOM_FRAME = {52, 20};
const uint16_t LIVING_ROOM_FRAME_W = 88, LIVING_ROOM_FRAME_H = 112;
const int LIVING_ROOM_WINDOW_TOP = 4, LIVING_ROOM_WINDOW_H = 62;
const uint16_t MINI_PAINTING_W = 38, MINI_PAINTING_H = 28;
const ScreenPoint LIVING_ROOM_SLOTS[3] = {
    {LIVING_ROOM_FRAME.x + LIVING_ROOM_FRAME_W / 2 - 20, LIVING_ROOM_FRAME.y + LIVING_ROOM_WINDOW_TOP + 15},
    {LIVING_ROOM_FRAME.x + LIVING_ROOM_FRAME_W / 2 + 20, LIVING_ROOM_FRAME.y + LIVING_ROOM_WINDOW_TOP + 15},
    {LIVING_ROOM_FRAME.x + LIVING_ROOM_FRAME_W / 2, LIVING_ROOM_FRAME.y + LIVING_ROOM_WINDOW_TOP + 45}};
extern const SceneColour LIVING_ROOM_PAN_COLOURS[2];

// The one-screen rooms (screen pixels): the backgrounds' family-member and gift-box
// points, the middle of the bone HUD and of the bathroom's sink; the arrows' middles.
const ScreenPoint ROOM_FAMILY_MEMBER = {90, 120};
const ScreenPoint ROOM_GIFT_BOX = {40, 170};
const ScreenPoint ROOM_BONE_HUD = {296, 16};
const ScreenPoint ROOM_SINK = {64, 130};
const ScreenPoint ROOM_LEFT_ARROW = {16, 116};
const ScreenPoint ROOM_RIGHT_ARROW = {304, 116};

// The middle of the cat mat's name, under where the cat lies, in a room whose family
// member stands at ROOM_FAMILY_MEMBER: a tap there finds the mat, never the cat.
const ScreenPoint ROOM_CAT_MAT = {90, 126};
// The bedroom's photo of her last photographed outfit: its top-left corner and size,
// on the floor right of where she stands and below where she walks, so that it hides
// none of the room's names.
const ScreenPoint BEDROOM_PHOTO = {256, 136};
const uint16_t BEDROOM_PHOTO_W = 40, BEDROOM_PHOTO_H = 60;
// The day cycle: the night-to-day animation's length in frames.
const uint32_t NIGHT_TO_DAY_FRAMES = 24;
// The kitchen (screen pixels): the middle of each diner at the dinner table and of its
// word bubble (Mum, Dad, Bram, the baby, the heroine).
const int KITCHEN_DINER_COUNT = 5;
const ScreenPoint KITCHEN_DINERS[KITCHEN_DINER_COUNT] = {{30, 150}, {90, 150}, {150, 150}, {210, 150}, {270, 150}};
const ScreenPoint KITCHEN_BUBBLES[KITCHEN_DINER_COUNT] = {{50, 101}, {110, 101}, {170, 101}, {230, 101}, {290, 101}};

// The title's bitmap font of that name and size, as its files hold it; an empty font
// for one the title does not have.
formats::FontSource TitleFont(const std::string& name, unsigned size);

// A menu button's picture as the title stores it, for tests that look for it on the
// screen: the button's animation ("M1_ActivityButton", "M2_A3Button", "YesButton"...)
// in a state ("Active", "Inactive", "Select"...), its frame 0 as 0xRRGGBBAA pixels,
// rows top first. Empty when the title has no such button or state.
struct StoredPicture
{
    uint32_t width = 0, height = 0;
    std::vector<uint32_t> rgba;
};
StoredPicture ButtonPicture(const std::string& animation, const std::string& state);

// The words a story sequence's frame shows over boxes of their own (an object's name on
// its card, a figure's name tag, a room's or cut-scene's name): each with its box's
// top-left corner in animation space (the screen's, in the one-screen rooms) and the
// box's pixels as the screen shows them, 0 where the frame shows nothing. Empty for a
// sequence (or a frame) the story's rooms, objects, characters and cut-scenes do not
// have.
struct ShownWords
{
    std::string text;
    int left = 0, top = 0;
    StoredPicture picture;
    // For each text drawn (TitleLettering): how high its capitals stand on the picture,
    // how wide it shows against its natural width, and whether the picture's edge cuts
    // its letters.
    double capital = 0, widthShare = 1;
    bool cut = false;
};
std::vector<ShownWords> StoryWords(const std::string& animation, const std::string& sequence, uint32_t frame = 0);
// Every text a sequence's frame draws, as StoryWords gives each box, but each text alone
// with its letters' box and a pixel around it, and how it is drawn: for tests that read
// a screen's words where the game shows the picture. Empty for an animation the title
// lacks.
std::vector<ShownWords> TitleLettering(const std::string& animation, const std::string& sequence, uint32_t frame = 0);
// The sequence's "Origin" point in animation space (0, 0 when it has none): the game
// anchors a picture there, so the picture's animation space starts at the place the
// game gives less this point.
ScreenPoint TitleAnchor(const std::string& animation, const std::string& sequence);
// The animation's sequences' names, in the title's order; empty when it lacks it.
std::vector<std::string> TitleSequences(const std::string& animation);

// The surfing activity (screen pixels): where the animal added n-th (1 to 10) to a
// question's sea stands, a pelican flying or another kind swimming, and the middle of
// answer option 0 to 2 on the shown bar; each kind's body colour (the game's order,
// smallest first) and its picture as the title stores it, in the sea (its idle's frame
// 0, which the game then scales by kind) or on its answer card. The sky and the sea
// (also the cards' grounds, the pelican's sky) and the plates' yellow.
const int A1_KINDS = 5;
const uint32_t A1_SKY_RGBA = 0xA8D8F8FFu;
const uint32_t A1_SEA_RGBA = 0x3070C0FFu;
const uint32_t A1_PLATE_RGBA = 0xF8E060FFu;
ScreenPoint A1SlotPoint(int n, bool flies);
ScreenPoint A1OptionPoint(int option);
uint32_t A1AnimalColour(int kind);
StoredPicture A1AnimalPicture(int kind, bool card);

// How the title is written. With speech the numbers and every line a child needs to
// hear to play (SpokenClips) are said aloud by espeak-ng (seconds more: the run command
// asks for it, the tests do not); else they stay tones and silence.
struct TitleOptions
{
    bool speech = false;
};

// Writes the title into folder (made if missing); false when a file cannot be written.
bool WritePlaceholderTitle(const std::string& folder, const TitleOptions& options = {});
// Writes the four micro-mod packages, each a folder named after its number with its
// "meta.inf" and an empty "Files" folder, into downloads (made if missing).
bool WritePlaceholderPackages(const std::string& downloads);
} // namespace placeholder
