#pragma once
// A solid (or outlined) axis-aligned rectangle centred on its position, drawn in one
// colour without a texture of its own; a debugging drawable for animation engines.
#include "engine/graphics/Animation.h"

namespace il
{
class RectAnimation : public Animation
{
public:
    RectAnimation(Fixed width, Fixed height);

    void SetPosition(const Vector3& position) { m_position = position; }
    void SetColor(const Vector3& colour) { m_colour = colour; }
    void SetAlpha(const Fixed& alpha) { m_alpha = alpha; }
    void SetWidth(const Fixed& width) { m_width = width; }
    void SetHeight(const Fixed& height) { m_height = height; }
    const Rectangle& GetBoundingBox() const { return m_boundingBox; }

    void CalculateBoundingBox();
    void ConfigureVertices();
    // Edges included.
    bool ContainsPoint(const Vector2& point);

    void Update(u32) override {}
    void Draw() override;

private:
    Vector3 m_colour;
    Fixed m_alpha;
    Fixed m_width;
    Fixed m_height;
    Fixed m_lineWidth;
    u8 m_bOutline;
    Rectangle m_boundingBox;
    s32 m_vertices[18];
};
} // namespace il
