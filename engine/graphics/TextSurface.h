#pragma once
// A drawable holding a batch of text runs drawn in one pass. Its user sets it up once
// with a capacity of glyphs, queues runs with DrawText (one line of text in one font,
// colour and alignment, placed in a rectangle or about a point) and lets the
// animation engine or a window draw it every frame; Clear discards the runs so the
// text can be rebuilt. The debug overlay and the error screen use one for their
// strings.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Rectangle.h"

#include <list>
#include <string>
#include <vector>

namespace il
{
class Font;

struct TextAlignment
{
    enum eHorizontal
    {
        eLeft = 0,
        eRight = 1,
        eCentreHorizontal = 2
    };
    enum eVertical
    {
        eTop = 0,
        eBottom = 1,
        eCentreVertical = 2
    };
};

// How a run of text is drawn.
struct TextProperties
{
    Vector3 colour;
    Fixed alpha;
    Vector3 shadowColour;
    Fixed shadowAlpha;
    u32 horizontalAlignment; // TextAlignment::eHorizontal; other values: left
    u32 verticalAlignment;   // TextAlignment::eVertical; other values: top
    s8 shadowOffsetX;        // whole pixels
    s8 shadowOffsetY;
    u8 unused;
    u8 shadowOn;

    // Left and top aligned, shadow off.
    static TextProperties Make(const Vector3& colour, Fixed alpha, const Vector3& shadowColour, Fixed shadowAlpha,
                               s8 shadowOffsetX, s8 shadowOffsetY);
};

// One queued run.
struct TextBlock
{
    Font* font;
    Rectangle requested;
    // x, y of the run's top-left corner after alignment and snapping; then the laid-out
    // width and height.
    Fixed x;
    Fixed y;
    Fixed width;
    Fixed height;
    u32 firstVertex;
    u32 triangleCount;
    TextProperties properties;
};

class TextSurface : public Animation
{
public:
    TextSurface();
    ~TextSurface() override = default;

    // Called once, before the first DrawText: room for maxGlyphs visible glyphs;
    // width and height (whole pixels) serve only the hit tests.
    void Initialise(u32 width, u32 height, u32 maxGlyphs);

    // Queues one run placed in rect; a run that does not fit in the remaining room is
    // dropped.
    void DrawText(const std::string& text, Font* font, const Rectangle& rect, const TextProperties& properties);
    // Aligned about the point (x, y).
    void DrawText(const std::string& text, Font* font, Fixed x, Fixed y, const TextProperties& properties);
    void Clear();

    // Where the runs are drawn from (snapped to whole pixels) and at which depth.
    void SetPosition(const Vector3& position) { m_position = position; }

    void Update(u32 ms) override;
    void Draw() override;
    bool HitTest(const Vector2& p) const override;
    bool HitTestBounds(const Vector2& p) const override;

    u32 GetWidth() const { return m_uWidth; }
    u32 GetHeight() const { return m_uHeight; }
    void SetClearColor(const Vector3& colour) { m_clearColour = colour; }
    const Vector3& GetClearColor() const { return m_clearColour; }
    void SetClearAlpha(const Fixed& alpha) { m_clearAlpha = alpha; }
    const Fixed& GetClearAlpha() const { return m_clearAlpha; }

    const std::list<TextBlock>& GetRuns() const { return m_runs; }
    u32 GetCapacity() const { return m_uCapacity; }
    u32 GetUsedTriangles() const { return m_uUsed; }

private:
    void DrawRun(const TextBlock& run) const;

    Vector3 m_clearColour;
    Fixed m_clearAlpha;
    u32 m_uWidth;
    u32 m_uHeight;
    u32 m_uCapacity;
    u32 m_uUsed;
    // Two (x, y) shorts and two (s, t) 16.16 values per vertex, three vertices a
    // triangle, two triangles a glyph.
    std::vector<s16> m_vertices;
    std::vector<Fixed> m_texCoords;
    std::list<TextBlock> m_runs;
};
} // namespace il
