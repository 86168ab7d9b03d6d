#pragma once
// The points the skating heroine skates: a queue of guide points laid every 10 pixels
// or less along the line from one added point to the next, every point that
// completes 16 pixels of travel marked visible. In free skating the visible points
// are drawn as textured marks from her to the stylus, and the queue is capped so she
// never lags more than "Quilla Skate Line Length" pixels behind; at the finale the
// trail drains away. Owned by her skater.
#include "engine/core/FixedPoint.h"
#include "engine/core/Vector2.h"
#include "engine/graphics/GLTexture.h"
#include "engine/graphics/TextureFile.h"

#include <deque>

namespace il
{
struct ContextPool;
class Particle;
} // namespace il

namespace game
{
struct A5GuidePoint
{
    il::Vector2 position;
    // Degrees: the direction of travel when the point was laid.
    il::Fixed angle;
    bool visible;
};

class A5QuillaPath
{
public:
    // Longest step between laid points, and the travel between visible marks.
    static const il::Fixed MAX_SPACING;
    static const il::Fixed MARK_SPACING;
    // A point this close to the last laid one is dropped.
    static const il::Fixed MIN_STEP;

    A5QuillaPath(il::Particle* particle, il::ContextPool& pool);
    virtual ~A5QuillaPath() = default;
    A5QuillaPath(const A5QuillaPath&) = delete;
    A5QuillaPath& operator=(const A5QuillaPath&) = delete;

    void AddPoint(il::Vector2 p);
    void PopNextPoint();
    void Clear();
    il::Vector2 GetNextPoint() const { return m_points.front().position; }
    bool IsEmpty() const { return m_points.empty(); }
    il::Fixed GetBufferedDistance() const { return m_points.empty() ? il::Fixed(0) : m_fBufferedDistance; }
    // The drain of the finale.
    void Update(il::u32 ms);
    void Draw();
    void DrawPoint(const A5GuidePoint& point);

    void SetDraw(bool draw) { m_bDraw = draw; }
    void SetDrain(bool drain) { m_bDrain = drain; }
    const std::deque<A5GuidePoint>& GetPoints() const { return m_points; }
    il::Fixed GetSpacingCountdown() const { return m_fSpacingCountdown; }

private:
    bool IsFreeSkate() const;

    il::Particle* m_pParticle;
    il::ContextPool* m_pPool;
    std::deque<A5GuidePoint> m_points;
    il::Fixed m_fBufferedDistance;
    il::Fixed m_fSpacingCountdown;
    bool m_bDraw;
    bool m_bDrain;
    il::TextureFile m_guideFile;
    il::GLTexture m_guideTexture;
};
} // namespace game
