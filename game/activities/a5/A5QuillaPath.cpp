/*
 * Builds and consumes the queue of guide points the skater follows. AddPoint cuts each segment,
 * measured from the last queued point or from her position when the queue is empty, into steps of
 * at most MAX_SPACING. It adds each step to the buffered length and marks a point visible whenever
 * the spacing countdown runs out. The skater pops points as she reaches them, and Update drains
 * them during the finale.
 */
#include "game/activities/a5/A5QuillaPath.h"

#include "engine/core/ContextPool.h"
#include "engine/core/FixedMath.h"
#include "engine/core/PathRegistry.h"
#include "engine/physics/Particle.h"
#include "game/activities/a5/A5QuestionManager.h"
#include "game/activities/a5/A5Scene.h"
#include "game/activities/a5/A5Settings.h"

namespace game
{
const il::Fixed A5QuillaPath::MAX_SPACING = 10;
const il::Fixed A5QuillaPath::MARK_SPACING = 16;
const il::Fixed A5QuillaPath::MIN_STEP = 5;

A5QuillaPath::A5QuillaPath(il::Particle* particle, il::ContextPool& pool)
    : m_pParticle(particle), m_pPool(&pool), m_fBufferedDistance(0), m_fSpacingCountdown(0), m_bDraw(false),
      m_bDrain(false), m_guideTexture(il::TextureFormat::eRGBA)
{
    std::string path;
    const il::PathRegistry* registry = il::PathRegistry::sm_pInstance;
    // Without a path registry or the texture file, the guide texture is never loaded, but points
    // are still queued.
    if (registry == nullptr || !registry->FindFile(registry->m_vTexturesPaths, "A5_GuideLine.tex", path))
        return;
    m_guideFile.Load(path);
    m_guideFile.UpdateTexture(m_guideTexture);
}

bool A5QuillaPath::IsFreeSkate() const
{
    const A5Scene* scene = m_pPool->GetScene<A5Scene>();
    return scene != nullptr && scene->GetQMan() != nullptr && scene->GetQMan()->GetStage() == A5Stages::FreeSkate;
}

void A5QuillaPath::AddPoint(il::Vector2 p)
{
    // A 25-pixel segment with the countdown at 0 lays points 10, 10 and 5 apart. The first point
    // drives the countdown to -10, so it is visible and the countdown resets to 16; the next two
    // leave it at 6 and then 1. A segment shorter than 5 is dropped, and the next point is
    // measured from the same last point.
    il::Vector2 last = m_points.empty() ? il::Vector2(m_pParticle->m_vPosition.x, m_pParticle->m_vPosition.y)
                                        : m_points.back().position;
    const il::Vector2 delta = p - last;
    il::Fixed remaining = delta.magnitude();
    if (remaining < MIN_STEP)
        return;
    const il::Vector2 dir = delta.normalize();
    const il::Fixed angle = il::atan2(dir.y, dir.x) * il::RADIANS_TO_DEGREES;
    while (remaining > 0)
    {
        const il::Fixed step = remaining < MAX_SPACING ? remaining : MAX_SPACING;
        remaining -= step;
        m_fBufferedDistance += step;
        m_fSpacingCountdown -= step;
        const il::Vector2 position = last + dir * step;
        bool visible = false;
        if (m_fSpacingCountdown <= 0)
        {
            m_fSpacingCountdown = MARK_SPACING;
            visible = true;
        }
        m_points.push_back(A5GuidePoint{position, angle, visible});
        last = position;
    }
    if (!m_bDraw)
        return;
    // Only when the trail is drawn is the queue trimmed from its front until its length fits the
    // setting (300 by default). Trimming drops points she has not reached yet.
    const il::Fixed cap = il::Fixed(A5SettingU16("Quilla Skate Line Length", 300));
    while (!m_points.empty() && m_fBufferedDistance > cap)
        PopNextPoint();
}

void A5QuillaPath::PopNextPoint()
{
    const il::Vector2 removed = m_points.front().position;
    m_points.pop_front();
    // Emptying the queue resets the length. Otherwise the gap between the removed point and the
    // new front is subtracted.
    if (m_points.empty())
        m_fBufferedDistance = 0;
    else
        m_fBufferedDistance -= (m_points.front().position - removed).magnitude();
}

void A5QuillaPath::Clear()
{
    m_points.clear();
    m_fBufferedDistance = 0;
}

void A5QuillaPath::Update(il::u32)
{
    if (!m_bDrain)
        return;
    m_fBufferedDistance = 0;
    // Each call pops points until their gaps add up to one frame's skate speed, so the trail
    // shortens at her skating pace.
    il::Fixed budget = A5SkateSpeed(IsFreeSkate());
    while (!m_points.empty() && budget > 0)
    {
        const il::Vector2 removed = m_points.front().position;
        m_points.pop_front();
        if (m_points.empty())
            break;
        budget -= (m_points.front().position - removed).magnitude();
    }
}
} // namespace game
