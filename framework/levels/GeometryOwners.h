#pragma once
// The owners of static level geometry: data-less markers, one shared instance per
// kind, that every wall, ladder or pass-through hull names as its owner. Collision
// code tells the surfaces apart by the owner's type record, and the detector never
// tests two hulls of one owner against each other. The scene that reads a geometry
// element creates the instance on first use; its UnloadLevel deletes all three once
// the geometry naming them is gone.
#include "engine/core/RTTI.h"

namespace ilfw
{
class WallAgent : public il::RTTIBase
{
    IL_DECLARE_RTTI
public:
    static WallAgent* s_wallInstance;
    // The shared instance, made when there is none.
    static WallAgent* GetInstance();
    static void DeleteInstance();

    virtual ~WallAgent() = default;
    virtual void DamageWall() {}
};

class LadderAgent : public il::RTTIBase
{
    IL_DECLARE_RTTI
public:
    static LadderAgent* s_ladderInstance;
    static LadderAgent* GetInstance();
    static void DeleteInstance();

    virtual ~LadderAgent() = default;
};

class PassThroughAgent : public il::RTTIBase
{
    IL_DECLARE_RTTI
public:
    static PassThroughAgent* s_Instance;
    static PassThroughAgent* GetInstance();
    static void DeleteInstance();

    virtual ~PassThroughAgent() = default;
    virtual void DamageWall() {}
};
} // namespace ilfw
