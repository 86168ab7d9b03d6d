#pragma once
// The queries that tile animations and the 3D tile animations share, so that code
// handling both (characters, rigs, clickable objects) reaches them through one
// interface. Implemented by TileAnimation; never deleted through this interface.
#include "engine/core/Vector3.h"
#include "engine/graphics/Rectangle.h"

namespace il
{
struct PointSeries;
struct RectSeries;
class TileAnimData;

class AnimInfo
{
public:
    virtual void SetAlpha(Fixed alpha) = 0;
    virtual u32 GetCallback(u32 name) const = 0;
    virtual void ClearPendingCallback(u32 name) = 0;
    virtual void SetAnchorHash(u32 name) = 0;
    virtual bool HasPoint(u32 name, s32 frame, u32 sequence) const = 0;
    virtual bool HasPointSeries(u32 name, u32 sequence) const = 0;
    virtual const PointSeries* GetPointSeries(u32 name, u32 sequence) const = 0;
    virtual Vector3 GetPoint(u32 name, s32 frame, u32 sequence) const = 0;
    virtual Vector3 GetPoint(const PointSeries* series, s32 frame) const = 0;
    virtual bool HasSequence(u32 name) const = 0;
    virtual bool HasRect(u32 name, s32 frame, u32 sequence) const = 0;
    virtual bool HasRectSeries(u32 name, u32 sequence) const = 0;
    virtual Rectangle GetRect(u32 name, s32 frame, u32 sequence) const = 0;
    virtual Rectangle GetRect(const RectSeries* series, s32 frame) const = 0;
    virtual bool AnimationHasLayer(u32 layer) const = 0;
    virtual void SetLayerEnabled(u32 layer, bool enabled) = 0;
    virtual bool GetLayerEnabled(u32 layer) const = 0;
    virtual void SetLayerDepth(u32 layer, Fixed depth) = 0;
    virtual Fixed GetLayerDepth(u32 layer) const = 0;
    virtual void EnableZFlip(u32 layer, bool enabled) = 0;
    virtual bool IsZFlipEnabled(u32 layer) const = 0;
    virtual void SetRelativeLayering(bool relative) = 0;
    virtual bool GetRelativeLayering() const = 0;
    virtual TileAnimData* GetTileAnimData() const = 0;

protected:
    ~AnimInfo() = default;
};
} // namespace il
