#pragma once
// A window covering the whole screen with a solid colour whose opacity (the level)
// ramps linearly in host time: fading out raises it to fully covered, fading in lowers
// it to clear. The framework's screen transition owns one and drives it when scenes
// change.
#include "engine/graphics/Window.h"

namespace il
{
class Fader : public Window
{
public:
    Fader();
    ~Fader() override;

    void Update(u32 ms) override;
    void Draw() override;

    // A running fade goes on from its own start values.
    void SetLevel(Fixed level) { m_level = level; }
    Fixed GetLevel() const { return m_level; }
    bool IsFadeComplete() const { return m_rate == 0; }
    // Toward 0 (clear) over ms milliseconds (below 32,768); 0 ms: at once.
    void FadeIn(u16 ms);
    // Toward 1.0 (covered) over ms milliseconds (below 32,768); 0 ms: at once.
    void FadeOut(u16 ms);
    // Two triangles over the active screen, turned with its orientation.
    void SetupVertices();

    Fixed GetRate() const { return m_rate; }
    u32 GetVertexOrientation() const { return m_uVertexOrientation; }

private:
    void StartFade(Fixed target, u16 ms);

    u32 m_uVertexOrientation;
    s16 m_vertices[6][3];
    Fixed m_rate;
    Fixed m_level;
    Fixed m_targetLevel;
    Fixed m_startLevel;
    u32 m_uStartTime;
    u32 m_uEndTime;
    Fixed m_colour[3];
};
} // namespace il
