#pragma once
// Takes a level character to the start of a path and then along it, faster where the
// path's per-point value is larger in magnitude (a quarter of the speed at 0, the
// full speed at 90). The owner assigns the path, offset and speed after Reset, calls
// Update each frame and places the character at the target position.
#include "engine/core/Path.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace ilfw
{
class PlatformerCharacter;

class PathMoveHelper
{
public:
    explicit PathMoveHelper(PlatformerCharacter& character);
    virtual ~PathMoveHelper() = default;
    PathMoveHelper(const PathMoveHelper&) = delete;
    PathMoveHelper& operator=(const PathMoveHelper&) = delete;

    virtual void Reset();
    // Time comes from the host's frame multiplier, not from ms.
    virtual void Update(unsigned long ms);
    virtual il::Fixed GetCurveParameter();

    void SetPath(il::Path* path) { m_pPath = path; }
    void SetOffset(const il::Vector2& offset) { m_offset = offset; }
    void SetSpeed(il::Fixed speed) { m_speed = speed; }
    const il::Vector3& GetTargetPosition() const { return m_targetPosition; }
    bool IsApproaching() const { return m_bApproaching; }
    bool IsEndReached() const { return m_bEndReached; }
    il::Fixed GetElapsedTime() const { return m_elapsed; }
    const il::Vector2& GetDisplacement() const { return m_displacement; }

private:
    // True when the path start is reached this update.
    bool Approach();
    void Follow();

    PlatformerCharacter* m_pCharacter;
    bool m_bEndReached;
    il::Fixed m_elapsed;
    il::Vector2 m_pathStart;
    il::Vector2 m_pathPosition;
    il::Vector2 m_pathTangent;
    il::Vector2 m_offset;
    il::Vector2 m_displacement;
    il::Fixed m_pathValue;
    il::Fixed m_pathDistance;
    il::Path* m_pPath;
    bool m_bApproaching;
    il::Vector3 m_targetPosition;
    il::Fixed m_speed;
};
} // namespace ilfw
