/*
 * Picks which pre-drawn view of a 2D animation to show in 3D. Each update turns the billboard
 * toward the camera and snaps the horizontal and vertical view angles through the owner's tables.
 * When either snapped angle changes, it rebuilds the sequence hash from the base name and the
 * angles and replays from the current frame.
 */
#include "engine/render3d/TileAnimation3D.h"

#include "engine/core/Hash.h"
#include "engine/graphics/TileAnimation.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/ViewMath.h"

#include "engine/render3d/SpaceConstants.h"
#include <cstdio>
#include <cstdlib>

namespace il
{
namespace
{
using render3d::Abs;
using render3d::BOX_START;
const Fixed FAR_AWAY = Fixed::FromRaw(0x03E70000); // 999.0, further than any two angles

// Floors to whole degrees, because the arithmetic shift rounds toward minus infinity: 29.6 gives
// 29 and -0.5 gives -1.
s32 WholeDegrees(Fixed angle) { return angle.GetRaw() >> 16; }

Fixed Component(const Vector3& v, long index) { return index == 0 ? v.x : (index == 1 ? v.y : v.z); }

} // namespace

const AngleTableEntry SimpleAngleTableEntry[1] = {{Fixed::FromRaw(static_cast<s32>(0xFFFE0000u)), Fixed()}};

// The ternary picks the component as an lvalue to clear. With index 1, y is dropped, and a
// vertical vector comes back as the zero vector.
Vector3 NormalizeProject(Vector3 v, int index)
{
    (index == 0 ? v.x : (index == 1 ? v.y : v.z)) = Fixed();
    const Fixed length = v.magnitude();
    return length > Fixed() ? v / length : v;
}

long DetermineSequenceAngle(const Vector3& a, const Vector3& b, long index, const AngleTableEntry* table, u32 count)
{
    const Fixed dot = a.dot(b);
    long result = 0;
    // With rows {0.9, 0} and {0.5, 45}, a dot product of 0.7 misses the first row and takes 45, so
    // rows must fall in threshold for the closest angle to win.
    for (u32 i = 0; i < count; ++i)
        if (dot >= table[i].threshold)
        {
            result = WholeDegrees(table[i].angle);
            break;
        }
    // The side of the facing the viewer stands on.
    if (index >= 0 && Component(a.cross(b), index) > Fixed())
        result = -result;
    return result;
}

TileAnimation3D::TileAnimation3D()
    : m_pCamera(nullptr), m_pYawTable(nullptr), m_uYawCount(0), m_pPitchTable(nullptr), m_uPitchCount(0), m_bYawOnly(0),
      m_pAnimation(nullptr), m_boundingVolume{BOX_START, BOX_START, BOX_START, -BOX_START, -BOX_START, -BOX_START},
      m_uSequenceHash(0), m_iYawAngle(0), m_iPitchAngle(0), m_bCulled(0)
{
}

TileAnimation3D::~TileAnimation3D() = default;

void TileAnimation3D::Initialize(TileAnimation* animation)
{
    m_pAnimation = animation;
    if (animation == nullptr)
        return;
    animation->SetAnchor(HashLiteral("Origin"));
    animation->SetAnchorEnabled(true);
    animation->SetVFlip(true);
}

void TileAnimation3D::SetSequence(const std::string& name)
{
    m_sequenceName = name;
    m_uSequenceHash = HashString(name);
    CalculateYawAndPitch();
    // The suffix is yaw, then 'x', then pitch, with a leading underscore on a negative angle: yaw
    // -45 and pitch 30 give "_45x30", and yaw 45 and pitch -30 give "45x_30".
    char suffix[32];
    std::snprintf(suffix, sizeof(suffix), "%s%dx%s%d", m_iYawAngle < 0 ? "_" : "", std::abs(m_iYawAngle),
                  m_iPitchAngle < 0 ? "_" : "", std::abs(m_iPitchAngle));
    m_uSequenceHash = HashAppend(m_uSequenceHash, suffix);
    // A change of view keeps the frame the animation stands on.
    if (m_pAnimation != nullptr)
        m_pAnimation->Play(m_uSequenceHash, m_pAnimation->GetCurrentFrame());
}

void TileAnimation3D::Play()
{
    if (m_pAnimation != nullptr)
        m_pAnimation->Play(m_uSequenceHash, 0);
}

void TileAnimation3D::Update(u32 ms)
{
    // Re-snaps before advancing the animation, so a changed view switches sequence before this
    // update's frame step; SetSequence's own recalculation then finds no change.
    if (CalculateYawAndPitch())
        SetSequence(m_sequenceName);
    if (m_pAnimation != nullptr)
        m_pAnimation->Update(ms);
}

void TileAnimation3D::Draw()
{
    if (m_pAnimation != nullptr)
        m_pAnimation->DrawBillboarded();
}

void TileAnimation3D::SetPosition(const Vector3& position)
{
    if (m_pAnimation != nullptr)
        m_pAnimation->SetPosition(position);
}

void TileAnimation3D::SetTransformable(const Transformable* node)
{
    if (node != nullptr)
        m_node = *node;
}

bool TileAnimation3D::GetVisible() const { return m_pAnimation != nullptr && m_pAnimation->IsVisible(); }

void TileAnimation3D::SetVisible(bool visible)
{
    if (m_pAnimation != nullptr)
        m_pAnimation->SetVisible(visible);
}

void TileAnimation3D::TurnAnimation(Fixed yaw, Fixed pitch)
{
    // Reached only through CalculateYawAndPitch, which has already checked that the animation is
    // not null.
    m_pAnimation->SetYRotation(yaw);
    if (m_bYawOnly != 0)
    {
        m_pAnimation->SetZRotation(Fixed());
        m_pAnimation->SetXRotation(Fixed());
    }
    else
        m_pAnimation->SetXRotation(pitch);
}

// The table's angle nearest to the whole degrees between the view's pitch and the
// facing's; the first of equally near rows wins, the thresholds play no part.
s32 TileAnimation3D::SnapPitch(const Vector3& direction, const Vector3& facing) const
{
    if (m_pPitchTable == nullptr || m_uPitchCount == 0)
        return 0;
    const s32 raw = (GetVectorPitch(-direction) - GetVectorPitch(facing)).GetRaw();
    // Clears the fraction bits, going through unsigned for the left shift: a difference of 29.6
    // becomes 29.0 and one of -0.5 becomes -1.0.
    const Fixed difference = Fixed::FromRaw(static_cast<s32>(static_cast<u32>(raw >> 16) << 16));
    Fixed best = FAR_AWAY;
    s32 result = 0;
    for (u32 i = 0; i < m_uPitchCount; ++i)
    {
        const Fixed distance = Abs(difference - m_pPitchTable[i].angle);
        // With table angles 0, 30 and 60, a difference of 29 lies 1 from 30 and picks it.
        if (distance < best)
        {
            result = WholeDegrees(m_pPitchTable[i].angle);
            best = distance;
        }
    }
    return result;
}

bool TileAnimation3D::CalculateYawAndPitch()
{
    if (m_pCamera == nullptr || m_pAnimation == nullptr)
        return false;
    Vector3 direction = m_pAnimation->GetPosition() - m_pCamera->GetPosition();
    // A camera standing on the animation leaves nothing to normalise, so +z is used instead.
    if (direction == Vector3())
        direction = Vector3(Fixed(), Fixed(), Fixed(1));
    direction = direction.normalize();
    // The billboard's yaw is taken from the animation toward the camera, and its pitch from the
    // camera toward the animation.
    TurnAnimation(GetVectorYaw(-direction), GetVectorPitch(direction));

    const Vector3 facing = -m_node.GetZAxis();
    // Both directions are projected onto the horizontal plane before the lookup, and the sign
    // follows y of their cross product; without a yaw table the yaw is 0.
    const s32 yaw =
        m_pYawTable == nullptr
            ? 0
            : static_cast<s32>(DetermineSequenceAngle(NormalizeProject(direction, 1), NormalizeProject(facing, 1), 1,
                                                      m_pYawTable, m_uYawCount));
    const s32 pitch = SnapPitch(direction, facing);
    if (yaw == m_iYawAngle && pitch == m_iPitchAngle)
        return false;
    m_iYawAngle = yaw;
    m_iPitchAngle = pitch;
    return true;
}
} // namespace il
