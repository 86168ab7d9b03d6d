/*
 * Moves the heroine along her path and chooses her animation. PrePhysics sets her velocity toward
 * the next path point at the skate speed. Update then drains the path, steps the states at rest,
 * pushing off, gliding and stopping, picks a facing from her velocity or the next point, and, when
 * the trail is drawn, paints her movement onto the scene's canvas. Each state change zeroes her
 * velocity unless she is gliding, tells the listeners, and restarts the animation named by her
 * facing and state.
 */
#include "game/activities/a5/A5QuillaSkater.h"

#include "engine/core/ContextPool.h"
#include "engine/core/FixedMath.h"
#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "framework/ui/Canvas.h"
#include "game/activities/a5/A5QuestionManager.h"
#include "game/activities/a5/A5Quilla.h"
#include "game/activities/a5/A5QuillaPath.h"
#include "game/activities/a5/A5Scene.h"
#include "game/activities/a5/A5Settings.h"

namespace game
{
namespace
{
struct Sector
{
    double from; // degrees, inclusive
    il::u32 direction;
};

// Ascending lower bounds; below the first, and from 157.5 on, she faces left.
const Sector SECTORS[] = {{-157.5, 6}, {-112.5, 0}, {-67.5, 7}, {-22.5, 3},
                          {22.5, 5},   {67.5, 1},   {112.5, 4}, {157.5, 2}};
const il::u32 LEFT = 2;

// The centre of each direction's sector plus 45 degrees.
const double REFERENCE_ANGLES[8] = {-45, 135, -135, 45, 180, 90, -90, 0};

// Parts of the movement sequence names, plain and spinning.
struct DirectionName
{
    const char* plain;
    const char* spinning;
};
const DirectionName DIRECTION_NAMES[8] = {
    {"_Facing_Up", "_Up"},          {"_Facing_Down", "_Down"},        {"_Left", "_Left"},
    {"_Right", "_Right"},           {"_Left_3q", "_Left_Down_3q"},    {"_Right_3q", "_Right_Down_3q"},
    {"_Left_Up_3q", "_Left_Up_3q"}, {"_Right_Up_3q", "_Right_Up_3q"},
};
const char* const STATE_NAMES[4] = {"_Idle", "_Push_Off", "_Glide", "_Stop"};

const il::Fixed HALF_SECTOR = 45;
} // namespace

il::u32 A5QuillaSkater::SectorOf(il::Fixed degrees)
{
    // The last sector whose lower bound the angle reaches wins. At 30 degrees the bounds from
    // -157.5 to 22.5 all pass, giving 5; at -170 none pass, so she faces LEFT.
    il::u32 direction = LEFT;
    for (const Sector& sector : SECTORS)
        if (degrees >= il::Fixed(sector.from))
            direction = sector.direction;
    return direction;
}

// Masking with 7 keeps any index inside the table.
il::Fixed A5QuillaSkater::ReferenceAngle(il::u32 direction) { return il::Fixed(REFERENCE_ANGLES[direction & 7]); }

il::u32 A5QuillaSkater::NextDirection(il::u32 direction, il::u32 lastRaw, il::u32 raw, il::Fixed a, bool force)
{
    il::Fixed off = a - ReferenceAngle(direction);
    if (off < 0)
        off = -off;
    // She keeps her facing unless the turn is forced, the raw sector repeats, or the angle is more
    // than 45 off her reference. Facing 5 (reference 90), an angle of 80 in new sector 1 is only
    // 10 off, so she stays at 5; if the next update reads sector 1 again, she turns.
    return force || raw == lastRaw || off > HALF_SECTOR ? raw : direction;
}

il::u32 A5QuillaSkater::SequenceFor(il::u32 direction, eSkateStates state, bool spinOnStop)
{
    // Direction 3 with state index 2 gives "Quilla" + "_Right" + "_Glide". With a spin on stop,
    // direction 4 while stopping gives "Quilla_Spin" + "_Left_Down_3q" with no state part.
    const bool spinning = spinOnStop && state == eStopping;
    il::u32 hash = il::HashString("Quilla");
    if (spinning)
        hash = il::HashAppend(hash, "_Spin");
    const DirectionName& name = DIRECTION_NAMES[direction & 7];
    hash = il::HashAppend(hash, spinning ? name.spinning : name.plain);
    if (!spinning)
        hash = il::HashAppend(hash, STATE_NAMES[state & 3]);
    return hash;
}

A5QuillaSkater::A5QuillaSkater(A5Quilla* heroine)
    : m_pQuilla(heroine), m_pPath(nullptr), m_pAnimation(heroine->GetTileAnimation()), m_bForceDirectionChange(false),
      m_bSpinOnStop(false), m_bDrawPath(false), m_bTracePointAdded(false), m_uDirection(1), m_uLastRawDirection(1),
      m_eState(eAtRest), m_tracingSound(this), m_pCanvas(nullptr)
{
    // The canvas is fetched only when the pool has the scene, and without it no trail is painted.
    // The previous position starts at her current one, so the first painted segment has zero
    // length.
    if (A5Scene* scene = heroine->GetContextPool().GetScene<A5Scene>())
        m_pCanvas = scene->GetCanvas();
    m_pPath = new A5QuillaPath(&heroine->GetParticle(), heroine->GetContextPool());
    m_vPreviousPosition = GetPosition();
}

A5QuillaSkater::~A5QuillaSkater()
{
    delete m_pPath;
    m_tracingSound.Stop();
}

void A5QuillaSkater::SetDrawPath(bool draw)
{
    m_bDrawPath = draw;
    m_pPath->SetDraw(draw);
}

bool A5QuillaSkater::IsFreeSkate() const
{
    const A5Scene* scene = m_pQuilla->GetContextPool().GetScene<A5Scene>();
    return scene != nullptr && scene->GetQMan() != nullptr && scene->GetQMan()->GetStage() == A5Stages::FreeSkate;
}

il::Particle* A5QuillaSkater::GetParticle() { return &m_pQuilla->GetParticle(); }

il::Vector2 A5QuillaSkater::GetPosition() const
{
    const il::Vector3 at = m_pQuilla->GetPosition();
    return il::Vector2(at.x, at.y);
}

il::Vector2 A5QuillaSkater::GetVelocity() const
{
    const il::Vector3 v = m_pQuilla->GetVelocity();
    return il::Vector2(v.x, v.y);
}

void A5QuillaSkater::SetVelocity(il::Vector2 velocity) { m_pQuilla->SetVelocity(velocity); }

void A5QuillaSkater::ChangeState(eSkateStates state)
{
    if (state != eGliding)
        SetVelocity(il::Vector2(0, 0));
    // A copy: a listener may change the set.
    const std::set<A5SkateStateListener*> listeners = m_listeners;
    for (A5SkateStateListener* listener : listeners)
        listener->OnSkateStateChange(state);
    m_eState = state;
    UpdateDirection();
    ChangeToNextAnimation();
}

void A5QuillaSkater::UpdateState()
{
    // The checks run in order, each seeing the state the one before it set. Gliding ends only when
    // the path is empty and no point has been added since the last Update.
    if (m_eState == ePushingOff && m_pAnimation->IsAnimEnded())
        ChangeState(eGliding);
    if (m_eState == eGliding && m_pPath->IsEmpty() && !m_bTracePointAdded)
        ChangeState(eStopping);
    if (m_eState == eStopping && m_pAnimation->IsAnimEnded())
        ChangeState(eAtRest);
}

void A5QuillaSkater::UpdateDirection()
{
    const il::Vector2 v = GetVelocity();
    il::Fixed a;
    // Velocity is used once its squared length reaches 1. Below that she faces the next path
    // point, and with no point, or one exactly at her, she keeps her current facing.
    if (v.magnitudeSquared() >= il::Fixed(1))
    {
        a = il::atan2(v.y, v.x) * il::RADIANS_TO_DEGREES;
    }
    else
    {
        if (m_pPath->IsEmpty())
            return;
        const il::Vector2 d = m_pPath->GetNextPoint() - GetPosition();
        if (d.x == 0 && d.y == 0)
            return;
        a = il::atan2(d.y, d.x) * il::RADIANS_TO_DEGREES;
    }
    const il::u32 raw = SectorOf(a);
    m_uDirection = NextDirection(m_uDirection, m_uLastRawDirection, raw, a, m_bForceDirectionChange);
    m_uLastRawDirection = raw;
}

void A5QuillaSkater::ChangeToNextAnimation() { m_pAnimation->Play(GetNewSequence(), 0); }

void A5QuillaSkater::CycleSkatingAnimation()
{
    // Starting from the next frame of the current one lets a change of facing while gliding keep
    // the animation's place.
    m_pAnimation->Play(GetNewSequence(), static_cast<il::s32>(m_pAnimation->GetCurrentFrame()) + 1);
}

void A5QuillaSkater::TracePoints(const std::vector<il::Vector2>& points)
{
    // The path restarts from her own position, so the first step begins where she stands.
    // AddTracePoint sets the flag that keeps UpdateState from stopping her this frame.
    m_pPath->Clear();
    m_pPath->AddPoint(GetPosition());
    for (const il::Vector2& point : points)
        AddTracePoint(point);
    if (m_eState == eAtRest)
        ChangeState(ePushingOff);
}

void A5QuillaSkater::StartTracing()
{
    m_pPath->Clear();
    m_pPath->AddPoint(GetPosition());
    if (m_eState == eAtRest)
        ChangeState(ePushingOff);
    // A stroke made while she is stopping resumes the glide without another push-off.
    if (m_eState == eStopping)
        ChangeState(eGliding);
}

void A5QuillaSkater::AddTracePoint(il::Vector2 p)
{
    m_pPath->AddPoint(p);
    m_bTracePointAdded = true;
}

void A5QuillaSkater::StartFinale()
{
    // She comes to rest with zero velocity, and turning on the drain lets Update empty her trail.
    ChangeState(eAtRest);
    m_pPath->SetDrain(true);
}

void A5QuillaSkater::Update(il::u32 ms)
{
    m_pPath->Update(ms);
    UpdateState();
    UpdateDirection();
    if (m_eState == eGliding)
        CycleSkatingAnimation();
    // Uses the same squared-speed threshold of 1 as UpdateDirection.
    if (GetVelocity().magnitudeSquared() <= il::Fixed(1))
        m_tracingSound.Stop();
    else
        m_tracingSound.Play();
    if (m_bDrawPath && m_pCanvas != nullptr)
    {
        const il::Vector2 now = GetPosition();
        m_pCanvas->BeginPaint();
        // The segment runs from where PrePhysics found her to where physics left her, so it covers
        // this frame's movement.
        m_pCanvas->DrawTexturedLine(il::Vector3(m_vPreviousPosition.x, m_vPreviousPosition.y, 0),
                                    il::Vector3(now.x, now.y, 0), A5SettingU16("Quilla Skate Line Thickness", 15),
                                    il::Fixed(1), false);
        m_pCanvas->EndPaint();
    }
    m_bTracePointAdded = false;
}

void A5QuillaSkater::PrePhysics()
{
    m_vPreviousPosition = GetPosition();
    if (m_eState != eGliding)
        return;
    if (m_pPath->IsEmpty())
    {
        SetVelocity(il::Vector2(0, 0));
        return;
    }
    const il::Fixed speed = A5SkateSpeed(IsFreeSkate());
    const il::Vector2 position = GetPosition();
    il::Vector2 target = m_pPath->GetNextPoint();
    // Points closer than one frame's speed are popped, and she aims at the first point farther
    // away. If every point is in reach, the last one popped stays the target. Capping at the
    // distance puts her exactly on it. With speed 4 and points 2 and 9 away, the first is popped
    // and she moves 4 toward the second.
    while (!m_pPath->IsEmpty())
    {
        if ((target - position).magnitude() >= speed)
            break;
        m_pPath->PopNextPoint();
        if (!m_pPath->IsEmpty())
            target = m_pPath->GetNextPoint();
    }
    const il::Vector2 d = target - position;
    const il::Fixed m = d.magnitude();
    if (m == 0)
    {
        SetVelocity(il::Vector2(0, 0));
        return;
    }
    SetVelocity(d.normalize() * (speed < m ? speed : m));
}

void A5QuillaSkater::Draw()
{
    if (m_bDrawPath)
        m_pPath->Draw();
}
} // namespace game
