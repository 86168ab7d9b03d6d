#pragma once
// A volume that names a level path by id. Its contact hook only looks whether the
// other side is a character; what follows is a derived trigger's to decide, as is
// setting the path and its type.
#include "engine/core/Path.h"
#include "framework/levels/Volume.h"

namespace ilfw
{
class PathTrigger : public Volume
{
    IL_DECLARE_RTTI
public:
    static const il::u32 PATH_ID_KEY = 0x143D743Fu;

    explicit PathTrigger(il::ContextPool& pool);

    bool HandleAction(il::u32 key, il::u32 value) override;
    void OnCollision(const il::CollisionInfo& info) override;
    virtual il::u32 GetPathType() const { return m_uPathType; }
    virtual il::Path* GetPath() { return m_pPath; }

    il::u32 GetPathId() const { return m_uPathId; }

private:
    il::Path* m_pPath;
    il::u32 m_uPathId;
    il::u32 m_uPathType;
};
} // namespace ilfw
