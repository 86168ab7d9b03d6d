#pragma once
// The placeholder title's pictures, drawn with Cairo: a canvas the size of a sequence's
// rectangle, and the shapes every part of the game draws on it (boxes, text, name tags,
// arrows, stars, bones, gift boxes). Text is set in DejaVu Sans through fontconfig, so
// a picture reads the same wherever the title is written.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace placeholder
{
const double PI = 3.14159265358979323846;

// Thrown by a drawing of text whose capital letters would stand under
// Canvas::MIN_CAPITAL pixels on the picture, by its size or by the picture's scaling, or
// that would have to shrink under that to fit its width: the title is then not written,
// rather than shown with words too small to read on the device's screen.
class TextTooSmall : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class Canvas
{
public:
    // The least height of a capital letter, from its top to the baseline, of any text on
    // a picture, in the picture's pixels (which are the device's).
    static constexpr double MIN_CAPITAL = 9;
    // The size of the smallest words on an unscaled picture, whose capitals stand
    // MIN_CAPITAL high.
    static constexpr double SMALL_TEXT = 12;
    // The least share of its natural width that words may be pressed to and still read
    // at a glance on the device's screen.
    static constexpr double LEAST_WIDTH_SHARE = 2.0 / 3.0;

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
    void Ellipse(double cx, double cy, double rx, double ry, uint32_t fill);
    // The half of an ellipse above its middle line (below it when down), filled and
    // edged: a cap, a dome, a bowl.
    void Dome(double cx, double cy, double rx, double ry, uint32_t fill, bool down = false);
    // A circle's outline.
    void Ring(double cx, double cy, double r, uint32_t line, double width);
    // A closed shape through the points, or through the path drawn so far on Context(),
    // filled and edged (in thin black unless told otherwise).
    void Polygon(std::initializer_list<std::pair<double, double>> points, uint32_t fill);
    void FillPath(uint32_t fill, uint32_t line = 0x000000FFu, double width = 0.8);
    void Line(double x0, double y0, double x1, double y1, uint32_t rgba, double width);
    // Text centred on (cx, cy) in a sans face of the given pixel size, shrunk to fit
    // maxWidth when that is given (never under MIN_CAPITAL: TextTooSmall when it would
    // take less); bold when asked. Returns the width it took.
    double Text(const std::string& text, double cx, double cy, double size, uint32_t rgba, double maxWidth = 0,
                bool bold = true);
    // How wide the text would be.
    double TextWidth(const std::string& text, double size, bool bold = true);
    // How high the sans face's capitals stand on the picture at a size, under the
    // scaling in force now; and the least size at which they stand MIN_CAPITAL high.
    double Capital(double size);
    double LeastTextSize();
    // Text over a box of its own (a name tag or a caption), centred on (cx, cy), narrowed
    // to fit maxWidth.
    void Tag(const std::string& text, double cx, double cy, double size, uint32_t fill, uint32_t ink,
             double maxWidth = 0);
    // An arrow filling the box, pointing towards (dx, dy) (one of them 0, the other +-1).
    void Arrow(double x, double y, double w, double h, int dx, int dy, uint32_t fill);
    // A five-pointed star centred on (cx, cy).
    void Star(double cx, double cy, double r, uint32_t fill);
    // A padlock standing for a locked choice.
    void Padlock(double cx, double cy, double size, uint32_t fill);
    // Words wrapped onto as few lines as fit maxWidth (shrunk down to the least size
    // when they do not; a word too long even then is broken with a hyphen), over a box
    // of their own whose top edge is at top. Returns the box's bottom edge.
    double Note(const std::string& text, double cx, double top, double size, double maxWidth, uint32_t fill,
                uint32_t ink);
    // The height such a note takes.
    double NoteHeight(const std::string& text, double size, double maxWidth);
    // A dog's bone lying across (cx, cy), length long, outlined in black.
    void Bone(double cx, double cy, double length, uint32_t fill);
    // A wrapped present: a box with a lid, a ribbon across both ways and a bow on top.
    void GiftBox(double x, double y, double w, double h, uint32_t paper, uint32_t ribbon);

    // The picture as 0xRRGGBBAA pixels, rows top first (straight, not premultiplied).
    std::vector<uint32_t> Pixels() const;

    // Words set over a box of their own (tags and notes) in the order drawn, each with
    // the box it took on the picture: what a person reads there, and a test looks for.
    struct Words
    {
        std::string text;
        double left, top, right, bottom;
    };
    const std::vector<Words>& WordsDrawn() const { return m_words; }
    // Every text drawn, in the order drawn, with the box its letters take on the picture,
    // how high its capitals stand there and how wide it shows against its natural width
    // (1 unless narrowed): what decides whether a person can read it.
    struct Lettering
    {
        std::string text;
        double left, top, right, bottom;
        double capital, widthShare;
    };
    const std::vector<Lettering>& LetteringDrawn() const { return m_lettering; }

private:
    // A note's lines, the size that fits them and the height of its box.
    struct NoteLayout
    {
        std::vector<std::string> lines;
        double size, lineHeight, height;
    };
    NoteLayout LayOutNote(const std::string& text, double size, double maxWidth);
    // A word cut into pieces that each fit room at size, all but the last ending in a
    // hyphen.
    std::vector<std::string> BreakWord(const std::string& word, double size, double room);
    // Keeps the words' box (x, y, w, h under the current transformation) in m_words.
    void KeepWords(const std::string& text, double x, double y, double w, double h);
    // The box (x, y, w, h under the current transformation) on the picture.
    void DeviceBox(double x, double y, double w, double h, double& left, double& top, double& right,
                   double& bottom) const;

    int m_iWidth, m_iHeight;
    cairo_surface_t* m_pSurface;
    cairo_t* m_pContext;
    std::vector<Words> m_words;
    std::vector<Lettering> m_lettering;
};

// Draws a picture made for a probeW x probeH canvas, scaled and centred so that what it
// covers fills the box (x, y, w, h): keeping its proportions, or stretched to fill
// the box both ways.
void FitInto(Canvas& canvas, double x, double y, double w, double h, int probeW, int probeH,
             const std::function<void(Canvas&)>& draw, bool stretch = false);
// Words on a small picture: narrowed as far as they must to fit maxWidth (down to half
// their width) rather than made smaller.
void NarrowText(Canvas& canvas, const std::string& text, double cx, double cy, double size, uint32_t ink,
                double maxWidth);
// Text in the colour that reads best on a fill.
uint32_t InkFor(uint32_t fill);

// Has Cairo's and fontconfig's font caches, which live as long as the process, freed
// when it exits (once, however often it is called), so that a leak check at exit sees
// only the program's own memory. Every canvas asks for it.
void ReleaseFontCachesAtExit();
} // namespace placeholder
