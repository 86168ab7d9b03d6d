#pragma once
// The figures, pets and ready drawers of the placeholder title's pictures: simple
// standing people posed by what a gesture's name says, cats and dogs, named boxes,
// all drawn on a Canvas.
#include "tools/title/Canvas.h"

#include <cstdint>
#include <functional>
#include <string>

namespace placeholder
{
// The colour of an open mouth, a figure's or a pet's.
const uint32_t MOUTH_RGBA = 0x802020FFu;
// A simple standing figure: a head, a body and two arms and legs, with a name tag
// under it. The pose turns a gesture into different arm and leg positions.
struct Pose
{
    // Upper arms and legs in degrees from pointing down, outwards positive (180 is
    // straight up); a bend turns the forearm further by that much.
    double leftArm = 20, rightArm = 20;
    double legSpread = 10;
    double bodyTilt = 0;
    bool mouthOpen = false;
    double leftBend = 0, rightBend = 0;
    // Degrees the head leans to the figure's left (negative) or right.
    double headTilt = 0;
    // Where the eyes look: -1 up, 1 down; and which way the figure faces: -1 to the
    // screen's left, 1 to its right, 0 out of the screen.
    int gaze = 0, facing = 0;
    bool eyesClosed = false;
    // A walking step: one leg this many degrees forward, the other back.
    double step = 0;
};
// The pose a gesture's name describes: its words ("Talk", "Nod", "OneArm", "Stretch",
// "LookUp", "LeanIn", "Phone", "Wave"...) each move a part, and a name with none of
// them still gets a rest pose of its own.
Pose PoseFor(const std::string& gesture);
// Where a figure's parts stand (before its pose's tilt), so that clothes, props and
// skates can be drawn on it; the figure itself is drawn from the same layout.
struct FigureLayout
{
    double cx, top, headR, neck, hip, limb, upperArm, forearm, legLength, halfWidth;
    double HeadY() const { return top + headR; }
    // Where an arm starts, and the end of an arm or leg: side -1 left, +1 right.
    void Shoulder(int side, double& x, double& y) const;
    void Hand(const Pose& pose, int side, double& x, double& y) const;
    void Foot(const Pose& pose, int side, double& x, double& y) const;
};
FigureLayout LayoutFigure(double cx, double top, double height, bool named);
// Where a drawn figure's head and hands ended up, for the things it holds.
struct FigureParts
{
    double headX, headY, headRadius;
    double leftHandX, leftHandY, rightHandX, rightHandY;
};
FigureParts DrawFigure(Canvas& canvas, double cx, double top, double height, uint32_t body, const Pose& pose,
                       const std::string& name);
// A small four-legged animal facing right, with a name tag: a cat has pointed ears
// and a raised tail, a dog floppy ears.
enum class PetKind
{
    Cat,
    Dog,
};
// What the animal does: its tail turned by degrees (up positive), mouth open, eyes
// shut, lying down with its legs tucked under.
struct PetPose
{
    double tail = 0;
    bool mouthOpen = false;
    bool eyesClosed = false;
    bool lying = false;
};
void DrawPet(Canvas& canvas, double cx, double cy, double size, uint32_t fur, const std::string& name,
             PetKind kind = PetKind::Dog, const PetPose& pose = PetPose());
// An art name as words: "ToiletPaper" is "Toilet Paper", "Trash_Can" "Trash Can",
// "Idle16Talk" "Idle16 Talk".
std::string Words(const std::string& name);

// What a sequence draws over its rectangle, frame by frame; the label, when there is
// one, goes over it.
using Drawer = std::function<void(Canvas& canvas, uint32_t frame)>;

// Ready drawers for the common pictures.
// A box of the sequence's colour with its words in the middle; a highlighted button
// gets a thick white frame.
Drawer LabelledBox(const std::string& label, uint32_t fill, bool highlighted = false);
// A figure in the given pose, under an empty band as high as a caption of the pose's
// name would be.
Drawer PosedFigure(const std::string& name, uint32_t body, const std::string& gesture);
// A gesture's caption: its words less the prefix that names the outfit, the scene,
// what is carried or the side it is seen from ("Explorer_", "Dinner_Table_", "Phone_",
// "Front_Mogga_", "Front_"...).
std::string GestureCaption(const std::string& gesture);
} // namespace placeholder
