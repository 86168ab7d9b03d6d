#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace il
{
// A point mass of the Verlet simulation. Characters, level geometry and rigs own
// their particles and fill every field themselves; the physics engine integrates
// the ones handed to it, and hulls ride on them. Velocity is implicit: position
// minus previous position, in units per step.
class Particle
{
public:
    // One Verlet step: position += (position - previous + acceleration * t2) * k.
    // A fixed particle only loses its acceleration.
    void update(Fixed timestepSquared, Fixed verletFactor);
    // One debug point at the position in the given 0xRRGGBBAA colour; the offset is
    // not used. Only the physics engine's debug drawing calls it.
    void Draw(const Vector2& offset, u32 colour) const;

    // Copied from the position by the pools whenever the particle's hull went a
    // whole collision iteration without contact.
    Vector3 m_vReferencePosition;
    Vector3 m_vPreviousPosition;
    // Accumulated between steps, cleared by every integration.
    Vector3 m_vAcceleration;
    Fixed m_fMass;
    // Scales the engine's global force only; owners keep it at 1 / mass.
    Fixed m_fInverseMass;
    bool m_bFixed = false;
    // Set when integration or a collision moved the particle; owners clear it.
    bool m_bMoved = false;
    // Takes no x part of a correction shared with a movable partner.
    bool m_bXAnchored = false;
    Vector3 m_vPosition;
};
} // namespace il
