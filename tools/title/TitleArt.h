#pragma once
// The placeholder title's building blocks, shared by the files that write each part of
// the game's art: a sequence is a rectangle, some frames long, with named points; the
// rectangle is also its "Hotspot0" and its bounds. It shows a picture drawn on it (its
// label on a box of its colour, or what its drawer draws), or else only its colour.
// Each part of the game has its own writer (below), which the title runs in turn.
#include "tools/title/Drawing.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace placeholder
{
const uint32_t SCREEN_W = 320;
const uint32_t SCREEN_H = 240;
const uint16_t W = SCREEN_W;
const uint16_t H = SCREEN_H;

const uint32_t BLACK = 0x000000FFu;
const uint32_t WHITE = 0xFFFFFFFFu;
const uint32_t YELLOW = 0xF8E020FFu;
const uint32_t GREEN = 0x20C040FFu;
const uint32_t RED = 0xE03020FFu;
const uint32_t GREY = 0x808080FFu;
const uint32_t PINK = 0xF0A0C0FFu;
const uint32_t BLUE = 0x4060E0FFu;

struct Point
{
    const char* name;
    int16_t x, y;
};

// A named rectangle in animation space, edges included.
struct Rect
{
    const char* name;
    int16_t left, top, right, bottom;
};

struct Sequence
{
    std::string name;
    uint32_t frames;
    uint32_t rgba;
    uint16_t width, height;
    std::vector<Point> points;
    // Nothing drawn on the first and last frames; in a sequence of several frames, the
    // points there a screen higher (the reward pop-up rests on them between notices,
    // and its texts ride on its point).
    bool restsHidden = false;
    // Where the rectangle's top-left corner stands in animation space.
    int16_t left = 0, top = 0;
    // How many pixels "Hotspot0" grows per frame towards the middle frame, and
    // shrinks after it.
    int16_t growth = 0;
    // Added to the colour once per frame, so that each frame looks different.
    uint32_t frameStep = 0;
    // A world character's frame: "Collision" and "Body0" rectangles over the picture.
    bool character = false;
    // More rectangles over the picture, as "Hotspot0" (a word bubble's "Hotspot1").
    std::vector<std::string> rects = {};
    // A "SoundFX" marker carrying the hash of this name on frame markerFrame (none when
    // null).
    const char* marker = nullptr;
    uint32_t markerFrame = 0;
    // More "SoundFX" markers, each a name on a frame of its own (a response that says
    // a line and makes a sound).
    std::vector<std::pair<const char*, uint32_t>> moreMarkers = {};
    // Rectangle series of their own on every frame; one named "Hotspot0" replaces the
    // rectangle's own.
    std::vector<Rect> areas = {};
    // Words shown in the middle of the rectangle, on a box of its colour (or over what
    // the drawer drew).
    std::string label = {};
    // The picture of each frame, drawn on a canvas the size of the rectangle.
    Drawer draw = {};
};

// The sequence with words on it, or a picture of its own.
Sequence Labelled(Sequence sequence, std::string label);
Sequence Drawn(Sequence sequence, Drawer draw);
// A screen's caption: its words in black on a light tag centred on (x, y), narrowed to
// maxWidth when given.
void Caption(Canvas& canvas, const std::string& caption, double x, double y = 12, double maxWidth = 0);

struct Animation
{
    std::string name;
    std::vector<Sequence> sequences;
    // The layer every frame is drawn on.
    const char* layer = "Main";
};

// The named sequence of the named animation among these; null when there is none.
const Sequence* FindSequence(const std::vector<Animation>& animations, const std::string& animation,
                             const std::string& sequence);

// A drawn or labelled sequence's frame as the title stores it: its picture at the
// rectangle's size, each pixel cut to 5-5-5-1 and widened back to 8 bits a channel
// (0xRRGGBBAA, rows top first), which is what a screen shows where it is drawn.
std::vector<uint32_t> StoredFrame(const Sequence& sequence, uint32_t frame);

// The words a drawn sequence's frame shows over boxes of their own (name tags, a
// card's name), each with the pixels its box covers on the frame (edges included).
struct FrameWords
{
    std::string text;
    int left, top, right, bottom;
};
std::vector<FrameWords> WordsOnFrame(const Sequence& sequence, uint32_t frame);
// Every text a drawn sequence's frame shows, each with the pixels its letters touch on
// the frame (a pixel more all round, so that what crowds it shows too), how high its
// capitals stand, how wide it shows against its natural width, and whether the frame's
// edge cuts its letters.
struct FrameLettering
{
    FrameWords box;
    double capital, widthShare;
    bool cut;
};
std::vector<FrameLettering> LetteringOnFrame(const Sequence& sequence, uint32_t frame);

// How many frames a talking heroine's gesture lasts at the animations' 12 frames a
// second: the number in its name ("Idle12Talk" 12, "Side6" 6, "Nod3" 3), else a short
// move's GESTURE_FRAMES ("NodOnce", "ToCamera"). The game waits on a line's gestures, not
// on its clip, and the lines' gesture lists are made for frames so counted.
const uint32_t GESTURE_FRAMES = 12;
uint32_t GestureFrames(const std::string& gesture);

// How many frames each talking gesture of a speaker's lip-flap library lasts
// (TalkFrames.cpp), from the rows of the speaker's gesture table as the game holds it, a
// line a row: its clip, then its gestures played one after another while it is said
// ("QUBR0014 Explorer_LiftRobotTalk Explorer_Idle1*2": a gesture "*n" plays n times;
// each name after the prefix). Every line's gestures last at least as long as the line is
// said (SaidFrames) and overrun it as little as the shared gestures allow.
std::map<std::string, uint32_t> TalkFrames(const std::vector<std::string>& rows, const std::string& prefix = "");

// Makes the folder and any missing parent.
bool MakeFolder(const std::string& path);
// Writes "AnimData/<name>" (the animation) under the title folder.
bool WriteAnimation(const std::string& folder, const Animation& animation);
bool WriteAnimations(const std::string& folder, const std::vector<Animation>& animations);
// Writes "Audio/<name>.ogg": a tone of toneHz (0: silence), frames samples at 16 kHz.
bool WriteTone(const std::string& folder, const std::string& name, uint32_t toneHz, uint32_t frames);
// Copies "Audio/<names[0]>.ogg" to every other name: a sound heard under several names
// is encoded once (encoding is slow under the ARM emulator).
bool CopyClipToNames(const std::string& folder, const std::vector<std::string>& names);
// Writes the same silence of frames samples under every name.
bool WriteSilences(const std::string& folder, const std::vector<std::string>& names, uint32_t frames);
// The feedback effects (EffectSounds.cpp): each a sound of its own, no words, written
// after every part so that none is left silent; speech never changes them.
std::vector<std::string> EffectSoundNames();
bool WriteEffectSounds(const std::string& folder);

// The boot path's, the menus' and the shell's windows' animations, their buttons
// among them (PlaceholderTitle.cpp).
std::vector<Animation> ShellAnimations();

// The parts of the game, each writing its own art and sounds into the title folder.
// Every font the game loads, readable bitmap fonts.
bool WriteFonts(const std::string& folder);
bool WriteHeroineArt(const std::string& folder);
bool WriteDressUpArt(const std::string& folder);
bool WritePaintingArt(const std::string& folder);
bool WriteFamilyArt(const std::string& folder);
bool WriteClickablesArt(const std::string& folder);
bool WriteSurfingArt(const std::string& folder);
// The surfing activity's animations as WriteSurfingArt writes them.
std::vector<Animation> SurfingAnimations();
bool WriteSkatingArt(const std::string& folder);
bool WriteCookingArt(const std::string& folder);
// The skating and cooking activities' animations as their writers write them.
std::vector<Animation> SkatingAnimations();
std::vector<Animation> CookingAnimations();
bool WriteLivingRoomArt(const std::string& folder);

// The living room's part of its clickables library (LivingRoomArt.cpp): the picture
// frame's three slot points and the mini paintings shown there.
std::vector<Point> PictureFrameSlots();
std::vector<Sequence> MiniPaintings();
// A painting (0 to A3_PAINTINGS - 1) as it looks finished, small, filling the canvas
// (PaintingArt.cpp).
Drawer A3PaintedPicture(int painting);
// The painting activity's animations as the title writes them: each painting's
// ("A3_Painting1"...) thumbnails, whole picture and areas, the studio, the pots, the
// dots and the heroine.
std::vector<Animation> PaintingAnimations();
bool WriteRoomsArt(const std::string& folder);
bool WriteDayCycleArt(const std::string& folder);
bool WriteKitchenArt(const std::string& folder);
// The story's animations as the writers above write them: the rooms' objects and
// arrows, the heroine's movement and lip-flap libraries, the family and pets, and the
// kitchen's table and diners, the one-screen rooms' backgrounds and things, and the
// day cycle's bedroom and cut-scenes.
std::vector<Animation> ClickablesAnimations();
std::vector<Animation> QuillaAnimations();
std::vector<Animation> FamilyAnimations();
std::vector<Animation> KitchenAnimations();
std::vector<Animation> RoomsAnimations();
std::vector<Animation> DayCycleAnimations();
// All of the story's above, one after another (StoryWords.cpp).
std::vector<Animation> StoryAnimations();
// The rooms' additions to the clickables' libraries and to the heroine's movement (in
// her winter clothes or not).
std::vector<Sequence> RoomsClickablesExtras(const std::string& library);
std::vector<Sequence> RoomsHeroineSequences(bool winter);

// The heroine as every part of the title draws her (HeroineArt.cpp): a figure named
// "Quilla" (or as named, no tag when empty) in her dress, or her coat and hat in
// winter; and her picture in a movement sequence, posed, walking and carrying the cat
// as the sequence's name says.
FigureParts DrawHeroine(Canvas& canvas, double cx, double top, double height, const Pose& pose, bool winter,
                        const std::string& name = "Quilla");
Drawer HeroineMoving(const std::string& sequence, bool winter);
// Her picture in a room's movement and lip-flap sequences: its size and her feet's
// middle, the "Origin" that stands where she stands; and that picture drawn in pose
// with its top left corner at (left, top), as a response that shows her in her place.
const uint16_t ROOM_HEROINE_W = 32, ROOM_HEROINE_H = 64;
const Point ROOM_HEROINE_FEET = {"Origin", ROOM_HEROINE_W / 2, ROOM_HEROINE_H};
FigureParts DrawRoomHeroine(Canvas& canvas, double left, double top, const Pose& pose, bool winter);
// A member of the family ("Mum", "Dad", "Bram", "Rudwick" or "Quilla") in a gesture;
// an idle's second frame blinks, a talking gesture's mouth opens in one frame and shuts
// in the next (FamilyArt.cpp).
Drawer FamilyMemberLook(const std::string& member, const std::string& gesture, bool talking = false);
// A story room's background (RoomsArt.cpp): a wall over a floor from
// ROOM_FLOOR_TOP down, with the room's name at the top.
const double ROOM_FLOOR_TOP = 100;
Drawer RoomBackdrop(const std::string& caption, uint32_t wall, uint32_t floor);
// The cat's fur, in her arms and on its mat.
const uint32_t CAT_FUR = 0xF08020FFu;
} // namespace placeholder
