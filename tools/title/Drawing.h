#pragma once
// The placeholder title's pictures, drawn with Cairo: a canvas the size of a sequence's
// rectangle, and the shapes every part of the game draws on it (labelled boxes, simple
// figures, arrows, counted items). Text is set in DejaVu Sans through fontconfig, so a
// picture reads the same wherever the title is written.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace placeholder
{
class Canvas
{
public:
    // A transparent width x height picture.
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    cairo_t* Context() { return m_pContext; }

    // 0xRRGGBBAA colours throughout.
    void SetColour(uint32_t rgba);
    void Fill(uint32_t rgba);
    void Box(double x, double y, double w, double h, uint32_t fill, double radius = 0);
    void Frame(double x, double y, double w, double h, uint32_t line, double width, double radius = 0);
    void Disc(double cx, double cy, double r, uint32_t fill);
    void Line(double x0, double y0, double x1, double y1, uint32_t rgba, double width);
    // Text centred on (cx, cy) in a sans face of the given pixel size, shrunk to fit
    // maxWidth when that is given; bold when asked. Returns the width it took.
    double Text(const std::string& text, double cx, double cy, double size, uint32_t rgba, double maxWidth = 0,
                bool bold = true);
    // Text over a box of its own (a name tag or a caption), centred on (cx, cy).
    void Tag(const std::string& text, double cx, double cy, double size, uint32_t fill, uint32_t ink,
             double maxWidth = 0);
    // An arrow filling the box, pointing towards (dx, dy) (one of them 0, the other +-1).
    void Arrow(double x, double y, double w, double h, int dx, int dy, uint32_t fill);
    // A five-pointed star centred on (cx, cy).
    void Star(double cx, double cy, double r, uint32_t fill);
    // A padlock standing for a locked choice.
    void Padlock(double cx, double cy, double size, uint32_t fill);

    // The picture as 0xRRGGBBAA pixels, rows top first (straight, not premultiplied).
    std::vector<uint32_t> Pixels() const;

private:
    int m_iWidth, m_iHeight;
    cairo_surface_t* m_pSurface;
    cairo_t* m_pContext;
};

// A simple standing figure: a head, a body and two arms and legs, with a name tag
// under it. The pose turns a gesture into different arm and leg positions.
struct Pose
{
    double leftArm = 200, rightArm = -20; // degrees from pointing down, outwards positive
    double legSpread = 10;
    double bodyTilt = 0;
    bool mouthOpen = false;
};
// A pose of its own for each gesture name (the same name always the same pose).
Pose PoseFor(const std::string& gesture);
void DrawFigure(Canvas& canvas, double cx, double top, double height, uint32_t body, const Pose& pose,
                const std::string& name);
// A small four-legged animal (cat or dog) facing right, with a name tag.
void DrawPet(Canvas& canvas, double cx, double cy, double size, uint32_t fur, const std::string& name);

// What a sequence draws over its rectangle, frame by frame; the label, when there is
// one, goes over it.
using Drawer = std::function<void(Canvas& canvas, uint32_t frame)>;

// Ready drawers for the common pictures.
// A box of the sequence's colour with its words in the middle; a highlighted button
// gets a thick white frame.
Drawer LabelledBox(const std::string& label, uint32_t fill, bool highlighted = false);
// A figure in the given pose, with a caption of the pose's name at the top.
Drawer PosedFigure(const std::string& name, uint32_t body, const std::string& gesture);
// Text in the colour that reads best on a fill.
uint32_t InkFor(uint32_t fill);

// Has Cairo's and fontconfig's font caches, which live as long as the process, freed
// when it exits (once, however often it is called), so that a leak check at exit sees
// only the program's own memory. Every canvas asks for it.
void ReleaseFontCachesAtExit();
} // namespace placeholder
