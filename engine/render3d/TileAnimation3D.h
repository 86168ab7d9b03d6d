#pragma once
// A 2D tile animation placed in a 3D scene as a billboard that looks different from
// different sides. From the direction between the 3D camera and the animation it
// works out a horizontal and a vertical view angle, snaps each to one of the angles the
// animation was drawn for (the owner's tables) and plays the sequence named by the base
// name followed by the two angles ("Walk" seen from 45 degrees left and 30 up plays
// "Walk_45x30"); it also turns the 2D animation toward the camera. It offers the model
// instance's node, visibility, culling and bounds operations under the same names. The
// owner keeps the animation and the camera alive and fills in the camera, the tables
// and the yaw-only flag directly.
#include "engine/core/FixedPoint.h"
#include "engine/core/Types.h"
#include "engine/core/Vector3.h"
#include "engine/render3d/Animation3D.h"
#include "engine/render3d/Transformable.h"

#include <string>

namespace il
{
class Camera3D;
class TileAnimation;

// One row of an angle table. View-angle tables are searched for the first row whose
// threshold the dot product of the two unit directions reaches, so they list their
// rows by falling threshold; the whole degrees of the angle go into sequence names.
struct AngleTableEntry
{
    Fixed threshold;
    Fixed angle;
};

// A one-row table that every pair of unit vectors matches: the angle is always 0.
extern const AngleTableEntry SimpleAngleTableEntry[1];

// v with the component of that index (0 x, 1 y, 2 z) set to 0, then divided by its
// length; returned undivided when the length is not above 0.
Vector3 NormalizeProject(Vector3 v, int index);
// The whole degrees of the first row whose threshold a . b reaches (0 when none does),
// negated when index >= 0 and that component of a x b is above 0.
long DetermineSequenceAngle(const Vector3& a, const Vector3& b, long index, const AngleTableEntry* table, u32 count);

class TileAnimation3D
{
public:
    TileAnimation3D();
    // Leaves the animation to its owner.
    virtual ~TileAnimation3D();
    TileAnimation3D(const TileAnimation3D&) = delete;
    TileAnimation3D& operator=(const TileAnimation3D&) = delete;

    virtual void Update(u32 ms);
    virtual void Draw();
    virtual Transformable& GetTransformable() { return m_node; }
    virtual const Transformable& GetTransformable() const { return m_node; }
    // Copies the given node's matrices, position and axes.
    virtual void SetTransformable(const Transformable* node);
    virtual bool GetVisible() const;
    virtual void SetVisible(bool visible);
    virtual bool GetCulled() const { return m_bCulled != 0; }
    virtual void SetCulled(bool culled) { m_bCulled = culled ? 1 : 0; }
    virtual const Volume& GetBoundingVolume() const { return m_boundingVolume; }
    virtual Fixed GetBoundingRadius() const { return m_boundingRadius; }

    // Keeps the animation, anchored on its "Origin" points and flipped vertically for
    // drawing in 3D.
    void Initialize(TileAnimation* animation);
    // Plays name + the suffix of the current view angles from the animation's current
    // frame.
    void SetSequence(const std::string& name);
    // Restarts the sequence from frame 0.
    void Play();
    // Moves the 2D animation; the node, and so the facing, stays.
    void SetPosition(const Vector3& position);
    // Turns the animation toward the camera and snaps the view angles; true when a
    // snapped angle changed. Without a camera nothing happens.
    bool CalculateYawAndPitch();

    TileAnimation* GetAnimation() const { return m_pAnimation; }
    u32 GetSequenceHash() const { return m_uSequenceHash; }
    s32 GetYawAngle() const { return m_iYawAngle; }
    s32 GetPitchAngle() const { return m_iPitchAngle; }

    // The viewer and the angle tables, set by the owner; none at construction.
    Camera3D* m_pCamera;
    const AngleTableEntry* m_pYawTable;
    u32 m_uYawCount;
    const AngleTableEntry* m_pPitchTable;
    u32 m_uPitchCount;
    u8 m_bYawOnly; // the animation turns about y alone

private:
    void TurnAnimation(Fixed yaw, Fixed pitch);
    s32 SnapPitch(const Vector3& direction, const Vector3& facing) const;

    Transformable m_node; // its -z axis is the facing the angles are measured from
    TileAnimation* m_pAnimation;
    Volume m_boundingVolume; // nothing updates it
    Fixed m_boundingRadius;
    std::string m_sequenceName;
    u32 m_uSequenceHash;
    s32 m_iYawAngle;
    s32 m_iPitchAngle;
    u8 m_bCulled;
};
} // namespace il
